#pragma once
// The service history's right-hand panel: the selected service's head
// data, complaint, lines and amounts, the mechanics' notes and the
// vehicle's other finished services, with the footer's actions. Rebuilt
// from the page state whenever the selection or its loads change.
#include <QWidget>

#include <functional>

class QVBoxLayout;
class RiwayatServisPageState;
struct ServisRiwayat;

class PanelRincianServis : public QWidget {
    Q_OBJECT
public:
    // saatPelanggan opens the customer card of the selected service.
    PanelRincianServis(RiwayatServisPageState* s, std::function<void()> saatPelanggan, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _bangun(const ServisRiwayat& s);
    QWidget* _kepala(const ServisRiwayat& s);
    QWidget* _gulir(const ServisRiwayat& s);
    void _item(QVBoxLayout* l, const ServisRiwayat& s);
    void _kendaraan(QVBoxLayout* l, const ServisRiwayat& s);
    QWidget* _kaki(const ServisRiwayat& s);

    RiwayatServisPageState* _s;
    std::function<void()> _saatPelanggan;
    QVBoxLayout* _tata;
    QWidget* _isi = nullptr;
};
