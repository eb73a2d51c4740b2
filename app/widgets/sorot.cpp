/*
 * Enter and leave events flip _sorot, and each flip rebuilds the builder's child, if any, and
 * repaints. A left press is accepted only when an action exists, and the release runs the action
 * only inside the area. The hand cursor shows only while an action is set.
 */
#include "widgets/sorot.h"

#include "widgets/bantu_panel.h"

#include <QHBoxLayout>
#include <QMouseEvent>

Sorot::Sorot(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
}

Sorot::Sorot(Pembangun pembangun, Aksi saatTekan, QWidget* parent)
    : QWidget(parent), _pembangun(std::move(pembangun))
{
    tataKotak<QHBoxLayout>(this, {}, 0);
    aturSaatTekan(std::move(saatTekan));
    bangun();
}

void Sorot::aturSaatTekan(Aksi saatTekan)
{
    _saatTekan = std::move(saatTekan);
    setCursor(_saatTekan ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Sorot::bangun()
{
    if (!_pembangun)
        return;
    if (_anak) {
        // Replaced while enter and leave events are still being delivered.
        layout()->removeWidget(_anak);
        _anak->hide();
        _anak->deleteLater();
    }
    _anak = _pembangun(_sorot);
    if (_anak)
        layout()->addWidget(_anak);
}

void Sorot::sorotBerubah()
{
    if (_pembangun)
        bangun();
    update();
}

void Sorot::tekan()
{
    if (_saatTekan) {
        auto aksi = _saatTekan; // the owner may replace or delete us meanwhile
        aksi();
    }
}

void Sorot::enterEvent(QEnterEvent*)
{
    if (_sorot)
        return;
    _sorot = true;
    sorotBerubah();
}

void Sorot::leaveEvent(QEvent*)
{
    if (!_sorot)
        return;
    _sorot = false;
    sorotBerubah();
}

void Sorot::mousePressEvent(QMouseEvent* e)
{
    // Accepting the press makes this widget receive the release; without an action, the press is
    // left to the parent.
    e->setAccepted(e->button() == Qt::LeftButton && adaAksi());
}

void Sorot::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        tekan();
}
