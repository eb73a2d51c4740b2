/*
 * Paints two small clickable widgets built on Sorot. ChipSaring is a rounded chip, accent-filled
 * when active, sized to its label's text width plus 7 px on each side and 26 high. TabHitung is a
 * tab with an optional coloured dot, a label and an optional count chip, and a 2 px accent bar
 * under it when active. sizeHint measures with the same styles and gaps that paintEvent draws
 * with, and atur refixes the size only when the look changes.
 */
#include "widgets/chip.h"

#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

namespace {

kit::Gaya gayaChip(bool aktif)
{
    // Active chips draw white text on the accent; inactive ones neutral text on warnaIsi.
    return kit::t(12, 500, aktif ? QColor(Qt::white) : kit::rgba(warna::teksNetral));
}

kit::Gaya gayaLabelTab(bool aktif, bool sorot)
{
    // Hover only brightens the colour; the weight follows aktif alone.
    return kit::t(12, aktif ? 700 : 500, kit::rgba(aktif || sorot ? warna::judul : warna::teksRedup));
}

kit::Gaya gayaJumlah(bool aktif)
{
    return kit::denganTinggi(kit::mono(10, 400, aktif ? QColor(Qt::white) : kit::rgba(warna::teksRedup)), 1.5);
}

// The width is rounded up so a fractional text width still fits in a whole-pixel size.
int lebar(const QString& s, const kit::Gaya& g) { return int(std::ceil(Teks::lebarTeks(s, g))); }

} // namespace

ChipSaring::ChipSaring(const QString& label, bool aktif, Aksi saatTekan, QColor warnaIsi, QWidget* parent)
    : Sorot(parent), _label(label), _aktif(aktif), _warnaIsi(warnaIsi)
{
    aturSaatTekan(std::move(saatTekan));
    setFixedSize(sizeHint());
}

void ChipSaring::atur(bool aktif)
{
    if (aktif == _aktif)
        return;
    _aktif = aktif;
    setFixedSize(sizeHint());
    update();
}

QSize ChipSaring::sizeHint() const { return {lebar(_label, gayaChip(_aktif)) + 14, 26}; }

void ChipSaring::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_aktif ? kit::aksen() : _warnaIsi);
    p.drawRoundedRect(QRectF(rect()), 2, 2);
    // The text box runs from 7 px to width minus 7 and stops 1 px short of the bottom.
    Teks::lukis(p, QRectF(7, 0, width() - 14, height() - 1), _label, gayaChip(_aktif), Qt::AlignLeft, false);
}

TabHitung::TabHitung(Param p, QWidget* parent) : Sorot(parent)
{
    atur(std::move(p));
}

void TabHitung::atur(Param p)
{
    // The same look again lays out and paints nothing.
    const bool sama = p.label == _p.label && p.jumlah == _p.jumlah && p.aktif == _p.aktif &&
        p.warnaTitik == _p.warnaTitik && p.pad == _p.pad;
    _p = std::move(p);
    aturSaatTekan(_p.saatTekan);
    // The size is refixed even for the same look when the minimum differs from the hint, e.g. on
    // the first call, when the minimum is still 0x0.
    if (sama && minimumSize() == sizeHint())
        return;
    setFixedSize(sizeHint());
    update();
}

bool TabHitung::adaChip() const { return !_p.jumlah.trimmed().isEmpty(); }

QSize TabHitung::sizeHint() const
{
    // E.g. no dot, a 40 px label, a 10 px count and the default pad: 40 + (6 + 10 + 8) + 12 + 12 =
    // 88.
    int w = 0;
    if (_p.warnaTitik)
        w += 7 + 6;
    // The bold width, so that the tab keeps its size when it becomes active.
    w += lebar(_p.label, gayaLabelTab(_p.aktif, false));
    if (adaChip())
        w += 6 + lebar(_p.jumlah.trimmed(), gayaJumlah(_p.aktif)) + 8;
    // The height is the taller of the label and count line heights, plus the vertical pad and 2 px
    // for the accent bar.
    const int h = int(std::ceil(std::max(gayaLabelTab(_p.aktif, false).tinggiBaris(), gayaJumlah(_p.aktif).tinggiBaris())));
    return {w + _p.pad.left() + _p.pad.right(), h + _p.pad.top() + _p.pad.bottom() + 2};
}

void TabHitung::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (_p.aktif)
        p.fillRect(QRect(0, height() - 2, width(), 2), kit::aksen());
    // The content box leaves out the pad and the bottom 2 px for the bar, matching the +2 in
    // sizeHint.
    const QRectF isi = QRectF(rect()).adjusted(_p.pad.left(), _p.pad.top(), -_p.pad.right(), -_p.pad.bottom() - 2);
    double x = isi.left();
    if (_p.warnaTitik) {
        p.setPen(Qt::NoPen);
        p.setBrush(*_p.warnaTitik);
        p.drawRoundedRect(QRectF(x, isi.center().y() - 3.5, 7, 7), 2, 2);
        x += 7 + 6;
    }
    const kit::Gaya gl = gayaLabelTab(_p.aktif, sorot());
    const int wl = lebar(_p.label, gl);
    Teks::lukis(p, QRectF(x, isi.top(), wl, isi.height()), _p.label, gl, Qt::AlignLeft, false);
    x += wl;
    if (adaChip()) {
        x += 6;
        const QString j = _p.jumlah.trimmed();
        const kit::Gaya gj = gayaJumlah(_p.aktif);
        const double hc = gj.tinggiBaris();
        // The chip is centred vertically, and its text is inset 4 px on each side of the 8 px
        // padding counted in sizeHint.
        const QRectF chip(x, isi.center().y() - hc / 2, lebar(j, gj) + 8, hc);
        p.setPen(Qt::NoPen);
        p.setBrush(_p.aktif ? kit::aksen() : kit::rgba(warna::isiRedup));
        p.drawRoundedRect(chip, 2, 2);
        Teks::lukis(p, chip.adjusted(4, 0, -4, 0), j, gj, Qt::AlignHCenter, false);
    }
}
