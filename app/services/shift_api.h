#pragma once
// The cash-session service: the running session, closing it with the
// counted cash, and the pages of the user's closed sessions. Failures of the
// client and replies of the wrong shape reach the caller unchanged.
#include "data/shift.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace shift_api {

// {"closing_cash": kas, "note": the note trimmed}; without "note" when the
// trimmed note is empty.
Json badanTutupShift(qint64 kasFisik, const QString& catatan);
// "/cash-sessions?page=…&page_size=25".
QString jalurRiwayat(qint64 halaman);

// GET "/cash-sessions/current": none when no session runs ("data" is no object).
QCoro::Task<std::optional<ShiftBerjalan>> muatShiftBerjalan();
// POST "/cash-sessions/close": closes the logged-in user's running session.
QCoro::Task<void> tutupShiftKas(qint64 kasFisik, QString catatan);
// One page (from 1) of the user's closed sessions, 25 to a page.
QCoro::Task<HalamanRiwayatShift> muatRiwayatShift(qint64 halaman);

} // namespace shift_api
