#pragma once
// The branches of the sample shop and each user's active branch (state:
// sampel.bagian<fake::DataCabang>()).
#include "sampel_pengguna.h"

#include <QHash>

#include <vector>

namespace fake {

struct CabangSampel {
    int id;
    QString kode;
    QString nama;
    bool pusat;
};

struct DataCabang {
    std::vector<CabangSampel> cabang{
        {1, QStringLiteral("PUSAT"), QStringLiteral("Bengkel Maju Jaya Pusat"), true},
        {2, QStringLiteral("DPK"), QStringLiteral("Cabang Depok"), false},
        {3, QStringLiteral("BKS"), QStringLiteral("Cabang Bekasi"), false},
    };
    QHash<int, int> aktif; // user id -> active branch id, when switched

    Json daftar(const PenggunaSampel& u) const
    {
        Json rows = Json::array();
        for (const CabangSampel& c : cabang)
            rows.push_back(Json{{"id", c.id},
                                {"code", json::keStd(c.kode)},
                                {"name", json::keStd(c.nama)},
                                {"is_hq", c.pusat}});
        return Json{
            {"active_id", aktif.value(u.id, u.idCabang)}, {"home_id", u.idCabang}, {"branches", rows}};
    }
    const CabangSampel* cari(int id) const
    {
        for (const CabangSampel& c : cabang)
            if (c.id == id)
                return &c;
        return nullptr;
    }
    // The branch the user works at now.
    int aktifDari(const PenggunaSampel& u) const { return aktif.value(u.id, u.idCabang); }
};

} // namespace fake
