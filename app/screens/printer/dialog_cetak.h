#pragma once
// The receipt-printer dialog: the cashier changes the receipt printer, the
// paper and automatic printing in place and sends a test print. Every
// change is saved at once; there is no confirm button.
#include "data/atur_cetak.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace dialog_cetak {

// Shows the dialog over konteks's window; completes when it closes.
QCoro::Task<void> tampilkanDialogCetak(QWidget* konteks);

} // namespace dialog_cetak

// The dialog's content; rebuilt whenever the print settings change.
class IsiDialogCetak : public QWidget {
    Q_OBJECT
public:
    explicit IsiDialogCetak(QWidget* parent = nullptr);

    // None while the installed printers are being read.
    const std::optional<QStringList>& printer() const { return _printer; }
    const QString& pesan() const { return _pesan; }

private:
    QCoro::Task<void> _muatPrinter();
    QCoro::Task<void> _uji();
    void _simpan(const std::function<void(PengaturanCetak&)>& ubah);
    void _bangun();

    std::optional<QStringList> _printer;
    QString _pesan;
    QVBoxLayout* _tata;
    QWidget* _isi = nullptr;
};
