/*
 * Implements the work-order reads and writes on the shared API client and holds three process-wide
 * hand-over values. Each hand-over accessor returns a function-local static Nilai, created on
 * first use and shared by every caller, so one page can set it and another pick it up later. Path
 * builders feed the GET loaders, whose replies go to dariJson or baca::daftarRekaman. The print
 * check-list load catches and logs any exception, so its caller always gets a value.
 */
#include "services/wo_api.h"

#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/catatan.h"
#include "utils/kueri.h"

#include <QLoggingCategory>

namespace wo_api {

Nilai<std::optional<qint64>>& woUntukKasir()
{
    static Nilai<std::optional<qint64>> nilai;
    return nilai;
}

Nilai<std::optional<qint64>>& woUntukDipilih()
{
    static Nilai<std::optional<qint64>> nilai;
    return nilai;
}

Nilai<std::optional<BookingUntukWo>>& woBaruDariBooking()
{
    static Nilai<std::optional<BookingUntukWo>> nilai;
    return nilai;
}

QString jalurHalamanWo(qint64 halaman, const QString& cari, qint64 ukuran, std::optional<QString> tahap,
                       std::optional<qint64> mekanikId)
{
    kueri::Pembangun q;
    // page and page_size always come first, then the optional filters; for example halaman 1,
    // ukuran 20 and a blank cari give "/work-orders?page=1&page_size=20".
    q.tambah(QStringLiteral("page"), halaman).tambah(QStringLiteral("page_size"), ukuran);
    q.tambahBila(QStringLiteral("q"), cari.trimmed());
    if (tahap)
        q.tambah(QStringLiteral("stage"), *tahap);
    if (mekanikId)
        q.tambah(QStringLiteral("mechanic_id"), *mekanikId);
    return q.dengan(QStringLiteral("/work-orders"));
}

QString jalurCariKendaraan(const QString& teks)
{
    // The trimmed text is always appended, so a blank search sends an empty q.
    return QStringLiteral("/vehicles/lookup?q=") + kueri::enkode(teks.trimmed());
}

ChecklistCetak bacaChecklist(const Json& data)
{
    ChecklistCetak c;
    if (!data.is_object())
        return c;
    // Reads one key into a list: absent or null leaves the list empty and counts as success, a
    // non-array is failure, and each element becomes text through baca::bentukTeks.
    const auto daftar = [&data](const char* kunci, QStringList& ke) {
        const auto it = data.find(kunci);
        if (it == data.end() || it->is_null())
            return true;
        if (!it->is_array())
            return false;
        for (const Json& e : *it)
            ke.append(baca::bentukTeks(e));
        return true;
    };
    // If either key is malformed, both lists are discarded: a valid inspection with a string
    // condition gives two empty lists, never a partial check-list.
    if (!daftar("inspection", c.pemeriksaan) || !daftar("condition", c.kondisi))
        return {};
    return c;
}

QCoro::Task<HalamanWoRuvo> muatHalamanWo(qint64 halaman, QString cari, qint64 ukuran,
                                         std::optional<QString> tahap, std::optional<qint64> mekanikId)
{
    const Json data =
        co_await layanan::klienWajib().ambil(jalurHalamanWo(halaman, cari, ukuran, tahap, mekanikId));
    co_return HalamanWoRuvo::dariJson(data);
}

QCoro::Task<WoRuvo> muatDetailWo(qint64 id)
{
    co_return WoRuvo::dariJson(
        co_await layanan::klienWajib().ambil(QStringLiteral("/work-orders/") + QString::number(id)));
}

QCoro::Task<QList<KendaraanDitemukan>> cariKendaraan(QString teks)
{
    co_return baca::daftarRekaman<KendaraanDitemukan>(
        co_await layanan::klienWajib().ambil(jalurCariKendaraan(teks)));
}

QCoro::Task<ChecklistCetak> muatChecklistCetak()
{
    // Any std::exception from the request or the reading is logged under catatan::wo and replaced
    // by an empty check-list.
    try {
        co_return bacaChecklist(
            co_await layanan::klienWajib().ambil(QStringLiteral("/work-orders/print-checklists")));
    } catch (const std::exception& e) {
        qCWarning(catatan::wo) << "check-list cetak tidak termuat:" << e.what();
    }
    co_return ChecklistCetak{};
}

QCoro::Task<QList<MekanikRuvo>> muatMekanik()
{
    co_return baca::daftarRekaman<MekanikRuvo>(
        co_await layanan::klienWajib().ambil(QStringLiteral("/mechanics")));
}

QCoro::Task<QList<TipePelangganRuvo>> muatTipePelanggan()
{
    co_return baca::daftarRekaman<TipePelangganRuvo>(
        co_await layanan::klienWajib().ambil(QStringLiteral("/customer-tiers")));
}

QCoro::Task<QList<GejalaRuvo>> muatGejala()
{
    co_return baca::daftarRekaman<GejalaRuvo>(co_await layanan::klienWajib().ambil(QStringLiteral("/symptoms")));
}

QCoro::Task<HasilBuat> buatWo(PermintaanWoBaru permintaan)
{
    const Json data = co_await layanan::klienWajib().ambil(QStringLiteral("/work-orders"),
                                                           QStringLiteral("POST"), permintaan.json());
    co_return HasilBuat::dariJson(data);
}

Json badanUbahItem(const QList<BarisUbahItemWo>& baris)
{
    Json lines = Json::array();
    for (const BarisUbahItemWo& b : baris)
        lines.push_back(b.json());
    // Each line serialises itself with json(), and the send order is kept.
    return Json{{"lines", lines}};
}

QCoro::Task<void> ubahItemWo(qint64 id, QList<BarisUbahItemWo> baris)
{
    co_await layanan::klienWajib().ambil(QStringLiteral("/work-orders/") + QString::number(id) +
                                             QStringLiteral("/items"),
                                         QStringLiteral("PUT"), badanUbahItem(baris));
}

} // namespace wo_api
