#pragma once
// One page of a master list as the service sends it: the rows, the total
// over all pages and the key figures ("kpi", an empty object when absent or
// null). Customers, vehicles, parts, services and packages come this way.
#include "data/baca_json.h"
#include "utils/json.h"

#include <QList>

template <typename T> struct HalamanMasterRuvo {
    QList<T> baris;
    qint64 total = 0;
    Json kpi = Json::object();

    // The reply must be an object with a list "rows" of objects, each read
    // by T::dariJson. Without `bacaKpi` the key figures stay empty.
    static HalamanMasterRuvo dariJson(const Json& data, bool bacaKpi = true)
    {
        baca::wajibObjek(data, "halaman");
        const Json* rows = baca::anggota(data, "rows");
        if (!rows)
            throw GalatBaca(QStringLiteral("rows tidak ada"));
        HalamanMasterRuvo h;
        h.baris = baca::daftarRekaman<T>(*rows);
        h.total = baca::utuh(data, "total");
        if (const Json* k = bacaKpi ? baca::objek(data, "kpi") : nullptr)
            h.kpi = *k;
        return h;
    }
    // A number of the key figures; 0 when absent.
    qint64 angkaKpi(const char* kunci) const;
};

// A number member of a key-figure object truncated to whole; 0 when absent,
// null or no number.
qint64 angkaKpi(const Json& kpi, const char* kunci);

template <typename T> qint64 HalamanMasterRuvo<T>::angkaKpi(const char* kunci) const
{
    return ::angkaKpi(kpi, kunci);
}
