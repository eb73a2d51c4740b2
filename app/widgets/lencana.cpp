/*
 * Small painted widgets: Lencana draws a rounded badge from a Param, sizing itself from its text
 * and padding, and atur swaps that Param in place. The static Lencana::lukis paints the same kind
 * of badge straight into a list cell with no widget. LencanaTipe is a fixed-size kind badge, Titik
 * a coloured dot and JudulBagian a section title.
 */
#include "widgets/lencana.h"

#include "theme/warna_tetap.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

Lencana::Param Lencana::paramJenis(bool jasa)
{
    if (jasa)
        return {.teks = QStringLiteral("JASA"), .warnaIsi = kit::aksenPucat(), .warnaTeks = kit::aksen()};
    return {.teks = QStringLiteral("PART"),
            .warnaIsi = kit::rgba(warna::isiInfo),
            .warnaTeks = kit::rgba(warna::teksInfo)};
}

Lencana* Lencana::jenis(bool jasa)
{
    return new Lencana(paramJenis(jasa));
}

double Lencana::lukis(QPainter& p, const QRect& sel, const QString& teks, const QColor& isi,
                      const QColor& warnaTeks, bool kanan)
{
    const kit::Gaya g = kit::t(10, 700, warnaTeks);
    // Text plus 6 px on each side, capped at the cell width. Example: text 30 gives 42; in a 35 px
    // cell it is 35.
    const double lebar = std::min<double>(sel.width(), Teks::lebarTeks(teks, g) + 12);
    // QRect::right() is the last pixel column, so +1 makes the badge end flush with the cell's
    // edge.
    const double x = kanan ? sel.right() + 1 - lebar : sel.left();
    // 17 px high, starting 8 px above the cell's centre line.
    const QRectF kotak(x, sel.center().y() - 8, lebar, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(isi);
    p.drawRoundedRect(kotak, 2, 2);
    Teks::lukis(p, kotak.marginsRemoved(QMarginsF(6, 0, 6, 0)), teks, g, Qt::AlignHCenter);
    return lebar;
}

Lencana::Lencana(Param p, QWidget* parent) : QWidget(parent), _p(std::move(p))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Only the height is fixed. The width follows the Maximum policy, bounded below by
    // minimumSizeHint.
    setFixedHeight(sizeHint().height());
}

void Lencana::atur(Param p)
{
    // Param compares all fields, so an identical Param causes no relayout or repaint.
    if (p == _p)
        return;
    _p = std::move(p);
    // A new size or padding can change the height, so it is fixed again before the layout is asked
    // to recheck.
    setFixedHeight(sizeHint().height());
    updateGeometry();
    update();
}

kit::Gaya Lencana::gaya() const
{
    const kit::Gaya g = _p.mono ? kit::mono(_p.ukuran, _p.tebal, _p.warnaTeks) : kit::t(_p.ukuran, _p.tebal, _p.warnaTeks);
    return kit::denganTinggi(g, 1.3);
}

QMarginsF Lencana::padTampil() const
{
    QMarginsF m = _p.pad;
    if (_p.mono) {
        // Example: the default pad of 1 above and 2 below becomes 1.5 and 1.5.
        const double rata = (m.top() + m.bottom()) / 2;
        m.setTop(rata);
        m.setBottom(rata);
    }
    return m;
}

QSize Lencana::sizeHint() const
{
    const QMarginsF m = padTampil();
    // Example with the default pad: a text 24.3 px wide gives ceil(24.3 + 12) = 37.
    return {int(std::ceil(Teks::lebarTeks(_p.teks, gaya()) + m.left() + m.right())),
        int(std::ceil(gaya().tinggiBaris() + m.top() + m.bottom()))};
}

void Lencana::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_p.warnaIsi);
    p.drawRoundedRect(QRectF(rect()), 2, 2);
    Teks::lukis(p, QRectF(rect()).marginsRemoved(padTampil()), _p.teks, gaya(), Qt::AlignHCenter);
}

LencanaTipe::LencanaTipe(const QString& teks, QColor warnaIsi, QColor warnaTeks, QWidget* parent)
    : QWidget(parent), _teks(teks), _isi(warnaIsi), _warnaTeks(warnaTeks)
{
    // The size is fixed once; text and colours cannot change afterwards.
    setFixedSize(sizeHint());
}

kit::Gaya LencanaTipe::gaya() const { return kit::denganTinggi(kit::t(9, 700, _warnaTeks, 0.36), 1.3); }

QSize LencanaTipe::sizeHint() const
{
    return {int(std::ceil(Teks::lebarTeks(_teks, gaya()))), int(std::ceil(gaya().tinggiBaris())) + 2};
}

void LencanaTipe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_isi);
    p.drawRoundedRect(QRectF(rect()), 2, 2);
    // The text rect drops 1 px at the top and bottom, the 2 px added in sizeHint.
    Teks::lukis(p, QRectF(rect()).adjusted(0, 1, 0, -1), _teks, gaya(), Qt::AlignHCenter, false);
}

Titik::Titik(QColor warna, int ukuran, QWidget* parent) : QWidget(parent), _warna(warna)
{
    setFixedSize(ukuran, ukuran);
}

void Titik::aturWarna(QColor warna)
{
    // An unchanged colour skips the repaint.
    if (warna == _warna)
        return;
    _warna = warna;
    update();
}

void Titik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_warna);
    p.drawEllipse(QRectF(rect()));
}

JudulBagian::JudulBagian(const QString& teks, std::optional<QColor> warna, QWidget* parent)
    : QWidget(parent), _teks(teks), _warna(warna)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void JudulBagian::aturTeks(const QString& teks)
{
    if (teks == _teks)
        return;
    _teks = teks;
    // The width hint depends on the text, so the layout must recheck it.
    updateGeometry();
    update();
}

// With no colour given, the accent is read each time the style is built.
kit::Gaya JudulBagian::gaya() const { return kit::t(10, 700, _warna.value_or(kit::aksen()), 0.8); }

QSize JudulBagian::sizeHint() const
{
    return {int(std::ceil(Teks::lebarTeks(_teks, gaya()))), int(std::ceil(gaya().tinggiBaris()))};
}

void JudulBagian::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Teks::lukis(p, QRectF(rect()), _teks, gaya(), Qt::AlignLeft);
}
