/*
 * Turns a branch's loaded override values and wholesale tiers into editable texts, checks those
 * texts, and builds the save body from them. `dari` fills the field map and tier rows using
 * `teks`. `salah` reads the texts back with `angka` and `bulatTeks`: it checks ranges and
 * duplicates, then checks that discounts rise in the `tingkatTerurut` order. `badan` writes each
 * edited key over the loaded object, with null for a blank field, and `badanPart` adds the tier
 * list for a part. The summary helpers read the master values and count unreadable text as 0.
 */
#include "data/isian_harga_cabang.h"

#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/format.h"

#include <algorithm>
#include <cmath>

namespace harga_cabang {
namespace {

// Keys loaded for a part. shelf_location is text, so it is loaded here but left out of
// kunciAngka's number check.
const QStringList& kunciPart()
{
    static const QStringList k{QStringLiteral("sell_price"), QStringLiteral("cost_price"),
                               QStringLiteral("min_stock"), QStringLiteral("shelf_location")};
    return k;
}

// Keys loaded for a service: the car and motorcycle tariffs.
const QStringList& kunciJasa()
{
    static const QStringList k{QStringLiteral("price_car"), QStringLiteral("price_moto")};
    return k;
}

// Both keys are loaded for either kind, because dari appends them. The commission is only checked
// and sent for a service.
const QString kunciDiskon = QStringLiteral("discount_value");
const QString kunciKomisi = QStringLiteral("commission_value");

const Json* anggota(const Json& obj, const QString& kunci)
{
    // A non-object gives null, so dari on a missing override object yields empty fields instead of
    // failing.
    return obj.is_object() ? baca::anggota(obj, kunci.toUtf8().constData()) : nullptr;
}

// A number of the master values as the summaries read it: a text is read
// as a number, anything unreadable as 0.
double angkaUtama(const Json* v)
{
    if (!v)
        return 0;
    if (v->is_number())
        return v->get<double>();
    // A non-number, such as the string "2,5", is turned to text and read by angka, so the comma
    // counts as a decimal point. Blank or unreadable text gives 0.
    return angka(baca::bentukTeks(*v)).value_or(0);
}

// A field's value for the body: null when empty, a whole number when it has
// no fraction, else the real.
Json nilai(const QString& t)
{
    const std::optional<double> v = angka(t);
    if (!v)
        return nullptr;
    // A whole value goes out as an integer: "150000" gives 150000, not 150000.0, while "2,5" stays
    // 2.5.
    if (*v == std::round(*v))
        return bulat::utuh(*v);
    return *v;
}

// Tier quantities must be whole. toLongLong refuses "2.5" and "2,5", which gives none, so salah
// rejects them. Spaces around the digits are trimmed first.
std::optional<qint64> bulatTeks(const QString& t)
{
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

} // namespace

QString teks(const Json* v)
{
    // An empty text shows the field as following the master value.
    if (!v || v->is_null())
        return {};
    // The percent text's number: "150000" for 150000.0, "2,5" for 2.5.
    if (v->is_number_float())
        return format::persenTeks(v->get<double>()).chopped(1);
    // Integers, strings and other kinds take their plain text form.
    return baca::bentukTeks(*v);
}

std::optional<double> angka(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    // A comma is read as the decimal point, so "1,5" and "1.5" both give 1.5.
    const double v = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

QString ringkasUang(const Json& utama, const char* kunci)
{
    const Json* v = baca::anggota(utama, kunci);
    // A missing key, null or empty text shows "—". A non-empty text that cannot be read shows as
    // Rp 0.
    if (!v || teks(v).isEmpty())
        return QStringLiteral("—");
    return format::rp(angkaUtama(v));
}

QString ringkasTeks(const Json& utama, const char* kunci)
{
    const QString t = teks(baca::anggota(utama, kunci));
    return t.isEmpty() ? QStringLiteral("—") : t;
}

QString ringkasPasang(const Json& utama, const char* kunciTipe, const char* kunciNilai)
{
    const Json* v = baca::anggota(utama, kunciNilai);
    const double n = angkaUtama(v);
    // Zero counts as none, so a discount value of 0 shows "—" whatever its type.
    if (!v || n == 0)
        return QStringLiteral("—");
    // A missing type defaults to persen, so only an explicit nominal is shown in rupiah. For
    // example, value 5 with no type shows "5%".
    if (baca::teksAtau(utama, kunciTipe, persen) == nominal)
        return format::rp(n);
    return teks(v) + QLatin1Char('%');
}

QStringList IsianHargaCabang::kunciAngka(bool untukPart)
{
    // The number-checked keys. shelf_location is absent, and a part's list has no commission.
    if (untukPart)
        return {QStringLiteral("sell_price"), QStringLiteral("cost_price"), QStringLiteral("min_stock"),
                kunciDiskon};
    return {QStringLiteral("price_car"), QStringLiteral("price_moto"), kunciDiskon, kunciKomisi};
}

IsianHargaCabang IsianHargaCabang::dari(const HargaCabang& h, bool untukPart)
{
    IsianHargaCabang f;
    f.untukPart = untukPart;
    f.grosirPenuh = h.grosirPenuh;
    QStringList kunci = untukPart ? kunciPart() : kunciJasa();
    // The map always holds the discount and commission keys, so kosongkan clears them as well.
    kunci << kunciDiskon << kunciKomisi;
    for (const QString& k : kunci)
        f.isian.insert(k, teks(anggota(h.nilaiCabang, k)));
    // A missing type starts as persen.
    f.tipeDiskon = baca::teksAtau(h.nilaiCabang, "discount_type", persen);
    f.tipeKomisi = baca::teksAtau(h.nilaiCabang, "commission_type", persen);
    for (const TingkatCabang& t : h.tingkat) {
        // Copied into a local so teks can take its address. A fractional percent such as 2.5
        // becomes "2,5".
        const Json p = t.diskonPersen;
        f.tingkat.append({QString::number(t.minQty), teks(&p), t.tipePelangganId});
    }
    return f;
}

std::optional<QString> IsianHargaCabang::salah() const
{
    for (const QString& k : kunciAngka(untukPart)) {
        const QString t = isian.value(k);
        // A blank field passes, because it follows the master value.
        if (t.trimmed().isEmpty())
            continue;
        const std::optional<double> v = angka(t);
        if (!v || *v < 0)
            return QStringLiteral("Isian angka tidak valid.");
    }
    // A blank or unreadable discount counts as 0 here, so only a typed percent above 100 fails. A
    // nominal discount has no upper bound.
    if (tipeDiskon == persen && angka(isian.value(kunciDiskon)).value_or(0) > 100)
        return QStringLiteral("Diskon persen maksimal 100.");
    if (!untukPart && tipeKomisi == persen && angka(isian.value(kunciKomisi)).value_or(0) > 100)
        return QStringLiteral("Komisi persen maksimal 100.");
    for (int i = 0; i < tingkat.size(); ++i) {
        const BarisTingkat& b = tingkat[i];
        const std::optional<qint64> min = bulatTeks(b.minQty);
        // With full wholesale the quantity must be 1..999. Otherwise it must be at least 2, so "1"
        // fails with the second message.
        if (grosirPenuh && (!min || *min < 1 || *min > 999))
            return QStringLiteral("Jumlah minimal grosir 1 sampai 999.");
        if (!grosirPenuh && (!min || *min < 2))
            return QStringLiteral("Jumlah minimal grosir minimal 2.");
        const std::optional<double> p = angka(b.persen);
        // A percent of 0 fails: it must be above 0 and at most 100.
        if (!p || *p <= 0 || *p > 100)
            return QStringLiteral("Diskon grosir harus 0–100%.");
        // Each row is compared with every earlier row. Quantities are compared after parsing, so
        // "5" and " 5" under the same customer tier collide.
        for (int j = 0; j < i; ++j)
            if (tingkat[j].tipePelangganId == b.tipePelangganId && bulatTeks(tingkat[j].minQty) == min)
                return QStringLiteral(
                           "Jumlah minimal %1 terisi lebih dari satu kali untuk tipe pelanggan yang "
                           "sama.")
                    .arg(format::angka(*min));
    }
    // Every row has parsed by this point. Within one customer tier, each larger quantity needs a
    // strictly larger percent: 5 at 10% followed by 10 at 10% fails.
    const QList<TingkatCabang> urut = tingkatTerurut();
    for (int i = 1; i < urut.size(); ++i)
        if (urut[i].tipePelangganId == urut[i - 1].tipePelangganId &&
            urut[i].diskonPersen <= urut[i - 1].diskonPersen)
            return QStringLiteral("Diskon grosir harus makin besar untuk jumlah yang makin banyak.");
    return std::nullopt;
}

QList<TingkatCabang> IsianHargaCabang::tingkatTerurut() const
{
    QList<TingkatCabang> out;
    for (const BarisTingkat& b : tingkat)
        out.append({bulatTeks(b.minQty).value_or(0), angka(b.persen).value_or(0), b.tipePelangganId});
    // Rows are ordered by the pair (tier id, quantity). For example, (2,10), (1,5), (2,3) come out
    // as (1,5), (2,3), (2,10).
    std::stable_sort(out.begin(), out.end(), [](const TingkatCabang& a, const TingkatCabang& b) {
        return std::pair(a.tipePelangganId, a.minQty) < std::pair(b.tipePelangganId, b.minQty);
    });
    return out;
}

Json IsianHargaCabang::badan(const Json& nilaiCabang) const
{
    // Starting from the loaded overrides keeps any keys not edited here. A non-object starts from
    // an empty object.
    Json b = nilaiCabang.is_object() ? nilaiCabang : Json::object();
    const Json diskon = nilai(isian.value(kunciDiskon));
    // The type is null whenever the value is blank, so clearing the value also clears its type.
    b["discount_type"] = diskon.is_null() ? Json(nullptr) : Json(json::keStd(tipeDiskon));
    b["discount_value"] = diskon;
    if (untukPart) {
        b["sell_price"] = nilai(isian.value(QStringLiteral("sell_price")));
        b["cost_price"] = nilai(isian.value(QStringLiteral("cost_price")));
        const std::optional<double> min = angka(isian.value(QStringLiteral("min_stock")));
        // min_stock always goes through bulat::utuh, while the prices may keep a fraction.
        b["min_stock"] = min ? Json(bulat::utuh(*min)) : Json(nullptr);
        const QString rak = isian.value(QStringLiteral("shelf_location")).trimmed();
        // The shelf text is trimmed, and blank becomes null.
        b["shelf_location"] = rak.isEmpty() ? Json(nullptr) : Json(json::keStd(rak));
    } else {
        b["price_car"] = nilai(isian.value(QStringLiteral("price_car")));
        b["price_moto"] = nilai(isian.value(QStringLiteral("price_moto")));
        const Json komisi = nilai(isian.value(kunciKomisi));
        // The commission type follows its value the same way the discount type does.
        b["commission_type"] = komisi.is_null() ? Json(nullptr) : Json(json::keStd(tipeKomisi));
        b["commission_value"] = komisi;
    }
    return b;
}

void IsianHargaCabang::kosongkan()
{
    // Keys stay and only their texts empty, so a following badan sets every override to null.
    for (auto it = isian.begin(); it != isian.end(); ++it)
        it.value().clear();
    tingkat.clear();
}

Json badanPart(Json badan, const QList<TingkatCabang>& tingkat, bool penuh)
{
    Json daftar = Json::array();
    for (const TingkatCabang& t : tingkat) {
        Json o{{"min_qty", t.minQty}, {"discount_percent", t.diskonPersen}};
        // The customer tier is only sent with penuh.
        if (penuh)
            o["customer_tier_id"] = t.tipePelangganId;
        daftar.push_back(std::move(o));
    }
    // The key is always set, so no tiers sends an empty array.
    badan["wholesale_tiers"] = std::move(daftar);
    if (penuh)
        badan["wholesale_full"] = true;
    return badan;
}

} // namespace harga_cabang
