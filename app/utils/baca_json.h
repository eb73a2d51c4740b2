#pragma once
// Strict readers for records sent by the service. Every optional member has
// a stated default when it is absent or null; a required number that is
// missing, or a value of the wrong kind where a number, a list or an object
// is expected, fails the whole read with GalatBaca.
#include "utils/galat_baca.h"
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>


namespace baca {

// The value itself must be an object.
const Json& objek(const Json& j);
// The value itself must be a list.
const Json& daftar(const Json& j);

// The member, or nullptr when it is absent, null, or `o` is no object.
const Json* anggota(const Json& o, const char* kunci);

// A number rounded to a whole number, halves away from zero.
qint64 bulatNilai(const Json& v);
// A number with its fraction dropped (toward zero).
qint64 utuhNilai(const Json& v);
// Any value as text: a text as it is, anything else in its JSON form.
QString teksNilai(const Json& v);

// Members of an object, by the conversions of the records' tables.
qint64 dibulatkan(const Json& o, const char* kunci, qint64 bawaan = 0);
std::optional<qint64> dibulatkanAtauTiada(const Json& o, const char* kunci);
qint64 utuh(const Json& o, const char* kunci, qint64 bawaan = 0);
std::optional<qint64> utuhAtauTiada(const Json& o, const char* kunci);
qint64 utuhWajib(const Json& o, const char* kunci);
double riil(const Json& o, const char* kunci, double bawaan = 0);
QString teks(const Json& o, const char* kunci, const QString& bawaan = QString());
// The member when it is text; none otherwise.
std::optional<QString> teksAtauTiada(const Json& o, const char* kunci);
// True only for the JSON literal true.
bool bendera(const Json& o, const char* kunci);
// The member as text equals `nilai` (false when absent or not text).
bool samaDengan(const Json& o, const char* kunci, const char* nilai);
// An object member: nullptr when absent or null; fails for another kind.
const Json* objekAtauTiada(const Json& o, const char* kunci);
// A list member: an empty list when absent or null; fails for another kind.
const Json& daftarAtauKosong(const Json& o, const char* kunci);

// A reply that must be a list of objects, each read by T::dariJson.
template <typename T>
QList<T> daftarRekaman(const Json& j)
{
    QList<T> hasil;
    for (const Json& e : daftar(j))
        hasil.append(T::dariJson(e));
    return hasil;
}

} // namespace baca
