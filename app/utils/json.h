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

// A text member as QString; anything but a JSON text gives none.
std::optional<QString> teksOpsional(const Json& j);

// Strict parse of UTF-8 bytes: malformed UTF-8 or JSON gives none.
std::optional<Json> urai(const QByteArray& bytes);

// Compact UTF-8 encoding of a value, members in their stored order.
QByteArray keBytes(const Json& j);

} // namespace json
