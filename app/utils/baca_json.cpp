/*
 * Reads members of service JSON with fixed conversions. anggota treats absent and null alike. The
 * number readers turn unsigned, signed and floating values into qint64 without wrapping. The
 * member readers then fall back to a default, give none, or throw GalatBaca through gagal when a
 * present value has the wrong kind. The AtauTiada forms do the work, and the defaulting and
 * required forms wrap them.
 */
#include "utils/baca_json.h"

#include "utils/bulat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace baca {
namespace {

[[noreturn]] void gagal(const char* kunci, const char* harap)
{
    // The message names the member and the kind expected; for example, a text in member "harga"
    // read as a number gives: Anggota "harga" bukan angka.
    throw GalatBaca(std::string("Anggota \"") + kunci + "\" bukan " + harap);
}

// Doubles outside the range of qint64 are held at its ends.
double dalamRentang(double d)
{
    constexpr double batas = 9223372036854775808.0;  // 2^63, the first double past qint64
    // maks is the largest double below 2^63, which is a whole number that fits qint64, so the
    // later conversion cannot overflow; infinities clamp to it too.
    const double maks = std::nextafter(batas, 0.0);
    return std::clamp(d, -maks, maks);
}

qint64 dariTakBertanda(const Json& v)
{
    const auto u = v.get<std::uint64_t>();
    constexpr auto maks = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
    // Unsigned values above the qint64 maximum, such as 2^64-1, come back as that maximum instead
    // of turning negative.
    return static_cast<qint64>(u > maks ? maks : u);
}

const Json& daftarKosong()
{
    // The array is static so that daftarAtauKosong can return a reference that outlives the call.
    static const Json kosong = Json::array();
    return kosong;
}

} // namespace

const Json& objek(const Json& j)
{
    if (!j.is_object())
        throw GalatBaca("Data bukan objek");
    return j;
}

const Json& daftar(const Json& j)
{
    if (!j.is_array())
        throw GalatBaca("Data bukan daftar");
    return j;
}

const Json* anggota(const Json& o, const char* kunci)
{
    if (!o.is_object())
        return nullptr;
    const auto it = o.find(kunci);
    // A null member counts as absent, so callers take their default instead of failing on its
    // kind.
    if (it == o.end() || it->is_null())
        return nullptr;
    return &*it;
}

qint64 bulatNilai(const Json& v)
{
    if (v.is_number_unsigned())
        return dariTakBertanda(v);
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_float())
        return bulat::utuh(dalamRentang(v.get<double>()));
    throw GalatBaca("Nilai bukan angka");
}

qint64 utuhNilai(const Json& v)
{
    if (v.is_number_unsigned())
        return dariTakBertanda(v);
    if (v.is_number_integer())
        return v.get<qint64>();
    // The fraction is cut before clamping: 2.9 gives 2 and -2.9 gives -2.
    if (v.is_number_float())
        return static_cast<qint64>(dalamRentang(std::trunc(v.get<double>())));
    throw GalatBaca("Nilai bukan angka");
}

QString teksNilai(const Json& v)
{
    if (v.is_string())
        return json::keQ(v.get_ref<const std::string&>());
    // Other kinds keep their compact JSON text; for example, 12 becomes "12" and true becomes
    // "true". Invalid UTF-8 is replaced instead of throwing.
    return json::keQ(v.dump(-1, ' ', false, Json::error_handler_t::replace));
}

qint64 dibulatkan(const Json& o, const char* kunci, qint64 bawaan)
{
    return dibulatkanAtauTiada(o, kunci).value_or(bawaan);
}

std::optional<qint64> dibulatkanAtauTiada(const Json& o, const char* kunci)
{
    const Json* v = anggota(o, kunci);
    if (!v)
        return std::nullopt;
    // A present value that is not a number, such as the text "12", fails the whole read instead of
    // taking the default.
    if (!v->is_number())
        gagal(kunci, "angka");
    return bulatNilai(*v);
}

qint64 utuh(const Json& o, const char* kunci, qint64 bawaan)
{
    return utuhAtauTiada(o, kunci).value_or(bawaan);
}

std::optional<qint64> utuhAtauTiada(const Json& o, const char* kunci)
{
    const Json* v = anggota(o, kunci);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        gagal(kunci, "angka");
    return utuhNilai(*v);
}

qint64 utuhWajib(const Json& o, const char* kunci)
{
    const auto n = utuhAtauTiada(o, kunci);
    // Unlike utuh, an absent or null member fails here.
    if (!n)
        throw GalatBaca(std::string("Anggota \"") + kunci + "\" tidak ada");
    return *n;
}

double riil(const Json& o, const char* kunci, double bawaan)
{
    const Json* v = anggota(o, kunci);
    if (!v)
        return bawaan;
    if (!v->is_number())
        gagal(kunci, "angka");
    // The double is read as sent, with no rounding.
    return v->get<double>();
}

QString teks(const Json& o, const char* kunci, const QString& bawaan)
{
    const Json* v = anggota(o, kunci);
    // Any present kind is accepted, turned into text by teksNilai; only absent or null gives the
    // default.
    return v ? teksNilai(*v) : bawaan;
}

std::optional<QString> teksAtauTiada(const Json& o, const char* kunci)
{
    const Json* v = anggota(o, kunci);
    // Unlike teks, a number or other value that is not text gives none instead of its JSON form.
    if (!v || !v->is_string())
        return std::nullopt;
    return json::keQ(v->get_ref<const std::string&>());
}

bool bendera(const Json& o, const char* kunci)
{
    const Json* v = anggota(o, kunci);
    // Only a JSON boolean counts, so the text "true" or the number 1 gives false.
    return v && v->is_boolean() && v->get<bool>();
}

bool samaDengan(const Json& o, const char* kunci, const char* nilai)
{
    const Json* v = anggota(o, kunci);
    return v && v->is_string() && v->get_ref<const std::string&>() == nilai;
}

const Json* objekAtauTiada(const Json& o, const char* kunci)
{
    const Json* v = anggota(o, kunci);
    // Absent or null still gives nullptr; only a present value that is not an object fails.
    if (v && !v->is_object())
        gagal(kunci, "objek");
    return v;
}

const Json& daftarAtauKosong(const Json& o, const char* kunci)
{
    const Json* v = anggota(o, kunci);
    if (!v)
        return daftarKosong();
    // A present value that is not a list, such as an object, fails instead of giving the empty
    // list.
    if (!v->is_array())
        gagal(kunci, "daftar");
    return *v;
}

} // namespace baca
