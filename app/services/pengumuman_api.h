#pragma once
// The service's announcements: fetched while the shell shows (at once and
// every five minutes), each shown until the user closes it; a closed one
// stays closed on this computer until it comes with a new version.
#include "data/pengumuman.h"
#include "utils/nilai.h"

#include <QCoroTask>
#include <QList>
#include <QSet>

#include <chrono>

class QTimer;

namespace pengumuman_api {

using namespace std::chrono_literals;

// The last list received, in the service's order.
Nilai<QList<Pengumuman>>& daftarPengumuman();
// Keys (Pengumuman::kunci) of the closed announcements; kept under
// "pengumuman_ditutup".
Nilai<QSet<QString>>& pengumumanDitutup();

// Reads the closed keys, fetches, and fetches again every `interval`.
void mulaiPemantauanPengumuman(std::chrono::milliseconds interval = 300s);
// Stops fetching and empties the list.
void hentikanPemantauanPengumuman();
QTimer* pewaktuPemantauan();
// GET "/announcements" without a token; a failure or a reply that is no
// list keeps the list as it was.
QCoro::Task<void> muatPengumuman();
// The announcements not closed, in list order.
QList<Pengumuman> pengumumanTampil();
// Closes one for good (this version).
void tutupPengumuman(const Pengumuman& p);

} // namespace pengumuman_api
