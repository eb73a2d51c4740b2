/*
 * Readers that turn one JSON object of the service into one cashier record, plus text and wire
 * codes for the enums. Each reader first checks for an object with baca::wajibObjek, then reads
 * members through the baca helpers, with defaults for the ones that are absent. WoAntrean turns
 * each of its items into a locked note line through kasir::barisDariWo. teksEnum and kodeMetode
 * index their name arrays by the enum's value, so the arrays must follow the declaration order of
 * the enums.
 */
#include "data/kasir.h"

#include "data/baca_json.h"
#include "data/grosir.h"
#include "utils/bulat.h"
#include "utils/jam.h"
#include "utils/telepon.h"

#include <algorithm>
#include <cmath>

QString teksEnum(MetodeBayar m)
{
    // The entries follow the order of MetodeBayar; a new method needs its entry here, or the index
    // runs past the array.
    static const char* nama[] = {"tunai", "qris", "kartu", "transfer", "tempo"};
    return QStringLiteral("MetodeBayar.") + QLatin1String(nama[static_cast<int>(m)]);
}

QString teksEnum(ModeDiskon m)
{
    return QStringLiteral("ModeDiskon.") + (m == ModeDiskon::persen ? QStringLiteral("persen") : QStringLiteral("rupiah"));
}

QString teksEnum(CakupanDiskon c)
{
    // The entries follow the order of CakupanDiskon, from semua to tarifBeda.
    static const char* nama[] = {"semua", "jasa", "part", "tarifBeda"};
    return QStringLiteral("CakupanDiskon.") + QLatin1String(nama[static_cast<int>(c)]);
}

std::optional<qint64> ItemKatalog::tersedia() const
{
    if (!stok)
        return std::nullopt;
    // The result is held within 0 .. 2^30 (1073741824); for example, stock 5 with 8 reserved shows
    // 0 available rather than a negative figure.
    return std::clamp<qint64>(bulat::kurang(*stok, dipesan), 0, qint64(1) << 30);
}

ItemKatalog ItemKatalog::dariJson(const Json& j)
{
    baca::wajibObjek(j, "ItemKatalog");
    ItemKatalog k;
    k.id = baca::utuhWajib(j, "id");
    k.jasa = baca::samaDengan(j, "type", "jasa");
    k.kode = baca::teksAtau(j, "code");
    k.nama = baca::teksAtau(j, "name");
    k.grup = baca::teksAtau(j, "group");
    k.harga = baca::dibulatkan(j, "price");
    k.stok = baca::utuhAtauTiada(j, "stock");
    k.dipesan = baca::utuh(j, "reserved");
    k.konsinyasi = baca::bendera(j, "consignment");
    k.hargaDaftar = baca::dibulatkanAtauTiada(j, "list_price");
    const Json* dd = baca::objek(j, "default_discount");
    // contains is true for any "default_discount" member, even one that is not an object, so
    // adaInfoTingkat can be true while tipeDd stays none.
    k.adaInfoTingkat = j.contains("default_discount") && k.hargaDaftar.has_value();
    if (dd) {
        k.tipeDd = baca::teksAtauTiada(*dd, "type");
        k.nilaiDd = baca::riil(*dd, "value");
    }
    const Json* tingkat = baca::anggota(j, "wholesale_tiers");
    // An absent tier list is passed on as a null Json, which grosir::tingkatDariJson then reads.
    k.tingkat = grosir::tingkatDariJson(tingkat ? *tingkat : Json());
    return k;
}

WoAntrean WoAntrean::dariJson(const Json& j)
{
    baca::wajibObjek(j, "WoAntrean");
    WoAntrean w;
    w.id = baca::utuhWajib(j, "id");
    w.kode = baca::teksAtau(j, "code");
    w.tahap = baca::teksAtau(j, "stage");
    w.plat = baca::teksAtau(j, "plate");
    w.kendaraan = baca::teksAtau(j, "vehicle");
    w.pelanggan = baca::teksAtau(j, "customer");
    w.pelangganId = baca::utuhAtauTiada(j, "customer_id");
    w.tipePelanggan = baca::teksAtau(j, "customer_tier");
    w.persenDiskon = baca::dibulatkan(j, "customer_discount_percent");
    w.telepon = telepon::hpTampil(baca::teksAtau(j, "customer_phone"));
    w.odometer = baca::utuhAtauTiada(j, "odometer");
    // The mechanic's name is read only when "mechanic" is an object; otherwise it stays empty.
    if (const Json* m = baca::objek(j, "mechanic"))
        w.mekanik = baca::teksAtau(*m, "name");
    w.mobil = baca::samaDengan(j, "vehicle_kind", "mobil");
    // Every work-order item becomes a locked line carrying its fixed discount, so the cashier
    // cannot change what the order already priced.
    for (const Json& item : baca::daftarAtauKosong(j, "items"))
        w.baris.append(kasir::barisDariWo(item));
    return w;
}

Pelanggan Pelanggan::dariJson(const Json& j)
{
    baca::wajibObjek(j, "Pelanggan");
    Pelanggan p;
    p.id = baca::utuhWajib(j, "id");
    p.nama = baca::teksAtau(j, "name");
    p.telepon = telepon::hpTampil(baca::teksAtau(j, "phone"));
    p.tipe = baca::teksAtau(j, "tier", QStringLiteral("Umum"));
    p.persenDiskon = baca::dibulatkan(j, "discount_percent");
    return p;
}

KomponenPaket KomponenPaket::dariJson(const Json& j)
{
    baca::wajibObjek(j, "KomponenPaket");
    KomponenPaket k;
    k.jasa = baca::samaDengan(j, "type", "jasa");
    k.id = baca::utuhWajib(j, "id");
    k.nama = baca::teksAtau(j, "name");
    k.qty = baca::riil(j, "qty", 1);
    k.harga = baca::dibulatkan(j, "unit");
    k.diskon = baca::dibulatkan(j, "discount");
    k.stok = baca::utuhAtauTiada(j, "stock");
    k.dipesan = baca::utuh(j, "reserved");
    return k;
}

DetailPaket DetailPaket::dariJson(const Json& j)
{
    baca::wajibObjek(j, "DetailPaket");
    // A missing "package" reaches the id and name readers as an empty object, so the id is read
    // with utuhWajib from nothing.
    const Json& p = baca::objekAtauKosong(j, "package");
    DetailPaket d;
    d.id = baca::utuhWajib(p, "id");
    d.nama = baca::teksAtau(p, "name");
    d.diAtasNormal = baca::bendera(j, "tarif_di_atas_normal");
    d.komponen = baca::rekamanAnggota<KomponenPaket>(j, "items");
    return d;
}

RingkasanDraft RingkasanDraft::dariJson(const Json& j)
{
    baca::wajibObjek(j, "RingkasanDraft");
    RingkasanDraft r;
    r.id = baca::utuhWajib(j, "id");
    r.label = baca::teksAtauTiada(j, "label");
    r.labelPelanggan = baca::teksAtauTiada(j, "customer_label");
    r.kodeWo = baca::teksAtauTiada(j, "wo_code");
    r.jumlahItem = baca::utuh(j, "item_count");
    r.total = baca::dibulatkan(j, "total");
    const auto diubah = baca::teksAtauTiada(j, "updated_at");
    QDateTime t;
    if (diubah)
        t = QDateTime::fromString(diubah->trimmed(), Qt::ISODateWithMs);
    r.diubah = t.isValid() ? t.toLocalTime() : jam::sekarang().toLocalTime();
    r.namaPegawai = baca::teksAtauTiada(j, "employee_name");
    return r;
}

QString RingkasanDraft::judul() const
{
    // A label or customer label counts only when it holds more than blanks; kodeWo is taken even
    // when blank. For example, label "  " with kodeWo "A1" gives "WO A1".
    const auto berisi = [](const std::optional<QString>& s) { return s && !s->trimmed().isEmpty(); };
    if (berisi(label))
        return *label;
    if (berisi(labelPelanggan))
        return *labelPelanggan;
    if (kodeWo)
        return QStringLiteral("WO ") + *kodeWo;
    return QStringLiteral("Nota tanpa nama");
}

TokoKasir TokoKasir::dariJson(const Json& j)
{
    baca::wajibObjek(j, "TokoKasir");
    // A branch value that is present (even empty) wins over the shop's.
    const auto cabangAtauToko = [&j](const char* cabang, const char* toko) {
        return baca::anggota(j, cabang) ? baca::teksAtau(j, cabang) : baca::teksAtau(j, toko);
    };
    TokoKasir t;
    t.nama = cabangAtauToko("branch_name", "name");
    t.alamat = cabangAtauToko("branch_address", "address");
    t.telepon = cabangAtauToko("branch_phone", "phone");
    t.npwp = baca::teksAtau(j, "npwp");
    t.footer = baca::teksAtau(j, "receipt_footer");
    t.persenPpn = baca::riil(j, "tax_percent");
    const Json& metode = baca::objekAtauKosong(j, "methods");
    const std::pair<MetodeBayar, const char*> kunci[] = {
        {MetodeBayar::tunai, "cash"}, {MetodeBayar::qris, "qris"}, {MetodeBayar::kartu, "card"},
        {MetodeBayar::transfer, "transfer"}, {MetodeBayar::tempo, "tempo"}};
    for (const auto& [metodeBayar, nama] : kunci) {
        const auto it = metode.find(nama);
        // A method is disabled only when its member is the boolean false: "qris": false turns it
        // off, while "qris": "no" or a missing "qris" leaves it on. Each of the five methods gets
        // an entry.
        t.metode[metodeBayar] = !(it != metode.end() && it->is_boolean() && !it->get<bool>());
    }
    t.akunKasId = baca::utuhAtauTiada(j, "cash_account_id");
    // Without "workshop_category" the shop counts as a motor workshop; any other value besides
    // "motor" makes it a car workshop.
    t.bengkelMobil = j.contains("workshop_category") && !baca::samaDengan(j, "workshop_category", "motor");
    return t;
}

bool TokoKasir::metodeAktif(MetodeBayar m) const
{
    const auto it = metode.find(m);
    // Methods with no entry count as enabled, so a default-built TokoKasir allows every method.
    return it == metode.end() || it->second;
}

QString AkunBank::label() const
{
    return noRekening.isEmpty() ? bank : bank + QStringLiteral(" · ") + noRekening;
}

AkunBank AkunBank::dariJson(const Json& j)
{
    baca::wajibObjek(j, "AkunBank");
    AkunBank a;
    a.id = baca::utuhWajib(j, "id");
    a.bank = baca::teksAtau(j, "bank");
    a.noRekening = baca::teksAtau(j, "account_no");
    a.persenMdrQris = baca::riil(j, "qris_mdr_percent");
    a.minMdrQris = baca::dibulatkan(j, "qris_mdr_min_amount");
    return a;
}

MesinEdc MesinEdc::dariJson(const Json& j)
{
    baca::wajibObjek(j, "MesinEdc");
    MesinEdc m;
    m.id = baca::utuhWajib(j, "id");
    m.label = baca::teksAtau(j, "label", QStringLiteral("EDC"));
    m.mdrDebit = baca::riil(j, "mdr_debit");
    m.mdrKredit = baca::riil(j, "mdr_credit");
    m.mdrDebitLain = baca::riil(j, "mdr_debit_other");
    m.mdrKreditLain = baca::riil(j, "mdr_credit_other");
    return m;
}

UangMuka UangMuka::dariJson(const Json& j)
{
    baca::wajibObjek(j, "UangMuka");
    UangMuka u;
    u.id = baca::utuhWajib(j, "id");
    u.jumlah = baca::dibulatkan(j, "amount");
    return u;
}

HasilBayar HasilBayar::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HasilBayar");
    HasilBayar h;
    // Unlike the other readers, "id" is read with utuh rather than utuhWajib, and a missing code
    // becomes "NOTA".
    h.id = baca::utuh(j, "id");
    h.kode = baca::teksAtau(j, "code", QStringLiteral("NOTA"));
    h.total = baca::utuh(j, "total");
    h.kembalian = baca::utuh(j, "change");
    h.catatanServis = baca::daftarTeks(j, "service_notes");
    return h;
}

namespace kasir {

BarisNota barisDariWo(const Json& j)
{
    baca::wajibObjek(j, "items");
    ItemKatalog item;
    item.id = baca::utuh(j, "catalog_id");
    item.jasa = baca::samaDengan(j, "type", "jasa");
    item.nama = baca::teksAtau(j, "name");
    // Only the presence of "package_id" is tested, not its value, to put the line in the "Paket
    // servis" group.
    item.grup = baca::anggota(j, "package_id") ? QStringLiteral("Paket servis") : QString();
    item.harga = baca::dibulatkan(j, "price");
    return BarisNota(std::move(item), baca::riil(j, "qty", 1),
        {.diskonTetap = baca::dibulatkan(j, "discount"), .terkunci = true});
}

Json jsonQty(double qty)
{
    // A whole value within ±9e18 goes out as an integer (2.0 is sent as 2), and the bound keeps
    // the cast inside qint64. Fractions (1.5), NaN and infinities stay reals, because NaN fails
    // the equality and infinity fails the bound.
    if (qty == std::trunc(qty) && std::abs(qty) < 9.0e18)
        return static_cast<qint64>(qty);
    return qty;
}

QString kodeMetode(MetodeBayar m)
{
    // The codes follow the order of MetodeBayar, just as the teksEnum names do.
    static const char* kode[] = {"cash", "qris", "card", "transfer", "tempo"};
    return QLatin1String(kode[static_cast<int>(m)]);
}

} // namespace kasir
