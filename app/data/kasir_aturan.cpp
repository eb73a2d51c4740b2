/*
 * Decides what a cashier action would do to a NotaKasir without changing it: the stock an item may
 * take, whether adding an item is refused, merged into a line or made a new line, and how a typed
 * quantity is rounded and capped. It also decides whether a package's parts fit the stock.
 * batasStok feeds rencanaTambah and qtyBaru. Stock held by the resumed held note (tertahan) is
 * added back, so it counts as available. Totals go through hitungNota with the customer percent
 * from persenPelanggan.
 */
#include "data/kasir_aturan.h"

#include "data/nota_kasir.h"
#include "utils/bulat.h"
#include "utils/frt.h"

#include <algorithm>

namespace kasir {

std::optional<qint64> batasStok(const NotaKasir& n, const ItemKatalog& item)
{
    // An item without stock keeping has no limit, and callers read nullopt as unlimited.
    if (!item.stok)
        return std::nullopt;
    const auto t = n.tertahan.find(item.id);
    // Limit is available stock plus what the held note already holds of this id: 3 available and 2
    // held gives 5. An id missing from tertahan adds 0.
    return bulat::tambah(*item.tersedia(), t == n.tertahan.end() ? 0 : t->second);
}

RencanaTambah rencanaTambah(const NotaKasir& n, const ItemKatalog& item)
{
    using J = RencanaTambah::Jenis;
    // Order matters. A work-order note refuses every addition first, then packages go their own
    // way, then stock. A limit of exactly 0 already counts as out of stock.
    if (n.wo)
        return {J::kunciWo};
    if (item.paket)
        return {J::paket};
    const auto batas = batasStok(n, item);
    if (batas && *batas <= 0)
        return {J::stokHabis};
    // A line merges only when both id and jasa match, so a part and a service sharing an id stay
    // apart; the first matching line's index is returned.
    for (int i = 0; i < n.baris.size(); ++i) {
        const BarisNota& b = n.baris.at(i);
        if (b.item.id == item.id && b.item.jasa == item.jasa)
            return {J::gabung, i};
    }
    return {J::baru};
}

QtyBaru qtyBaru(const NotaKasir& n, const BarisNota& b, double qty)
{
    // Round to the kind's step, clamp into its range, then cap by stock. The cap comes last, so a
    // limit below the minimum still wins: limit 0 gives qty 0 with batas set.
    double q = frt::bulatQty(b.item.jasa, qty);
    q = std::clamp(q, frt::qtyMin(b.item.jasa), frt::qtyMaks(b.item.jasa));
    const auto batas = batasStok(n, b.item);
    if (batas && q > double(*batas))
        return {double(*batas), batas};
    return {q, std::nullopt};
}

HasilPaket barisPaket(const NotaKasir& n, const DetailPaket& d, const QString& namaPaket)
{
    // First pass only checks, skipping services and parts without stock. For each stocked part,
    // available is stock minus dipesan plus what is held. It compares that with this part's
    // quantity already in non-package lines plus the component's. Example: stock 10, ordered 4,
    // held 1 gives 7; 5 on the note plus 3 needed is 8, so the package is refused.
    for (const KomponenPaket& k : d.komponen) {
        if (k.jasa || !k.stok)
            continue;
        const auto t = n.tertahan.find(k.id);
        const qint64 ada = bulat::tambah(bulat::kurang(*k.stok, k.dipesan), t == n.tertahan.end() ? 0 : t->second);
        double diNota = 0;
        for (const BarisNota& b : n.baris)
            if (!b.item.jasa && !b.paketId && b.item.id == k.id)
                diNota += b.qty;
        // The first short component stops the package and names it; no lines are built.
        if (diNota + k.qty > double(ada))
            return {std::nullopt, QStringLiteral("Stok %1 tidak cukup untuk paket %2 (butuh %3, tersedia %4).")
                                      .arg(k.nama, namaPaket, frt::qtyTeks(k.qty))
                                      .arg(ada)};
    }
    QList<BarisNota> hasil;
    // Second pass makes one locked line per component, services included, grouped under "Paket: "
    // plus the name and carrying the package id and fixed discount.
    for (const KomponenPaket& k : d.komponen) {
        ItemKatalog it;
        it.id = k.id;
        it.jasa = k.jasa;
        it.nama = k.nama;
        it.grup = QStringLiteral("Paket: ") + namaPaket;
        it.harga = k.harga;
        hasil.append(BarisNota(it, k.qty,
            {.diskonTetap = k.diskon, .paketId = d.id, .paketNama = namaPaket, .terkunci = true}));
    }
    std::optional<QString> pesan;
    // A package priced above its contents still adds; the message only warns.
    if (d.diAtasNormal)
        pesan = QStringLiteral("Tarif paket %1 di atas nilai normal isinya — tanpa potongan.").arg(namaPaket);
    return {hasil, pesan};
}

bool paketAda(const NotaKasir& n, qint64 paketId)
{
    return std::any_of(n.baris.cbegin(), n.baris.cend(), [&](const BarisNota& b) { return b.paketId == paketId; });
}

QString pesanKunciWo(const WoAntrean& wo)
{
    return QStringLiteral("Nota dari ") + wo.kode + QStringLiteral(" tidak bisa ditambah item di Kasir — ubah item di Work Order.");
}

qint64 persenPelanggan(const NotaKasir& n)
{
    // A work-order note takes the work order's percent even when a customer is also set; otherwise
    // the chosen customer's, else 0.
    if (n.wo)
        return n.wo->persenDiskon;
    return n.pelanggan ? n.pelanggan->persenDiskon : 0;
}

bool adaPelanggan(const NotaKasir& n)
{
    // A customer counts from either a work order with a customer id or a chosen customer.
    return (n.wo && n.wo->pelangganId) || n.pelanggan.has_value();
}

TotalNota hitung(const NotaKasir& n, double persenPpn)
{
    return hitungNota(n.baris, n.diskon, persenPelanggan(n), persenPpn);
}

} // namespace kasir
