#pragma once
// The purchase-order form in the view's right-hand panel: the supplier box,
// arrival, payment method and note, the lines with their quantity and
// price fields, the add row, the discount, shipping and VAT with the live
// totals, the validation message and the footer's cancel, save-draft and
// send buttons. Built once and set in place from PoViewState's form, so a
// field keeps its focus and cursor while its value is typed.
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

class BarisFormPoW;
class KotakPilih;
class PoViewState;

class PanelFormPo : public QWidget {
    Q_OBJECT
public:
    explicit PanelFormPo(PoViewState* s, QWidget* parent = nullptr);

    // The supplier box takes the focus (a form was opened).
    void fokusAwal();

private:
    QWidget* _bangunRingkasan();
    QWidget* _barisIsianKanan(const QString& label, Isian* isian);
    void _segarkan();
    void _segarkanRingkasan();

    PoViewState* _s;
    Teks* _judul;
    Lencana* _lencana;
    Teks* _metodeKepala;
    KotakPilih* _pemasok;
    Pilih<int>* _eta;
    Pilih<QString>* _metode;
    Isian* _catatan;
    QWidget* _tambah;
    QVBoxLayout* _tataBaris;
    QList<BarisFormPoW*> _baris;
    Teks* _kosong;
    Teks* _subtotal;
    Isian* _diskon;
    Isian* _ongkir;
    SaklarLabel* _ppn;
    Teks* _labelPpn;
    Teks* _pajak;
    QWidget* _barisPotongan;
    Teks* _potongan;
    Teks* _total;
    Teks* _galat;
    Tbl* _batal;
    Tbl* _simpan;
    Tbl* _kirim;
};
