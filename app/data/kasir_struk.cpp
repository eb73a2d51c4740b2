/*
 * Builds the printable receipt record from a cashier note, its computed totals and the payment
 * choice. susunStruk first fills the shop, the note header, the customer, one receipt line per
 * note line and the totals. Without a payment result it stops there, so an estimate has no note
 * number, deposit or payment fields. With a result it adds the deposit used, the method and its
 * detail, the amount paid, the change and the mixed-payment rows.
 */
#include "data/kasir_struk.h"

#include "utils/format.h"
#include "utils/frt.h"

namespace {

// No note discount and the semua scope both give "all"; tarifBeda gives "split".
QString cakupan(const std::optional<DiskonNota>& d)
{
    if (!d)
        return QStringLiteral("all");
    switch (d->cakupan) {
    case CakupanDiskon::jasa: return QStringLiteral("jasa");
    case CakupanDiskon::part: return QStringLiteral("part");
    case CakupanDiskon::tarifBeda: return QStringLiteral("split");
    case CakupanDiskon::semua: break;
    }
    return QStringLiteral("all");
}

std::optional<QString> bilaAda(const QString& s)
{
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

} // namespace

namespace kasir {

DataStruk susunStruk(const SumberStruk& s, const HasilBayar* hasil)
{
    const NotaKasir& n = s.nota;
    const TotalNota& t = s.total;
    DataStruk d;
    d.isiToko(s.toko);
    d.noNota = hasil ? hasil->kode : QString();
    const auto& wo = n.wo;
    if (wo)
        d.kodeWo = wo->kode;
    d.waktu = s.waktu;
    d.kasir = s.kasir;
    if (wo) {
        d.pelanggan = bilaAda(wo->pelanggan);
        d.tipePelanggan = wo->tipePelanggan;
        QStringList unit;
        // Vehicle and plate are joined with a middle dot and empty ones are skipped, so a plate
        // alone gives just the plate.
        for (const QString& s : {wo->kendaraan, wo->plat})
            if (!s.isEmpty())
                unit << s;
        d.unit = unit.join(QStringLiteral(" · "));
        d.plat = bilaAda(wo->plat);
        d.km = wo->odometer;
    } else if (n.pelanggan) {
        d.pelanggan = n.pelanggan->nama;
        d.tipePelanggan = n.pelanggan->tipe;
    }
    // Each line's amount is the unit price times quantity from frt::totalBaris, less that line's
    // own discount.
    for (const BarisNota& b : n.baris)
        d.baris.append({b.item.nama, b.item.jasa, b.qty, b.hargaSatuan(), frt::totalBaris(b.hargaSatuan(), b.qty) - b.diskon(),
            b.labelDiskon()});
    d.subtotalJasa = t.jasa;
    d.subtotalPart = t.part;
    d.diskonOtomatis = t.diskonPelanggan;
    d.diskonManual = t.diskonNota;
    if (n.diskon) {
        d.alasanDiskon = n.diskon->alasanLabel;
        d.kodeVoucher = n.diskon->kodeVoucher;
    }
    d.cakupanDiskon = cakupan(n.diskon);
    d.diskonJasa = t.diskonNotaJasa;
    d.diskonPart = t.diskonNotaPart;
    d.ppn = t.ppn;
    d.persenPpn = s.toko ? s.toko->persenPpn : 0;
    d.total = t.total;
    if (!hasil)
        return d;

    const RingkasBayar& r = s.ringkas;
    const PilihanBayar& p = s.pilihan;
    d.uangMuka = r.dpDipakai;
    // A mixed payment shows the method of its first row. An empty mixed list falls back to the
    // single method.
    d.metode = p.campuran && !p.campuran->isEmpty() ? p.campuran->first().metode : p.metode;
    d.lunasUangMuka = r.sisa == 0;
    // When no paid amount was typed, the remaining balance counts as paid.
    d.dibayar = p.dibayar.value_or(r.sisa);
    d.kembali = hasil->kembalian;
    // The detail follows p.metode, not the method chosen above for a mixed payment.
    switch (p.metode) {
    case MetodeBayar::qris:
    case MetodeBayar::transfer:
        d.detailMetode = p.akun ? p.akun->label() : QString();
        break;
    case MetodeBayar::kartu:
        d.detailMetode = p.mesin ? p.mesin->label : QString();
        break;
    case MetodeBayar::tempo:
        d.detailMetode = format::jatuhTempoTeks(format::jatuhTempoDari(int(p.hariTempo)));
        break;
    case MetodeBayar::tunai:
        break;
    }
    // Mixed rows are listed only when something was left to pay after the deposit.
    if (p.campuran && r.sisa != 0)
        for (const BarisBayar& b : *p.campuran)
            d.bayarCampuran.append({b.jumlah, bayar_nota::labelBaris(b)});
    d.catatanServis = hasil->catatanServis;
    return d;
}

} // namespace kasir
