/*
 * Builds the intake form's options so that each of its outcomes answers the dialog that hosts it,
 * then opens that dialog over the caller's window. The outcomes are a saved work order, a saved
 * estimate, a record found after a lost answer, or a close. The form must exist before its dialog,
 * so the callbacks reach the dialog through a shared QPointer that is filled only after
 * RuteDialog::buka returns. tampilkan wraps buka and awaits the dialog's answer.
 */
#include "screens/wo/form_wo_baru_buka.h"

#include "screens/shell/sesi.h"
#include "screens/wo/form_wo_baru.h"
#include "widgets/dialog/overlay.h"

#include <QPointer>

#include <any>
#include <memory>

namespace form_wo_baru {

RuteDialog* buka(QWidget* konteks, Pembukaan p)
{
    // Without a context there is no window to size the form from and no session to read, so
    // nothing is opened.
    if (!konteks)
        return nullptr;
    QString pembuat;
    // Without a session the creator stays an empty string.
    if (Sesi* sesi = Sesi::of(konteks))
        pembuat = sesi->pengguna().namaTampilSingkat();
    // The form is made before its dialog: its callbacks reach the dialog
    // through this shared pointer.
    auto rute = std::make_shared<QPointer<RuteDialog>>();
    const auto jawab = [rute](std::any nilai) {
        // The pointer is null before buka assigns it and after the dialog is destroyed, so answers
        // at those times are dropped.
        if (*rute)
            (*rute)->jawab(std::move(nilai));
    };
    FormWoBaruState::Opsi opsi{.estimasi = p.hanyaEstimasi,
                               .saatWoTersimpan =
                                   [jawab](HasilBuat h, bool cetak) {
                                       jawab(HasilFormWo{h, cetak, false});
                                   },
                               .saatEstimasiTersimpan =
                                   [jawab](HasilBuat h) {
                                       jawab(HasilFormWo{h, false, true});
                                   },
                               .saatDitemukan =
                                   [jawab](HasilBuat h, bool estimasi, QString garis) {
                                       jawab(HasilFormWo{h, false, estimasi, std::move(garis)});
                                   },
                               // Closing asked for by the form itself (Esc, "Batal", ×) is never refused.
                               .saatTutup = [jawab] { jawab(std::any()); },
                               .dariBooking = std::move(p.dariBooking),
                               .platAwal = std::move(p.platAwal),
                               .muatUlang = std::move(p.muatUlang)};
    auto* form = new FormWoBaru({.opsi = std::move(opsi),
                                 .mekanik = std::move(p.mekanik),
                                 .pembuat = pembuat,
                                 .ukuranJendela = konteks->window()->size()});
    *rute = RuteDialog::buka(konteks, form, {.tutupEsc = false, .tutupLuar = p.tutupLuarBilaKosong});
    // The close check is installed only under the outside-click rule. It holds a QPointer, so a
    // destroyed state permits closing.
    if (*rute && p.tutupLuarBilaKosong) {
        QPointer<FormWoBaruState> s(form->state());
        (*rute)->aturBolehTutup([s] { return !s || (!s->sibuk() && !s->adaIsian()); });
    }
    return *rute;
}

QCoro::Task<std::optional<HasilFormWo>> tampilkan(QWidget* konteks, Pembukaan p)
{
    RuteDialog* rute = buka(konteks, std::move(p));
    co_return co_await dialog::tunggu<HasilFormWo>(rute);
}

} // namespace form_wo_baru
