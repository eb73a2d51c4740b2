#pragma once
// A part's or service's values at the active branch: the head office's
// master values, the branch's own overrides (a null or absent key follows
// the master value), and for parts the wholesale tiers with the customer
// tiers a tier may be limited to. Read strictly: GalatBaca for a reply of
// the wrong shape.
#include "utils/json.h"

#include <QList>
#include <QPair>
#include <QString>

// One wholesale tier: from minQty pieces bought, diskonPersen off.
struct TingkatCabang {
    qint64 minQty = 0;
    double diskonPersen = 0;
    qint64 tipePelangganId = 0; // 0: every customer

    bool operator==(const TingkatCabang&) const = default;
};

struct HargaCabang {
    QString namaCabang = QStringLiteral("-");
    Json nilaiUtama = Json::object(); // "part" or "service" of the reply
    Json nilaiCabang = Json::object(); // "override"; empty when absent
    QList<TingkatCabang> tingkat;
    QList<QPair<qint64, QString>> tipePelanggan;
    // The reply lists "wholesale_tiers_all": every tier belongs to one
    // customer tier and a save sends it.
    bool grosirPenuh = false;

    // untukPart: the master object is "part", else "service".
    static HargaCabang dariJson(const Json& j, bool untukPart);
};

// "Cabang Depok" for a branch named "Depok" or "Cabang Depok": branch
// names often carry the word already, and it is said once.
QString sebutanCabang(const QString& nama);
