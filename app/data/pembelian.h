#pragma once
// Records of direct purchases that the shared non-catalog item dialog
// makes and takes.
#include <QString>

#include <optional>

// A unit of measure offered for non-catalog items.
struct SatuanRuvo {
    qint64 id = 0;
    QString nama;
    bool operator==(const SatuanRuvo&) const = default;
};

// One line of a direct purchase.
struct BarisBelanja {
    std::optional<qint64> partId; // none: an item not yet in the catalog
    std::optional<qint64> satuanId;
    QString nama;
    QString satuan; // the unit's name
    qint64 qty = 0;
    qint64 hargaBeli = 0; // whole rupiah per unit
    bool manual = false; // becomes a new catalog part when posted
    bool operator==(const BarisBelanja&) const = default;
};
