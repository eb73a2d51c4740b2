#pragma once
// The write rows of parts, services, packages and their branch prices, stock adjustments, transfers, opname.
#include "uji_tulis.h"

namespace uji::tulis {

inline QList<BarisTulis> barisTulisStok()
{
    return {};
}

} // namespace uji::tulis
