#pragma once
// The write rows of parts, services, packages and their branch prices, stock adjustments, transfers, opname.
#include "tulis_stok_gudang.h"
#include "tulis_stok_katalog.h"

namespace uji::tulis {

inline QList<BarisTulis> barisTulisStok()
{
    return katalog::barisTulisKatalog() + gudang::barisTulisGudang();
}

} // namespace uji::tulis
