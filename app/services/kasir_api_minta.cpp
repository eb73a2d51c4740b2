// The cashier's requests: each one path, one call of the shared client and
// one reader. Failures pass to the caller unchanged, save the scan's 404.
#include "services/kasir_api.h"

#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/baca_json.h"

namespace kasir_api {
namespace {

QCoro::Task<Json> ambil(QString jalur, QString method = QStringLiteral("GET"), BadanPermintaan badan = {})
{
    // With no client, this throws an ApiException with status 0 and "no_client", so callers see
    // the same exception type as for a service failure. The path, method and body are moved into
    // the client call.
    ApiKlien* k = _klien();
    if (!k)
        throw ApiException(0, QStringLiteral("no_client"), layanan::pesanTakTerhubung);
    co_return co_await k->ambil(std::move(jalur), std::move(method), std::move(badan));
}

} // namespace

// layanan::klien() is read on each call, so a request always uses the session's current client, or
// none.
ApiKlien* _klien() { return layanan::klien(); }

QCoro::Task<QList<ItemKatalog>> muatKatalog(OpsiKatalog opsi)
{
    const Json data = co_await ambil(jalurKatalog(opsi));
    co_return baca::daftarRekaman<ItemKatalog>(data);
}

QCoro::Task<std::optional<ItemKatalog>> pindaiKatalog(QString kode, bool mobil, std::optional<qint64> pelangganId)
{
    Json data;
    try {
        data = co_await ambil(jalurPindai(kode, mobil, pelangganId));
    } catch (const ApiException& e) {
        // Only a 404 becomes an empty result; other statuses are rethrown, and errors from
        // ItemKatalog::dariJson are not caught.
        if (e.status == 404)
            co_return std::nullopt;
        throw;
    }
    co_return ItemKatalog::dariJson(data);
}

QCoro::Task<QList<KategoriKatalog>> muatKategori()
{
    co_return bacaKategori(co_await ambil(QStringLiteral("/catalog/categories")));
}

QCoro::Task<QList<ItemKatalog>> muatPaket(bool mobil, QString q)
{
    co_return bacaPaket(co_await ambil(jalurPaket(mobil, q)));
}

QCoro::Task<DetailPaket> muatDetailPaket(qint64 paketId, bool mobil)
{
    co_return DetailPaket::dariJson(co_await ambil(jalurDetailPaket(paketId, mobil)));
}

QCoro::Task<InfoHarga> muatInfoHarga(QList<qint64> ids, std::optional<qint64> pelangganId)
{
    // An empty id list never reaches the service.
    if (ids.isEmpty())
        co_return InfoHarga{};
    co_return bacaInfoHarga(co_await ambil(jalurInfoHarga(ids, pelangganId)));
}

QCoro::Task<QList<Pelanggan>> cariPelanggan(QString q)
{
    co_return baca::daftarRekaman<Pelanggan>(co_await ambil(jalurCariPelanggan(q)));
}

QCoro::Task<RefBayar> muatRefBayar()
{
    co_return bacaRefBayar(co_await ambil(QStringLiteral("/payment-refs")));
}

QCoro::Task<QList<UangMuka>> muatUangMuka(std::optional<qint64> pelangganId, std::optional<qint64> woId)
{
    co_return bacaUangMuka(co_await ambil(jalurUangMuka(pelangganId, woId)));
}

QCoro::Task<QList<AlasanDiskon>> muatAlasanDiskon()
{
    co_return bacaAlasanDiskon(co_await ambil(QStringLiteral("/discount-reasons")));
}

QCoro::Task<DiskonNota> validasiVoucher(QString kode, qint64 subtotalJasa, qint64 subtotalPart)
{
    // The raw code goes to the reader as the fallback name; the path has the trimmed, upper-cased
    // one.
    co_return bacaVoucher(co_await ambil(jalurVoucher(kode, subtotalJasa, subtotalPart)), kode);
}

QCoro::Task<QList<WoAntrean>> muatAntreanWo()
{
    co_return baca::daftarRekaman<WoAntrean>(co_await ambil(QStringLiteral("/work-orders")));
}

QCoro::Task<TokoKasir> muatTokoKasir()
{
    co_return TokoKasir::dariJson(co_await ambil(QStringLiteral("/shop")));
}

QCoro::Task<HasilBayar> bayarKasir(Json badan)
{
    co_return HasilBayar::dariJson(co_await ambil(QStringLiteral("/sales"), QStringLiteral("POST"), std::move(badan)));
}

QCoro::Task<QList<RingkasanDraft>> daftarDraft()
{
    co_return baca::daftarRekaman<RingkasanDraft>(co_await ambil(QStringLiteral("/drafts")));
}

QCoro::Task<DraftKasir> muatDraft(qint64 id)
{
    // The id is put into the path with QString::arg.
    co_return bacaDraft(co_await ambil(QStringLiteral("/drafts/%1").arg(id)));
}

QCoro::Task<qint64> simpanDraft(Json cart, std::optional<qint64> id, qint64 total)
{
    const Json data = co_await ambil(QStringLiteral("/drafts"), QStringLiteral("POST"), susunBadanDraft(cart, id, total));
    // When saving under a known id, that id is returned without reading the reply; only a new note
    // takes its integer "id" from the reply object.
    if (id)
        co_return *id;
    co_return baca::utuhWajib(baca::objek(data), "id");
}

QCoro::Task<void> hapusDraft(qint64 id)
{
    // The reply of the DELETE is discarded; only a failure reaches the caller.
    co_await ambil(QStringLiteral("/drafts/%1").arg(id), QStringLiteral("DELETE"));
}

} // namespace kasir_api
