#pragma once
// The question asked before a write that could be the same record as a
// lost one (PelaksanaAksi): it names what was lost as the user sent it,
// the record the reload found for it, the record's stored state (as read
// now, or said as read at the reload after the drop), and what the user is
// about to send; each once. "Kirim ulang?" only for the very same write
// while nothing was found for it and the reload did not show it stored,
// else "Periksa dulu".
// Widget-free.
#include "ui_state/ingatan_tak_pasti.h"

#include <QList>
#include <QString>

#include <optional>

namespace tanya_tak_pasti {

struct Pertanyaan {
    QString judul;
    QString pesan;
    QString tombol;
};

struct Kini {
    // What is about to be sent, in the user's words.
    QString kiriman;
    // The record it is for, as the screen names it.
    QString nama;
    // The lost record's state as the screen shows it now, when the write is
    // on that very record; empty: as the reload after the drop showed it.
    QString keadaan{};
    // The very same write as the lost one.
    bool sama = false;
    // Asked only because it is another record than the one of the drop.
    bool lain = false;
};

Pertanyaan susun(const IngatanTakPasti::Catatan& hilang, const Kini& kini);

// What leaving the shop's work would be while writes are unknown.
enum class Pergi { keluar, gantiCabang, tutupShift, tutupAplikasi };

// The question before leaving while writes or a sale are on their way or
// unknown, naming each (the unknown ones newest first, with when each was
// sent and what the reload showed of it); none when nothing is. Writes
// known stored are not named.
// Its confirming button goes on; the way back (the default) stays to check.
std::optional<Pertanyaan> sebelumPergi(const IngatanTakPasti& ingatan, Pergi pergi);

// The stored state read at the reload after the drop, said as read then
// ("Saat dimuat ulang pukul 10:42, stok UJI-01 sekarang 15."); empty when
// none was read.
QString dibacaTadi(const IngatanTakPasti::Catatan& hilang);

// Why the outcome is unknown, for the line after the drop: "koneksi
// terputus sebelum server menjawab." or "server tidak menjawab tepat
// waktu."
QString sebab(bool habisWaktu);

} // namespace tanya_tak_pasti
