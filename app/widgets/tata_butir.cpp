/*
 * Keeps the items in a vector the layout owns: the destructor deletes those left, and takeAt gives
 * one back to the caller.
 */
#include "widgets/tata_butir.h"

TataButir::~TataButir()
{
    for (QLayoutItem* it : _item)
        delete it;
}

void TataButir::addItem(QLayoutItem* item) { _item.push_back(item); }

QLayoutItem* TataButir::itemAt(int i) const { return i >= 0 && i < count() ? _item[size_t(i)] : nullptr; }

QLayoutItem* TataButir::takeAt(int i)
{
    if (i < 0 || i >= count())
        return nullptr;
    QLayoutItem* it = _item[size_t(i)];
    _item.erase(_item.begin() + i);
    return it;
}
