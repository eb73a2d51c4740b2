/*
 * Reads the vehicle fields shared by several replies into DasarKendaraan.
 */
#include "data/dasar_kendaraan.h"

#include "data/baca_json.h"

DasarKendaraan DasarKendaraan::dariJson(const Json& j)
{
    DasarKendaraan k;
    k.plat = baca::teksAtauKosong(j, "plate");
    // Only the exact text mobil sets the flag; a missing kind reads as false.
    k.mobil = baca::teks(j, "kind") == QStringLiteral("mobil");
    k.merek = baca::teksAtauKosong(j, "brand");
    k.model = baca::teksAtauKosong(j, "model");
    k.tahun = baca::utuhAtauTiada(j, "year");
    k.odometer = baca::utuh(j, "odometer");
    return k;
}
