/*
 * Builds the direct-purchase requests under "/direct-purchases" and sends them through the
 * session's required client. The path and body builders are pure and reuse kueriPasangan from the
 * purchase-order module. The coroutines pair them with GET, POST or PUT and decode the replies. A
 * purchase is saved with buatBelanja or ubahBelanja and posted by a separate request. That posting
 * carries the low-balance retry body from badanPostingBelanja. Proofs go up as multipart uploads
 * and come off through a POST.
 */
#include "services/pembelian_api_belanja.h"

#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "services/pembelian_api.h"
#include "utils/kueri.h"

namespace pembelian_api {

namespace {

const QString akarBelanja = QStringLiteral("/direct-purchases");

} // namespace

// Order: page, page_size, then q, status, purpose, date_from and date_to, each only when given.
// Default filters give "/direct-purchases?page=1&page_size=25".
QString jalurHalamanBelanja(const SaringBelanja& s)
{
    QList<std::pair<QString, QString>> p{{QStringLiteral("page"), QString::number(s.halaman)},
                                         {QStringLiteral("page_size"), QString::number(s.ukuran)}};
    if (const QString q = s.kata.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    if (s.status)
        p.append({QStringLiteral("status"), *s.status});
    if (s.keperluan)
        p.append({QStringLiteral("purpose"), *s.keperluan});
    if (s.dari)
        p.append({QStringLiteral("date_from"), *s.dari});
    if (s.sampai)
        p.append({QStringLiteral("date_to"), *s.sampai});
    return akarBelanja + u'?' + kueriPasangan(p);
}

Json badanBelanja(const IsiBelanja& isi)
{
    Json b = Json::object();
    // Purpose, time and fund source are sent as given; store, receipt number and note are trimmed.
    b["purpose"] = json::keStd(isi.keperluan);
    b["store_name"] = json::keStd(isi.toko.trimmed());
    b["receipt_no"] = json::keStd(isi.noNota.trimmed());
    b["purchased_at"] = json::keStd(isi.waktu);
    b["fund_source"] = json::keStd(isi.sumber);
    // The account is null when the source is "pribadi" even if an id is set, and null when there
    // is no id. Example: source "pribadi" with account 5 sends null.
    b["account_id"] = isi.sumber == QLatin1String("pribadi") || !isi.akunId ? Json() : Json(*isi.akunId);
    b["shipping_cost"] = isi.ongkir;
    b["rounding_amount"] = isi.pembulatan;
    b["note"] = json::keStd(isi.catatan.trimmed());
    Json items = Json::array();
    for (const BarisKirimBelanja& l : isi.baris)
        items.push_back(l.json());
    b["items"] = std::move(items);
    return b;
}

// An empty object on the first attempt; the key appears only for the confirmed retry.
Json badanPostingBelanja(bool lanjutkanSaldoKurang)
{
    Json b = Json::object();
    if (lanjutkanSaldoKurang)
        b["confirm_low_balance"] = true;
    return b;
}

QCoro::Task<HalamanBelanja> muatHalamanBelanja(SaringBelanja s)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurHalamanBelanja(s));
    co_return HalamanBelanja::dariJson(data);
}

QCoro::Task<DetailBelanja> muatDetailBelanja(qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(kueri::jalurId(akarBelanja, id));
    co_return DetailBelanja::dariJson(data);
}

QCoro::Task<qint64> buatBelanja(IsiBelanja isi)
{
    Json badan = badanBelanja(isi);
    const Json data = co_await layanan::klienWajib().ambil(akarBelanja, QStringLiteral("POST"),
                                                           std::move(badan));
    // Checked for its shape only; the id is then read from the reply's top level.
    baca::wajibObjek(data, "buatBelanja");
    co_return baca::utuhWajib(data, "id");
}

QCoro::Task<void> ubahBelanja(qint64 id, IsiBelanja isi)
{
    Json badan = badanBelanja(isi);
    co_await layanan::klienWajib().ambil(kueri::jalurId(akarBelanja, id), QStringLiteral("PUT"),
                                         std::move(badan));
}

QCoro::Task<void> postingBelanja(qint64 id, bool lanjutkanSaldoKurang)
{
    // The posting path is the purchase's path plus "/post"; the body comes from
    // badanPostingBelanja.
    co_await layanan::klienWajib().ambil(kueri::jalurId(akarBelanja, id) +
                                             QStringLiteral("/post"),
                                         QStringLiteral("POST"), badanPostingBelanja(lanjutkanSaldoKurang));
}

QCoro::Task<void> hapusDrafBelanja(qint64 id)
{
    co_await layanan::klienWajib().ambil(kueri::jalurId(akarBelanja, id) +
                                             QStringLiteral("/delete-draft"),
                                         QStringLiteral("POST"), Json::object());
}

QCoro::Task<void> unggahLampiranBelanja(qint64 id, QString nama, QByteArray isi)
{
    // The bytes and name are moved into the upload; the form field is always "file".
    BerkasUnggah berkas{.namaField = QStringLiteral("file"), .bytes = std::move(isi), .namaBerkas = std::move(nama)};
    co_await layanan::klienWajib().ambil(kueri::jalurId(akarBelanja, id) +
                                             QStringLiteral("/attachments"),
                                         QStringLiteral("POST"), std::move(berkas));
}

QCoro::Task<void> hapusLampiranBelanja(qint64 id, qint64 idLampiran)
{
    // A proof is removed by POSTing to ".../attachments/<id>/remove", not by a DELETE.
    co_await layanan::klienWajib().ambil(kueri::jalurId(akarBelanja, id) +
                                             QStringLiteral("/attachments/") + QString::number(idLampiran) +
                                             QStringLiteral("/remove"),
                                         QStringLiteral("POST"), Json::object());
}

QCoro::Task<QList<SatuanRuvo>> muatSatuanBelanja()
{
    const Json data =
        co_await layanan::klienWajib().ambil(akarBelanja + QStringLiteral("/units"));
    co_return baca::daftarRekaman<SatuanRuvo>(data);
}

QCoro::Task<QList<AkunDana>> muatAkunBelanja()
{
    const Json data =
        co_await layanan::klienWajib().ambil(akarBelanja + QStringLiteral("/accounts"));
    co_return baca::daftarRekaman<AkunDana>(data);
}

QString jalurBarangBelanja(const QString& kata)
{
    QList<std::pair<QString, QString>> p;
    if (const QString q = kata.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    // A blank search gives "/direct-purchases/parts?" with nothing after the "?".
    return akarBelanja + QStringLiteral("/parts?") + kueriPasangan(p);
}

QCoro::Task<QList<BarangBeli>> cariBarangBelanja(QString kata)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurBarangBelanja(kata));
    QList<BarangBeli> hasil;
    // The parts must sit under "parts" and are decoded one by one in the reply's order.
    for (const Json& j : baca::wajibDaftar(data, "parts"))
        hasil << BarangBeli::dariJson(j);
    co_return hasil;
}

} // namespace pembelian_api
