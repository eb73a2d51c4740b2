#pragma once
// The receipt form of a new deposit in the page's right-hand panel: for
// whom (a work order, a customer or a walk-in payer), the amount, how it
// came in (cash, transfer or QRIS with the receiving account and the bank's
// charge), a note, the missing-fields line and the save. Built afresh each
// time a form opens and set in place while it is filled in, so the fields
// keep their focus and cursor. Enter anywhere in it saves; the arrow keys
// stay in it, so a typed amount is never lost to a list move. The work-order
// and customer pickers open from here.
#include "widgets/kit_fwd.h"
#include "widgets/panel_form.h"

#include <QCoroTask>

class BingkaiKunci;
class KotakPilih;
class UangMukaPageState;

class PanelFormDp : public PanelForm {
    Q_OBJECT
public:
    explicit PanelFormDp(UangMukaPageState* s, QWidget* parent = nullptr);

    // The first field of the payer's kind takes the focus.
    void fokusAwal();

    QCoro::Task<void> pilihWo();
    QCoro::Task<void> pilihPelanggan();

private:
    void _bangun();
    void _segarkan();
    QWidget* _bagianPenyetor();
    QWidget* _bagianMetode();

    UangMukaPageState* _s;

    Segmen<QString>* _untuk = nullptr;
    QWidget* _barisWo = nullptr;
    KotakPilih* _wo = nullptr;
    QWidget* _barisPelanggan = nullptr;
    KotakPilih* _pelanggan = nullptr;
    QWidget* _barisPenitip = nullptr;
    Isian* _penitip = nullptr;
    Isian* _jumlah = nullptr;
    Segmen<QString>* _metode = nullptr;
    Teks* _catatanTunai = nullptr;
    QWidget* _barisRekening = nullptr;
    Pilih<qint64>* _rekening = nullptr;
    QWidget* _barisPersen = nullptr;
    Isian* _persen = nullptr;
    Paragraf* _tanpaPotongan = nullptr;
    Paragraf* _potongan = nullptr;
    Isian* _catatan = nullptr;
    Paragraf* _kurang = nullptr;
    Tbl* _simpan = nullptr;
};
