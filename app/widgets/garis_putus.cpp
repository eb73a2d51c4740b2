/*
 * Draws dashed frames and dashed one-pixel lines. lukisBingkai strokes a rounded outline with a
 * custom dash pattern, while lukisGaris draws separate solid segments whose ranges come from
 * potonganGaris. KotakPutus holds its child in a layout with no margins and keeps a
 * mouse-transparent Lapisan child over it. Lapisan paints the frame in KotakPutus's colour, and
 * KotakPutus's own event filter resizes and raises it on each resize and show. On both widgets,
 * aturWarna schedules a repaint only when the colour really changes.
 */
#include "widgets/garis_putus.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace putus {

void lukisBingkai(QPainter& p, const QRectF& r, QColor warna)
{
    QPainterPath garis;
    // Moving the path half a pixel inward centres the 1-px pen on whole pixels just inside r.
    garis.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // save/restore hands the caller's pen, brush and hints back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // FlatCap makes each dash end exactly at its pattern length instead of growing by a cap at
    // each end.
    QPen pen(warna, 1, Qt::CustomDashLine, Qt::FlatCap);
    // In units of the pen width: 3 on, 3 off from the start of the outline.
    pen.setDashPattern({3, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(garis);
    p.restore();
}

std::vector<std::pair<double, double>> potonganGaris(double lebar)
{
    std::vector<std::pair<double, double>> hasil;
    // Steps of 6 give 3 on and 3 off; lebar 10 gives (0,3),(6,9), lebar 7.5 gives (0,3),(6,7.5),
    // and lebar 0 or less gives none.
    for (double x = 0; x < lebar; x += 6)
        hasil.emplace_back(x, std::min(x + 3, lebar));
    return hasil;
}

void lukisGaris(QPainter& p, double lebar, QColor warna)
{
    p.save();
    // The dashes come from the computed segments, so every line starts with a whole dash at x = 0
    // whatever its width.
    p.setPen(QPen(warna, 1, Qt::SolidLine, Qt::FlatCap));
    for (const auto& [a, b] : potonganGaris(lebar))
        p.drawLine(QPointF(a, 0.5), QPointF(b, 0.5));
    p.restore();
}

} // namespace putus

// The frame lies over the child, so it is a sibling painted on top.
class KotakPutus::Lapisan : public QWidget {
    Q_OBJECT
public:
    // Clicks pass through the overlay to the child under it.
    Lapisan(KotakPutus* induk) : QWidget(induk), _induk(induk) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The colour is read from the parent at each paint, so aturWarna only needs to call
        // update.
        putus::lukisBingkai(p, QRectF(rect()), _induk->_warna);
    }

private:
    KotakPutus* _induk;
};

KotakPutus::KotakPutus(QWidget* anak, QColor warna, QWidget* parent)
    : QWidget(parent), _lapisan(new Lapisan(this)), _warna(warna)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (anak)
        l->addWidget(anak);
    installEventFilter(this);
    // Raised after the child is added, so the overlay starts above it.
    _lapisan->raise();
}

void KotakPutus::aturWarna(QColor warna)
{
    if (warna == _warna)
        return;
    _warna = warna;
    _lapisan->update();
}

bool KotakPutus::eventFilter(QObject* o, QEvent* e)
{
    if (o == this && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) {
        // The overlay is not in the layout, so its geometry is set by hand to cover the whole
        // widget.
        _lapisan->setGeometry(rect());
        _lapisan->raise();
    }
    // The base result is returned, so these events still reach the widget.
    return QWidget::eventFilter(o, e);
}

GarisPutus::GarisPutus(QColor warna, QWidget* parent) : QWidget(parent), _warna(warna)
{
    // A height of 1 matches the y = 0.5 that lukisGaris draws on.
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GarisPutus::aturWarna(QColor warna)
{
    if (warna == _warna)
        return;
    _warna = warna;
    update();
}

void GarisPutus::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    putus::lukisGaris(p, width(), _warna);
}

#include "garis_putus.moc"
