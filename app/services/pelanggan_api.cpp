// The customer master data's requests through the shared client.
#include "services/pelanggan_api.h"

#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/kueri.h"

namespace pelanggan_api {

// The customer list's path. The trimmed search goes through tambahBila. tier_id is added only with
// a tier, and due_only and receivable_only are added as "1" only when set. Status, sort, page and
// page size are always added. With default options the path carries status "semua", sort "terbaru"
// and page 1.
QString jalurPelanggan(int ukuran, const OpsiPelanggan& o)
{
    kueri::Pembangun q;
    q.tambahBila(QStringLiteral("q"), o.kata.trimmed());
    if (o.tipeId)
        q.tambah(QStringLiteral("tier_id"), *o.tipeId);
    q.tambah(QStringLiteral("status"), o.status);
    if (o.jatuhTempo)
        q.tambah(QStringLiteral("due_only"), QStringLiteral("1"));
    if (o.berpiutang)
        q.tambah(QStringLiteral("receivable_only"), QStringLiteral("1"));
    q.tambah(QStringLiteral("sort"), o.urut);
    q.tambah(QStringLiteral("page"), o.halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return q.dengan(QStringLiteral("/master/customers"));
}

// Unlike the customer list, the sort is fixed to "tempo" and no status is sent; kind and
// customer_id are added only when given.
QString jalurKendaraan(int ukuran, const OpsiKendaraan& o)
{
    kueri::Pembangun q;
    q.tambahBila(QStringLiteral("q"), o.kata.trimmed());
    if (o.jenis)
        q.tambah(QStringLiteral("kind"), *o.jenis);
    if (o.jatuhTempo)
        q.tambah(QStringLiteral("due_only"), QStringLiteral("1"));
    if (o.pelangganId)
        q.tambah(QStringLiteral("customer_id"), *o.pelangganId);
    q.tambah(QStringLiteral("sort"), QStringLiteral("tempo"));
    q.tambah(QStringLiteral("page"), o.halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return q.dengan(QStringLiteral("/master/vehicles"));
}

// Always page 1, with vehicle_id added before customer_id; with neither id, only page and page
// size are left.
QString jalurRiwayatServis(std::optional<qint64> pelangganId, std::optional<qint64> kendaraanId, int ukuran)
{
    kueri::Pembangun q;
    if (kendaraanId)
        q.tambah(QStringLiteral("vehicle_id"), *kendaraanId);
    if (pelangganId)
        q.tambah(QStringLiteral("customer_id"), *pelangganId);
    q.tambah(QStringLiteral("page"), 1);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return q.dengan(QStringLiteral("/service-history"));
}

// Name, phone, address and note are trimmed, and address and note are sent even when blank;
// customer_type goes as given, untrimmed.
Json badanPelanggan(const QString& telepon, const QString& nama, qint64 tipeId, const OpsiSimpanPelanggan& o)
{
    Json b = Json::object();
    b["name"] = json::keStd(nama.trimmed());
    b["phone"] = json::keStd(telepon.trimmed());
    b["tier_id"] = tipeId;
    b["customer_type"] = json::keStd(o.jenis);
    b["address"] = json::keStd(o.alamat.trimmed());
    b["note"] = json::keStd(o.catatan.trimmed());
    return b;
}

Json badanKendaraan(const DataKendaraan& k)
{
    Json b = Json::object();
    b["customer_id"] = k.pelangganId;
    b["plate_number"] = json::keStd(k.plat.trimmed());
    // The boolean picks the kind: true sends "mobil", false "motor".
    b["kind"] = k.mobil ? "mobil" : "motor";
    b["brand"] = json::keStd(k.merek.trimmed());
    b["model"] = json::keStd(k.model.trimmed());
    // The "year" key is always present: the year when known, JSON null otherwise.
    b["year"] = k.tahun ? Json(*k.tahun) : Json(nullptr);
    b["odometer"] = k.odometer;
    b["note"] = json::keStd(k.catatan.trimmed());
    return b;
}

// None when the reply is not an object, has no "id", or its "id" is not a number.
std::optional<qint64> idDariBalasan(const Json& data)
{
    if (!data.is_object())
        return std::nullopt;
    const Json* id = baca::anggota(data, "id");
    return id && id->is_number() ? std::optional<qint64>(baca::utuhNilai(*id)) : std::nullopt;
}

// Every request below goes through this accessor.
ApiKlien* klien() { return &layanan::klienWajib(); }

// The options are taken by value, so they live in the coroutine frame across the suspension.
QCoro::Task<HalamanPelanggan> muatPelanggan(int ukuran, OpsiPelanggan opsi)
{
    co_return HalamanPelanggan::dariJson(co_await klien()->ambil(jalurPelanggan(ukuran, opsi)));
}

QCoro::Task<HalamanKendaraan> muatKendaraan(int ukuran, OpsiKendaraan opsi)
{
    co_return HalamanKendaraan::dariJson(co_await klien()->ambil(jalurKendaraan(ukuran, opsi)));
}

// Only the first row with a matching id is kept. Example with total 25: pages 1 and 2 return 10
// rows each, and 10 and 20 stay below 25. Page 3 returns 5 rows, fewer than 10, so it is the last
// request. Without a match the result is none after those 3 requests.
QCoro::Task<std::optional<PelangganRuvo>> cariPelangganMenurutId(QString kata, qint64 id)
{
    constexpr int ukuran = 10;
    // A service that keeps answering full pages ends the search somewhere.
    constexpr int halamanMaks = 1000;
    std::optional<PelangganRuvo> hasil;
    OpsiPelanggan opsi;
    opsi.kata = kata;
    bool habis = false;
    while (!hasil && !habis && opsi.halaman <= halamanMaks) {
        const HalamanPelanggan h = co_await muatPelanggan(ukuran, opsi);
        for (const PelangganRuvo& p : h.baris)
            if (p.id == id && !hasil)
                hasil = p;
        // Either test ends the search: a short page, or pages that already cover the total. The
        // qint64 cast keeps the product from overflowing int.
        habis = h.baris.size() < ukuran || qint64(opsi.halaman) * ukuran >= h.total;
        ++opsi.halaman;
    }
    co_return hasil;
}

QCoro::Task<QList<RiwayatServisRuvo>> muatRiwayatServis(std::optional<qint64> pelangganId,
    std::optional<qint64> kendaraanId, int ukuran)
{
    const Json data = co_await klien()->ambil(jalurRiwayatServis(pelangganId, kendaraanId, ukuran));
    // A reply without "rows" is a GalatBaca here, not an empty list.
    const Json* rows = baca::anggota(baca::wajibObjek(data, "riwayat"), "rows");
    if (!rows)
        throw GalatBaca(QStringLiteral("rows tidak ada"));
    co_return baca::daftarRekaman<RiwayatServisRuvo>(*rows);
}

QCoro::Task<qint64> simpanPelanggan(QString telepon, QString nama, qint64 tipeId, OpsiSimpanPelanggan opsi)
{
    Json badan = badanPelanggan(telepon, nama, tipeId, opsi);
    // An update is a PUT whose reply is ignored and which returns the given id. A new customer is
    // a POST whose id is read from the reply's "id".
    if (opsi.id) {
        co_await klien()->ambil(QStringLiteral("/master/customers/") + QString::number(*opsi.id),
            QStringLiteral("PUT"), std::move(badan));
        co_return *opsi.id;
    }
    const Json data = co_await klien()->ambil(QStringLiteral("/master/customers"), QStringLiteral("POST"), std::move(badan));
    co_return baca::utuhWajib(baca::wajibObjek(data, "pelanggan"), "id");
}

QCoro::Task<Json> simpanKendaraan(DataKendaraan k)
{
    // The reply is returned as it is, for PUT and POST alike; idDariBalasan can read the new id
    // from it.
    if (k.id)
        co_return co_await klien()->ambil(QStringLiteral("/master/vehicles/") + QString::number(*k.id),
            QStringLiteral("PUT"), badanKendaraan(k));
    co_return co_await klien()->ambil(QStringLiteral("/master/vehicles"), QStringLiteral("POST"), badanKendaraan(k));
}

QCoro::Task<void> hapusKendaraan(qint64 id)
{
    // A DELETE without a body; its reply is not read.
    co_await klien()->ambil(QStringLiteral("/master/vehicles/") + QString::number(id), QStringLiteral("DELETE"));
}

QCoro::Task<bool> ubahStatusPelanggan(qint64 id)
{
    // A POST with an empty object body switches the state. A reply that is not an object hands
    // bacaAktif a null member.
    const Json data = co_await klien()->ambil(QStringLiteral("/master/customers/") + QString::number(id)
            + QStringLiteral("/status"),
        QStringLiteral("POST"), Json::object());
    co_return pelanggan::bacaAktif(data.is_object() ? baca::anggota(data, "is_active") : nullptr, false);
}

QCoro::Task<QList<TipePelangganMaster>> muatTipeMaster()
{
    // The reply itself is read as the list of tier records.
    co_return baca::daftarRekaman<TipePelangganMaster>(co_await klien()->ambil(QStringLiteral("/master/customer-tiers")));
}

// A function-local static, created on first use and shared by every page for the whole run; it
// holds at most one pending request.
Nilai<std::optional<PermintaanBuka>>& pelangganUntukDibuka()
{
    static Nilai<std::optional<PermintaanBuka>> nilai;
    return nilai;
}

} // namespace pelanggan_api
