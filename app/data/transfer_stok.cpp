/*
 * Reads the stock transfer replies and checks the new-transfer form. StatusTransfer maps wire
 * codes both ways through kode and dariKode, with sent as the fallback. The list, detail, part and
 * destination readers take members through kas_bank helpers, and baca helpers enforce the object
 * shape. FormTransfer grows through tambah as parts are picked and is checked by kurang before
 * sending. Each line's limit is the free stock recorded when its part was found.
 */
#include "data/transfer_stok.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"

#include <algorithm>

using kas_bank::anggota;

QString StatusTransfer::kode() const
{
    // The sent case breaks to the shared return, which also covers any value outside the enum.
    switch (_n) {
    case received:
        return QStringLiteral("received");
    case cancelled:
        return QStringLiteral("cancelled");
    case sent:
        break;
    }
    return QStringLiteral("sent");
}

QString StatusTransfer::label() const
{
    switch (_n) {
    case received:
        return QStringLiteral("Diterima");
    case cancelled:
        return QStringLiteral("Dibatalkan");
    case sent:
        break;
    }
    return QStringLiteral("Dikirim");
}

StatusTransfer StatusTransfer::dariKode(const QString& kode)
{
    // Compares against each status's own kode(), so the two stay inverse. Unknown or empty text
    // gives sent.
    for (const StatusTransfer s : {sent, received, cancelled})
        if (s.kode() == kode)
            return s;
    return sent;
}

BarisTransfer BarisTransfer::dariJson(const Json& j)
{
    BarisTransfer b;
    b.qty = kas_bank::utuhDari(anggota(j, "qty"));
    b.sku = kas_bank::teksDari(anggota(j, "sku"));
    b.nama = kas_bank::teksDari(anggota(j, "name"));
    return b;
}

DetailTransferStok DetailTransferStok::dariJson(const Json& j)
{
    baca::wajibObjek(j, "DetailTransferStok");
    DetailTransferStok d;
    d.id = kas_bank::utuhDari(anggota(j, "id"));
    d.kode = kas_bank::teksDari(anggota(j, "code"));
    d.dariCabang = kas_bank::teksDari(anggota(j, "from_branch"));
    d.keCabang = kas_bank::teksDari(anggota(j, "to_branch"));
    d.status = StatusTransfer::dariKode(kas_bank::teksDari(anggota(j, "status")));
    // A null creator stays unset rather than becoming an empty text.
    if (const Json& oleh = anggota(j, "created_by"); !oleh.is_null())
        d.dibuatOleh = kas_bank::teksDari(oleh);
    d.dibuat = kas_bank::waktuLokal(anggota(j, "created_at"));
    d.diterima = kas_bank::waktuLokal(anggota(j, "received_at"));
    // Each item must be an object, and the error names "items".
    for (const Json& b : baca::daftarAtauKosong(j, "items"))
        d.baris << BarisTransfer::dariJson(baca::wajibObjek(b, "items"));
    d.bisaTerima = baca::bendera(j, "can_receive");
    d.bisaBatal = baca::bendera(j, "can_cancel");
    return d;
}

qint64 DetailTransferStok::totalQty() const
{
    qint64 n = 0;
    for (const BarisTransfer& b : baris)
        n += b.qty;
    return n;
}

TransferStokRuvo TransferStokRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "TransferStokRuvo");
    TransferStokRuvo t;
    t.id = kas_bank::utuhDari(anggota(j, "id"));
    t.jumlahItem = kas_bank::utuhDari(anggota(j, "item_count"));
    t.kode = kas_bank::teksDari(anggota(j, "code"));
    t.dariCabang = kas_bank::teksDari(anggota(j, "from_branch"));
    t.keCabang = kas_bank::teksDari(anggota(j, "to_branch"));
    t.status = StatusTransfer::dariKode(kas_bank::teksDari(anggota(j, "status")));
    t.keluar = baca::samaDengan(j, "direction", "keluar");
    t.dibuat = kas_bank::waktuLokal(anggota(j, "created_at"));
    return t;
}

HalamanTransferStok HalamanTransferStok::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanTransferStok");
    HalamanTransferStok h;
    h.baris = baca::rekamanAnggota<TransferStokRuvo>(j, "rows");
    // The four counters come from the kpi object, not the top level. Its "sent" member feeds
    // dalamPengiriman.
    const Json& kpi = baca::objekAtauKosong(j, "kpi");
    h.total = kas_bank::angka(kpi, "total");
    h.menungguDiterima = kas_bank::angka(kpi, "waiting_receive");
    h.dalamPengiriman = kas_bank::angka(kpi, "sent");
    h.diterimaBulanIni = kas_bank::angka(kpi, "received_month");
    return h;
}

PartTransfer PartTransfer::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PartTransfer");
    PartTransfer p;
    p.id = kas_bank::utuhDari(anggota(j, "id"));
    p.tersedia = kas_bank::utuhDari(anggota(j, "free"));
    p.sku = kas_bank::teksDari(anggota(j, "sku"));
    p.nama = kas_bank::teksDari(anggota(j, "name"));
    // A null unit stays unset.
    if (const Json& satuan = anggota(j, "unit"); !satuan.is_null())
        p.satuan = kas_bank::teksDari(satuan);
    return p;
}

CabangTujuan CabangTujuan::dariJson(const Json& j)
{
    baca::wajibObjek(j, "CabangTujuan");
    const Json& id = anggota(j, "id");
    // The id is checked as a number before conversion, so a text id fails with GalatBaca naming
    // "id".
    if (!id.is_number())
        throw GalatBaca(QStringLiteral("id"));
    // Built in field order: id, then name.
    return {baca::utuhNilai(id), baca::bentukTeks(anggota(j, "name"))};
}

qint64 FormTransfer::total() const
{
    qint64 n = 0;
    for (const BarisFormTransfer& b : baris)
        n += b.qty;
    return n;
}

// A part already on the form raises its line by one, but only while below its free stock; with
// free 3 and qty 3 the line stays at 3. A new part always starts at 1, even with free stock 0, and
// kurang then reports that line as over.
void FormTransfer::tambah(const PartTransfer& part)
{
    for (BarisFormTransfer& b : baris)
        if (b.part.id == part.id) {
            if (b.qty < part.tersedia)
                ++b.qty;
            return;
        }
    baris.append({part, 1});
}

QStringList FormTransfer::kurang() const
{
    QStringList k;
    // Each check adds at most one message, in this order: destination, lines, non-positive
    // quantity, over free stock. An empty form with no destination gives the first two.
    if (!tujuan)
        k << QStringLiteral("Cabang tujuan");
    if (baris.isEmpty())
        k << QStringLiteral("Minimal 1 barang");
    if (std::any_of(baris.begin(), baris.end(), [](const BarisFormTransfer& b) { return b.qty < 1; }))
        k << QStringLiteral("Jumlah harus lebih dari 0");
    // lebih is static, so it serves directly as the predicate.
    if (std::any_of(baris.begin(), baris.end(), &FormTransfer::lebih))
        k << QStringLiteral("Jumlah melebihi stok tersedia");
    return k;
}
