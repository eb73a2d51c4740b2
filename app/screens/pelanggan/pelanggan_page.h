#pragma once
// The customers page: customers and their vehicles, the key figures, search,
// filters and paging on the left, the selected customer's detail and editing
// on the right. The page lays out its parts and maps the keys; what it holds
// and does is PelangganPageState.
#include "screens/pelanggan/status_pelanggan.h"

#include <QKeyCombination>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class BarStatus;
class DaftarPelanggan;
class FokusHalaman;
class KolomCari;
class PanelDetailPelanggan;
class PembukaTautan;
class QHBoxLayout;
class QVBoxLayout;
class Tbl;
class Teks;

class PelangganPage : public QWidget {
    Q_OBJECT
public:
    struct Opsi {
        PembukaTautan* pembuka = nullptr;  // none: the system's browser and clipboard
        int msTunda = 300;
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit PelangganPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    PelangganPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    using Pintasan = QList<std::pair<QKeyCombination, std::function<void()>>>;
    Pintasan pintasan();

    PelangganPageState* state() const { return _s; }

private:
    void _segarkan();
    void _gerak(int delta);
    QWidget* _stripKpi();
    QWidget* _toolbar();
    QString _sidikAtas() const;
    void _segarkanStatus();

    PelangganPageState* _s;
    QVBoxLayout* _kolom = nullptr;
    QWidget* _kpi = nullptr;
    QWidget* _alat = nullptr;
    QString _sidik;
    KolomCari* _cari = nullptr;
    QWidget* _navCari = nullptr;
    QHBoxLayout* _barisAlat = nullptr;
    Teks* _memuat = nullptr;
    Tbl* _tombolBaru = nullptr;
    DaftarPelanggan* _daftar = nullptr;
    PanelDetailPelanggan* _detail = nullptr;
    BarStatus* _status = nullptr;
};
