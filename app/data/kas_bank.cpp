#include "data/kas_bank.h"

#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/waktu_iso.h"

#include <cmath>
#include <limits>

namespace kas_bank {

namespace {
const Json nol = nullptr;
}

QString _s(const Json& v)
{
    return v.is_null() ? QString() : baca::bentukTeks(v);
}

qint64 _i(const Json& v)
{
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float())
        return baca::bulatNilai(v);
    QString t = baca::bentukTeks(v).trimmed();
    bool negatif = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negatif = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    int basis = 10;
    if (t.startsWith(QLatin1String("0x")) || t.startsWith(QLatin1String("0X"))) {
        basis = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return 0;
    for (const QChar c : t) {
        const bool sah =
            basis == 10 ? (c >= u'0' && c <= u'9') : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!sah)
            return 0;
    }
    bool ok = false;
    const qint64 n = (negatif ? QLatin1Char('-') + t : t).toLongLong(&ok, basis);
    return ok ? n : 0;
}

std::optional<QString> _sN(const Json& v)
{
    const QString t = _s(v);
    if (v.is_null() || t.isEmpty())
        return std::nullopt;
    return t;
}

const Json& anggota(const Json& obj, const char* kunci)
{
    if (!obj.is_object())
        return nol;
    const auto it = obj.find(kunci);
    return it == obj.end() ? nol : *it;
}

std::optional<QDateTime> waktuIso(const QString& teks)
{
    QString t = teks.trimmed();
    const qsizetype spasi = t.indexOf(QLatin1Char(' '));
    if (spasi > 0)
        t[spasi] = QLatin1Char('T');
    return waktu_iso::urai(t);
}

std::optional<QDateTime> waktuLokal(const Json& v)
{
    if (v.is_null())
        return std::nullopt;
    const auto w = waktuIso(_s(v));
    return w ? std::optional<QDateTime>(w->toLocalTime()) : std::nullopt;
}

} // namespace kas_bank
