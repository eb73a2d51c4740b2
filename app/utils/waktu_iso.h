#pragma once
// The service's time texts read as ISO 8601: a calendar date with a four- to
// six-digit year, optionally followed by "T" and a time of hours and minutes
// with optional seconds and fraction, and an optional zone ("Z" or a sign
// with hours and optional minutes, a blank allowed before it). The "-" and
// ":" separators may be left out (the basic form "20250305T143000Z").
#include <QDateTime>
#include <QString>

#include <optional>

namespace waktu_iso {

// Without a zone the time is local, with one an instant (returned in UTC);
// a date alone is local midnight. None for a text that is no such date or
// names a day or time that does not exist.
std::optional<QDateTime> urai(const QString& teks);

} // namespace waktu_iso
