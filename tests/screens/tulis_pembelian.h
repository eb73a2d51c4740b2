#pragma once
// The write rows of purchase orders, goods receipts, direct purchases, expenses, deposits, cash and bank.
#include "uji_tulis.h"

namespace uji::tulis {

inline QList<BarisTulis> barisTulisPembelian()
{
    return {};
}

} // namespace uji::tulis
