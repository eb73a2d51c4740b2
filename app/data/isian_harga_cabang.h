#pragma once
// What the "Atur per cabang" dialog edits, without its widgets: the text of
// each override field, the discount and commission kinds, the wholesale tier
// rows, the check of what was typed, and the body a save sends. An empty
// field follows the master value and goes out as null.
#include "data/harga_cabang.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace harga_cabang {

inline const QString persen = QStringLiteral("persen");
inline const QString nominal = QStringLiteral("nominal");

// _teks: none gives ""; a whole number its digits (150000.0 gives 150000);
// a fraction its decimal form with "," (2.5 gives "2,5"); another value its text.
QString teks(const Json* v);
// _angka: none for a blank or unreadable text; else the trimmed text with
// "," read as "." as a real.
std::optional<double> angka(const QString& t);

// The summaries under a row's label ("Utama: …"): an amount as "Rp 150.000",
// a number or text as typed, "—" when missing; a pair ("discount_value"
// with "discount_type") as "—" for none or 0, "Rp …" for nominal, else "5%".
QString ringkasUang(const Json& utama, const char* kunci);
QString ringkasTeks(const Json& utama, const char* kunci);
QString ringkasPasang(const Json& utama, const char* kunciTipe, const char* kunciNilai);

// _Tingkat: one wholesale row as typed.
struct BarisTingkat {
    QString minQty;
    QString persen;
    qint64 tipePelangganId = 0;

    bool operator==(const BarisTingkat&) const = default;
};

struct IsianHargaCabang {
    bool untukPart = true;
    bool grosirPenuh = false;
    QMap<QString, QString> isian; // key -> text of its field
    QString tipeDiskon = persen;
    QString tipeKomisi = persen;
    QList<BarisTingkat> tingkat;

    // The fields filled from a loaded reply.
    static IsianHargaCabang dari(const HargaCabang& h, bool untukPart);
    // The keys with a field, in the order of their rows' checks.
    static QStringList kunciAngka(bool untukPart);

    // _salah: the first rule that fails, none when all pass.
    std::optional<QString> salah() const;
    // The rows sorted by customer tier, then by least quantity, as sent.
    QList<TingkatCabang> tingkatTerurut() const;
    // _badan: the loaded overrides with every edited key set (null when empty).
    Json badan(const Json& nilaiCabang) const;
    // "Kosongkan semua (ikut utama)": every field empty, no rows; the kinds stay.
    void kosongkan();
};

// The part save's body: the given body with "wholesale_tiers" (always) and,
// with penuh, each tier's "customer_tier_id" and "wholesale_full": true.
Json badanPart(Json badan, const QList<TingkatCabang>& tingkat, bool penuh);

} // namespace harga_cabang
