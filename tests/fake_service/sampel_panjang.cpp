// The sample with long values (OpsiSampel::nilaiPanjang): part and service
// codes of 24 characters, names of 60, prices, balances and the amounts of
// expenses, deposits, transfers, orders, purchases and estimates of twelve
// digits (the estimates in modul_estimasi.cpp), stock transfers of the
// largest count (modul_transfer_stok.cpp), long branch and account names.
// The whole-text check runs a
// second pass on it, so that what real shops type finds no cut text.
#include "sampel.h"
#include "sampel_belanja.h"
#include "sampel_cabang.h"
#include "sampel_kas_bank.h"
#include "sampel_kasir.h"
#include "sampel_pelanggan.h"
#include "sampel_pengeluaran.h"
#include "sampel_po.h"
#include "sampel_riwayat.h"
#include "sampel_stok.h"

namespace fake {
namespace {

constexpr int panjangKode = 24;
constexpr int panjangNama = 60;
// Twelve digits for prices of a few hundred thousand rupiah.
constexpr qint64 kaliHarga = 1'000'000;

const QString isiNama = QStringLiteral(" Original Suku Cadang Resmi Kualitas Utama Garansi Pabrik Indonesia");

// The name made 60 characters long of whole words and a last long one
// (none stays none).
QString nama(const QString& n)
{
    if (n.trimmed().isEmpty())
        return n;
    QString hasil = (n + isiNama).left(panjangNama);
    if (hasil.endsWith(QLatin1Char(' ')))
        hasil[hasil.size() - 1] = QLatin1Char('X');
    return hasil;
}

void panjangkanRiwayat(Json& nota)
{
    for (const char* kunci : {"customer", "vehicle"})
        if (nota.contains(kunci) && nota[kunci].is_string())
            nota[kunci] = json::keStd(nama(QString::fromStdString(nota[kunci].get<std::string>())));
    if (nota.contains("items"))
        for (Json& b : nota["items"])
            if (b.contains("name") && b["name"].is_string())
                b["name"] = json::keStd(nama(QString::fromStdString(b["name"].get<std::string>())));
}

} // namespace

QString kodePanjang(const QString& k)
{
    QString hasil = k + QStringLiteral("-ORIGINAL-XX-0000000000000");
    return hasil.left(panjangKode);
}

void panjangkanSampel(Sampel& sampel)
{
    auto& kasir = sampel.bagian<DataKasir>();
    for (ItemSampel& it : kasir.item) {
        it.kode = kodePanjang(it.kode);
        it.nama = nama(it.nama);
        it.harga *= kaliHarga;
        if (it.hargaMobil)
            *it.hargaMobil *= kaliHarga;
        if (it.hargaDaftar)
            *it.hargaDaftar *= kaliHarga;
    }
    for (PelangganSampel& p : kasir.pelanggan)
        p.nama = nama(p.nama);
    for (PelangganMaster& p : sampel.bagian<DataPelanggan>().pelanggan)
        p.nama = nama(p.nama);
    for (DepositSampel& d : kasir.deposit) {
        d.jumlah *= kaliHarga;
        d.sisa *= kaliHarga;
    }
    auto& stok = sampel.bagian<DataStok>();
    for (PartStokSampel& p : stok.part) {
        p.sku = kodePanjang(p.sku);
        p.nama = nama(p.nama);
        p.hargaModal *= kaliHarga;
        p.hargaJual *= kaliHarga;
    }
    for (JasaStokSampel& j : stok.jasa) {
        j.kode = kodePanjang(j.kode);
        j.nama = nama(j.nama);
        j.hargaMobil *= kaliHarga;
        j.hargaMotor *= kaliHarga;
    }
    for (PaketStokSampel& p : stok.paket) {
        p.kode = kodePanjang(p.kode);
        p.nama = nama(p.nama);
    }
    for (CabangSampel& c : sampel.bagian<DataCabang>().cabang)
        c.nama = nama(c.nama);
    auto& kas = sampel.bagian<DataKasBank>();
    kas.isi();
    for (AkunKasSampel& a : kas.akun) {
        a.nama = nama(a.nama);
        a.saldoAwal *= kaliHarga;
    }
    // The movements and transfers with them, so that balances still add up.
    for (MutasiSampel& m : kas.mutasi)
        m.jumlah *= kaliHarga;
    for (TransferSampel& t : kas.transfer) {
        t.jumlah *= kaliHarga;
        t.biaya *= kaliHarga;
    }
    for (KeluarSampel& k : sampel.bagian<DataPengeluaran>().keluar)
        k.jumlah *= kaliHarga;
    auto& po = sampel.bagian<DataPo>();
    for (Akun& a : po.akun) {
        a.nama = nama(a.nama);
        a.saldo *= kaliHarga;
    }
    for (PoSampel& p : po.daftar) {
        p.pemasok = nama(p.pemasok);
        for (BarisPoSampel& b : p.baris) {
            b.nama = nama(b.nama);
            b.sku = kodePanjang(b.sku);
            b.harga *= kaliHarga;
            b.hargaTerima *= kaliHarga;
        }
        for (BayarSampel& b : p.bayar) {
            b.jumlah *= kaliHarga;
            b.dikembalikan *= kaliHarga;
        }
        p.ongkir *= kaliHarga;
    }
    auto& belanja = sampel.bagian<DataBelanja>();
    for (AkunBelanjaSampel& a : belanja.akun)
        a.saldo *= kaliHarga;
    for (BelanjaSampel& b : belanja.daftar) {
        b.ongkir *= kaliHarga;
        b.pembulatan *= kaliHarga;
        for (BarisBelanjaSampel& baris : b.baris) {
            baris.nama = nama(baris.nama);
            baris.harga *= kaliHarga;
        }
    }
    auto& riwayat = sampel.bagian<DataRiwayat>();
    riwayat.isi();
    for (Json& n : riwayat.nota)
        panjangkanRiwayat(n);
}

} // namespace fake
