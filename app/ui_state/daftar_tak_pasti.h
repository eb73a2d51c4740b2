#pragma once
// The list of this user's and branch's kept writes, as the user reads it
// (opened from the leave question, the user menu or the line under the top
// bar): what was sent, when, and what the reload after it showed; each
// ends with "Sudah saya periksa". Widget-free.
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/tanya_tak_pasti.h"

#include <QList>
#include <QString>

#include <optional>

namespace daftar_tak_pasti {

struct Entri {
    // The memory's entry (IngatanTakPasti::periksa).
    QString id;
    // What was sent, in the user's words.
    QString kiriman;
    // "Dikirim 17 Des 10:42 · koneksi terputus".
    QString dikirim;
    // What is known of it: "Belum jelas. …", "Masih dikirim.".
    QString keadaan;
    // A sale kept by its request id: checked off only after a question.
    bool penjualan = false;
    // On its way now: nothing to check off yet.
    bool masihDikirim = false;
};

// The kept writes (all unknown), newest first.
QList<Entri> susun(const IngatanTakPasti& ingatan);

// Asked before a kept sale is checked off; none for any other entry.
std::optional<tanya_tak_pasti::Pertanyaan> tanyaPeriksa(const Entri& e);

} // namespace daftar_tak_pasti
