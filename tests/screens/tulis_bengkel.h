#pragma once
// The write rows of work orders, estimates, bookings, customers and vehicles.
#include "uji_tulis.h"

namespace uji::tulis {

inline QList<BarisTulis> barisTulisBengkel()
{
    return {};
}

} // namespace uji::tulis
