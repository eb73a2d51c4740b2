#pragma once
// The detail panel's supplier-payment block: paid or not, the payments,
// refunds and supplier discounts, the due date, the remaining debt and the
// form that pays the supplier from a cash or bank account. Built once and
// set in place for the order shown.
#include "data/pembelian.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

class BarisBayarPo;
class PoViewState;

class BlokBayarPo : public QWidget {
    Q_OBJECT
public:
    explicit BlokBayarPo(PoViewState* s, QWidget* parent = nullptr);
    // The order shown (or none: the block keeps its last drawing).
    void atur(const DetailPo& d);

private:
    void _segarkanForm();

    PoViewState* _s;
    std::optional<DetailPo> _d;
    Teks* _lunas;
    QVBoxLayout* _tataBaris;
    QList<BarisBayarPo*> _baris;
    Teks* _catatanKembali;
    Tbl* _kembalikan;
    Tbl* _diskon;
    KendaliFokus* _kunciKembalikan;
    KendaliFokus* _kunciDiskon;
    QWidget* _barisTombol;
    QWidget* _barisJt;
    Teks* _labelJt;
    Teks* _nilaiJt;
    Teks* _sisa;
    QWidget* _form;
    Teks* _infoAkun;
    QWidget* _isiForm;
    Pilih<qint64>* _akun;
    Isian* _nominal;
    Tbl* _bayar;
    Isian* _catatan;
};
