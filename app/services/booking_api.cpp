/*
 * Builds the service paths and JSON bodies for bookings, sends them through the shared client from
 * layanan::klienWajib() and turns each reply's data into booking records. Each coroutine calls its
 * plain path or body builder first, so bad input such as the terjadwal status throws before any
 * request goes out. Lists and slot checks are GETs. Creating is a POST to /bookings, rescheduling
 * a PUT to /bookings/<id>, and a status change a POST to /bookings/<id>/<action>. Client failures
 * reach the caller unchanged.
 */
#include "services/booking_api.h"

#include "data/baca_json.h"
#include "data/pembelian.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/kueri.h"

#include <QRegularExpression>

namespace booking_api {

QString aksiStatus(StatusBooking status)
{
    switch (status) {
    case StatusBooking::selesai:
        return QStringLiteral("done");
    case StatusBooking::batal:
        return QStringLiteral("cancel");
    case StatusBooking::tidakHadir:
        return QStringLiteral("no-show");
    case StatusBooking::terjadwal:
        break;
    }
    // There is no action back to terjadwal, so ubahStatusBooking fails here with invalid_argument
    // and sends no request.
    throw std::invalid_argument("Tidak ada aksi ke terjadwal");
}

QString jalurHalaman(const QString& kata, std::optional<StatusBooking> status, std::optional<QDateTime> dari,
                     std::optional<QDateTime> sampai, qint64 halaman, qint64 ukuran)
{
    kueri::Pembangun q;
    q.tambahBila(QStringLiteral("q"), kata.trimmed());
    if (status)
        q.tambah(QStringLiteral("status"), status_booking::kode(*status));
    if (dari)
        q.tambah(QStringLiteral("date_from"), format::isoTanggal(*dari));
    if (sampai)
        q.tambah(QStringLiteral("date_to"), format::isoTanggal(*sampai));
    // Page and page size go with every list request, even when no filter is set.
    q.tambah(QStringLiteral("page"), halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return q.dengan(QStringLiteral("/bookings"));
}

QString jalurSlot(const QDateTime& tanggal, const QString& jam, std::optional<qint64> kecualiId)
{
    // A slot "HH:MM" goes as it is; anything else is encoded, so that no
    // text can add parameters of its own.
    static const QRegularExpression slot(QStringLiteral("^\\d{2}:\\d{2}$"));
    // "09:30" is appended as it stands, while "9:30" or "09:30&x=1" goes through kueri::enkode, so
    // an extra "&" can't become a parameter of its own.
    QString j = QStringLiteral("/bookings/slot?date=") + format::isoTanggal(tanggal) +
        QStringLiteral("&time=") + (slot.match(jam).hasMatch() ? jam : kueri::enkode(jam));
    // Passing the booking's own id when rescheduling stops it from being reported as clashing with
    // itself.
    if (kecualiId)
        j += QStringLiteral("&exclude_id=") + QString::number(*kecualiId);
    return j;
}

Json badanUbahJadwal(const QString& catatan, const std::optional<QString>& jam, const QString& keluhan,
                     const QDateTime& tanggal)
{
    Json b = Json::object();
    b["booking_date"] = json::keStd(format::isoTanggal(tanggal));
    // A missing time is sent as an empty string, not left out, and the note and complaint are
    // trimmed first.
    b["booking_time"] = json::keStd(jam.value_or(QString()));
    b["complaint_text"] = json::keStd(keluhan.trimmed());
    b["note"] = json::keStd(catatan.trimmed());
    return b;
}

QCoro::Task<HalamanBooking> muatHalamanBooking(QString kata, std::optional<StatusBooking> status,
                                               std::optional<QDateTime> dari, std::optional<QDateTime> sampai,
                                               qint64 halaman, qint64 ukuran)
{
    const Json data =
        co_await layanan::klienWajib().ambil(jalurHalaman(kata, status, dari, sampai, halaman, ukuran));
    co_return HalamanBooking::dariJson(data);
}

QCoro::Task<BookingRuvo> muatBooking(qint64 id, QString kode)
{
    // The booking is found by using its code as the search text and then matching the id. Only
    // page 1 with 25 rows is checked, so a match beyond those rows throws GalatBaca as if it were
    // absent.
    const HalamanBooking h =
        co_await muatHalamanBooking(kode, std::nullopt, std::nullopt, std::nullopt, 1, 25);
    for (const BookingRuvo& b : h.baris)
        if (b.id == id)
            co_return b;
    throw GalatBaca(QStringLiteral("booking ") + kode + QStringLiteral(" tidak ada dalam jawaban"));
}

QCoro::Task<QList<BentrokJam>> cekJamSama(QDateTime tanggal, QString jam, std::optional<qint64> kecualiId)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurSlot(tanggal, jam, kecualiId));
    baca::wajibObjek(data, "slot booking");
    co_return baca::daftarRekaman<BentrokJam>(baca::daftarAtauKosong(data, "rows"));
}

QCoro::Task<QString> buatBooking(IsianBooking isian)
{
    const Json badan = isian.keJson();
    const Json data =
        co_await layanan::klienWajib().ambil(QStringLiteral("/bookings"), QStringLiteral("POST"), badan);
    baca::wajibObjek(data, "booking baru");
    // A reply without "code" is an error, so the caller never gets a booking code that was never
    // given.
    if (!baca::anggota(data, "code"))
        throw GalatBaca(QStringLiteral("booking baru tanpa code"));
    co_return baca::teksAtau(data, "code");
}

QCoro::Task<void> ubahJadwalBooking(qint64 id, QString catatan, std::optional<QString> jam, QString keluhan,
                                    QDateTime tanggal)
{
    const Json badan = badanUbahJadwal(catatan, jam, keluhan, tanggal);
    co_await layanan::klienWajib().ambil(QStringLiteral("/bookings/") + QString::number(id),
                                         QStringLiteral("PUT"), badan);
}

QCoro::Task<void> ubahStatusBooking(qint64 id, StatusBooking status)
{
    const QString aksi = aksiStatus(status);
    // The body is an empty JSON object rather than no body, so the POST still carries JSON.
    co_await layanan::klienWajib().ambil(QStringLiteral("/bookings/") + QString::number(id) + u'/' + aksi,
                                         QStringLiteral("POST"), Json::object());
}

} // namespace booking_api
