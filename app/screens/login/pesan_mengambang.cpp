/*
 * Shows a word-wrapped message in a rounded dark box, centred near the bottom of its parent, and
 * deletes itself after lamaMs milliseconds. The only way in is tampilkan, which schedules the
 * deletion of any floating message already directly under that parent and then builds a new one.
 * The widget filters its parent's events, so each parent resize runs tempatkan again. That keeps
 * the box sized to the wrapped text and 24 pixels above the parent's bottom edge. Mouse events
 * pass through it.
 */
#include "screens/login/pesan_mengambang.h"

#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

namespace {
kit::Gaya gayaPesan() { return kit::t(12.5, 400, Qt::white); }
constexpr int padH = 16;
constexpr int padV = 12;
} // namespace

PesanMengambang::PesanMengambang(QWidget* parent, QString pesan, int lebar)
    : QWidget(parent), _pesan(std::move(pesan)), _lebar(lebar)
{
    setObjectName(QStringLiteral("pesan-mengambang"));
    // Clicks reach the widgets underneath, so the box never blocks the screen while it shows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    parent->installEventFilter(this);
    tempatkan();
    show();
    raise();
    // The timer's context is this widget, so if tampilkan replaces the message sooner, the pending
    // call is dropped along with it.
    QTimer::singleShot(lamaMs, this, [this] { deleteLater(); });
}

PesanMengambang* PesanMengambang::tampilkan(QWidget* parent, const QString& pesan, int lebar)
{
    // Older messages are only scheduled for deletion, so for the rest of this event they remain
    // children beside the new one.
    for (PesanMengambang* lama : parent->findChildren<PesanMengambang*>(QString(), Qt::FindDirectChildrenOnly))
        lama->deleteLater();
    return new PesanMengambang(parent, pesan, lebar);
}

bool PesanMengambang::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        tempatkan();
    return false;
}

void PesanMengambang::tempatkan()
{
    const QFontMetricsF fm(gayaPesan().font);
    // The 1000-high box only gives room to wrap; only the measured height is used. Two 16-pixel
    // lines give ceil(32) + 2 × 12 = 56 pixels tall.
    const QRectF batas = fm.boundingRect(QRectF(0, 0, _lebar - 2 * padH, 1000), Qt::TextWordWrap, _pesan);
    const int tinggi = int(std::ceil(batas.height())) + 2 * padV;
    const QWidget* p = parentWidget();
    setGeometry((p->width() - _lebar) / 2, p->height() - tinggi - 24, _lebar, tinggi);
}

void PesanMengambang::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::rgba(0xF0303338));
    p.drawRoundedRect(QRectF(rect()), 4, 4);
    p.setPen(gayaPesan().c);
    p.setFont(gayaPesan().font);
    p.drawText(QRectF(rect()).adjusted(padH, padV, -padH, -padV), Qt::TextWordWrap | Qt::AlignVCenter, _pesan);
}
