/*
 * Keeps the index of the highlighted row of a result list, moves it within the row count, and
 * emits berubah on each change. After a move, _gulir runs from the event loop. Using the row
 * widget recorded in _kunci, it scrolls the nearest enclosing scroll area down, with an animation,
 * just far enough to show that row.
 */
#include "widgets/panah_hasil.h"

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Keys beyond the row count that may pile up before the store is emptied.
constexpr int sisaKunci = 50;

QScrollArea* gulirTerdekat(QWidget* w)
{
    // The search starts at the parent, so a row that is itself a scroll area is never the one
    // chosen.
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            return area;
    return nullptr;
}

} // namespace

KunciBaris& PanahHasil::kunci(int baris) { return _kunci[baris]; }

void PanahHasil::atur(int jumlah)
{
    _jumlah = jumlah;
    // The key store is kept across lists and is emptied only once it holds more than 50 keys
    // beyond the row count; for example, 71 keys for 20 rows.
    if (static_cast<int>(_kunci.size()) > jumlah + sisaKunci)
        _kunci.clear();
    reset();
}

void PanahHasil::sinkron(int jumlah)
{
    _jumlah = jumlah;
    if (_indeks >= jumlah)
        _indeks = jumlah - 1;
}

void PanahHasil::reset()
{
    if (_indeks == -1)
        return;
    _indeks = -1;
    Q_EMIT berubah();
}

void PanahHasil::turun() { _pindah(_indeks < 0 ? 0 : _indeks + 1); }

// From no highlight or from the first row, Up goes to or stays on the first row.
void PanahHasil::naik() { _pindah(_indeks <= 0 ? 0 : _indeks - 1); }

void PanahHasil::_pindah(int target)
{
    if (_jumlah <= 0)
        return;
    target = std::clamp(target, 0, _jumlah - 1);
    if (target == _indeks)
        return;
    _indeks = target;
    Q_EMIT berubah();
    // After the list has redrawn with the new highlight.
    QTimer::singleShot(0, this, &PanahHasil::_gulir);
}

void PanahHasil::_gulir()
{
    const auto it = _kunci.find(_indeks);
    // There is nothing to scroll when the row has no key, or its widget is gone or hidden.
    if (it == _kunci.end() || !it->second.baris || !it->second.baris->isVisible())
        return;
    QWidget* baris = it->second.baris;
    QScrollArea* area = gulirTerdekat(baris);
    if (!area || !area->widget())
        return;
    // Brings the row's lower edge up to the view's lower edge when it lies
    // below; never scrolls back.
    QScrollBar* bar = area->verticalScrollBar();
    const int bawah = baris->mapTo(area->widget(), QPoint(0, baris->height())).y();
    const int target = std::clamp(bawah - area->viewport()->height(), bar->minimum(), bar->maximum());
    if (target <= bar->value())
        return;
    if (_animasi)
        _animasi->stop();
    // The animation deletes itself when it stops, and _animasi then reads null, so the next move
    // only stops a running animation.
    _animasi = new QPropertyAnimation(bar, "value", this);
    _animasi->setDuration(msGulir);
    _animasi->setStartValue(bar->value());
    _animasi->setEndValue(target);
    _animasi->start(QAbstractAnimation::DeleteWhenStopped);
}
