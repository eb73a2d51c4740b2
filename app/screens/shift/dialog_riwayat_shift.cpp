#include "screens/shift/dialog_riwayat_shift.h"

#include "screens/shell/dialog_sementara.h"
#include "widgets/dialog/overlay.h"

namespace dialog_riwayat_shift {

QCoro::Task<void> tampilkanDialogRiwayatShift(QWidget* konteks)
{
    co_await dialog::buka<bool>(konteks,
        isiDialogSementara(QStringLiteral("Riwayat Shift"),
            QStringLiteral("Riwayat shift kas belum tersedia di versi ini.")));
}

} // namespace dialog_riwayat_shift
