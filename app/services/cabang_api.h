#pragma once
// The branch service: the user's branches and the switch of the active one.
#include "data/cabang.h"
#include "utils/nilai.h"

#include <QCoroTask>

#include <optional>

namespace cabang_api {

// The branch list as last loaded or switched; none while no shell is shown.
Nilai<std::optional<DaftarCabang>>& cabangAktif();

// GET "/me/branches"; the list is also stored in cabangAktif. Failures propagate.
QCoro::Task<DaftarCabang> muatCabang();
// PUT "/me/active-branch" with the branch id, or null for the home branch;
// the new list is stored in cabangAktif and returned. Failures propagate; a
// lost answer is a failed connection (ApiException::terkirim), not an
// unknown outcome: the switch may be sent again unharmed.
QCoro::Task<DaftarCabang> gantiCabang(std::optional<qint64> idCabang);

} // namespace cabang_api
