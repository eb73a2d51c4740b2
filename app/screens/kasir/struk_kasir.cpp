#include "screens/kasir/struk_kasir.h"

#include "screens/kasir/kasir_page.h"
#include "services/dokumen_dm.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "utils/jam.h"
#include "utils/struk_teks.h"

namespace {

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

DataStruk StrukKasir::susun(const KasirPage& page, const HasilBayar* hasil, const TotalNota& t)
{
    DataStruk d;
    if (const auto& toko = page._toko) {
        d.namaToko = toko->nama;
        d.alamatToko = toko->alamat;
        d.teleponToko = toko->telepon;
        d.npwp = toko->npwp;
        d.footer = toko->footer;
    }
    d.noNota = hasil ? hasil->kode : QString();
    const auto& wo = page._wo;
    if (wo)
        d.kodeWo = wo->kode;
    d.waktu = jam::sekarang();
    const auto& pengguna = layanan::penggunaAktif()();
    d.kasir = pengguna ? pengguna->nama : QString();
    if (wo) {
        d.pelanggan = bilaAda(wo->pelanggan);
        d.tipePelanggan = wo->tipePelanggan;
        QStringList unit;
        for (const QString& s : {wo->kendaraan, wo->plat})
            if (!s.isEmpty())
                unit << s;
        d.unit = unit.join(QStringLiteral(" · "));
        d.plat = bilaAda(wo->plat);
        d.km = wo->odometer;
    } else if (page._pelanggan) {
        d.pelanggan = page._pelanggan->nama;
        d.tipePelanggan = page._pelanggan->tipe;
    }
    for (const BarisNota& b : page._baris)
        d.baris.append({b.item.nama, b.item.jasa, b.qty, b.hargaSatuan(), frt::totalBaris(b.hargaSatuan(), b.qty) - b.diskon(),
            b.labelDiskon()});
    d.subtotalJasa = t.jasa;
    d.subtotalPart = t.part;
    d.diskonOtomatis = t.diskonPelanggan;
    d.diskonManual = t.diskonNota;
    if (page._diskonNota) {
        d.alasanDiskon = page._diskonNota->alasanLabel;
        d.kodeVoucher = page._diskonNota->kodeVoucher;
    }
    d.cakupanDiskon = cakupan(page._diskonNota);
    d.diskonJasa = t.diskonNotaJasa;
    d.diskonPart = t.diskonNotaPart;
    d.ppn = t.ppn;
    d.persenPpn = page._toko ? page._toko->persenPpn : 0;
    d.total = t.total;
    if (!hasil)
        return d;

    const RingkasBayar r = page._ringkas(t);
    const PilihanBayar& p = page._pilihan;
    d.uangMuka = r.dpDipakai;
    d.metode = p.campuran && !p.campuran->isEmpty() ? p.campuran->first().metode : p.metode;
    d.lunasUangMuka = r.sisa == 0;
    d.dibayar = p.dibayar.value_or(r.sisa);
    d.kembali = hasil->kembalian;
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
    if (p.campuran && r.sisa != 0)
        for (const BarisBayar& b : *p.campuran)
            d.bayarCampuran.append({b.jumlah, bayar_nota::labelBaris(b)});
    d.catatanServis = hasil->catatanServis;
    return d;
}

QCoro::Task<HasilCetak> StrukKasir::cetak(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi)
{
    co_return co_await dokumen_dm::cetakSesuaiKertas(std::move(data), jenis, std::move(namaJob), estimasi);
}
