/*
 * Builds record keys through one normalising factory per kind and stores them as JSON objects of
 * four strings. dariJson rebuilds a key only from an object whose four fields are all strings,
 * whose nilai is not empty, and whose jenis is one of namaJenis.
 */
#include "ui_state/kunci_rekaman.h"

#include "data/form_wo_baru.h"
#include "utils/format.h"
#include "utils/telepon.h"

#include <array>

KunciRekaman::KunciRekaman(Jenis jenis, QString ruang, QString nilai)
    : _jenis(jenis), _ruang(std::move(ruang)), _nilai(std::move(nilai))
{}

KunciRekaman KunciRekaman::kode(const QString& kode, const QString& ruang)
{
    // For example, " wo-2412-0035 " becomes "WO-2412-0035".
    return {Jenis::kode, ruang, kode.trimmed().toUpper()};
}

KunciRekaman KunciRekaman::plat(const QString& plat)
{
    return {Jenis::plat, {}, wo_baru::normPlat(plat)};
}

KunciRekaman KunciRekaman::hp(const QString& telepon)
{
    // A system number is kept whole, trimmed and upper-cased, not cut down to digits.
    if (telepon::nomorSistem(telepon))
        return {Jenis::hp, {}, telepon.trimmed().toUpper()};
    QString digit = format::hanyaDigit(telepon);
    // For example, "+62 812-3456" gives digits "628123456", which become "08123456", the same as
    // "0812 3456".
    if (digit.startsWith(QLatin1String("62")))
        digit = QLatin1Char('0') + digit.mid(2);
    return {Jenis::hp, {}, digit};
}

KunciRekaman KunciRekaman::pemasok(qint64 id)
{
    // An id of zero or below gives an empty nilai, so the key is kosong and bersinggungan skips
    // it.
    return {Jenis::pemasok, {}, id > 0 ? QString::number(id) : QString()};
}

KunciRekaman KunciRekaman::pembayar(const QString& ruang, const QString& nilai)
{
    // simplified trims and collapses inner blanks and toCaseFolded ignores case, so "  Budi
    // Santoso" and "budi santoso" match.
    return {Jenis::pembayar, ruang, nilai.simplified().toCaseFolded()};
}

KunciRekaman KunciRekaman::nama(const QString& ruang, const QString& nama)
{
    return {Jenis::nama, ruang, nama.simplified().toCaseFolded()};
}

KunciRekaman KunciRekaman::diCabang(const QString& cabang) const
{
    KunciRekaman k = *this;
    k._cabang = cabang;
    return k;
}

namespace {

// Order must match the Jenis enum: keJson indexes this by the enum value, and dariJson casts the
// found index back to it.
constexpr std::array namaJenis{"kode", "plat", "hp", "pemasok", "pembayar", "nama"};

} // namespace

Json KunciRekaman::keJson() const
{
    return Json{{"jenis", namaJenis.at(static_cast<std::size_t>(_jenis))},
                {"ruang", json::keStd(_ruang)},
                {"nilai", json::keStd(_nilai)},
                {"cabang", json::keStd(_cabang)}};
}

std::optional<KunciRekaman> KunciRekaman::dariJson(const Json& j)
{
    if (!j.is_object())
        return std::nullopt;
    const auto teks = [&j](const char* nama) -> std::optional<QString> {
        const auto it = j.find(nama);
        if (it == j.end() || !it->is_string())
            return std::nullopt;
        return json::keQ(it->get<std::string>());
    };
    const std::optional<QString> jenis = teks("jenis");
    const std::optional<QString> ruang = teks("ruang");
    const std::optional<QString> nilai = teks("nilai");
    const std::optional<QString> cabang = teks("cabang");
    // A missing or non-string field, or an empty nilai, gives none, so a read key is never kosong.
    if (!jenis || !ruang || !nilai || !cabang || nilai->isEmpty())
        return std::nullopt;
    for (std::size_t i = 0; i < namaJenis.size(); ++i)
        if (*jenis == QLatin1String(namaJenis[i])) {
            KunciRekaman k(static_cast<Jenis>(i), *ruang, *nilai);
            k._cabang = *cabang;
            return k;
        }
    return std::nullopt;
}

bool bersinggungan(const QList<KunciRekaman>& a, const QList<KunciRekaman>& b)
{
    // contains compares all four parts, so one plate at two branches does not meet. Empty keys are
    // skipped, so two empty keys never count as shared.
    for (const KunciRekaman& k : a)
        if (!k.kosong() && b.contains(k))
            return true;
    return false;
}
