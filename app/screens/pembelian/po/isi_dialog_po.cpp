/*
 * Builds the widgets that the order's small money dialogs share, and opens them. paramRupiah
 * serves both at creation and on each redraw, so the amount field keeps the same look and
 * handlers. buka wraps the content in an Esc-closable modal box, sets its close rule, and waits
 * for its boolean answer.
 */
#include "screens/pembelian/po/isi_dialog_po.h"

#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>

namespace isi_dialog_po {

Teks* judul(const QString& teks)
{
    return ringkas::tx2(teks, kit::t(16, 700, kit::rgba(warna::judul)));
}

Paragraf* keterangan(const QString& teks)
{
    return new Paragraf(teks, kit::t(12, 400, kit::rgba(warna::sekunder)));
}

Isian::Param paramRupiah(const QString& teks, AksiTeks saatUbah, AksiTeks saatKirim)
{
    return {.teks = teks,
            .saatUbah = std::move(saatUbah),
            .saatKirim = std::move(saatKirim),
            .gaya = kit::mono(13, 700),
            .rata = Qt::AlignRight,
            .angka = true};
}

Isian* isianRupiah(AksiTeks saatUbah, AksiTeks saatKirim)
{
    // The "Rp" prefix is set only here, when the field is created.
    Isian::Param p = paramRupiah(QString(), std::move(saatUbah), std::move(saatKirim));
    p.awalan = ringkas::txLepas(QStringLiteral("Rp"), kit::t(12, 600, kit::rgba(warna::sekunder)));
    return new Isian(std::move(p));
}

Paragraf* teksGalat()
{
    auto* p = new Paragraf(QString(), kit::t(12, 500, kit::rgba(warna::galat)));
    // Starts hidden, so an empty message line takes no space until aturGalat gives it text.
    p->setVisible(false);
    return p;
}

void aturGalat(Paragraf* p, const QString& teks)
{
    // Visibility follows the text, so clearing the message also hides the line.
    p->setVisible(!teks.isEmpty());
    p->aturTeks(teks);
}

QWidget* kaki(Tbl* batal, Tbl* simpan)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {0, 4, 0, 0}, 8);
    l->addStretch(1);
    // In the Tab chain: Space or Enter presses what the button does now.
    for (Tbl* t : {batal, simpan})
        l->addWidget(new KendaliFokus(t, {.tekan = [t] {
                                          if (const Aksi a = t->param().saatTekan)
                                              a();
                                      }}));
    return w;
}

QCoro::Task<bool> buka(QWidget* konteks, QWidget* isi, int lebar, std::function<bool()> bolehTutup)
{
    // Esc handling comes from wrapping the content in TutupDenganEsc.
    auto* kotak = new KotakModal({.lebar = lebar, .anak = new TutupDenganEsc(isi)});
    // The box's object name is the content's name with Kotak appended, for example
    // isiKembalikanPoKotak.
    kotak->setObjectName(isi->objectName() + QStringLiteral("Kotak"));
    // tutupLuar is false, so a click outside the box never closes it. Esc may close it, subject to
    // the close rule set next.
    RuteDialog* rute = RuteDialog::buka(konteks, kotak, {.tutupEsc = true, .tutupLuar = false});
    // When no route opens, the close rule is not set.
    if (rute)
        rute->aturBolehTutup(std::move(bolehTutup));
    const std::optional<bool> jawab = co_await dialog::tunggu<bool>(rute);
    // Closing without an answer, for example by Esc, counts as false.
    co_return jawab.value_or(false);
}

} // namespace isi_dialog_po
