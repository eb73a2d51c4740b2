/*
 * Builds query paths and JSON bodies for the stock, service and package endpoints and runs each as
 * a coroutine on the client from layanan::klienWajib. List loaders build a path with
 * kueri::Pembangun, await one GET and pass the reply to HalamanStokRuvo::dariJson. Save functions
 * build a body and hand it to simpan, which chooses PUT or POST by whether an id is set. Status
 * switches POST to the record's status path and read the new flag with satuAtauBenar. No state is
 * kept between calls.
 */
#include "services/stok_api.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/kueri.h"

namespace stok_api {

namespace {

// Base paths shared by saves, status switches and deletes; the part list and detail read from
// "/stock" instead of jalurPart.
const QString jalurPart = QStringLiteral("/master/parts");
const QString jalurMasterJasa = QStringLiteral("/master/services");
const QString jalurMasterPaket = QStringLiteral("/manage/service-packages");

// Every free-text field is trimmed before it becomes a JSON string.
std::string bersih(const QString& s)
{
    return json::keStd(s.trimmed());
}

QCoro::Task<QList<RefRuvo>> _ref(QString jalur)
{
    co_return baca::daftarRekaman<RefRuvo>(co_await layanan::klienWajib().ambil(jalur));
}

// POST for a new record, PUT for an existing one.
QCoro::Task<qint64> simpan(QString jalur, std::optional<qint64> id, Json badan)
{
    // With an id the record already exists: the reply to the PUT is ignored and the given id is
    // returned unchanged.
    if (id) {
        co_await layanan::klienWajib().ambil(kueri::jalurId(jalur, *id), QStringLiteral("PUT"),
                                             std::move(badan));
        co_return *id;
    }
    const Json data = co_await layanan::klienWajib().ambil(jalur, QStringLiteral("POST"), std::move(badan));
    // For a new record the id comes from the reply, read through baca::wajibObjek (labelled
    // "simpan") and utuhWajib.
    co_return baca::utuhWajib(baca::wajibObjek(data, "simpan"), "id");
}

QCoro::Task<Json> ubahStatus(QString jalur, qint64 id)
{
    co_return co_await layanan::klienWajib().ambil(kueri::jalurId(jalur, id) + QStringLiteral("/status"),
                                                   QStringLiteral("POST"), Json::object());
}

bool satuAtauBenar(const Json& v)
{
    // True for a boolean true or any number equal to 1, so 1 and 1.0 pass while 2, "1" and null
    // give false.
    return (v.is_boolean() && v.get<bool>()) || (v.is_number() && v.get<double>() == 1);
}

} // namespace

QString jalurStok(const QString& kata, int ukuran, const OpsiStok& o)
{
    kueri::Pembangun q;
    q.tambahBila(QStringLiteral("q"), kata.trimmed());
    if (o.kategoriId)
        q.tambah(QStringLiteral("category_id"), *o.kategoriId);
    if (o.kritis)
        q.tambah(QStringLiteral("critical"), QStringLiteral("1"));
    // The stock list is always sorted by "kritis", whatever other options are set.
    q.tambah(QStringLiteral("sort"), QStringLiteral("kritis"));
    q.tambah(QStringLiteral("page"), o.halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return q.dengan(QStringLiteral("/stock"));
}

QString jalurJasa(const QString& kata, int ukuran, int halaman, std::optional<qint64> kategoriId)
{
    kueri::Pembangun q;
    q.tambahBila(QStringLiteral("q"), kata.trimmed());
    if (kategoriId)
        q.tambah(QStringLiteral("category_id"), *kategoriId);
    q.tambah(QStringLiteral("page"), halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return q.dengan(jalurMasterJasa);
}

QString jalurPaket(int halaman, const QString& kata, int ukuran)
{
    kueri::Pembangun q;
    q.tambahBila(QStringLiteral("q"), kata.trimmed());
    q.tambah(QStringLiteral("page"), halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    return q.dengan(jalurMasterPaket);
}

QCoro::Task<HalamanStokRuvo<PartRuvo>> muatStok(QString kata, int ukuran, OpsiStok opsi)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurStok(kata, ukuran, opsi));
    // The second dariJson argument differs per list: true for parts and packages, false for
    // services.
    co_return HalamanStokRuvo<PartRuvo>::dariJson(data, true);
}

QCoro::Task<HalamanStokRuvo<JasaRuvo>> muatJasa(QString kata, int ukuran, int halaman,
                                                std::optional<qint64> kategoriId)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurJasa(kata, ukuran, halaman, kategoriId));
    co_return HalamanStokRuvo<JasaRuvo>::dariJson(data, false);
}

QCoro::Task<HalamanStokRuvo<PaketRuvo>> muatPaketKatalog(int halaman, QString kata, int ukuran)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurPaket(halaman, kata, ukuran));
    co_return HalamanStokRuvo<PaketRuvo>::dariJson(data, true);
}

QCoro::Task<DetailPartRuvo> muatDetailPart(qint64 id)
{
    co_return DetailPartRuvo::dariJson(
        co_await layanan::klienWajib().ambil(kueri::jalurId(QStringLiteral("/stock"), id)));
}

QCoro::Task<PaketRuvo> muatRincianPaket(PaketRuvo baris)
{
    const Json data = co_await layanan::klienWajib().ambil(kueri::jalurId(jalurMasterPaket, baris.id));
    // The caller passes in the list row it already holds, and stok::gabungRincianPaket merges that
    // row with the detail reply.
    co_return stok::gabungRincianPaket(baris, data);
}

QCoro::Task<QList<RefRuvo>> muatKategoriPart()
{
    // Not a coroutine itself: it returns the task that _ref starts.
    return _ref(QStringLiteral("/stock-categories"));
}

QCoro::Task<QList<RefRuvo>> muatKategoriJasa()
{
    return _ref(QStringLiteral("/master/categories?type=jasa"));
}

QCoro::Task<QList<RefRuvo>> muatSatuan()
{
    return _ref(QStringLiteral("/master/units"));
}

Json badanPart(const DataPart& p)
{
    Json b = Json::object();
    b["name"] = bersih(p.nama);
    b["brand"] = bersih(p.merek);
    // category_id is always sent, as null when unset, while unit_id and sku are left out when
    // unset or blank.
    b["category_id"] = json::atauNull(p.kategoriId);
    if (p.satuanId)
        b["unit_id"] = *p.satuanId;
    if (!p.sku.trimmed().isEmpty())
        b["sku"] = bersih(p.sku);
    b["barcode"] = bersih(p.barcode);
    b["cost_price"] = p.hargaModal;
    b["sell_price"] = p.hargaJual;
    b["min_stock"] = p.stokMin;
    b["shelf_location"] = bersih(p.rak);
    // An edit never sends opening stock, so stokAwal 5 on a part with an id is dropped.
    if (!p.id && p.stokAwal > 0)
        b["initial_stock"] = p.stokAwal;
    return b;
}

Json badanJasa(const DataJasa& s)
{
    Json b = Json::object();
    b["name"] = bersih(s.nama);
    b["category_id"] = json::atauNull(s.kategoriId);
    b["price_car"] = s.hargaMobil;
    b["price_moto"] = s.hargaMotor;
    b["commission_type"] = json::keStd(s.komisiTipe);
    b["commission_value"] = s.komisiNilai;
    return b;
}

Json badanPaket(const DataPaket& p)
{
    Json isi = Json::array();
    for (const BarisIsiPaket& i : p.isi)
        isi.push_back(i.keJson());
    Json b = Json::object();
    b["name"] = bersih(p.nama);
    b["price_car"] = p.hargaMobil;
    b["price_moto"] = p.hargaMotor;
    b["note"] = bersih(p.catatan);
    b["items"] = std::move(isi);
    return b;
}

Json badanSesuaikan(qint64 partId, qint64 delta, const QString& catatan)
{
    Json b = Json::object();
    b["part_id"] = partId;
    b["delta"] = delta;
    if (!catatan.trimmed().isEmpty())
        b["note"] = bersih(catatan);
    return b;
}

QCoro::Task<qint64> simpanPart(DataPart p)
{
    return simpan(jalurPart, p.id, badanPart(p));
}

QCoro::Task<qint64> simpanJasa(DataJasa s)
{
    return simpan(jalurMasterJasa, s.id, badanJasa(s));
}

QCoro::Task<qint64> simpanPaket(DataPaket p)
{
    return simpan(jalurMasterPaket, p.id, badanPaket(p));
}

QCoro::Task<void> hapusPaket(qint64 id)
{
    co_await layanan::klienWajib().ambil(kueri::jalurId(jalurMasterPaket, id), QStringLiteral("DELETE"));
}

bool aktifDariBalasan(const Json& data)
{
    // The reply must pass wajibObjek (labelled "status"); any is_active value other than true or 1
    // reads as inactive.
    return satuAtauBenar(kas_bank::anggota(baca::wajibObjek(data, "status"), "is_active"));
}

bool aktifPaketDariBalasan(const Json& data)
{
    if (!data.is_object())
        return true;
    const Json& aktif = kas_bank::anggota(data, "is_active");
    return satuAtauBenar(aktif.is_null() ? kas_bank::anggota(data, "active") : aktif);
}

QCoro::Task<bool> ubahStatusPart(qint64 id)
{
    co_return aktifDariBalasan(co_await ubahStatus(jalurPart, id));
}

QCoro::Task<bool> ubahStatusJasa(qint64 id)
{
    co_return aktifDariBalasan(co_await ubahStatus(jalurMasterJasa, id));
}

QCoro::Task<bool> ubahStatusPaket(qint64 id)
{
    co_return aktifPaketDariBalasan(co_await ubahStatus(jalurMasterPaket, id));
}

QCoro::Task<qint64> sesuaikanStok(qint64 partId, qint64 delta, QString catatan)
{
    const Json data = co_await layanan::klienWajib().ambil(
        QStringLiteral("/stock/adjust"), QStringLiteral("POST"), badanSesuaikan(partId, delta, catatan));
    // The quantity is read with baca::utuh, not utuhWajib as for a saved id.
    co_return baca::utuh(baca::wajibObjek(data, "sesuaikan"), "qty");
}

} // namespace stok_api
