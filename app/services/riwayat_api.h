#pragma once
// The sales history's requests: a page of past notes, a void, a payment on
// a note's receivable and a return. A void, payment or return changes no
// record here; the caller reloads the list.
#include "data/riwayat.h"
#include "utils/json.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace riwayat_api {

struct OpsiRiwayat {
    QDate dari{};
    QDate sampai{};
    int halaman = 1; // counted from 1
    int ukuran = 25;
    QString kata{}; // sent trimmed, only when not empty
    std::optional<QString> metode{}; // payment-method code
    std::optional<QString> status{}; // "paid" or "void"
};

// A replacement part handed over with a return.
struct Pengganti {
    qint64 partId = 0;
    double qty = 0;
};

// "/sales?paged=1&date_from=…&date_to=…&page=…&page_size=…" and the filters.
QString jalurHalaman(const OpsiRiwayat& o);
Json badanTerimaPiutang(qint64 akunId, qint64 jumlah, QDate hariIni);
// Returned quantities by the line's position in the note, in the order
// they were first entered.
using Dikembalikan = QList<std::pair<int, double>>;

// The returned lines go in the order given; lines at 0 are left out. A
// whole quantity goes as a JSON integer.
Json badanRetur(const NotaRiwayat& nota, std::optional<qint64> akunId, const QString& alasan,
                const QList<Pengganti>& pengganti, const Dikembalikan& kembali);

QCoro::Task<HalamanRiwayat> muatHalamanRiwayat(OpsiRiwayat opsi);
QCoro::Task<void> voidNota(qint64 idJual, QString alasan);
// Posted with today's date; the path carries the note's sale id.
QCoro::Task<void> terimaPiutang(qint64 idJual, qint64 akunId, qint64 jumlah);
// The new return's number; "-" when the service sent none.
QCoro::Task<QString> returNota(NotaRiwayat nota, std::optional<qint64> akunId, QString alasan,
                               QList<Pengganti> pengganti, Dikembalikan kembali);

} // namespace riwayat_api
