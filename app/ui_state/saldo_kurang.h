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
    bool ditolak = false; // the user said no: nothing failed, nothing was saved
};

// One send; `konfirmasi` for the second, after the user's yes.
using Kirim = std::function<QCoro::Task<std::optional<qint64>>(bool konfirmasi)>;
// The question, with the service's message; true to send again.
using Tanya = std::function<QCoro::Task<bool>(QString pesan)>;

// `pemilik` is the page state: once it is gone nothing more is asked or
// sent, and the caller returns as after every await.
QCoro::Task<Hasil> kirim(QPointer<QObject> pemilik, Kirim kirim, Tanya tanya);

} // namespace saldo_kurang
