#pragma once
// Opening the intake form over a page. The work-order board, the service
// history and the estimate page all open it here: the logged-in user is its
// creator, the window's size sets its box, and the form ends with what it
// saved or with nothing.
#include "data/wo_baru.h"
#include "services/wo_api.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the form saved: a work order (to be printed or not) or an estimate.
struct HasilFormWo {
    HasilBuat buat;
    bool cetak = false;
    bool estimasi = false;
    // The save's answer was lost and the reload found `buat` stored: the
    // form's line that says so, for the opener to keep saying it (nothing
    // else of a completed save follows: no print, no booking marked done).
    QString garisPutus{};
};

namespace form_wo_baru {

struct Pembukaan {
    bool hanyaEstimasi = false;
    std::optional<wo_api::BookingUntukWo> dariBooking{};
    QString platAwal{};
    QList<MekanikRuvo> mekanik{};
    // The board's rule: a click beside the box closes a form that holds
    // nothing typed and is not saving. Else only the form's own close ends it.
    bool tutupLuarBilaKosong = false;
    // The opener's reload after a save whose answer was lost.
    std::function<QCoro::Task<void>()> muatUlang{};
};

// Opens the form over konteks's window. The dialog ends with a HasilFormWo
// after a save and with no value when the form asked to be closed; await
// it with dialog::tunggu<HasilFormWo>. Null without a window.
RuteDialog* buka(QWidget* konteks, Pembukaan p);

// Opens the form and awaits what it saved; none when closed without a save.
QCoro::Task<std::optional<HasilFormWo>> tampilkan(QWidget* konteks, Pembukaan p);

} // namespace form_wo_baru
