#pragma once
// A service package's tariffs at the active branch: the head office's
// tariffs, the branch's own (none: follows the head office), and each
// item's catalog price, master in-package price and this branch's price in
// the package. Read strictly: GalatBaca for a reply of the wrong shape.
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

struct ItemHargaCabangPaket {
    bool jasa = false;
    qint64 refId = 0;
    QString nama;
    double qty = 1;
    qint64 hargaMobil = 0; // catalog prices
    qint64 hargaMotor = 0;
    std::optional<qint64> utamaMobil; // the master package's in-package prices
    std::optional<qint64> utamaMotor;
    std::optional<qint64> cabangMobil; // this branch's
    std::optional<qint64> cabangMotor;

    static ItemHargaCabangPaket dariJson(const Json& j);
    // "item_type", "ref_id", "price_car_override", "price_moto_override".
    Json keJson() const;
};

struct TarifCabangPaket {
    QString namaCabang = QStringLiteral("-");
    qint64 utamaMobil = 0;
    qint64 utamaMotor = 0;
    std::optional<qint64> cabangMobil;
    std::optional<qint64> cabangMotor;
    QList<ItemHargaCabangPaket> item;

    static TarifCabangPaket dariJson(const Json& j);
};

namespace tarif_cabang_paket {

// The PUT body: the two tariffs (null: follow the head office) and, only
// when given, the items.
Json badan(const std::optional<QList<ItemHargaCabangPaket>>& item, std::optional<qint64> mobil,
           std::optional<qint64> motor);

} // namespace tarif_cabang_paket
