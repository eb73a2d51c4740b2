/*
 * Guards the window's close with an event filter. A Close event passes untouched once closing is
 * allowed, or when tanya_tak_pasti says no question is needed. Otherwise it is ignored and a
 * coroutine asks. On yes, the coroutine sets `_boleh` and closes again, and this time the filter
 * lets the close through. `_bertanya` keeps further close attempts from opening a second question.
 */
#include "screens/root/penjaga_tutup.h"

#include "screens/shell/tanya_pergi.h"
#include "ui_state/ingatan_tak_pasti.h"

#include <QCloseEvent>

PenjagaTutup::PenjagaTutup(QWidget* jendela, QObject* parent) : QObject(parent), _jendela(jendela)
{
    jendela->installEventFilter(this);
}

bool PenjagaTutup::eventFilter(QObject* o, QEvent* e)
{
    if (o != _jendela || e->type() != QEvent::Close || _boleh)
        return false;
    if (!tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::tutupAplikasi))
        return false;
    e->ignore();
    if (!_bertanya)
        _tanya();
    return true;
}

namespace {

QCoro::Task<void> tanyaLaluTutup(QPointer<PenjagaTutup> penjaga, QPointer<QWidget> jendela, bool* bertanya,
                                 bool* boleh)
{
    auto tanya = tanya_pergi::boleh(jendela, tanya_tak_pasti::Pergi::tutupAplikasi);
    const bool ya = co_await std::move(tanya);
    // The flag pointers point into the guard, so nothing is written once the guard or window is
    // gone.
    if (!penjaga || !jendela)
        co_return;
    *bertanya = false;
    if (!ya)
        co_return;
    *boleh = true;
    jendela->close();
}

} // namespace

void PenjagaTutup::_tanya()
{
    _bertanya = true;
    tanyaLaluTutup(this, _jendela, &_bertanya, &_boleh);
}
