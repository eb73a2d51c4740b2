#include "utils/json.h"

namespace json {

std::optional<QString> teksOpsional(const Json& j)
{
    if (!j.is_string())
        return std::nullopt;
    return keQ(j.get_ref<const std::string&>());
}

std::optional<Json> urai(const QByteArray& bytes)
{
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

QByteArray keBytes(const Json& j)
{
    const std::string s = j.dump(-1, ' ', false, Json::error_handler_t::strict);
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace json
