// Paths and reply readers of the cashier's reads.
#include "services/kasir_api.h"

#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/kueri.h"

#include <QStringList>

namespace kasir_api {
namespace {

QString jenisKendaraan(bool mobil)
{
    return mobil ? QStringLiteral("mobil") : QStringLiteral("motor");
}

// An absent filter is left out of the query rather than sent empty.
void tambahBila(kueri::Pembangun& p, const QString& kunci, std::optional<qint64> nilai)
{
    if (nilai)
        p.tambah(kunci, *nilai);
}

} // namespace

QString jalurKatalog(const OpsiKatalog& opsi)
{
    kueri::Pembangun p;
    p.tambahBila(QStringLiteral("q"), opsi.q.trimmed());
    if (opsi.populer)
        p.tambah(QStringLiteral("sort"), QStringLiteral("popular"));
    if (opsi.jenis)
        p.tambah(QStringLiteral("type"), *opsi.jenis);
    tambahBila(p, QStringLiteral("category_id"), opsi.kategoriId);
    // A default OpsiKatalog adds no sort, type, category or customer; kind "motor", limit 50 and
    // with_tiers 1 are always sent.
    p.tambah(QStringLiteral("kind"), jenisKendaraan(opsi.mobil));
    p.tambah(QStringLiteral("limit"), 50);
    p.tambah(QStringLiteral("with_tiers"), 1);
    tambahBila(p, QStringLiteral("customer_id"), opsi.pelangganId);
    return p.dengan(QStringLiteral("/catalog"));
}

QString jalurPindai(const QString& kode, bool mobil, std::optional<qint64> pelangganId)
{
    kueri::Pembangun p;
    // The scan code is trimmed but, unlike the voucher code, not upper-cased.
    p.tambah(QStringLiteral("code"), kode.trimmed());
    p.tambah(QStringLiteral("kind"), jenisKendaraan(mobil));
    p.tambah(QStringLiteral("with_tiers"), 1);
    tambahBila(p, QStringLiteral("customer_id"), pelangganId);
    return p.dengan(QStringLiteral("/catalog/scan"));
}

QString jalurPaket(bool mobil, const QString& q)
{
    kueri::Pembangun p;
    p.tambahBila(QStringLiteral("q"), q.trimmed());
    p.tambah(QStringLiteral("kind"), jenisKendaraan(mobil));
    return p.dengan(QStringLiteral("/catalog/packages"));
}

QString jalurDetailPaket(qint64 paketId, bool mobil)
{
    kueri::Pembangun p;
    p.tambah(QStringLiteral("kind"), jenisKendaraan(mobil));
    // The package id goes in the path; kind is the only query parameter.
    return p.dengan(QStringLiteral("/catalog/packages/") + QString::number(paketId));
}

QString jalurInfoHarga(const QList<qint64>& ids, std::optional<qint64> pelangganId)
{
    // The ids go joined by a plain ",", as the service reads them.
    QStringList teksId;
    for (const qint64 id : ids)
        teksId.append(QString::number(id));
    kueri::Pembangun p;
    p.tambah(QStringLiteral("with_tiers"), 1);
    tambahBila(p, QStringLiteral("customer_id"), pelangganId);
    // The ids are joined by hand ahead of the builder's text. Since with_tiers is always in p, the
    // "&" is always followed by a parameter: ids 5 and 9 give "/catalog/wholesale?ids=5,9&"
    // followed by with_tiers and, when given, customer_id.
    return QStringLiteral("/catalog/wholesale?ids=") + teksId.join(QLatin1Char(',')) + QLatin1Char('&') + p.teks();
}

QString jalurCariPelanggan(const QString& q)
{
    kueri::Pembangun p;
    // "q" is sent even when empty, through tambah rather than tambahBila.
    p.tambah(QStringLiteral("q"), q.trimmed());
    return p.dengan(QStringLiteral("/customers"));
}

QString jalurUangMuka(std::optional<qint64> pelangganId, std::optional<qint64> woId)
{
    kueri::Pembangun p;
    tambahBila(p, QStringLiteral("wo_id"), woId);
    tambahBila(p, QStringLiteral("customer_id"), pelangganId);
    return p.dengan(QStringLiteral("/deposits/available"));
}

QString jalurVoucher(const QString& kode, qint64 subtotalJasa, qint64 subtotalPart)
{
    kueri::Pembangun p;
    p.tambah(QStringLiteral("code"), kode.trimmed().toUpper());
    // The combined subtotal from bulat::tambah goes beside each part, with split 1 always set.
    p.tambah(QStringLiteral("subtotal"), bulat::tambah(subtotalJasa, subtotalPart));
    p.tambah(QStringLiteral("subtotal_jasa"), subtotalJasa);
    p.tambah(QStringLiteral("subtotal_part"), subtotalPart);
    p.tambah(QStringLiteral("split"), 1);
    return p.dengan(QStringLiteral("/vouchers/validate"));
}

QList<KategoriKatalog> bacaKategori(const Json& data)
{
    // The three fixed tabs have no id; only Jasa and Paket carry a type.
    QList<KategoriKatalog> hasil{
        {std::nullopt, QStringLiteral("Semua"), std::nullopt},
        {std::nullopt, QStringLiteral("Jasa"), QStringLiteral("jasa")},
        {std::nullopt, QStringLiteral("Paket"), QStringLiteral("paket")},
    };
    // Each element must be an object (GalatBaca under "kategori"); elements whose type is not
    // "part" are skipped, and each kept one needs an integer id.
    for (const Json& e : baca::wajibDaftar(data, "kategori")) {
        if (!baca::samaDengan(baca::wajibObjek(e, "kategori"), "type", "part"))
            continue;
        hasil.append({baca::utuhWajib(e, "id"), baca::teksAtau(e, "name"), QStringLiteral("part")});
    }
    return hasil;
}

QList<ItemKatalog> bacaPaket(const Json& data)
{
    QList<ItemKatalog> hasil;
    for (const Json& e : baca::wajibDaftar(data, "paket")) {
        // Written as !(… > 0), so a NaN price is skipped as well as one of 0 or below.
        if (!(baca::riil(baca::wajibObjek(e, "paket"), "price") > 0))
            continue;
        ItemKatalog k;
        k.id = baca::utuhWajib(e, "id");
        k.kode = baca::teksAtau(e, "code");
        k.nama = baca::teksAtau(e, "name");
        // The price is rounded by baca::dibulatkan; every package is marked as a service item and
        // a package, in the fixed group "Paket servis".
        k.harga = baca::dibulatkan(e, "price");
        k.jumlahItem = baca::utuh(e, "item_count");
        k.jasa = true;
        k.paket = true;
        k.grup = QStringLiteral("Paket servis");
        hasil.append(k);
    }
    return hasil;
}

InfoHarga bacaInfoHarga(const Json& data)
{
    InfoHarga hasil;
    // A reply that is not an object gives an empty map, not an error; keys that are not integers
    // and values that are not objects are dropped. {"12": {…}, "x": {…}, "13": 5} keeps only 12.
    if (!data.is_object())
        return hasil;
    for (const auto& [kunci, nilai] : data.items()) {
        const auto id = baca::bulatDariTeks(json::keQ(kunci));
        if (id && nilai.is_object())
            hasil[*id] = nilai;
    }
    return hasil;
}

RefBayar bacaRefBayar(const Json& data)
{
    baca::wajibObjek(data, "payment-refs");
    RefBayar r;
    // Entries that are not objects are skipped rather than failing the read, for banks as for EDC
    // machines.
    for (const Json& e : baca::daftarAtauKosong(data, "banks")) {
        if (e.is_object())
            r.bank.append(AkunBank::dariJson(e));
    }
    for (const Json& e : baca::daftarAtauKosong(data, "edc")) {
        if (e.is_object())
            r.edc.append(MesinEdc::dariJson(e));
    }
    return r;
}

QList<UangMuka> bacaUangMuka(const Json& data)
{
    baca::wajibObjek(data, "deposits");
    QList<UangMuka> hasil;
    for (const Json& e : baca::daftarAtauKosong(data, "rows")) {
        if (e.is_object())
            hasil.append(UangMuka::dariJson(e));
    }
    return hasil;
}

QList<AlasanDiskon> bacaAlasanDiskon(const Json& data)
{
    QList<AlasanDiskon> hasil;
    for (const Json& e : baca::wajibDaftar(data, "discount-reasons"))
        hasil.append({baca::utuhWajib(baca::wajibObjek(e, "discount-reasons"), "id"), baca::teksAtau(e, "label")});
    return hasil;
}

DiskonNota bacaVoucher(const Json& data, const QString& kode)
{
    baca::wajibObjek(data, "voucher");
    DiskonNota d;
    // Any mode but "persen" reads as rupiah, while part_mode defaults the other way: anything but
    // "rupiah" is persen. The scope "split" maps to tarifBeda, and an unknown scope maps to semua.
    d.mode = baca::samaDengan(data, "mode", "persen") ? ModeDiskon::persen : ModeDiskon::rupiah;
    d.nilai = baca::dibulatkan(data, "value");
    d.cakupan = baca::samaDengan(data, "scope", "jasa") ? CakupanDiskon::jasa
        : baca::samaDengan(data, "scope", "part")       ? CakupanDiskon::part
        : baca::samaDengan(data, "scope", "split")      ? CakupanDiskon::tarifBeda
                                                        : CakupanDiskon::semua;
    // Without a "code" in the reply, the caller's code is kept as passed, neither trimmed nor
    // upper-cased.
    d.kodeVoucher = baca::teksAtau(data, "code", kode);
    d.modePart = baca::samaDengan(data, "part_mode", "rupiah") ? ModeDiskon::rupiah : ModeDiskon::persen;
    d.nilaiPart = baca::dibulatkan(data, "part_value");
    d.minBelanja = baca::dibulatkan(data, "min_purchase");
    d.minBelanjaPart = baca::dibulatkan(data, "part_min_purchase");
    return d;
}

} // namespace kasir_api
