#pragma once
// The form of a new or changed expense in the page's right-hand panel: the
// date (the date picker opens from here), the category, the paying account
// with the cash-drawer note, the amount with the above-balance warning, the
// description, the missing-fields line and the save. Built afresh each time
// a form opens and set in place while it is filled in, so the fields keep
// their focus and cursor. Enter anywhere in it saves; the arrow keys stay in
// it, so a typed input is never lost to a list move.
#include "widgets/kit_fwd.h"
#include "widgets/panel_form.h"

#include <QCoroTask>

class KotakPilih;
class PengeluaranPageState;

class PanelFormPengeluaran : public PanelForm {
    Q_OBJECT
public:
    explicit PanelFormPengeluaran(PengeluaranPageState* s, QWidget* parent = nullptr);

    // The category takes the focus (the date when it is chosen already).
    void fokusAwal();
    QCoro::Task<void> pilihTanggal();

private:
    void _bangun();
    void _segarkan();

    PengeluaranPageState* _s;

    Teks* _judul = nullptr;
    KotakPilih* _tanggal = nullptr;
    QWidget* _bingkaiKategori = nullptr;
    Pilih<qint64>* _kategori = nullptr;
    Pilih<qint64>* _akun = nullptr;
    Paragraf* _catatanTunai = nullptr;
    Isian* _jumlah = nullptr;
    Paragraf* _saldoKurang = nullptr;
    Isian* _keterangan = nullptr;
    Paragraf* _kurang = nullptr;
    Tbl* _simpan = nullptr;
};
