#pragma once
// The shop identity printed at the head of office documents.
#include <QCoroTask>
#include <QString>

#include <optional>

struct IdentitasToko {
    QString nama;
    QString alamat;
    QString telepon;
};

namespace identitas_toko {

// The shop's name, address and phone from "/shop"; none when that fails
// (the failure is logged, the document prints without them).
QCoro::Task<std::optional<IdentitasToko>> muat();
// The shop, or the active shop name with an empty address and phone.
QCoro::Task<IdentitasToko> muatAtauAktif();

} // namespace identitas_toko
