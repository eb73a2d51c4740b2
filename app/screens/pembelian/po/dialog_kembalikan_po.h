#pragma once
// The refund dialog: the supplier pays back part or all of one earlier
// payment into one of the shop's cash or bank accounts. Answers true once
// recorded (false for "Batal" and Esc); the barrier does not close it, nor
// does Esc while the request runs.
#include "data/pembelian.h"
#include "screens/pembelian/po/kirim_koreksi_state.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QWidget>

class IsiKembalikanPoState;

class IsiKembalikanPo : public QWidget {
    Q_OBJECT
public:
    // Starts loading the accounts.
    explicit IsiKembalikanPo(DetailPo po, kirim_koreksi_po::Kirim kirim = {}, QWidget* parent = nullptr);
    IsiKembalikanPoState* state() const { return _s; }

protected:
    // Enter on the payment or account choice records too (a field's Enter
    // is its own).
    void keyPressEvent(QKeyEvent* e) override;

private:
    void _segarkan();
    void _simpan();

    IsiKembalikanPoState* _s;
    Pilih<qint64>* _bayar;
    Teks* _maksimal;
    Isian* _jumlah;
    QStackedWidget* _tumpukAkun;
    Teks* _infoAkun;
    Pilih<qint64>* _akun;
    KendaliFokus* _kunciAkun;
    Isian* _alasan;
    Paragraf* _galat;
    Tbl* _kembalikan;
};

namespace dialog_kembalikan_po {

// `kirim`: how the request goes (kirim_koreksi_po); empty: through the dialog's own runner.
QCoro::Task<bool> tampilkanDialogKembalikanPo(QWidget* konteks, DetailPo po,
                                              kirim_koreksi_po::Kirim kirim = {});

} // namespace dialog_kembalikan_po
