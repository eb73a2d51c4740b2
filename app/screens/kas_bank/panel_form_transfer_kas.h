#pragma once
// The form of a new deposit, withdrawal or transfer in the transfer tab's
// right panel: the title by the kind, the source and target accounts with
// "⇄ Tukar", the amount and admin fee, the over-balance and cash-drawer
// notes, the date (the date picker opens from here), the note, the missing
// entries and the save. Built afresh each time a form opens and set in
// place while it is filled in. Enter anywhere in it saves.
#include "widgets/kit_fwd.h"
#include "widgets/panel_form.h"

#include <QCoroTask>

class KasBankPageState;
class KotakPilih;

class PanelFormTransferKas : public PanelForm {
    Q_OBJECT
public:
    explicit PanelFormTransferKas(KasBankPageState* s, QWidget* parent = nullptr);

    // The source account takes the focus.
    void fokusAwal();
    QCoro::Task<void> pilihTanggal();

private:
    void _bangun();
    void _segarkan();

    KasBankPageState* _s;
    Teks* _judul = nullptr;
    QWidget* _bingkaiDari = nullptr;
    Pilih<qint64>* _dari = nullptr;
    Pilih<qint64>* _ke = nullptr;
    Isian* _jumlah = nullptr;
    Isian* _biaya = nullptr;
    Paragraf* _lewatSaldo = nullptr;
    Paragraf* _catatanLaci = nullptr;
    KotakPilih* _tanggal = nullptr;
    Isian* _catatan = nullptr;
    Paragraf* _kurang = nullptr;
    Tbl* _simpan = nullptr;
};
