#include "data/baca_json.h"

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
    return json::keQ(v.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<qint64> bulatDariTeks(const QString& s)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'-' || c == u'+')))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<QString> teks(const Json& obj, const char* kunci)
{
    const Json* v = anggota(obj, kunci);
    if (!v)
        return std::nullopt;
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

} // namespace baca
