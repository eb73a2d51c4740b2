/*
 * Draws the saved-notes chip as a row of label, count and key hint, laid out once in the
 * constructor. paintEvent paints the rounded frame and a pill behind the count. The pill's
 * geometry is read from the count label each time it is painted, so when aturJumlah changes the
 * number, the pill follows its new width.
 */
#include "screens/kasir/chip_nota_tersimpan.h"

#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
// The badge's text sits this far inside its pill on either side.
constexpr int padLencana = 5;
} // namespace

ChipNotaTersimpan::ChipNotaTersimpan(Aksi saatTekan, QWidget* parent) : Sorot(parent)
{
    aturSaatTekan(std::move(saatTekan));
    auto* l = tataKotak<QHBoxLayout>(this, {8, 0, 8, 0}, 0);
    const kit::Gaya g = kit::t(10.5, 400, kit::rgba(warna::teksNetral));
    auto* label = ringkas::txLepas(QStringLiteral("Nota Tersimpan"), g);
    label->setContentsMargins(dasar::angkatTeks(g));
    l->addWidget(label, 0, Qt::AlignVCenter);
    // The spacing on each side of the count includes padLencana, so the pill painted around it
    // does not run into its neighbours.
    l->addSpacing(6 + padLencana);
    _jumlah = ringkas::txLepas(QStringLiteral("0"), kit::t(10, 700, kit::rgba(warna::teksNetral)));
    _jumlah->setObjectName(QStringLiteral("jumlahNotaTersimpan"));
    l->addWidget(_jumlah, 0, Qt::AlignVCenter);
    l->addSpacing(padLencana + 8);
    l->addWidget(ringkas::txLepas(QStringLiteral("F3"), kit::mono(9, 400, kit::redup(kit::rgba(warna::teksNetral), 0.5))), 0,
                 Qt::AlignVCenter);
    setFixedHeight(22);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void ChipNotaTersimpan::aturJumlah(int jumlah)
{
    _jumlah->aturTeks(format::angka(jumlah));
}

void ChipNotaTersimpan::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(sorot() ? kit::aksen() : kit::rgba(warna::isiNetral), 1));
    p.setBrush(kit::rgba(warna::isiNetral));
    // The half-pixel inset keeps the 1-pixel border inside the widget's rect.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QRect angka = _jumlah->geometry();
    p.setPen(Qt::NoPen);
    p.setBrush(kit::rgba(warna::garisBingkai));
    // A pill 16 pixels high, centred vertically and reaching padLencana beyond the count on each
    // side.
    p.drawRoundedRect(
        QRectF(angka.left() - padLencana, height() / 2.0 - 8, angka.width() + 2 * padLencana, 16), 8, 8);
}
