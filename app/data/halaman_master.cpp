/*
 * Reads a key-figure number, giving 0 for a non-object, an absent member or a non-number.
 */
#include "data/halaman_master.h"

qint64 angkaKpi(const Json& kpi, const char* kunci)
{
    if (!kpi.is_object())
        return 0;
    const Json* v = baca::anggota(kpi, kunci);
    return v && v->is_number() ? baca::utuhNilai(*v) : 0;
}
