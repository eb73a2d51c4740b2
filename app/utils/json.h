#pragma once
// The wire JSON type and the conversions between it and Qt's texts.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

using Json = nlohmann::ordered_json;

namespace json {

inline std::string keStd(const QString& s) { return s.toStdString(); }
inline QString keQ(const std::string& s) { return QString::fromStdString(s); }

// A number, or null where there is none.
inline Json atauNull(const std::optional<qint64>& n) { return n ? Json(*n) : Json(nullptr); }

// A text member as QString; anything but a JSON text gives none.
std::optional<QString> teksOpsional(const Json& j);

// The deepest nesting of lists and objects that urai accepts. The service's
// replies nest a handful of levels; deeper input is refused before parsing,
// since copying, comparing or writing a value walks it recursively.
inline constexpr int kedalamanMaks = 512;

// Strict parse of UTF-8 bytes: malformed UTF-8 or JSON, or nesting deeper
// than kedalamanMaks, gives none.
std::optional<Json> urai(const QByteArray& bytes);

// Compact UTF-8 encoding of a value, members in their stored order.
QByteArray keBytes(const Json& j);

} // namespace json
