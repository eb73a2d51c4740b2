#pragma once
// The sales history's right-hand panel: the current note's header, customer
// and vehicle, lines, totals, payments and activity log, with the footer's
// actions. Its widgets are made once and show each note in place; lines,
// payments and log entries come from pools of rows. Without a note it is
// white.
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class BarisBayarRiwayat;
class BarisLogRiwayat;
class KotakTerimaRiwayat;
class RiwayatPageState;
struct NotaRiwayat;

class PanelDetailRiwayat : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailRiwayat(RiwayatPageState* s, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _buatKepala();
    QWidget* _buatGulir();
    QWidget* _buatTotal();
    QWidget* _buatKaki();
    QWidget* _buatKotakBatal();
    void _segarkanKepala(const NotaRiwayat& n);
    void _segarkanInfo(const NotaRiwayat& n);
    void _segarkanTotal(const NotaRiwayat& n);
    void _segarkanKaki(const NotaRiwayat& n);
    void _segarkanBatal(const NotaRiwayat& n);
    // Opens the return dialog for the note (the payment references loaded
    // again first when they failed); a recorded return flashes and reloads.
    QCoro::Task<void> _bukaRetur(NotaRiwayat n);

    RiwayatPageState* _s;
    QWidget* _isi = nullptr;

    Teks* _kode = nullptr;
    Lencana* _status = nullptr;
    Lencana* _retur = nullptr;
    Teks* _waktu = nullptr;

    QScrollArea* _gulir = nullptr;
    QWidget* _info2 = nullptr; // with a plate: two columns
    QWidget* _info3 = nullptr; // without: three
    QList<SelInfo*> _sel2;
    QList<SelInfo*> _sel3;
    QWidget* _wadahItem = nullptr;
    QList<BarisItemDetail*> _item;
    Teks* _jasa = nullptr;
    Teks* _part = nullptr;
    Teks* _diskonOtomatis = nullptr;
    Teks* _labelDiskonManual = nullptr;
    Teks* _diskonManual = nullptr;
    Teks* _labelPpn = nullptr;
    Teks* _ppn = nullptr;
    Teks* _total = nullptr;
    Teks* _dibayar = nullptr;
    Teks* _labelSisa = nullptr;
    Teks* _sisa = nullptr;
    Teks* _kembalian = nullptr;
    QWidget* _wadahBayar = nullptr;
    QList<BarisBayarRiwayat*> _bayar;
    KotakTerimaRiwayat* _kotakTerima = nullptr;
    KotakGaris* _kotakBatal = nullptr;
    Teks* _judulBatal = nullptr;
    Isian* _alasan = nullptr;
    Tbl* _tombolYa = nullptr;
    QWidget* _wadahLog = nullptr;
    QList<BarisLogRiwayat*> _log;

    Tbl* _tombolRetur = nullptr;
    Tbl* _tombolWa = nullptr;
    Tbl* _tombolBatal = nullptr;
    KendaliFokus* _kunciRetur = nullptr;
    KendaliFokus* _kunciWa = nullptr;
    KendaliFokus* _kunciBatal = nullptr;

    std::optional<qint64> _idTampil;
    bool _returBuka = false; // the return dialog opens or is open
};
