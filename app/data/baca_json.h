#pragma once
// Shared rules for reading records out of the service's JSON replies: a stated
// default for an absent optional member (null counts as absent), and a read
// that fails as a whole when a member has the wrong kind.
#include "utils/json.h"

#include <QString>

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

} // namespace baca
