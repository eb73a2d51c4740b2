// The cashier's requests through the shared client.
#include "services/kasir_api.h"

#include "services/api_klien.h"
#include "services/layanan.h"
#include "data/baca_json.h"

namespace kasir_api {

// Every request calls this anew, so it always reaches the client the session holds at that moment,
// taking the address of the reference that layanan::klienWajib returns.
ApiKlien* klien() { return &layanan::klienWajib(); }

QCoro::Task<QList<ItemKatalog>> muatKatalog(OpsiKatalog opsi)
{
    // The reply goes straight to the generic list reader; an ApiException from the client or a
    // GalatBaca from the reader reaches the caller unchanged.
    co_return baca::daftarRekaman<ItemKatalog>(co_await klien()->ambil(jalurKatalog(opsi)));
}

QCoro::Task<std::optional<ItemKatalog>> pindaiKatalog(QString kode, bool mobil, std::optional<qint64> pelangganId)
{
    Json data;
    try {
        data = co_await klien()->ambil(jalurPindai(kode, mobil, pelangganId));
    } catch (const ApiException& e) {
        // Only a 404, the service's answer for an unknown code, becomes an empty result; every
        // other status is rethrown as it came, and read errors from ItemKatalog::dariJson fall
        // outside the try, so they are never turned into an empty result.
        if (e.status == 404)
            co_return std::nullopt;
        throw;
    }
    co_return ItemKatalog::dariJson(data);
}

QCoro::Task<QList<KategoriKatalog>> muatKategori()
{
    co_return bacaKategori(co_await klien()->ambil(QStringLiteral("/catalog/categories")));
}

QCoro::Task<QList<ItemKatalog>> muatPaket(bool mobil, QString q)
{
    co_return bacaPaket(co_await klien()->ambil(jalurPaket(mobil, q)));
}

QCoro::Task<DetailPaket> muatDetailPaket(qint64 paketId, bool mobil)
{
    co_return DetailPaket::dariJson(co_await klien()->ambil(jalurDetailPaket(paketId, mobil)));
}

QCoro::Task<InfoHarga> muatInfoHarga(QList<qint64> ids, std::optional<qint64> pelangganId)
{
    // An empty id list returns an empty map at once, so no request goes out with an empty ids
    // parameter.
    if (ids.isEmpty())
        co_return InfoHarga();
    co_return bacaInfoHarga(co_await klien()->ambil(jalurInfoHarga(ids, pelangganId)));
}

QCoro::Task<QList<Pelanggan>> cariPelanggan(QString q)
{
    co_return baca::daftarRekaman<Pelanggan>(co_await klien()->ambil(jalurCariPelanggan(q)));
}

QCoro::Task<RefBayar> muatRefBayar()
{
    co_return bacaRefBayar(co_await klien()->ambil(QStringLiteral("/payment-refs")));
}

QCoro::Task<QList<UangMuka>> muatUangMuka(std::optional<qint64> pelangganId, std::optional<qint64> woId)
{
    co_return bacaUangMuka(co_await klien()->ambil(jalurUangMuka(pelangganId, woId)));
}

QCoro::Task<QList<AlasanDiskon>> muatAlasanDiskon()
{
    co_return bacaAlasanDiskon(co_await klien()->ambil(QStringLiteral("/discount-reasons")));
}

QCoro::Task<DiskonNota> validasiVoucher(QString kode, qint64 subtotalJasa, qint64 subtotalPart)
{
    // The reader gets the caller's raw code so the result still names a voucher when the reply has
    // no "code"; the path itself carries the trimmed, upper-cased form.
    co_return bacaVoucher(co_await klien()->ambil(jalurVoucher(kode, subtotalJasa, subtotalPart)), kode);
}

QCoro::Task<QList<WoAntrean>> muatAntreanWo()
{
    co_return baca::daftarRekaman<WoAntrean>(co_await klien()->ambil(QStringLiteral("/work-orders")));
}

QCoro::Task<TokoKasir> muatTokoKasir()
{
    co_return TokoKasir::dariJson(co_await klien()->ambil(QStringLiteral("/shop")));
}

QCoro::Task<HasilBayar> bayarKasir(Json badan)
{
    // The body is moved into the client call, and the reply of POST "/sales" is read as the
    // payment result.
    co_return HasilBayar::dariJson(co_await klien()->ambil(QStringLiteral("/sales"), QStringLiteral("POST"), std::move(badan)));
}

QCoro::Task<QList<RingkasanDraft>> daftarDraft()
{
    co_return baca::daftarRekaman<RingkasanDraft>(co_await klien()->ambil(QStringLiteral("/drafts")));
}

QCoro::Task<DraftKasir> muatDraft(qint64 id)
{
    co_return bacaDraft(co_await klien()->ambil(QStringLiteral("/drafts/") + QString::number(id)));
}

QCoro::Task<qint64> simpanDraft(Json cart, std::optional<qint64> id, qint64 total)
{
    const Json data = co_await klien()->ambil(QStringLiteral("/drafts"), QStringLiteral("POST"), susunBadanDraft(cart, id, total));
    // The reply must be an object (named "draft" in a read error), and its integer "id" is
    // returned both for a new note and for one saved again under a given id.
    co_return baca::utuhWajib(baca::wajibObjek(data, "draft"), "id");
}

QCoro::Task<void> hapusDraft(qint64 id)
{
    // Nothing of the reply is read; only a failed request reaches the caller, as an exception.
    co_await klien()->ambil(QStringLiteral("/drafts/") + QString::number(id), QStringLiteral("DELETE"));
}

} // namespace kasir_api
