#pragma once
// How the supplier-discount and refund dialogs send their request: through
// the purchase-order view's guard (PoViewState::kirimKoreksi), which reloads
// the order and the balances after it and asks before a write whose answer
// was lost goes again; or, when a dialog is opened without a view, through
// the dialog's own runner. Widget-free.
#include <QCoroTask>
#include <QString>

#include <exception>
#include <functional>

class PelaksanaAksi;

namespace kirim_koreksi_po {

struct Hasil {
    bool terkirim = false; // false: refused, nothing sent
    std::exception_ptr gagal; // null once recorded
};

using Tugas = std::function<QCoro::Task<void>()>;

// What a dialog records: the write in the user's words, and what the
// order's payments hold once it is stored (an entry of that kind and
// amount that was not there before).
struct Koreksi {
    QString kiriman;
    // A supplier discount; else money paid back.
    bool diskon = false;
    qint64 jumlah = 0;
};
using Kirim = std::function<QCoro::Task<Hasil>(Tugas tugas, Koreksi koreksi)>;

// Through `lewat`, or through `sendiri` when it is empty.
QCoro::Task<Hasil> kirim(Kirim lewat, PelaksanaAksi* sendiri, Tugas tugas, Koreksi koreksi);

// Ends a dialog's send: no longer busy, whether it was recorded, and a
// plain failure's text into `galat`. Gives whether the dialog closes: once
// recorded, and after a lost answer (the page behind shows what was stored
// and says so).
bool akhiri(const Hasil& h, bool& sibuk, bool& tercatat, QString& galat);

} // namespace kirim_koreksi_po
