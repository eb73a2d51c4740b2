/*
 * Builds the stock page's edit forms for parts and services, either from a list row or by copying
 * a form and filling in the head office's master values. Amounts go into text fields through
 * teksUang and teksKomisi. sidik joins the compared fields with "|", so any edit to a compared
 * field changes the text. The validity checks read the typed texts back through format::digit and
 * harga_cabang::angka.
 */
#include "data/form_stok.h"

#include "data/baca_json.h"
#include "data/isian_harga_cabang.h"
#include "data/kas_bank.h"
#include "utils/bulat.h"
#include "utils/format.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace form_stok {

QString teksUang(qint64 v)
{
    // A zero amount gives an empty field rather than a "0" the user would have to erase; any other
    // value goes through format::angka.
    return v == 0 ? QString() : format::angka(v);
}

QString teksKomisi(double v)
{
    // NaN and infinity give an empty field, just as 0 does, so a non-finite value never shows as
    // text.
    if (v == 0 || !std::isfinite(v))
        return {};
    // FloatingPointShortest prints the fewest digits that read back to the same double, so 12.5
    // gives "12.5" and 10 gives "10".
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

} // namespace form_stok

namespace {

QString teksId(const std::optional<qint64>& id)
{
    // An absent id becomes "null" so each field keeps its own slot in the fingerprint and an unset
    // id differs from every number.
    return id ? QString::number(*id) : QStringLiteral("null");
}

} // namespace

FormPart FormPart::dari(const PartRuvo& p)
{
    FormPart f;
    f.id = p.id;
    f.sku = p.sku;
    f.nama = p.nama;
    f.merek = p.merek;
    f.barcode = p.barcode;
    f.rak = p.rak;
    f.kategoriId = p.kategoriId;
    f.satuanId = p.satuanId;
    f.konsinyasi = p.konsinyasi;
    f.hargaModal = form_stok::teksUang(p.hargaModal);
    f.hargaJual = form_stok::teksUang(p.hargaJual);
    // Unlike the prices, the minimum stock is printed even when it is 0.
    f.stokMin = QString::number(p.stokMin);
    return f;
}

FormPart FormPart::baru(std::optional<qint64> kategoriId, std::optional<qint64> satuanId)
{
    FormPart f;
    f.stokMin = QStringLiteral("2");
    f.kategoriId = kategoriId;
    f.satuanId = satuanId;
    return f;
}

FormPart FormPart::denganUtama(const Json& utama) const
{
    // The copy keeps the name, brand, barcode, category, unit and initial stock as they are; only
    // the priced fields, minimum stock and shelf are replaced.
    FormPart f = *this;
    f.hargaModal = form_stok::teksUang(kas_bank::angka(utama, "cost_price"));
    f.hargaJual = form_stok::teksUang(kas_bank::angka(utama, "sell_price"));
    f.stokMin = QString::number(kas_bank::angka(utama, "min_stock"));
    f.rak = baca::teksAtau(utama, "shelf_location");
    return f;
}

QString FormPart::sidik() const
{
    // sku, id and konsinyasi are left out of the fingerprint; the field order is fixed, and
    // reordering it would change every fingerprint.
    return QStringList{
        nama,    merek, barcode, hargaModal, hargaJual, stokMin, rak, teksId(kategoriId), teksId(satuanId),
        stokAwal}
        .join(QLatin1Char('|'));
}

bool FormPart::hargaJualNol() const
{
    return format::digit(hargaJual) == 0;
}

FormJasa FormJasa::dari(const JasaRuvo& j)
{
    FormJasa f;
    f.id = j.id;
    f.kode = j.kode;
    f.nama = j.nama;
    f.kategoriId = j.kategoriId;
    // Any type other than "nominal", including an empty one, becomes "persen".
    f.komisiTipe =
        j.komisiTipe == QLatin1String("nominal") ? QStringLiteral("nominal") : QStringLiteral("persen");
    f.hargaMobil = form_stok::teksUang(j.hargaMobil);
    f.hargaMotor = form_stok::teksUang(j.hargaMotor);
    f.komisiNilai = form_stok::teksKomisi(j.komisiNilai);
    return f;
}

FormJasa FormJasa::baru(std::optional<qint64> kategoriId)
{
    FormJasa f;
    f.kategoriId = kategoriId;
    return f;
}

FormJasa FormJasa::denganUtama(const Json& utama) const
{
    FormJasa f = *this;
    f.hargaMobil = form_stok::teksUang(kas_bank::angka(utama, "price_car"));
    f.hargaMotor = form_stok::teksUang(kas_bank::angka(utama, "price_moto"));
    f.komisiTipe = baca::samaDengan(utama, "commission_type", "nominal") ? QStringLiteral("nominal")
                                                                         : QStringLiteral("persen");
    const Json* k = baca::anggota(utama, "commission_value");
    // A commission_value that is missing or not a number counts as 0, which teksKomisi shows as an
    // empty field.
    f.komisiNilai = form_stok::teksKomisi(k && k->is_number() ? k->get<double>() : 0);
    return f;
}

QString FormJasa::sidik() const
{
    // kode and id are not part of the fingerprint.
    return QStringList{nama, hargaMobil, hargaMotor, komisiTipe, komisiNilai, teksId(kategoriId)}.join(
        QLatin1Char('|'));
}

std::optional<double> FormJasa::komisi() const
{
    // A blank field means no commission (0), not a parse failure, so komisiSalah stays false for
    // it.
    if (komisiNilai.trimmed().isEmpty())
        return 0.0;
    return harga_cabang::angka(komisiNilai);
}

double FormJasa::komisiMaks() const
{
    // For example, a "persen" commission of 150 passes 100 and komisiLewat is true; switching the
    // type to "nominal" allows it, up to bulat::uangMaks.
    return komisiTipe == QLatin1String("nominal") ? double(bulat::uangMaks) : 100.0;
}

bool FormJasa::komisiLewat() const
{
    const std::optional<double> k = komisi();
    // An unreadable commission is not counted as past the maximum here; komisiSalah catches it
    // through has_value instead.
    return k && *k > komisiMaks();
}

QString FormJasa::pesanKomisiLewat() const
{
    return komisiTipe == QLatin1String("nominal")
        ? QStringLiteral("Komisi maksimal ") + format::rp(bulat::uangMaks) + u'.'
        : QStringLiteral("Komisi persen maksimal 100.");
}

bool FormJasa::tarifNolTanpaNominal() const
{
    // For example, with both tariffs empty or 0 and type "persen", this is true and valid() fails;
    // the same form with "nominal" passes this check.
    return format::digit(hargaMobil) == 0 && format::digit(hargaMotor) == 0 &&
        komisiTipe != QLatin1String("nominal");
}
