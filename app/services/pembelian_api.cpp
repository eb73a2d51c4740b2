/*
 * Builds the purchase-order requests, sends them through the session's required client and decodes
 * each reply into its data type. Pure helpers make the paths and bodies: kueriPasangan, the jalur…
 * builders, badanBayarPo and badanPo. The coroutines pair each path and body with a method and
 * await the reply. saldoKurang rethrows a stored exception to recognise the service's low-balance
 * refusal. Callers answer that refusal by sending the payment again with confirm_low_balance.
 */
#include "services/pembelian_api.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/kueri.h"

#include <QStringList>

namespace pembelian_api {

namespace {

const QString akar = QStringLiteral("/purchase-orders");

} // namespace

// A null pointer is no failure. Otherwise the exception is rethrown so its type can be tested.
// Status and code must both match, so a 409 with another code gives false.
bool saldoKurang(std::exception_ptr galat)
{
    if (!galat)
        return false;
    try {
        std::rethrow_exception(galat);
    } catch (const ApiException& e) {
        return e.status == 409 && e.code == QLatin1String("low_balance");
    } catch (...) {
        // Any other failure is not the low-balance refusal; the caller
        // reports it as it does every failure.
    }
    return false;
}

// Keys go in unencoded and values through kueri::enkode, in the list's order. An empty list gives
// an empty string, so a path ending in "?" may carry nothing after it.
QString kueriPasangan(const QList<std::pair<QString, QString>>& pasangan)
{
    QStringList bagian;
    for (const auto& [k, v] : pasangan)
        bagian << k + u'=' + kueri::enkode(v);
    return bagian.join(u'&');
}

// page and page_size always come first. Example: page 2, size 20, search " x " and no status give
// "/purchase-orders?page=2&page_size=20&q=" followed by "x" encoded.
QString jalurHalamanPo(int halaman, const QString& cari, const std::optional<QString>& status, int ukuran)
{
    QList<std::pair<QString, QString>> p{{QStringLiteral("page"), QString::number(halaman)},
                                         {QStringLiteral("page_size"), QString::number(ukuran)}};
    if (const QString q = cari.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    if (status)
        p.append({QStringLiteral("status"), *status});
    return akar + u'?' + kueriPasangan(p);
}

Json badanBayarPo(qint64 akunId, const QString& catatan, qint64 jumlah, const QString& tanggal,
                  bool lanjutkanSaldoKurang)
{
    Json b = Json::object();
    b["amount"] = jumlah;
    b["paid_at"] = json::keStd(tanggal);
    b["account_id"] = akunId;
    // The note is sent only when it is not blank after trimming, and then trimmed.
    if (const QString c = catatan.trimmed(); !c.isEmpty())
        b["note"] = json::keStd(c);
    // The flag is sent only as true; on a first attempt the key is absent.
    if (lanjutkanSaldoKurang)
        b["confirm_low_balance"] = true;
    return b;
}

// Parameters are taken by value so they outlive the caller across the await.
QCoro::Task<HalamanPo> muatHalamanPo(int halaman, QString cari, std::optional<QString> status, int ukuran)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurHalamanPo(halaman, cari, status, ukuran));
    co_return HalamanPo::dariJson(data);
}

QCoro::Task<DetailPo> muatDetailPo(qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id));
    co_return DetailPo::dariJson(data);
}

QCoro::Task<QList<AkunDana>> muatAkunBayarPo()
{
    const Json data = co_await layanan::klienWajib().ambil(akar + QStringLiteral("/accounts"));
    co_return baca::daftarRekaman<AkunDana>(data);
}

QCoro::Task<void> bayarPo(qint64 id, qint64 akunId, QString catatan, qint64 jumlah, QString tanggal,
                          bool lanjutkanSaldoKurang)
{
    Json badan = badanBayarPo(akunId, catatan, jumlah, tanggal, lanjutkanSaldoKurang);
    co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id) + QStringLiteral("/payments"),
                                         QStringLiteral("POST"), std::move(badan));
}

QCoro::Task<void> batalkanPo(qint64 id)
{
    // Cancel and delete-draft are POSTs with an empty object body, not DELETE requests.
    co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id) + QStringLiteral("/cancel"),
                                         QStringLiteral("POST"), Json::object());
}

QCoro::Task<void> hapusDrafPo(qint64 id)
{
    co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id) + QStringLiteral("/delete-draft"),
                                         QStringLiteral("POST"), Json::object());
}

// A blank text gives "/purchase-orders/suppliers?" with nothing after the "?".
QString jalurCariPemasok(const QString& kata)
{
    QList<std::pair<QString, QString>> p;
    if (const QString q = kata.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    return akar + QStringLiteral("/suppliers?") + kueriPasangan(p);
}

QString jalurBarangPo(const QString& kata, bool rendah, int halaman)
{
    QList<std::pair<QString, QString>> p;
    if (const QString q = kata.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    if (rendah)
        p.append({QStringLiteral("low"), QStringLiteral("1")});
    // The page always comes last; "low" appears only as "1", only when rendah.
    p.append({QStringLiteral("page"), QString::number(halaman)});
    return akar + QStringLiteral("/parts?") + kueriPasangan(p);
}

QCoro::Task<QList<PemasokRuvo>> cariPemasok(QString kata)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurCariPemasok(kata));
    // The result is discarded; the call is made only for its check of the reply's shape before
    // "rows" is read.
    baca::wajibObjek(data, "pemasok");
    co_return baca::rekamanAnggota<PemasokRuvo>(data, "rows");
}

QCoro::Task<HalamanBarangBeli> cariBarangPo(CariBarangPo cari)
{
    const Json data =
        co_await layanan::klienWajib().ambil(jalurBarangPo(cari.kata, cari.rendah, cari.halaman));
    co_return HalamanBarangBeli::dariJson(data);
}

namespace {

// The order's body: "supplier_id" only with a supplier, "eta_date" only
// when given, the note trimmed, then the lines.
Json badanPo(const IsiPo& isi)
{
    Json b = Json::object();
    // With no supplier the key is left out rather than sent as null.
    if (isi.idPemasok)
        b["supplier_id"] = *isi.idPemasok;
    if (!isi.tanggalEta.isEmpty())
        b["eta_date"] = json::keStd(isi.tanggalEta);
    b["payment_method"] = json::keStd(isi.metode);
    b["discount_percent"] = isi.diskonPersen;
    b["tax_percent"] = isi.pajakPersen;
    b["shipping_cost"] = isi.ongkir;
    b["note"] = json::keStd(isi.catatan.trimmed());
    Json baris = Json::array();
    // Each line keeps the given order as part_id, qty and cost_price.
    for (const BarisKirimPo& x : isi.baris)
        baris.push_back(Json{{"part_id", x.partId}, {"qty", x.qty}, {"cost_price", x.hargaBeli}});
    b["lines"] = std::move(baris);
    return b;
}

} // namespace

QCoro::Task<qint64> buatPo(IsiPo isi, bool draf)
{
    Json badan = badanPo(isi);
    // Only a draft gets a "status" key; without it the body carries no status.
    if (draf)
        badan["status"] = "draft";
    const Json data = co_await layanan::klienWajib().ambil(akar, QStringLiteral("POST"), std::move(badan));
    // A reply that is not an object, or one without a numeric "id", ends in GalatBaca("id").
    const Json& id = data.is_object() ? kas_bank::anggota(data, "id") : Json();
    if (!id.is_number())
        throw GalatBaca(QStringLiteral("id"));
    co_return baca::bulatNilai(id);
}

QCoro::Task<void> ubahDrafPo(qint64 id, IsiPo isi, bool kirim)
{
    Json badan = badanPo(isi);
    // "submit" is added only with kirim, so a plain save leaves the draft as a draft.
    if (kirim)
        badan["submit"] = true;
    co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id), QStringLiteral("PUT"), std::move(badan));
}

} // namespace pembelian_api
