#pragma once
// The purchase-order view's right-hand panel: the selected order's code,
// status and payment method, its facts, note, lines and totals, the
// supplier-payment block, its log, the action error, and the print,
// delete/cancel, edit and receive buttons as the service's flags allow.
// Built once and set in place on the state's signals.
#include "data/pembelian.h"
#include "screens/pembelian/panel_detail_pembelian.h"
#include "widgets/kit_fwd.h"

#include <QList>

class Grid;

class BarisBarangPo;
class BarisLogPo;
class BarisTotalPo;
class BlokBayarPo;
class BlokTerimaPo;
class PoViewState;

class PanelDetailPo : public PanelDetailPembelian {
    Q_OBJECT
public:
    explicit PanelDetailPo(PoViewState* s, QWidget* parent = nullptr);

private:
    QWidget* _bangunIsi();
    void _segarkan() override;
    void _segarkanTotal(const DetailPo& d);
    void _segarkanKaki(const DetailPo& d);
    void _segarkanKakiTerima();

    PoViewState* _s;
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
    Grid* _kepalaBarang;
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
    Tbl* _cetak;
    Tbl* _hapus;
    Tbl* _ubah;
    Tbl* _terima;
    KendaliFokus* _kunciTerima;
    Tbl* _batalTerima;
    KendaliFokus* _kunciBatalTerima;
    Tbl* _simpanTerima;
    KendaliFokus* _kunciSimpanTerima;
    bool _menerimaLalu = false;
};
