#pragma once
// The write rows of the cashier (sales, held notes), sales history (voids, returns, receivables), cash sessions, login and branch.
#include "uji_tulis.h"

namespace uji::tulis {

inline QList<BarisTulis> barisTulisKasir()
{
    return {};
}

} // namespace uji::tulis
