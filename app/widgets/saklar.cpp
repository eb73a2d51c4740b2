/*
 * Paints the switch and the check box, and puts either beside a label in one clickable row. Saklar
 * animates a position between 0 and 1 over 120 ms when atur changes its value, and paints the
 * track colour and knob from that position; Centang repaints at once. Neither takes the mouse, so
 * a click reaches the Sorot row built by barisLabel, which runs the action; the mark changes only
 * when atur is called.
 */
#include "widgets/saklar.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

Saklar::Saklar(bool nilai, QColor warna, QWidget* parent)
    : QWidget(parent), _nilai(nilai), _warna(warna), _anim(new QVariantAnimation(this)), _posisi(nilai ? 1 : 0)
{
    // The size matches the knob geometry in paintEvent: a 10 px knob, 2 px padding and 12 px of
    // travel.
    setFixedSize(26, 14);
    // Presses pass through to the parent row, which holds the action.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _anim->setDuration(120);
    // Each animation step stores the interpolated position and repaints.
    connect(_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _posisi = v.toDouble();
        update();
    });
}

void Saklar::atur(bool nilai)
{
    // An unchanged value does nothing, so passing the same value again does not restart the
    // animation.
    if (nilai == _nilai)
        return;
    _nilai = nilai;
    // The animation starts from the current _posisi, so a toggle mid-run reverses from where the
    // knob is, e.g. from 0.4 back to 0.
    _anim->stop();
    _anim->setStartValue(_posisi);
    _anim->setEndValue(nilai ? 1.0 : 0.0);
    _anim->start();
}

void Saklar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Blends each channel linearly from the line colour to _warna by _posisi; at 0.5 each channel
    // is midway. The result is opaque.
    const QColor isi = QColor::fromRgbF(kit::rgba(warna::garis).redF() + (_warna.redF() - kit::rgba(warna::garis).redF()) * _posisi,
        kit::rgba(warna::garis).greenF() + (_warna.greenF() - kit::rgba(warna::garis).greenF()) * _posisi,
        kit::rgba(warna::garis).blueF() + (_warna.blueF() - kit::rgba(warna::garis).blueF()) * _posisi);
    p.setPen(Qt::NoPen);
    p.setBrush(isi);
    // A radius of 7 is half the 14 px height, so both ends are semicircles.
    p.drawRoundedRect(QRectF(rect()), 7, 7);
    // Padding 2 each side: the knob travels from x 2 to x 14.
    p.setBrush(Qt::white);
    // At _posisi 0.5 the knob's left edge is at x 8.
    p.drawEllipse(QRectF(2 + 12 * _posisi, 2, 10, 10));
}

Centang::Centang(bool nilai, std::optional<QColor> warna, QWidget* parent)
    : QWidget(parent), _nilai(nilai), _warna(warna)
{
    setFixedSize(12, 12);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Centang::atur(bool nilai)
{
    if (nilai == _nilai)
        return;
    _nilai = nilai;
    update();
}

void Centang::lukisTanda(QPainter& p, const QRectF& r)
{
    QPainterPath jalur;
    // The points are fractions of r, so the tick scales to any rectangle passed.
    jalur.moveTo(r.left() + 0.18 * r.width(), r.top() + 0.52 * r.height());
    jalur.lineTo(r.left() + 0.42 * r.width(), r.top() + 0.76 * r.height());
    jalur.lineTo(r.left() + 0.84 * r.width(), r.top() + 0.26 * r.height());
    // save and restore keep the caller's pen, brush and hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(jalur);
    p.restore();
}

void Centang::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 0.75, half the 1.5 px pen, so the stroke stays inside the 12 × 12 widget.
    const QRectF kotak = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    if (_nilai) {
        // With no colour given, kit::aksen is read at each paint.
        const QColor c = _warna.value_or(kit::aksen());
        p.setPen(QPen(c, 1.5));
        p.setBrush(c);
        p.drawRoundedRect(kotak, 2, 2);
        // The tick uses the full rectangle, not the inset box.
        lukisTanda(p, QRectF(rect()));
    } else {
        p.setPen(QPen(kit::rgba(warna::samar), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kotak, 2, 2);
    }
}

namespace {

// Places the control and an optional label 6 px apart. The label takes the stretch and ignores the
// mouse, so a click on the text reaches the row.
void barisLabel(Sorot* s, QWidget* kontrol, QWidget* label)
{
    auto* l = tataKotak<QHBoxLayout>(s, {}, 6);
    l->addWidget(kontrol, 0, Qt::AlignVCenter);
    if (label) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->addWidget(label, 1, Qt::AlignVCenter);
    }
    s->setFixedHeight(20);
    // Maximum width keeps the row from growing past its hint.
    s->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

} // namespace

SaklarLabel::SaklarLabel(bool nilai, Aksi saatUbah, QWidget* label, QWidget* parent)
    : Sorot(parent), _saklar(new Saklar(nilai))
{
    barisLabel(this, _saklar, label);
    aturSaatTekan(std::move(saatUbah));
}

CentangLabel::CentangLabel(bool nilai, Aksi saatUbah, const QString& label, QWidget* parent)
    : Sorot(parent), _centang(new Centang(nilai))
{
    barisLabel(this, _centang, ringkas::tx(label, kit::t(12)));
    aturSaatTekan(std::move(saatUbah));
}
