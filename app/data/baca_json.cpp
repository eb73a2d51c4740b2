/*
 * Reads typed members out of the service's JSON for the record readers, turning a present member
 * of the wrong kind into GalatBaca. Member lookups go through anggota, which makes null the same
 * as absent. The typed readers add a kind check on top of that. The number readers then convert
 * through bulatNilai or utuhNilai, which hold out-of-range values at qint64's ends. The empty list
 * and object fallbacks are function-local statics, so the references returned stay valid for the
 * program's lifetime.
 */
#include "data/baca_json.h"

#include "utils/bulat.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The message is the fixed prefix followed by the UTF-8 form of apa; the callers here pass the
// failing key or record name.
GalatBaca::GalatBaca(const QString& apa)
    : std::runtime_error("data tidak terbaca: " + apa.toStdString())
{
}

namespace baca {

const Json* anggota(const Json& obj, const char* kunci)
{
    const auto it = obj.find(kunci);
    if (it == obj.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString bentukTeks(const Json& v)
{
    if (v.is_string())
        return json::keQ(v.get_ref<const std::string&>());
    // Non-text values are dumped on one line with no indent. The replace handler swaps invalid
    // UTF-8 inside nested strings for a replacement character instead of throwing. Example: 1.5
    // gives "1.5" and true gives "true".
    return json::keQ(v.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<qint64> bulatDariTeks(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only ASCII digits are accepted, with a sign allowed in the first place; isDigit alone would
    // also let through digits of other scripts. Example: " +12" trims to "+12" and gives 12, while
    // "1.0" and "12a" give none.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    bool ok = false;
    // A lone "-" passes the loop but fails here, and so does a run of digits beyond qint64's
    // range; both give none.
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<QString> teks(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    if (!v)
        return std::nullopt;
    // Only a present, non-null member of another kind throws. Absent or null gives none.
    if (!v->is_string())
        throw GalatBaca(QString::fromLatin1(kunci));
    return json::keQ(v->get_ref<const std::string&>());
}

const Json* objek(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    if (v && !v->is_object())
        throw GalatBaca(QString::fromLatin1(kunci));
    return v;
}

const Json* daftar(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    if (v && !v->is_array())
        throw GalatBaca(QString::fromLatin1(kunci));
    return v;
}

const Json& wajibObjek(const Json& v, const char* apa)
{
    if (!v.is_object())
        throw GalatBaca(QString::fromLatin1(apa));
    return v;
}

const Json& wajibDaftar(const Json& v, const char* apa)
{
    if (!v.is_array())
        throw GalatBaca(QString::fromLatin1(apa));
    return v;
}

namespace {

double dalamRentang(double d)
{
    // 2^63 is exactly representable. The next double toward zero is 2^63 − 1024, so a clamped
    // value converts to qint64 without overflow.
    constexpr double batas = 9223372036854775808.0;  // 2^63, the first double past qint64
    const double maks = std::nextafter(batas, 0.0);
    return std::clamp(d, -maks, maks);
}

qint64 dariTakBertanda(const Json& v)
{
    constexpr auto maks = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
    // Unsigned values above qint64's maximum are held at it instead of wrapping to a negative
    // number in the cast.
    return static_cast<qint64>(std::min(v.get<std::uint64_t>(), maks));
}

const Json* angka(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    if (v && !v->is_number())
        throw GalatBaca(QString::fromLatin1(kunci));
    return v;
}

} // namespace

qint64 bulatNilai(const Json& v)
{
    if (v.is_number_unsigned())
        return dariTakBertanda(v);
    if (v.is_number_integer())
        return v.get<qint64>();
    // The value is clamped first and then rounded by bulat::utuh. Example: 2.5 gives 3 here, but
    // gives 2 in utuhNilai, which truncates before clamping.
    if (v.is_number_float())
        return bulat::utuh(dalamRentang(v.get<double>()));
    throw GalatBaca(QStringLiteral("bukan angka"));
}

qint64 utuhNilai(const Json& v)
{
    if (v.is_number_unsigned())
        return dariTakBertanda(v);
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_float())
        return static_cast<qint64>(dalamRentang(std::trunc(v.get<double>())));
    throw GalatBaca(QStringLiteral("bukan angka"));
}

qint64 dibulatkan(const Json& obj, const char* kunci, qint64 bawaan)
{
    return dibulatkanAtauTiada(obj, kunci).value_or(bawaan);
}

std::optional<qint64> dibulatkanAtauTiada(const Json& obj, const char* kunci)
{
    // angka rejects a present non-number, so a member holding the text "12" throws instead of
    // being parsed.
    const Json* v = angka(obj, kunci);
    return v ? std::optional<qint64>(bulatNilai(*v)) : std::nullopt;
}

qint64 utuh(const Json& obj, const char* kunci, qint64 bawaan)
{
    return utuhAtauTiada(obj, kunci).value_or(bawaan);
}

std::optional<qint64> utuhAtauTiada(const Json& obj, const char* kunci)
{
    const Json* v = angka(obj, kunci);
    return v ? std::optional<qint64>(utuhNilai(*v)) : std::nullopt;
}

qint64 utuhWajib(const Json& obj, const char* kunci)
{
    const auto n = utuhAtauTiada(obj, kunci);
    // Absent and null both fail here, with the key as the message.
    if (!n)
        throw GalatBaca(QString::fromLatin1(kunci));
    return *n;
}

double riil(const Json& obj, const char* kunci, double bawaan)
{
    const Json* v = angka(obj, kunci);
    // The double is taken as the JSON holds it, with no rounding and no range hold.
    return v ? v->get<double>() : bawaan;
}

QString teksAtau(const Json& obj, const char* kunci, const QString& bawaan)
{
    const Json* v = anggota(obj, kunci);
    // Unlike teksAtauKosong, a member of any kind is accepted and shown in its text form, so 5
    // becomes "5".
    return v ? bentukTeks(*v) : bawaan;
}

QString teksAtauKosong(const Json& obj, const char* kunci, const QString& bawaan)
{
    return teks(obj, kunci).value_or(bawaan);
}

std::optional<QString> teksRapi(const Json& obj, const char* kunci)
{
    const auto t = teks(obj, kunci);
    // A text of only spaces counts as none; any other text is returned trimmed.
    if (!t || t->trimmed().isEmpty())
        return std::nullopt;
    return t->trimmed();
}

std::optional<QString> teksAtauTiada(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    return v ? json::teksOpsional(*v) : std::nullopt;
}

bool bendera(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    return v && v->is_boolean() && v->get<bool>();
}

bool kecualiFalse(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    // Only a present literal false gives false, so the text "false" or the number 0 still reads as
    // true.
    return !(v && v->is_boolean() && !v->get<bool>());
}

bool benarAtauSatu(const Json& v)
{
    // Through bentukTeks, both the number 1 and the text "1" compare equal to "1". A float 1.0
    // dumps as "1.0" and does not.
    return (v.is_boolean() && v.get<bool>()) || bentukTeks(v) == QLatin1String("1");
}

bool samaDengan(const Json& obj, const char* kunci, const char* nilai)
{
    const Json* v = anggota(obj, kunci);
    return v && v->is_string() && v->get_ref<const std::string&>() == nilai;
}

const Json& daftarAtauKosong(const Json& obj, const char* kunci)
{
    static const Json kosong = Json::array();
    const Json* v = daftar(obj, kunci);
    return v ? *v : kosong;
}

const Json& objekAtauKosong(const Json& obj, const char* kunci)
{
    static const Json kosong = Json::object();
    const Json* v = objek(obj, kunci);
    return v ? *v : kosong;
}

QStringList daftarTeks(const Json& obj, const char* kunci)
{
    QStringList hasil;
    // Elements of any kind are accepted, each in its bentukTeks form.
    for (const Json& e : daftarAtauKosong(obj, kunci))
        hasil.append(bentukTeks(e));
    return hasil;
}

} // namespace baca
