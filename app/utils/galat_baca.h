#pragma once
// The failure of reading a record: a reply that does not have the shape the
// record needs. Shared by every reader of the service's JSON.
#include <QString>

#include <stdexcept>

class GalatBaca : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // "data tidak terbaca: " and what could not be read.
    explicit GalatBaca(const QString& apa) : std::runtime_error("data tidak terbaca: " + apa.toStdString()) {}
};
