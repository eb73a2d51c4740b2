#pragma once
// The return dialog of a past note: the quantities returned per line, the
// replacement parts, the settlement (receivable, refund or extra payment)
// with its account, the reason, and the request that records the return.
#include "data/kasir.h"
#include "data/riwayat.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace dialog_retur {

// The new return's number, or none when the dialog closed without one
// ("Batal", Esc). A click outside does not close it, nor anything while
// the return is being sent. `muatUlang` reloads the history after a return
// whose answer was lost and gives the note as it shows it then.
QCoro::Task<std::optional<QString>>
tampilkanDialogRetur(QWidget* konteks, NotaRiwayat nota, std::optional<qint64> akunKasId,
                     QList<AkunBank> akunBank,
                     std::function<QCoro::Task<std::optional<NotaRiwayat>>()> muatUlang = {});

// The same with the search delay given (tests).
QCoro::Task<std::optional<QString>>
tampilkan(QWidget* konteks, NotaRiwayat nota, std::optional<qint64> akunKasId, QList<AkunBank> akunBank,
          std::chrono::milliseconds tundaCari,
          std::function<QCoro::Task<std::optional<NotaRiwayat>>()> muatUlang = {});

} // namespace dialog_retur
