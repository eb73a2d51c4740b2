#pragma once
// A save the service may refuse for the paying account's low balance
// (pembelian_api::saldoKurang): it goes once; on that refusal the user is
// asked, when the page can ask, and on a yes it goes again with the
// confirmation flag. Widget-free.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace saldo_kurang {

struct Hasil {
    std::optional<qint64> id; // the saved record's id, as the service gave it
    std::exception_ptr gagal; // how the last send failed
    // The user said no, or the page went away while asking: nothing failed,
    // nothing was saved.
    bool ditolak = false;
};

// One send; `konfirmasi` for the second, after the user's yes.
using Kirim = std::function<QCoro::Task<std::optional<qint64>>(bool konfirmasi)>;
// The question, with the service's message; true to send again.
using Tanya = std::function<QCoro::Task<bool>(QString pesan)>;

// `pemilik` is the page state: once it is gone nothing more is asked or
// sent, and the caller returns as after every await.
QCoro::Task<Hasil> kirim(QPointer<QObject> pemilik, Kirim kirim, Tanya tanya);

// The question as pages ask it: its title, the service's message and the
// confirming button's label.
using TanyaLengkap = std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)>;
// That question with its title and button set; empty when the page cannot ask.
Tanya bertanya(TanyaLengkap tanya, QString judul, QString tombol);

// The same send as one step of a page action (PelaksanaAksi): it ends as
// the send ended, and the user's no ends it with Ditolak, which ditolak()
// tells apart from a failure (nothing to show).
struct Ditolak {};
// Gives the saved record's id.
QCoro::Task<std::optional<qint64>> langkahId(QPointer<QObject> pemilik, Kirim kirim, Tanya tanya);
// A send that gives no id, with the question's title and button.
using KirimSaja = std::function<QCoro::Task<void>(bool konfirmasi)>;
QCoro::Task<void> langkah(QPointer<QObject> pemilik, KirimSaja kirim, TanyaLengkap tanya, QString judul,
                          QString tombol);
bool ditolak(std::exception_ptr e);

} // namespace saldo_kurang
