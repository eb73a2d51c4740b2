/*
 * Builds and paints the segmented control. aturDasar discards the old segment widgets and makes
 * one Sorot per label. Each holds either a custom widget from pembangun or a centred one-line
 * label, and reports its click to saatIndeks with its index. The segments paint nothing
 * themselves. paintEvent fills the rounded outline behind them from each segment's geometry, the
 * selected index in warnaPilih and dividers between, then strokes the border, so a new choice
 * means calling aturDasar again.
 */
#include "widgets/segmen.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

// The label sits between two stretches, after the dot when one is given. It ignores the mouse, so
// the segment receives the click, and its overflow stays visible instead of being cut.
QWidget* labelSegmenTitik(const QString& label, bool dipilih, std::optional<QColor> titik)
{
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* l = tataKotak<QHBoxLayout>(w, {}, 5);
    l->addStretch(1);
    if (titik)
        l->addWidget(new Titik(*titik, 6), 0, Qt::AlignVCenter);
    l->addWidget(
        ringkas::txLepas(label, kit::t(12, 500, dipilih ? QColor(Qt::white) : kit::rgba(warna::teksNetral))));
    l->addStretch(1);
    return w;
}

SegmenDasar::SegmenDasar(QWidget* parent) : QWidget(parent)
{
    // The 1 px margin on every side leaves room for the border stroked in paintEvent.
    tataKotak<QHBoxLayout>(this, {1, 1, 1, 1}, 0);
}

void SegmenDasar::aturDasar(QStringList label, int terpilih, std::function<void(int)> saatIndeks, Tampilan t,
    PembangunIndeks pembangun)
{
    _label = std::move(label);
    _terpilih = terpilih;
    _t = t;
    // The cast relies on the layout set in the constructor.
    auto* l = static_cast<QHBoxLayout*>(layout());
    // Redrawn from a segment's own click: the old segments go later.
    for (QWidget* w : _segmen) {
        l->removeWidget(w);
        // Hidden at once so stale segments vanish now, while deletion waits.
        w->hide();
        w->deleteLater();
    }
    _segmen.clear();
    for (int i = 0; i < _label.size(); ++i) {
        const bool dipilih = i == _terpilih;
        QWidget* isi = nullptr;
        if (pembangun) {
            // A builder may return null; the segment is then empty but still clickable.
            isi = pembangun(i, _label[i], dipilih);
        } else {
            const QColor c = dipilih ? QColor(Qt::white) : kit::rgba(warna::teksNetral);
            const kit::Gaya g = _t.mono ? kit::mono(_t.ukuran, _t.tebal, c) : kit::t(_t.ukuran, _t.tebal, c);
            Teks* teks = ringkas::tx(_label[i], g, Qt::AlignHCenter);
            if (!_t.mono)
                teks->setContentsMargins(0, 0, 0, 2);
            isi = teks;
        }
        // A segment reports clicks only; its look does not follow the pointer.
        auto* seg = new Sorot;
        auto* sl = new QHBoxLayout(seg);
        // Full width uses 2 px of side padding, else padH (9 by default).
        const int pad = _t.penuh ? 2 : _t.padH;
        // The divider takes one pixel at the right of every segment but the last.
        sl->setContentsMargins(pad, 0, pad + (i + 1 < _label.size() ? 1 : 0), 0);
        if (isi) {
            isi->setAttribute(Qt::WA_TransparentForMouseEvents);
            sl->addWidget(isi, 1, Qt::AlignVCenter);
        }
        if (saatIndeks)
            seg->aturSaatTekan([saatIndeks, i] { saatIndeks(i); });
        // Ignored width in full mode lets the stretch factors share the width; otherwise each
        // segment keeps its hint width.
        seg->setSizePolicy(_t.penuh ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Expanding);
        // Filling the width shares it out evenly, but never leaves a
        // segment narrower than its label.
        if (_t.penuh && isi)
            seg->setMinimumWidth(isi->sizeHint().width() + sl->contentsMargins().left() + sl->contentsMargins().right());
        l->addWidget(seg, _t.penuh ? 1 : 0);
        _segmen.push_back(seg);
    }
    setFixedHeight(_t.tinggi);
    setSizePolicy(_t.penuh ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    update();
}

void SegmenDasar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bentuk;
    // Inset by 0.5 so the 1 px border falls on pixel centres.
    bentuk.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _t.sudut, _t.sudut);
    p.save();
    // The clip rounds the corners of the segment fills.
    p.setClipPath(bentuk);
    p.fillRect(rect(), Qt::white);
    for (size_t i = 0; i < _segmen.size(); ++i) {
        QRect r = _segmen[i]->geometry();
        const bool terakhir = i + 1 == _segmen.size();
        // Segments reach the outer edge so that the clip rounds them.
        if (i == 0)
            r.setLeft(0);
        if (terakhir)
            r.setRight(width());
        // The fill spans the full height, over the 1 px layout margin.
        r.setTop(0);
        r.setBottom(height());
        // A _terpilih of -1 fills no segment as selected.
        p.fillRect(r, int(i) == _terpilih ? _t.warnaPilih : _t.warnaIsi);
        if (!terakhir)
            p.fillRect(QRect(_segmen[i]->geometry().right(), 1, 1, height() - 2), _t.warnaPemisah);
    }
    p.restore();
    // The border is drawn after restore, so it is not clipped.
    p.setPen(QPen(kit::rgba(warna::garis), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bentuk);
}
