/*
 * Draws and drives a selectable row. atur takes a whole Param, swaps the hosted child widget, sets
 * margins, height, cursor, click action and an optional opacity effect, then repaints. paintEvent
 * fills the background from TampilanDaftar::isiBaris, adds a 2 px accent bar when selected and
 * draws a 1 px line at the bottom. When atur turns a row from unselected to selected, a zero-delay
 * timer calls gulirKeTampil, which animates each enclosing scroll area down just far enough to
 * show the row.
 */
#include "widgets/baris_pilih.h"

#include "widgets/kit.h"
#include "widgets/tampilan_daftar.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

BarisPilih::BarisPilih(Param p, QWidget* parent) : Sorot(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setSpacing(0);
    // Only the flag is copied, so atur below sees no change in selection; the rest of _p still
    // holds defaults, so atur applies the child and everything else.
    _p.dipilih = p.dipilih; // a row shown selected from the start does not scroll
    atur(std::move(p));
}

void BarisPilih::atur(Param p)
{
    // Only a change from false to true counts, so setting an already selected row again does not
    // scroll.
    const bool baruDipilih = p.dipilih && !_p.dipilih;
    auto* l = static_cast<QHBoxLayout*>(layout());
    // The same child passed again is left in place; a different one is removed, hidden and deleted
    // through the event loop rather than at once.
    if (p.anak != _p.anak) {
        if (_p.anak) {
            l->removeWidget(_p.anak);
            _p.anak->hide();
            _p.anak->deleteLater();
        }
        if (p.anak)
            l->addWidget(p.anak, 1);
    }
    _p = std::move(p);
    // The 2 px selection line at the left and the 1 px line below take
    // their room outside the padding.
    if (_p.tinggiMin) {
        l->setContentsMargins(_p.pad + QMargins(2, 3, 0, 4));
        setMinimumHeight(*_p.tinggiMin);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        l->setContentsMargins(_p.pad + QMargins(2, 0, 0, 1));
        setFixedHeight(_p.tinggi);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    aturSaatTekan(_p.saatTekan);
    setCursor(Qt::PointingHandCursor);
    // One effect is created and reused while opacity is below 1; setting a null effect makes Qt
    // delete the installed one.
    if (_p.opasitas < 1) {
        if (!_efek) {
            _efek = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(_efek);
        }
        _efek->setOpacity(_p.opasitas);
    } else if (_efek) {
        setGraphicsEffect(nullptr);
        _efek = nullptr;
    }
    update();
    if (baruDipilih) {
        QPointer<BarisPilih> diri(this);
        // The scroll waits for the event loop, so pending layout runs first; the QPointer covers a
        // row deleted meanwhile, and a hidden row is skipped.
        QTimer::singleShot(0, this, [diri] {
            if (diri && diri->isVisible())
                diri->gulirKeTampil();
        });
    }
}

QColor BarisPilih::isiSekarang() const { return TampilanDaftar::isiBaris(_p.dipilih, sorot(), _p.warnaIsi); }

void BarisPilih::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), isiSekarang());
    if (_p.dipilih)
        p.fillRect(QRect(0, 0, 2, height()), kit::aksen());
    p.fillRect(QRect(0, height() - 1, width(), 1), _p.warnaGaris);
}

void BarisPilih::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The action is copied before it runs, so it stays alive even if it calls atur and replaces
    // _p.
    if (e->button() == Qt::LeftButton && _p.saatTekanGanda) {
        auto aksi = _p.saatTekanGanda;
        aksi();
    }
}

void BarisPilih::gulirKeTampil()
{
    // Every scrolling area around the row moves forward just far enough to
    // show the row's far edge; never back.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || !area->widget())
            continue;
        QScrollBar* bar = area->verticalScrollBar();
        const QWidget* vp = area->viewport();
        // bawah is the row's bottom edge in viewport coordinates. E.g. a bottom at 530 in a
        // 500-high viewport gives lebih 30, and the bar animates from v to min(maximum, v + 30).
        const int bawah = mapTo(vp, QPoint(0, height())).y();
        const int lebih = bawah - vp->height();
        if (lebih <= 0)
            continue;
        // A newer scroll replaces one still running.
        if (auto* lama = bar->findChild<QPropertyAnimation*>(QStringLiteral("gulirBarisPilih"), Qt::FindDirectChildrenOnly)) {
            lama->stop();
            lama->deleteLater();
            lama->setObjectName(QString());
        }
        auto* anim = new QPropertyAnimation(bar, "value", bar);
        anim->setObjectName(QStringLiteral("gulirBarisPilih"));
        anim->setDuration(60);
        anim->setStartValue(bar->value());
        anim->setEndValue(std::min(bar->maximum(), bar->value() + lebih));
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
}
