#pragma once
// Shared rules for reading records out of the service's JSON replies: a stated
// default for an absent optional member (null counts as absent), and a read
// that fails as a whole when a member has the wrong kind.
#include "utils/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A reply that does not have the shape a record needs.
class GalatBaca : public std::runtime_error {
public:
    explicit GalatBaca(const QString& apa);
};

namespace baca {

// The member, or nullptr when it is absent or null. `obj` must be an object.
const Json* anggota(const Json& obj, const char* kunci);

// The text form of any value: a text as it is, a number or boolean as the
// service wrote it ("12", "1.5", "true"), null as "null".
QString bentukTeks(const Json& v);

// A whole number written in text ("12", "-3"); none for anything else.
std::optional<qint64> bulatDariTeks(const QString& s);

// Typed members: none when absent or null; GalatBaca for another kind.
std::optional<QString> teks(const Json& obj, const char* kunci);
const Json* objek(const Json& obj, const char* kunci);
const Json* daftar(const Json& obj, const char* kunci);

// The value itself must be an object.
const Json& wajibObjek(const Json& v, const char* apa);
// The value itself must be a list.
const Json& wajibDaftar(const Json& v, const char* apa);

// Numbers, for the records whose tables say "rounded" (halves away from
// zero) or "whole" (fraction dropped). Values beyond qint64 are held at its
// ends. GalatBaca for a value that is no number.
qint64 bulatNilai(const Json& v);
qint64 utuhNilai(const Json& v);

// Number members: the default (or none) when absent or null, GalatBaca for
// another kind. utuhWajib also fails when the member is absent.
qint64 dibulatkan(const Json& obj, const char* kunci, qint64 bawaan = 0);
std::optional<qint64> dibulatkanAtauTiada(const Json& obj, const char* kunci);
qint64 utuh(const Json& obj, const char* kunci, qint64 bawaan = 0);
std::optional<qint64> utuhAtauTiada(const Json& obj, const char* kunci);
qint64 utuhWajib(const Json& obj, const char* kunci);
double riil(const Json& obj, const char* kunci, double bawaan = 0);

// A member as text: any kind in its text form, the default when absent or null.
QString teksAtau(const Json& obj, const char* kunci, const QString& bawaan = QString());
// A text member; the default when absent or null, GalatBaca for another kind.
QString teksAtauKosong(const Json& obj, const char* kunci, const QString& bawaan = QString());
// A text member trimmed; none when absent, null or blank, GalatBaca for another kind.
std::optional<QString> teksRapi(const Json& obj, const char* kunci);
// A member when it is text; none for absent, null or another kind.
std::optional<QString> teksAtauTiada(const Json& obj, const char* kunci);
// True only for the JSON literal true.
bool bendera(const Json& obj, const char* kunci);
// False only for the JSON literal false: absent, null or anything else is true.
bool kecualiFalse(const Json& obj, const char* kunci);
// A yes/no the service sends either as true or as 1 ("1").
bool benarAtauSatu(const Json& v);
// The member is the text `nilai`.
bool samaDengan(const Json& obj, const char* kunci, const char* nilai);
// A list member; an empty list when absent or null, GalatBaca for another kind.
const Json& daftarAtauKosong(const Json& obj, const char* kunci);
// An object member; an empty object when absent or null, GalatBaca for another kind.
const Json& objekAtauKosong(const Json& obj, const char* kunci);
// A list member's elements, each in its text form; empty when absent or null,
// GalatBaca for another kind.
QStringList daftarTeks(const Json& obj, const char* kunci);

// A reply that must be a list of objects, each read by T::dariJson.
template <typename T>
QList<T> daftarRekaman(const Json& v)
{
    QList<T> hasil;
    for (const Json& e : wajibDaftar(v, "daftar"))
        hasil.append(T::dariJson(e));
    return hasil;
}

// A list member of objects, each read by T::dariJson; empty when absent or null.
template <typename T> QList<T> rekamanAnggota(const Json& obj, const char* kunci)
{
    return daftarRekaman<T>(daftarAtauKosong(obj, kunci));
}

} // namespace baca
