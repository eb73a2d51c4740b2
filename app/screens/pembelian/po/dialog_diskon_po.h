#pragma once
// The supplier-discount dialog: the supplier lets the shop pay less; no
// money moves, the order's debt goes down. Answers true once recorded
// (false for "Batal" and Esc); the barrier does not close it, nor does Esc
// while the request runs.
#include "data/pembelian.h"
#include "screens/pembelian/po/kirim_koreksi_state.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QWidget>

class IsiDiskonPoState;

class IsiDiskonPo : public QWidget {
    Q_OBJECT
public:
    explicit IsiDiskonPo(DetailPo po, kirim_koreksi_po::Kirim kirim = {}, QWidget* parent = nullptr);
    IsiDiskonPoState* state() const { return _s; }

private:
    void _segarkan();
    void _simpan();

    IsiDiskonPoState* _s;
    Isian* _jumlah;
    Isian* _alasan;
    Paragraf* _galat;
    Tbl* _catat;
};

namespace dialog_diskon_po {

// `kirim`: how the request goes (kirim_koreksi_po); empty: through the dialog's own runner.
QCoro::Task<bool> tampilkanDialogDiskonPo(QWidget* konteks, DetailPo po, kirim_koreksi_po::Kirim kirim = {});

} // namespace dialog_diskon_po
