/*
 * Builds the sales-history requests and sends them through the service client. The helpers
 * jalurHalaman, badanTerimaPiutang and badanRetur only produce the path or JSON body. The
 * coroutines fetch or post those through layanan::klienWajib(), and muatHalamanRiwayat parses
 * large pages off the calling thread.
 */
#include "services/riwayat_api.h"

#include "data/kas_bank.h"
#include "data/pembelian.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "utils/kueri.h"
#include "utils/latar.h"

#include <cmath>

namespace riwayat_api {

namespace {

Json jumlahJson(double qty)
{
    // A finite whole quantity within the bound goes as an integer: 3.0 becomes 3, while 2.5 and
    // non-finite values stay reals. The bound keeps the cast well inside the qint64 range.
    if (std::isfinite(qty) && qty == std::trunc(qty) && std::abs(qty) < 9.0e15)
        return Json(static_cast<qint64>(qty));
    return Json(qty);
}

} // namespace

QString jalurHalaman(const OpsiRiwayat& o)
{
    kueri::Pembangun q;
    // paged=1 goes with every request.
    q.tambah(QStringLiteral("paged"), 1);
    q.tambah(QStringLiteral("date_from"), format::isoTanggal(o.dari));
    q.tambah(QStringLiteral("date_to"), format::isoTanggal(o.sampai));
    q.tambah(QStringLiteral("page"), o.halaman);
    q.tambah(QStringLiteral("page_size"), o.ukuran);
    // The search word is trimmed before it is added.
    q.tambahBila(QStringLiteral("q"), o.kata.trimmed());
    if (o.metode)
        q.tambah(QStringLiteral("method"), *o.metode);
    if (o.status)
        q.tambah(QStringLiteral("status"), *o.status);
    return q.dengan(QStringLiteral("/sales"));
}

Json badanTerimaPiutang(qint64 akunId, qint64 jumlah, QDate hariIni)
{
    // paid_at carries only the date the caller passes, in ISO form.
    return Json{
        {"amount", jumlah}, {"paid_at", json::keStd(format::isoTanggal(hariIni))}, {"account_id", akunId}};
}

Json badanRetur(const NotaRiwayat& nota, std::optional<qint64> akunId, const QString& alasan,
                const QList<Pengganti>& pengganti, const Dikembalikan& kembali)
{
    Json b{{"reason", json::keStd(alasan.trimmed())}};
    Json dikembalikan = Json::array();
    for (const auto& [indeks, qty] : kembali) {
        // Skips lines whose quantity is not above zero (NaN included) and indices outside the
        // note's lines; an index given twice is sent twice.
        if (!(qty > 0) || indeks < 0 || indeks >= nota.item.size())
            continue;
        dikembalikan.push_back({{"sale_item_id", nota.item.at(indeks).id}, {"qty", jumlahJson(qty)}});
    }
    // returned_items is always present, as an empty array when every line was skipped, while
    // replacement_items and account_id appear only when given.
    b["returned_items"] = dikembalikan;
    if (!pengganti.isEmpty()) {
        Json ganti = Json::array();
        for (const Pengganti& p : pengganti)
            ganti.push_back({{"part_id", p.partId}, {"qty", jumlahJson(p.qty)}});
        b["replacement_items"] = ganti;
    }
    if (akunId)
        b["account_id"] = *akunId;
    return b;
}

QCoro::Task<HalamanRiwayat> muatHalamanRiwayat(OpsiRiwayat opsi)
{
    Json data = co_await layanan::klienWajib().ambil(jalurHalaman(opsi));
    // A long page is read into notes on a worker thread.
    const auto baris = data.is_object() ? data.find("rows") : data.end();
    // Pages with fewer than 100 rows, or with no rows array, are parsed on this thread.
    if (baris == data.end() || !baris->is_array() || baris->size() < 100)
        co_return HalamanRiwayat::dariJson(data);
    QFuture<HalamanRiwayat> hasil =
        latar::jalankan([data = std::move(data)] { return HalamanRiwayat::dariJson(data); });
    co_return co_await hasil;
}

QCoro::Task<void> voidNota(qint64 idJual, QString alasan)
{
    const Json badan{{"reason", json::keStd(alasan.trimmed())}};
    co_await layanan::klienWajib().ambil(QStringLiteral("/sales/%1/void").arg(idJual), QStringLiteral("POST"),
                                         badan);
}

QCoro::Task<void> terimaPiutang(qint64 idJual, qint64 akunId, qint64 jumlah)
{
    // Today is the local date of jam::sekarang(), not its UTC date.
    const Json badan = badanTerimaPiutang(akunId, jumlah, jam::sekarang().toLocalTime().date());
    co_await layanan::klienWajib().ambil(QStringLiteral("/receivables/%1/payments").arg(idJual),
                                         QStringLiteral("POST"), badan);
}

QCoro::Task<QString> returNota(NotaRiwayat nota, std::optional<qint64> akunId, QString alasan,
                               QList<Pengganti> pengganti, Dikembalikan kembali)
{
    const Json badan = badanRetur(nota, akunId, alasan, pengganti, kembali);
    const Json data = co_await layanan::klienWajib().ambil(QStringLiteral("/sales/%1/returns").arg(nota.id),
                                                           QStringLiteral("POST"), badan);
    // The code is read only from an object reply; when it is absent the caller gets "-".
    const auto kode = data.is_object() ? kas_bank::teksOpsionalDari(kas_bank::anggota(data, "code")) : std::nullopt;
    co_return kode.value_or(QStringLiteral("-"));
}

} // namespace riwayat_api
