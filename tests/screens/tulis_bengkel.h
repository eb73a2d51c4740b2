#pragma once
// The write rows of work orders, estimates, bookings, customers and vehicles.
#include "tulis_bengkel_form.h"
#include "tulis_bengkel_pelanggan.h"
#include "tulis_bengkel_wo.h"
#include "uji_tulis.h"

namespace uji::tulis {

inline QList<BarisTulis> barisTulisBengkel()
{
    return wo::barisTulisWo() + wo::barisTulisWoAksi() + form::barisTulisForm() +
        pelanggan::barisTulisPelanggan();
}

} // namespace uji::tulis
