#include "screens/shift/dialog_shift.h"

#include "screens/shell/dialog_sementara.h"
#include "widgets/dialog/overlay.h"

namespace dialog_shift {

QCoro::Task<bool> tampilkanDialogTutupShift(QWidget* konteks)
{
    auto hasil = co_await dialog::buka<bool>(konteks,
        isiDialogSementara(QStringLiteral("Tutup Shift"),
            QStringLiteral("Penutupan shift kas belum tersedia di versi ini.")),
        {.tutupEsc = true, .tutupLuar = false});
    co_return hasil.value_or(false);
}

} // namespace dialog_shift
