#include "screens/shift/dialog_shift.h"

#include "screens/shift/isi_tutup_shift.h"
#include "widgets/dialog/overlay.h"
#include "widgets/kotak_modal.h"

#include <memory>

namespace dialog_shift {

QCoro::Task<bool> tampilkanDialogTutupShift(QWidget* konteks)
{
    // Once the service has closed the session every way out answers true:
    // the next sale needs a new session, opened at login.
    auto ditutup = std::make_shared<bool>(false);
    auto* kotak = new KotakModal({.lebar = 480, .anak = new IsiTutupShift(ditutup)});
    kotak->setObjectName(QStringLiteral("dialog-tutup-shift"));
    const std::optional<bool> jawab =
        co_await dialog::buka<bool>(konteks, kotak, {.tutupEsc = true, .tutupLuar = false});
    co_return jawab.value_or(false) || *ditutup;
}

} // namespace dialog_shift
