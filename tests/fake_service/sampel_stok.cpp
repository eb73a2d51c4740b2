/*
 * Builds the sample stock catalogue (part and service categories, units, parts, services and
 * packages) and renders its records as the JSON the stock endpoints send. The first twelve parts
 * copy code, name, barcode, category, stock and consignment flag from a freshly built DataKasir,
 * so both views name the same items. Stock reads and writes then go through stokDi, tersediaDi and
 * ubahStok, which prefer the cashier's tracked stock and fall back to the part's own. Each part
 * gets generated movements that sum to its stock. Package JSON looks up its services and parts to
 * report names, prices and how many are inactive or missing.
 */
#include "sampel_stok.h"

#include "sampel_kasir.h"

#include <QTimeZone>

namespace fake {
namespace {

std::string sSampelStok(const QString& t)
{
    return json::keStd(t);
}

// An unset override becomes JSON null instead of 0.
Json atauNull(const std::optional<qint64>& n)
{
    return n ? Json(*n) : Json(nullptr);
}

// Sample times count back from the sample day, as the work orders' do.
QDateTime lalu(int jam)
{
    // A fixed instant at UTC+7 keeps the movements independent of the clock. For example, lalu(52)
    // is 52 hours before it.
    return QDateTime(QDate(2024, 12, 14), QTime(15, 0), QTimeZone(7 * 3600)).addSecs(-3600LL * jam);
}

// The stock-only fields of a cashier part. Code, name, barcode, category, stock and sell price
// come from DataKasir instead.
struct Tambahan {
    int id;
    const char* merek;
    const char* rak;
    int satuan;
    qint64 min;
    qint64 modal;
};

// Brand, shelf, unit, minimum and cost of the cashier's parts. Oil 1 sells
// at a margin under 20 %, oil 2 at exactly 20 %.
const Tambahan tambahanKasir[] = {
    {1, "AHM", "A-1", 2, 10, 49300},      {2, "Shell", "A-1", 2, 6, 52000},
    {3, "Shell", "A-2", 2, 4, 320000},    {4, "AHM", "B-1", 4, 8, 32000},
    {5, "Bendix", "B-3", 4, 4, 240000},   {6, "NGK", "C-1", 1, 20, 16500},
    {7, "GS Astra", "C-1", 6, 3, 250000}, {8, "AHM", "E-1", 1, 5, 38000},
    {9, "Sakura", "E-2", 1, 4, 31000},    {10, "IRC", "D-1", 1, 4, 180000},
    {11, "Osram", "C-3", 1, 5, 22000},    {12, "Prestone", "A-3", 2, 10, 21000},
};

// The barcode is a fixed prefix followed by the id padded to five digits. Callers that pass an
// empty sku and name overwrite them right after.
PartStokSampel buatPart(int id, const char* sku, const char* nama, const char* merek, int kategori,
                        int satuan, qint64 stok, qint64 min, qint64 modal, qint64 jual, const char* rak)
{
    PartStokSampel p;
    p.id = id;
    p.sku = QString::fromUtf8(sku);
    p.nama = QString::fromUtf8(nama);
    p.merek = QString::fromUtf8(merek);
    p.barcode = QStringLiteral("89970022%1").arg(id, 5, 10, QLatin1Char('0'));
    p.rak = QString::fromUtf8(rak);
    p.kategoriId = kategori;
    p.satuanId = satuan;
    p.stok = stok;
    p.stokMin = min;
    p.hargaModal = modal;
    p.hargaJual = jual;
    return p;
}

// Aggregate initialisation follows JasaStokSampel's member order, so reordering its fields changes
// what these arguments fill.
JasaStokSampel buatJasa(int id, const char* kode, const char* nama, int kategori, qint64 mobil, qint64 motor,
                        const char* komisi, double nilai)
{
    return JasaStokSampel{id,
                          QString::fromUtf8(kode),
                          QString::fromUtf8(nama),
                          kategori,
                          mobil,
                          motor,
                          QString::fromUtf8(komisi),
                          nilai,
                          true};
}

// A few movements that end at the part's stock.
QList<GerakSampel> gerakContoh(const PartStokSampel& p)
{
    // keluar is 2 to 5 units, and parts whose id is divisible by 3 also lose one unit to a
    // correction. The receipt is sized so all movements sum to the stock (0 if negative). For
    // example, id 6 with stock 10 gives -1, -4 and a receipt of 10 + 4 + 1 = 15.
    const qint64 keluar = 2 + p.id % 4;
    const qint64 koreksi = p.id % 3 == 0 ? -1 : 0;
    // Movements are appended newest first: correction, sale, then the oldest receipt.
    QList<GerakSampel> g;
    if (koreksi != 0)
        g << GerakSampel{QStringLiteral("penyesuaian"), koreksi, QStringLiteral("Rusak saat pemasangan"),
                         lalu(20)};
    g << GerakSampel{QStringLiteral("keluar"), -keluar,
                     QStringLiteral("Penjualan INV-2412-%1").arg(300 + p.id), lalu(52)};
    g << GerakSampel{QStringLiteral("masuk"), std::max<qint64>(p.stok, 0) + keluar - koreksi,
                     QStringLiteral("Penerimaan PO-2412-%1").arg(p.id, 4, 10, QLatin1Char('0')), lalu(200)};
    return g;
}

// Shared by the list lookups. It returns a pointer to the first element with the id, or null, and
// the pointer is const when `daftar` is const.
template <typename Daftar> auto cariSampelStok(Daftar& daftar, int id) -> decltype(&daftar.first())
{
    for (auto& x : daftar)
        if (x.id == id)
            return &x;
    return nullptr;
}

// Returns an empty string for an unknown id, which then shows as an empty category name in the
// JSON.
QString namaRef(const QList<RefSampel>& daftar, int id)
{
    for (const RefSampel& r : daftar)
        if (r.id == id)
            return r.nama;
    return QString();
}

} // namespace

DataStok::DataStok()
{
    kategoriPart = {{1, QStringLiteral("Oli & Pelumas")},   {2, QStringLiteral("Rem")},
                    {3, QStringLiteral("Kelistrikan")},     {4, QStringLiteral("Ban & Velg")},
                    {5, QStringLiteral("Filter")},          {6, QStringLiteral("Mesin & CVT")},
                    {7, QStringLiteral("Body & Aksesoris")}};
    kategoriJasa = {{21, QStringLiteral("Servis Berkala")},
                    {22, QStringLiteral("Mesin")},
                    {23, QStringLiteral("Kaki-kaki")},
                    {24, QStringLiteral("Kelistrikan")},
                    {25, QStringLiteral("Body & Cat")}};
    satuan = {{1, QStringLiteral("pcs")}, {2, QStringLiteral("botol")},  {3, QStringLiteral("liter")},
              {4, QStringLiteral("set")}, {5, QStringLiteral("pasang")}, {6, QStringLiteral("unit")}};

    // The cashier's parts, under the same ids and names.
    const DataKasir kasir;
    for (const Tambahan& t : tambahanKasir) {
        // Every id in tambahanKasir has to exist among the cashier's items, because `it` is used
        // without a null check. An item without tracked stock starts at 0.
        const ItemSampel* it = kasir.cariItem(t.id);
        PartStokSampel p = buatPart(t.id, "", "", t.merek, it->kategoriId, t.satuan, it->stok.value_or(0),
                                    t.min, t.modal, it->harga, t.rak);
        p.sku = it->kode;
        p.nama = it->nama;
        p.barcode = it->barcode;
        p.konsinyasi = it->konsinyasi;
        part.append(p);
    }
    // Parts 13 to 40 exist only in stock. Several sit below their minimum or at zero (14, 16, 18,
    // 26), and part 27 has no sell price.
    part += {
        buatPart(13, "KMP-BLK-BEAT", "Kampas Rem Belakang Beat", "AHM", 2, 4, 9, 6, 28000, 38000, "B-2"),
        buatPart(14, "KMP-INV-DP", "Kampas Rem Depan Innova", "Bendix", 2, 4, 2, 3, 310000, 365000, "B-3"),
        buatPart(15, "MINYAK-REM-DOT3", "Minyak Rem DOT 3 300ml", "Prestone", 2, 2, 14, 6, 21000, 28000,
                 "B-1"),
        buatPart(16, "CKM-REM-NMAX", "Cakram Rem Depan NMAX", "Yamaha", 2, 1, 1, 2, 265000, 320000, "B-4"),
        buatPart(17, "AKI-NS40", "Aki GS Hybrid NS40ZL", "GS Astra", 3, 6, 4, 2, 610000, 720000, "C-1"),
        buatPart(18, "KABEL-BUSI-U", "Kabel Busi Universal", "NGK", 3, 1, 0, 3, 18000, 27000, "C-2"),
        buatPart(19, "RELAY-STR-12V", "Relay Starter 12V", "Denso", 3, 1, 7, 2, 42000, 55000, "C-2"),
        buatPart(20, "LAMPU-LED-T10", "Lampu LED T10 Senja", "Osram", 3, 5, 25, 10, 9000, 15000, "C-3"),
        buatPart(21, "BAN-FDR-9080", "Ban FDR 90/80-14 Tubeless", "FDR", 4, 1, 6, 4, 205000, 245000, "D-1"),
        buatPart(22, "BAN-GT-185", "Ban GT Radial 185/65 R15", "GT Radial", 4, 1, 3, 4, 640000, 735000,
                 "D-2"),
        buatPart(23, "BAN-DLM-250", "Ban Dalam 2.50-17", "IRC", 4, 1, 18, 8, 28000, 38000, "D-1"),
        buatPart(24, "PENTIL-TBL", "Pentil Tubeless Motor", "Swallow", 4, 1, 60, 20, 3500, 7000, "D-3"),
        buatPart(25, "FLT-UDR-AVZ", "Filter Udara Avanza", "Sakura", 5, 1, 5, 3, 62000, 85000, "E-1"),
        buatPart(26, "FLT-BBM-INJ", "Filter Bensin Injeksi", "Denso", 5, 1, 0, 2, 95000, 135000, "E-2"),
        buatPart(27, "FLT-KABIN-INV", "Filter Kabin Innova", "Sakura", 5, 1, 4, 2, 70000, 0, "E-1"),
        buatPart(28, "OLI-GARDAN-120", "Oli Gardan 120ml", "Federal", 1, 2, 32, 12, 12000, 16000, "A-2"),
        buatPart(29, "OLI-MESRAN-1L", "Oli Mesran Super 20W-50 1L", "Pertamina", 1, 2, 11, 12, 48000, 56000,
                 "A-1"),
        buatPart(30, "GREASE-500", "Gemuk Serbaguna 500g", "Top1", 1, 1, 8, 3, 30000, 42000, "A-3"),
        buatPart(31, "VBELT-VARIO", "V-Belt Vario 125", "AHM", 6, 1, 3, 3, 118000, 145000, "F-1"),
        buatPart(32, "ROLLER-BEAT", "Roller CVT Beat 13g", "TDR", 6, 4, 10, 4, 38000, 55000, "F-1"),
        buatPart(33, "GASKET-KPL-SPR", "Paking Kepala Silinder Supra", "Honda", 6, 1, 2, 2, 27000, 40000,
                 "F-2"),
        buatPart(34, "RANTAI-428", "Rantai 428H-120L", "SSS", 6, 4, 5, 2, 135000, 175000, "F-3"),
        buatPart(35, "SPION-UNI", "Spion Universal Motor", "Nanoparts", 7, 5, 7, 2, 32000, 50000, "G-1"),
        buatPart(36, "HANDGRIP-DMN", "Handgrip Domino", "Domino", 7, 5, 12, 4, 25000, 40000, "G-1"),
        buatPart(37, "COVER-JOK", "Cover Jok Motor Anti Air", "Generik", 7, 1, 0, 0, 20000, 35000, "G-2"),
        buatPart(38, "OLI-TOP1-LAMA", "Oli Top 1 HPV 1L (kemasan lama)", "Top1", 1, 2, 0, 0, 45000, 52000,
                 ""),
        buatPart(39, "KMP-KOPLING-MIO", "Kampas Kopling Mio", "Yamaha", 6, 4, 1, 3, 55000, 75000, "F-2"),
        buatPart(40, "CAIRAN-TAMBAL", "Cairan Tambal Ban Tubeless", "Hi-Gear", 4, 2, 9, 3, 30000, 45000,
                 "D-3"),
    };
    // buatPart takes none of these flags, so they are set afterwards: 37 and 38 become inactive
    // and 40 becomes consigned.
    cariPart(37)->aktif = false;
    cariPart(38)->aktif = false;
    cariPart(40)->konsinyasi = true;
    // Movements are generated last, from each part's final stock.
    for (PartStokSampel& p : part)
        p.gerak = gerakContoh(p);

    // Each service takes a car price, then a motorcycle price, then a commission kind ("persen" or
    // "nominal") and its value.
    jasa = {
        buatJasa(101, "JS-SRV-MTR", "Servis Ringan Motor", 21, 0, 60000, "persen", 10),
        buatJasa(102, "JS-CVT", "Servis CVT", 22, 0, 75000, "persen", 12.5),
        buatJasa(103, "JS-TUNEUP-MBL", "Tune Up Mesin Mobil", 22, 350000, 0, "nominal", 50000),
        buatJasa(104, "JS-SPOORING", "Spooring & Balancing", 23, 200000, 0, "nominal", 25000),
        buatJasa(105, "JS-GANTI-OLI", "Jasa Ganti Oli", 21, 35000, 15000, "persen", 10),
        buatJasa(106, "JS-REM", "Jasa Servis Rem", 23, 125000, 50000, "persen", 2.5),
        buatJasa(107, "JS-TURUN-MESIN", "Turun Mesin Motor", 22, 0, 450000, "nominal", 75000),
        buatJasa(108, "JS-BALANCING", "Balancing Roda Motor", 23, 0, 20000, "persen", 10),
        buatJasa(109, "JS-CEK-LISTRIK", "Cek Kelistrikan", 24, 75000, 35000, "persen", 10),
        buatJasa(110, "JS-POLES", "Poles Body", 25, 350000, 150000, "persen", 15),
        buatJasa(111, "JS-KURAS-RAD", "Kuras Radiator", 21, 120000, 0, "persen", 10),
        buatJasa(112, "JS-GANTI-BAN", "Jasa Ganti Ban", 23, 25000, 10000, "nominal", 5000),
    };
    // Service 110 is switched off here, which makes package 206 report one blocked entry.
    cariJasa(110)->aktif = false;

    // j builds a service entry and p a part entry of a package, both with the given quantity and
    // no price overrides.
    const auto j = [](int id, double qty = 1) { return IsiPaketSampel{true, id, qty, {}, {}}; };
    const auto p = [](int id, double qty = 1) { return IsiPaketSampel{false, id, qty, {}, {}}; };
    paket = {
        {201,
         QStringLiteral("PKT-SRV-MTR"),
         QStringLiteral("Paket Servis Hemat Motor"),
         0,
         130000,
         {},
         {},
         QStringLiteral("Servis ringan, oli dan busi."),
         true,
         {j(101), p(1), p(6)}},
        {202,
         QStringLiteral("PKT-OLI-MBL"),
         QStringLiteral("Paket Ganti Oli Mobil"),
         420000,
         0,
         410000,
         {},
         QString(),
         true,
         {j(105), p(3), p(9)}},
        {203,
         QStringLiteral("PKT-CVT-PREMIUM"),
         QStringLiteral("Paket CVT Premium"),
         0,
         160000,
         {},
         {},
         QString(),
         true,
         {j(102), p(8), p(32)}},
        {204,
         QStringLiteral("PKT-LAMA"),
         QStringLiteral("Paket Lama (nonaktif)"),
         0,
         0,
         {},
         {},
         QString(),
         false,
         {j(105)}},
        {205,
         QStringLiteral("PKT-REM-MBL"),
         QStringLiteral("Paket Rem Lengkap Mobil"),
         520000,
         0,
         {},
         {},
         QStringLiteral("Kampas depan dan minyak rem."),
         true,
         {j(106), p(5), p(15)}},
        {206,
         QStringLiteral("PKT-POLES"),
         QStringLiteral("Paket Poles Kilat"),
         300000,
         150000,
         {},
         {},
         QString(),
         true,
         {j(110), j(105, 0.5)}},
    };
    // This works by index: paket[2] is package 203 and isi[1] is its part 8, whose motorcycle
    // price is overridden to 45000.
    paket[2].isi[1].ovMotor = 45000;
    // Made by another branch: only switched on or off here.
    paket[5].bisaUbah = false;
}

// Appends generated parts from id 5000 with codes GEN-00001 onward. Categories cycle 1 to 7, stock
// is i % 23, the minimum is i % 7, and cost is 10000 to 59000 with a 25 % markup. For example, i =
// 3 gives cost 13000 and price 16250. These parts get no movements.
void DataStok::tambahPartBuatan(int jumlah)
{
    for (int i = 0; i < jumlah; ++i) {
        const qint64 modal = 10000 + (i % 50) * 1000;
        PartStokSampel p =
            buatPart(5000 + i, "", "", "Generik", 1 + i % 7, 1, i % 23, i % 7, modal, modal * 5 / 4, "Z-1");
        p.sku = QStringLiteral("GEN-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        p.nama = QStringLiteral("Suku Cadang Uji %1").arg(i + 1);
        part.append(p);
    }
}

// The const and non-const lookups share cariSampelStok and return null for an unknown id.
PartStokSampel* DataStok::cariPart(int id)
{
    return cariSampelStok(part, id);
}
const PartStokSampel* DataStok::cariPart(int id) const
{
    return cariSampelStok(part, id);
}
JasaStokSampel* DataStok::cariJasa(int id)
{
    return cariSampelStok(jasa, id);
}
const JasaStokSampel* DataStok::cariJasa(int id) const
{
    return cariSampelStok(jasa, id);
}
PaketStokSampel* DataStok::cariPaket(int id)
{
    return cariSampelStok(paket, id);
}
QString DataStok::namaKategoriPart(int id) const
{
    return namaRef(kategoriPart, id);
}
QString DataStok::namaKategoriJasa(int id) const
{
    return namaRef(kategoriJasa, id);
}

// A cashier item that is not a service and has tracked stock owns the count; otherwise the part's
// own stok is used. This keeps the twelve shared parts in step with cashier sales.
qint64 DataStok::stokDi(const PartStokSampel& p, const DataKasir& k) const
{
    const ItemSampel* it = k.cariItem(p.id);
    return it && !it->jasa && it->stok ? *it->stok : p.stok;
}

// Subtracts what the cashier holds (ditahan) only for parts that are cashier goods, so parts known
// only to stock are fully available. For example, stock 10 with 3 held gives 7.
qint64 DataStok::tersediaDi(const PartStokSampel& p, const DataKasir& k) const
{
    const ItemSampel* it = k.cariItem(p.id);
    return stokDi(p, k) - (it && !it->jasa ? k.ditahan(p.id) : 0);
}

// Writes to the same place stokDi reads, so a delta shows through stokDi, tersediaDi and partJson
// alike.
void DataStok::ubahStok(PartStokSampel& p, DataKasir& k, qint64 delta)
{
    ItemSampel* it = k.cariItem(p.id);
    if (it && !it->jasa && it->stok)
        *it->stok += delta;
    else
        p.stok += delta;
}

// "shelf" is null when empty, while "shelf_location" always carries the string. "stock" and
// "available" come from the given DataKasir.
Json DataStok::partJson(const PartStokSampel& p, const DataKasir& k) const
{
    return Json{{"id", p.id},
                {"sku", sSampelStok(p.sku)},
                {"name", sSampelStok(p.nama)},
                {"brand", sSampelStok(p.merek)},
                {"category_id", p.kategoriId},
                {"category", sSampelStok(namaKategoriPart(p.kategoriId))},
                {"unit_id", p.satuanId},
                {"barcode", sSampelStok(p.barcode)},
                {"shelf", p.rak.isEmpty() ? Json() : Json(sSampelStok(p.rak))},
                {"shelf_location", sSampelStok(p.rak)},
                {"stock", stokDi(p, k)},
                {"min_stock", p.stokMin},
                {"available", tersediaDi(p, k)},
                {"cost_price", p.hargaModal},
                {"sell_price", p.hargaJual},
                {"consignment", p.konsinyasi},
                {"is_active", p.aktif}};
}

Json DataStok::jasaJson(const JasaStokSampel& j) const
{
    return Json{{"id", j.id},
                {"code", sSampelStok(j.kode)},
                {"name", sSampelStok(j.nama)},
                {"category_id", j.kategoriId},
                {"category", sSampelStok(namaKategoriJasa(j.kategoriId))},
                {"price_car", j.hargaMobil},
                {"price_moto", j.hargaMotor},
                {"commission_type", sSampelStok(j.komisiTipe)},
                {"commission_value", j.komisiNilai},
                {"is_active", j.aktif}};
}

// Each entry is looked up. A missing or inactive service or part adds to "blocked" and, when
// missing, shows an empty name and code with zero prices. A part has one sell price, so it fills
// both price_car and price_moto.
Json DataStok::paketJson(const PaketStokSampel& p, bool rinci) const
{
    int blokir = 0;
    Json isi = Json::array();
    for (const IsiPaketSampel& i : p.isi) {
        Json o{{"type", i.jasa ? "jasa" : "part"},
               {"qty", i.qty},
               {"ref_id", i.refId},
               {"ov_car", atauNull(i.ovMobil)},
               {"ov_moto", atauNull(i.ovMotor)}};
        bool aktif = true;
        if (i.jasa) {
            const JasaStokSampel* j = cariJasa(i.refId);
            aktif = j && j->aktif;
            o["name"] = j ? sSampelStok(j->nama) : "";
            o["code"] = j ? sSampelStok(j->kode) : "";
            o["price_car"] = j ? j->hargaMobil : 0;
            o["price_moto"] = j ? j->hargaMotor : 0;
        } else {
            const PartStokSampel* q = cariPart(i.refId);
            aktif = q && q->aktif;
            o["name"] = q ? sSampelStok(q->nama) : "";
            o["code"] = q ? sSampelStok(q->sku) : "";
            o["price_car"] = q ? q->hargaJual : 0;
            o["price_moto"] = q ? q->hargaJual : 0;
        }
        blokir += aktif ? 0 : 1;
        isi.push_back(o);
    }
    Json o{{"id", p.id}, {"code", sSampelStok(p.kode)}, {"name", sSampelStok(p.nama)}};
    // rinci gives the detail view: base prices and the full item list. The list view shows branch
    // prices where set, the "overridden" flag, and only the number of items.
    if (rinci) {
        o["price_car"] = p.hargaMobil;
        o["price_moto"] = p.hargaMotor;
    } else {
        o["price_car"] = p.cabangMobil.value_or(p.hargaMobil);
        o["price_moto"] = p.cabangMotor.value_or(p.hargaMotor);
        o["overridden"] = p.cabangMobil || p.cabangMotor;
    }
    o["note"] = p.catatan.isEmpty() ? Json() : Json(sSampelStok(p.catatan));
    o["active"] = p.aktif;
    o["items"] = rinci ? isi : Json(isi.size());
    o["blocked"] = blokir;
    o["can_edit"] = p.bisaUbah;
    return o;
}

} // namespace fake
