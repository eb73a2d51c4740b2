#pragma once
// The purchase-order view's right-hand panel: the selected order's code,
// status and payment method, its facts, note, lines and totals, the
// supplier-payment block, its log, the action error, and the print,
// delete/cancel, edit and receive buttons as the service's flags allow.
// Built once and set in place on the state's signals.
#include "data/pembelian.h"

#include <QList>
#include <QWidget>

class BarisBarangPo;
class BarisLogPo;
class BarisTotalPo;
class BlokBayarPo;
class BlokTerimaPo;
class KendaliFokus;
class Lencana;
class PoViewState;
class QVBoxLayout;
class SelInfo;
class Tbl;
class Paragraf;
class Teks;
class TumpukDetail;

class PanelDetailPo : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailPo(PoViewState* s, QWidget* parent = nullptr);

private:
    QWidget* _bangunIsi();
    void _segarkan();
    void _segarkanTotal(const DetailPo& d);
    void _segarkanKaki(const DetailPo& d);
    void _segarkanKakiTerima();

    PoViewState* _s;
    TumpukDetail* _tumpuk;
    Teks* _kode;
    Lencana* _lencana;
    Teks* _metode;
    SelInfo* _pemasok;
    SelInfo* _kontak;
    SelInfo* _oleh;
    SelInfo* _tanggal;
    SelInfo* _tiba;
    SelInfo* _asal;
    QWidget* _blokCatatan;
    Teks* _catatan;
    QWidget* _blokBarang;
    BlokTerimaPo* _blokTerima;
    Teks* _judulQty;
    QVBoxLayout* _tataBarang;
    QList<BarisBarangPo*> _barang;
    BarisTotalPo* _subtotal;
    BarisTotalPo* _diskon;
    BarisTotalPo* _ongkir;
    BarisTotalPo* _pajak;
    Teks* _total;
    Teks* _rencana;
    BlokBayarPo* _blokBayar;
    QVBoxLayout* _tataLog;
    QList<BarisLogPo*> _log;
    Paragraf* _galat;
    Tbl* _cetak;
    Tbl* _hapus;
    Tbl* _ubah;
    Tbl* _terima;
    KendaliFokus* _kunciTerima;
    Tbl* _batalTerima;
    KendaliFokus* _kunciBatalTerima;
    Tbl* _simpanTerima;
    KendaliFokus* _kunciSimpanTerima;
    qint64 _idTampil = -1;
    bool _menerimaLalu = false;
};
