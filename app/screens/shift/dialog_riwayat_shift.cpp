/*
 * Opens the cash-session history as a modal box over konteks's window, 760 wide and 80 lower than
 * that window but never under 300 high, and completes when it closes.
 */
#include "screens/shift/dialog_riwayat_shift.h"

#include "screens/shift/isi_riwayat_shift.h"
#include "widgets/dialog/overlay.h"
#include "widgets/kotak_modal.h"

#include <algorithm>

namespace dialog_riwayat_shift {

QCoro::Task<void> tampilkanDialogRiwayatShift(QWidget* konteks)
{
    const int tinggi = std::max(300, konteks->window()->height() - 80);
    auto* kotak = new KotakModal({.lebar = 760, .tinggi = tinggi, .anak = new IsiRiwayatShift});
    kotak->setObjectName(QStringLiteral("dialog-riwayat-shift"));
    co_await dialog::buka<bool>(konteks, kotak);
}

} // namespace dialog_riwayat_shift
