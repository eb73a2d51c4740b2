#pragma once
// The lenient JSON readers that the money, purchasing, report and stock
// transfer records share: they never fail, a missing member counts as null.
#include "utils/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kas_bank {

// Text: "" for null; otherwise the value's text form ("12", "12.5", "true").
QString _s(const Json& v);
// Whole number: a JSON number rounded half away from zero; any other value's
// text form parsed as a whole number (blanks around, one sign, decimal
// digits or 0x and hex digits), else 0.
qint64 _i(const Json& v);
// Optional text: none for null and for an empty text form.
std::optional<QString> _sN(const Json& v);

// The member of an object, or a null value when absent (or `obj` is no object).
const Json& anggota(const Json& obj, const char* kunci);

// An ISO 8601 date or date-time as waktu_iso::urai reads it, the first
// blank standing for "T" (blanks around ignored). Without a zone it is a
// local time, with "Z" or an offset an instant; a date alone is local
// midnight. None when unreadable.
std::optional<QDateTime> waktuIso(const QString& teks);
// waktuIso of the value's text form, converted to local time.
std::optional<QDateTime> waktuLokal(const Json& v);

} // namespace kas_bank
