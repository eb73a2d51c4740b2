#include "utils/json.h"

namespace json {

std::optional<QString> teksOpsional(const Json& j)
{
    if (!j.is_string())
        return std::nullopt;
    return keQ(j.get_ref<const std::string&>());
}

namespace {

// Whether lists and objects nest no deeper than kedalamanMaks. Brackets
// inside texts do not count; for malformed input the answer does not
// matter, the parser refuses it anyway.
bool kedalamanWajar(const QByteArray& bytes)
{
    int dalam = 0;
    bool dalamTeks = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (dalamTeks) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                dalamTeks = false;
        } else if (c == '"') {
            dalamTeks = true;
        } else if (c == '[' || c == '{') {
            if (++dalam > kedalamanMaks)
                return false;
        } else if (c == ']' || c == '}') {
            --dalam;
        }
    }
    return true;
}

} // namespace

std::optional<Json> urai(const QByteArray& bytes)
{
    if (!kedalamanWajar(bytes))
        return std::nullopt;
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
