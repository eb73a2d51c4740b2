/*
 * Builds the expense list path and the save body, and sends each expense request through the
 * shared client, reading the replies into data records. Service and parse errors pass through to
 * the caller.
 */
#include "services/pengeluaran_api.h"

#include "data/baca_json.h"
#include "data/pembelian.h"
#include "services/api_klien.h"
#include "services/kas_bank_api.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/kueri.h"

namespace pengeluaran_api {

QString jalurHalaman(std::optional<QDate> dari, qint64 halaman, const QString& cari,
                     std::optional<qint64> kategoriId, std::optional<QDate> sampai, qint64 ukuran)
{
    // Parameters are added in a fixed order: q, date_from, date_to, category_id, page, page_size.
    // For example, page 2 with only a search gives q, page and page_size.
    kueri::Pembangun q;
    q.tambahBila(QStringLiteral("q"), cari.trimmed());
    // Dates go out in the ISO form that format::isoTanggal writes.
    if (dari)
        q.tambah(QStringLiteral("date_from"), format::isoTanggal(*dari));
    if (sampai)
        q.tambah(QStringLiteral("date_to"), format::isoTanggal(*sampai));
    if (kategoriId)
        q.tambah(QStringLiteral("category_id"), *kategoriId);
    q.tambah(QStringLiteral("page"), halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return QStringLiteral("/expenses?") + q.teks();
}

Json badanSimpan(qint64 akunId, qint64 jumlah, qint64 kategoriId, const QString& keterangan,
                 bool konfirmasiSaldoKurang, QDate tanggal)
{
    // The description is trimmed and the date written by format::isoTanggal; the amount and ids
    // are sent as given.
    Json b{{"category_id", kategoriId},
           {"account_id", akunId},
           {"description", json::keStd(keterangan.trimmed())},
           {"amount", jumlah},
           {"expense_date", json::keStd(format::isoTanggal(tanggal))}};
    // The flag is left out entirely, not sent as false, unless the user confirmed.
    if (konfirmasiSaldoKurang)
        b["confirm_low_balance"] = true;
    return b;
}

QCoro::Task<HalamanPengeluaran> muatHalamanPengeluaran(std::optional<QDate> dari, qint64 halaman,
                                                       QString cari, std::optional<qint64> kategoriId,
                                                       std::optional<QDate> sampai, qint64 ukuran)
{
    const QString jalur = jalurHalaman(dari, halaman, cari, kategoriId, sampai, ukuran);
    // The reply is parsed by HalamanPengeluaran::dariJson; a request or parse failure propagates
    // to the caller.
    co_return HalamanPengeluaran::dariJson(co_await layanan::klienWajib().ambil(jalur));
}

QCoro::Task<QList<AkunKeluar>> muatAkunKeluar()
{
    co_return baca::daftarRekaman<AkunKeluar>(
        co_await layanan::klienWajib().ambil(QStringLiteral("/expenses/accounts")));
}

QCoro::Task<QList<KategoriBiaya>> muatKategoriBiaya()
{
    co_return baca::daftarRekaman<KategoriBiaya>(
        co_await layanan::klienWajib().ambil(QStringLiteral("/expense-categories")));
}

QCoro::Task<std::optional<qint64>> simpanPengeluaran(qint64 akunId, std::optional<qint64> id, qint64 jumlah,
                                                     qint64 kategoriId, QString keterangan,
                                                     bool konfirmasiSaldoKurang, QDate tanggal)
{
    const Json badan = badanSimpan(akunId, jumlah, kategoriId, keterangan, konfirmasiSaldoKurang, tanggal);
    // An edit returns the id it was given without reading the reply.
    if (id) {
        co_await layanan::klienWajib().ambil(QStringLiteral("/expenses/%1").arg(*id), QStringLiteral("PUT"),
                                             badan);
        co_return id;
    }
    // An "id" that is no number reads as none: the expense is saved, and
    // reporting a failure would have it recorded twice.
    co_return kas_bank_api::bacaIdBaru(
        co_await layanan::klienWajib().ambil(QStringLiteral("/expenses"), QStringLiteral("POST"), badan));
}

QCoro::Task<void> hapusPengeluaran(qint64 id)
{
    // Nothing is read from the reply; only a failure from the client reaches the caller.
    co_await layanan::klienWajib().ambil(QStringLiteral("/expenses/%1").arg(id), QStringLiteral("DELETE"));
}

} // namespace pengeluaran_api
