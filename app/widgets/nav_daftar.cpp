/*
 * Claims Down and Up on the wrapped field and runs the matching stored callback; every other key
 * goes on to the field.
 */
#include "widgets/nav_daftar.h"

#include <QKeyEvent>

NavDaftar::NavDaftar(std::function<void()> saatTurun, std::function<void()> saatNaik, QWidget* anak,
                     QWidget* parent)
    : PembungkusTombol(anak, parent), _saatTurun(std::move(saatTurun)), _saatNaik(std::move(saatNaik))
{
}

bool NavDaftar::tangani(QKeyEvent* e, bool uji)
{
    const std::function<void()>* aksi = nullptr;
    if (e->key() == Qt::Key_Down)
        aksi = &_saatTurun;
    else if (e->key() == Qt::Key_Up)
        aksi = &_saatNaik;
    else
        return false;
    // An empty callback still claims the key.
    if (!uji && *aksi)
        (*aksi)();
    return true;
}
