#pragma once
// The service history's right-hand panel: the selected service's head
// data, complaint, lines and amounts, the mechanics' notes and the
// vehicle's other finished services, with the footer's actions. Its widgets
// are made once and show each service in place; lines, notes and the
// vehicle's services come from pools of rows.
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class BarisCatatanServis;
class BarisKendaraanServis;
class RiwayatServisPageState;
struct ServisRiwayat;
struct WoRuvo;

class PanelRincianServis : public QWidget {
    Q_OBJECT
public:
    // saatPelanggan opens the customer card of the selected service.
    PanelRincianServis(RiwayatServisPageState* s, std::function<void()> saatPelanggan, QWidget* parent = nullptr);
    void segarkan();

private:
    // Runs an action on the service shown at the click.
    std::function<void()> _padaKini(std::function<void(const ServisRiwayat&)> aksi) const;
    QWidget* _buatKepala();
    QWidget* _buatGulir();
    void _buatItem(QVBoxLayout* l);
    void _buatKendaraan(QVBoxLayout* l);
    QWidget* _buatKaki();
    void _segarkanKepala(const ServisRiwayat& s);
    void _segarkanInfo(const ServisRiwayat& s, const WoRuvo* wo);
    void _segarkanItem(const ServisRiwayat& s, const WoRuvo* wo);
    void _segarkanKendaraan(const ServisRiwayat& s);
    void _segarkanKaki(const ServisRiwayat& s);

    RiwayatServisPageState* _s;
    std::function<void()> _saatPelanggan;
    Kosong* _kosong = nullptr;
    QWidget* _isi = nullptr;

    Teks* _kode = nullptr;
    Lencana* _lencanaTahap = nullptr;
    Lencana* _lencanaGaransi = nullptr;
    Teks* _masuk = nullptr;

    QScrollArea* _gulir = nullptr;
    QList<SelInfo*> _info;
    Tautan* _saringPlg = nullptr;
    Teks* _keluhan = nullptr;
    Teks* _klaim = nullptr;
    Teks* _jumlahItem = nullptr;
    Teks* _statusRincian = nullptr;
    QWidget* _wadahItem = nullptr;
    QList<BarisItemDetail*> _item;
    Teks* _totalJasa = nullptr;
    Teks* _totalPart = nullptr;
    Teks* _total = nullptr;
    QWidget* _wadahCatatan = nullptr;
    QList<BarisCatatanServis*> _catatan;
    Teks* _tanpaCatatan = nullptr;
    Teks* _judulKendaraan = nullptr;
    Tautan* _saringKend = nullptr;
    Teks* _tidakTerdaftar = nullptr;
    Teks* _ringkasKend = nullptr;
    QWidget* _wadahKendaraan = nullptr;
    QList<BarisKendaraanServis*> _kendaraan;

    Tbl* _pelanggan = nullptr;
    Tbl* _buatWo = nullptr;
    Tbl* _cetak = nullptr;

    std::optional<qint64> _idTampil;
};
