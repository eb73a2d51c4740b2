#pragma once
// The branches of the logged-in user as the service lists them.
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

struct CabangRuvo {
    qint64 id = 0;
    QString kode;
    QString nama;
    bool pusat = false;  // head office

    // Throws GalatBaca when "id" is missing or not a number.
    static CabangRuvo dariJson(const Json& j);
    bool operator==(const CabangRuvo&) const = default;
};

struct DaftarCabang {
    qint64 idAktif = 0;
    qint64 idAsal = 0;  // the user's home branch
    QList<CabangRuvo> cabang;

    static DaftarCabang dariJson(const Json& j);
    // The branch whose id is the active id, or none.
    std::optional<CabangRuvo> aktif() const;
    // The branch whose id is the home id, or none.
    std::optional<CabangRuvo> asal() const;
    bool operator==(const DaftarCabang&) const = default;
};
