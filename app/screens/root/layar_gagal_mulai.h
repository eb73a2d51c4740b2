#pragma once
// Shown in place of the root view when the start-up failed (unreadable
// assets or preferences, a platform service that would not start): what
// went wrong and a button that closes the program.
#include <QCoroTask>
#include <QWidget>

#include <functional>

class LayarGagalMulai : public QWidget {
    Q_OBJECT
public:
    // "Tutup" closes the main window, which ends the program.
    explicit LayarGagalMulai(const QString& pesan, QWidget* parent = nullptr);
    const QString& pesan() const { return _pesan; }

private:
    QString _pesan;
};

namespace gagal_mulai {

using Mulai = std::function<QCoro::Task<void>()>;

// The start-up's outermost boundary: runs `mulai`, which shows its own root
// view; whatever escapes it is logged under ovra.mulai and the failure
// screen takes the main window instead.
QCoro::Task<void> jaga(Mulai mulai);

} // namespace gagal_mulai
