#pragma once
// The direct-purchase view's right-hand panel while no form is open: the
// selected purchase's code, status and time, its facts, lines, totals, the
// out-of-pocket note, the note and the proofs, the action error, and the
// delete, duplicate, edit and post buttons as its status allows. Built once
// and set in place on the state's signals.
#include "data/belanja.h"
#include "screens/pembelian/panel_detail_pembelian.h"
#include "widgets/kit_fwd.h"

#include <QList>

class BarisBarangBelanja;
class BarisBerkas;
class Grid;
class BarisTotalBelanja;
class BelanjaViewState;

class PanelDetailBelanja : public PanelDetailPembelian {
    Q_OBJECT
public:
    explicit PanelDetailBelanja(BelanjaViewState* s, QWidget* parent = nullptr);

private:
    QWidget* _bangunIsi();
    QWidget* _bangunTotal();
    QWidget* _bangunBukti();
    void _segarkan() override;
    void _segarkanInfo(const DetailBelanja& d);
    void _segarkanBukti(const DetailBelanja& d);
    void _segarkanKaki(const DetailBelanja& d);

    BelanjaViewState* _s;
    Teks* _waktu;
    SelInfo* _toko;
    SelInfo* _oleh;
    SelInfo* _sumber;
    SelInfo* _keperluan;
    SelInfo* _nota;
    SelInfo* _bukti;
    QVBoxLayout* _tataBarang;
    QList<BarisBarangBelanja*> _barang;
    Grid* _kepalaBarang = nullptr;
    BarisTotalBelanja* _subtotal;
    BarisTotalBelanja* _ongkir;
    BarisTotalBelanja* _pembulatan;
    Teks* _total;
    QWidget* _kotakTalangan;
    Teks* _talangan;
    Teks* _catatan;
    QWidget* _blokBukti;
    Tautan* _lampirkan;
    Teks* _tanpaBukti;
    QVBoxLayout* _tataBukti;
    QList<BarisBerkas*> _berkas;
    Tbl* _hapus;
    Tbl* _duplikat;
    Tbl* _ubah;
    Tbl* _posting;
    KendaliFokus* _kunciHapus;
    KendaliFokus* _kunciPosting;
};
