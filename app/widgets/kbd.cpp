/*
 * Sizes and paints key-cap hints: mono text inside a 1 px rounded frame, with 4 px of padding left
 * and right and 1 px below. ukuran and lukis are static so other controls can draw the same cap
 * inline. The widget itself only stores its text, style and frame colour, reports its size rounded
 * up, and lets mouse events pass through. Kbd and KbdAbu only pick the style and the frame colour.
 */
#include "widgets/kbd.h"

#include "theme/warna_tetap.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

namespace {
// Padding: 4 left, 4 right, 1 below; plus the 1 px frame.
constexpr double padKiri = 4, padKanan = 4, padBawah = 1, bingkaiKbd = 1;
} // namespace

KotakTombolKunci::KotakTombolKunci(QString teks, kit::Gaya gaya, QColor bingkaiKbd, QWidget* parent)
    : QWidget(parent), _teks(std::move(teks)), _gaya(std::move(gaya)), _bingkai(bingkaiKbd)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF KotakTombolKunci::ukuran(const QString& teks, const kit::Gaya& gaya)
{
    // For example, the width is the text width + 4 + 4 + 2 (ten more than the text), and the
    // height is the line height + 1 + 2.
    return {Teks::lebarTeks(teks, gaya) + padKiri + padKanan + 2 * bingkaiKbd,
        Teks::tinggiBaris(gaya) + padBawah + 2 * bingkaiKbd};
}

void KotakTombolKunci::lukis(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya, QColor warnaBingkai)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(warnaBingkai, bingkaiKbd));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1 px antialiased pen just inside r, so the frame is not
    // clipped at the widget's edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const QRectF isi = r.adjusted(bingkaiKbd + padKiri, bingkaiKbd, -bingkaiKbd - padKanan, -bingkaiKbd - padBawah);
    Teks::lukis(p, isi, teks, gaya, Qt::AlignHCenter, false);
    p.restore();
}

QSize KotakTombolKunci::sizeHint() const
{
    const QSizeF s = ukuran(_teks, _gaya);
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

void KotakTombolKunci::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    lukis(p, QRectF(rect()), _teks, _gaya, _bingkai);
}

Kbd::Kbd(const QString& teks, bool terang, QWidget* parent)
    : KotakTombolKunci(teks, gaya(terang), bingkai(terang), parent)
{
}

kit::Gaya Kbd::gaya(bool terang)
{
    const QColor c = terang ? kit::redup(Qt::white, 0.75) : kit::rgba(warna::samar);
    return kit::denganTinggi(kit::mono(9, 400, c), 1.4);
}

QColor Kbd::bingkai(bool terang)
{
    return terang ? kit::redup(Qt::white, 0.45) : kit::rgba(warna::garisBingkai);
}

KbdAbu::KbdAbu(const QString& teks, double ukuran, QWidget* parent)
    : KotakTombolKunci(teks, kit::denganTinggi(kit::mono(ukuran, 400, kit::rgba(warna::teksRedup)), 1.35),
                       kit::rgba(warna::garis), parent)
{
}
