/*
 * Builds the purchase-order form's two search pickers on the shared search dialog. Each search
 * text goes to the purchasing service, and each result becomes a picker row through itemPemasok or
 * itemBarang. The supplier picker returns one pick, or none when dismissed. The part picker stays
 * open for repeated picks: it asks the caller whether a part is already in the form and hands each
 * pick to the caller's callback.
 */
#include "screens/pembelian/po/pemilih_po.h"

#include "services/pembelian_api.h"
#include "utils/format.h"

#include <QStringList>

namespace pemilih_po {

namespace {

QCoro::Task<QList<ItemCari<PemasokRuvo>>> muatPemasok(QString kata)
{
    // The parameter is taken by value so the text lives in the coroutine frame across the
    // suspension.
    auto cari = pembelian_api::cariPemasok(std::move(kata));
    const QList<PemasokRuvo> daftar = co_await std::move(cari);
    QList<ItemCari<PemasokRuvo>> hasil;
    for (const PemasokRuvo& p : daftar)
        hasil.append(itemPemasok(p));
    co_return hasil;
}

QCoro::Task<QList<ItemCari<BarangBeli>>> muatBarang(QString kata)
{
    // Only the search word is set, and only the rows of the one page that comes back are listed.
    auto cari = pembelian_api::cariBarangPo({.kata = std::move(kata)});
    const HalamanBarangBeli h = co_await std::move(cari);
    QList<ItemCari<BarangBeli>> hasil;
    for (const BarangBeli& b : h.baris)
        hasil.append(itemBarang(b));
    co_return hasil;
}

} // namespace

ItemCari<PemasokRuvo> itemPemasok(const PemasokRuvo& p)
{
    QStringList sub;
    // Empty phone or terms are skipped so the separator never doubles: with only terms "30 hari"
    // the line reads just that.
    for (const QString& s : {p.telepon, p.termin})
        if (!s.isEmpty())
            sub << s;
    return {.nilai = p, .judul = p.nama, .keterangan = sub.join(QStringLiteral(" · "))};
}

ItemCari<BarangBeli> itemBarang(const BarangBeli& b)
{
    // For example, sku "A1" with stock 3 and minimum 5 gives "A1 · stok 3/5", then " ⚠" when
    // menipis() holds and " · " plus the last supplier when one is known.
    QString sub =
        b.sku + QStringLiteral(" · stok ") + format::angka(b.stok) + u'/' + format::angka(b.stokMin);
    if (b.menipis())
        sub += QStringLiteral(" ⚠");
    if (b.pemasokTerakhir)
        sub += QStringLiteral(" · ") + *b.pemasokTerakhir;
    // The note is hargaBaru(), the price a new line takes; the warning flag follows the same
    // menipis() test as the mark.
    return {.nilai = b,
            .judul = b.nama,
            .keterangan = sub,
            .catatan = format::angka(b.hargaBaru()),
            .peringatan = b.menipis()};
}

QCoro::Task<std::optional<PemasokRuvo>> pilihPemasok(QWidget* konteks)
{
    auto tanya = dialog_pembelian::tampilkanPencarian<PemasokRuvo>(
        konteks, &muatPemasok, QStringLiteral("Pilih supplier"), QStringLiteral("Supplier tidak ditemukan."),
        QStringLiteral("Cari nama, kontak, atau telepon…"));
    co_return co_await std::move(tanya);
}

QCoro::Task<void> tambahBarang(QWidget* konteks, std::function<bool(const BarangBeli&)> sudahDipilih,
                               std::function<void(const BarangBeli&)> saatPilih)
{
    // bisaUlang keeps the dialog open after a pick. Each pick goes to saatPilih, and sudahDipilih
    // lets the dialog tell parts already in the form; the dialog's own result is not used.
    auto pilih = dialog_pembelian::tampilkanPencarian<BarangBeli>(
        konteks, &muatBarang, QStringLiteral("Tambah barang ke PO"),
        QStringLiteral("Barang tidak ditemukan."), QStringLiteral("Cari nama, SKU, atau barcode…"),
        {.bisaUlang = true, .saatPilih = std::move(saatPilih), .sudahDipilih = std::move(sudahDipilih)});
    co_await std::move(pilih);
}

} // namespace pemilih_po
