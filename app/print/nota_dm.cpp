#include "print/nota_dm.h"

#include "print/dm_dasar.h"
#include "print/isi_nota_dm.h"
#include "utils/format.h"

using namespace pdf;

namespace dokumen_dm {

namespace {

Elemen beriNotaDm(Elemen isi, double atas, double bawah, double kiri = 0)
{
    return kotak(std::move(isi), {.dalam = Tepi{kiri, atas, 0, bawah}});
}

Elemen barisTabelNotaDm(const DmDasar& dm, const QString& no, const QString& nama, const QString& qty,
                  const QString& harga, const QString& jumlah, bool tebal = false)
{
    return baris({tetap(28, dm.teks(no, {.tebal = tebal})), fleks(dm.teks(nama, {.tebal = tebal})),
                  tetap(40, dm.teks(qty, {.rata = Rata::tengah, .tebal = tebal})),
                  tetap(80, dm.teks(harga, {.rata = Rata::kanan, .tebal = tebal})),
                  tetap(88, dm.teks(jumlah, {.rata = Rata::kanan, .tebal = tebal}))});
}

Elemen barisNilai(const DmDasar& dm, const QString& label, const QString& nilai, bool tebal = false,
                  std::optional<double> uk = std::nullopt)
{
    const double v = dm.atur.dmPenuh ? 1 : 0;
    return beriNotaDm(baris({fleks(dm.teks(label, {.tebal = tebal, .ukuran = uk})), sela(8),
                       dm.teks(nilai, {.rata = Rata::kanan, .tebal = tebal, .ukuran = uk})}),
                v, v);
}

QList<Elemen> nilaiDari(const DmDasar& dm, const QList<isi_nota_dm::Pasangan>& daftar)
{
    QList<Elemen> out;
    for (const auto& [label, nilai] : daftar)
        out << barisNilai(dm, label, nilai);
    return out;
}

QList<Elemen> badan(const DmDasar& dm, const DataStruk& d, bool estimasi)
{
    const bool penuh = dm.atur.dmPenuh;
    const double s = dm.ukuranDasar;
    QList<Elemen> b = dm.kop(d.alamatToko, isi_nota_dm::judul(estimasi), d.namaToko, d.teleponToko, d.npwp);
    b << dm.dataDuaKolom(isi_nota_dm::pasanganData(d, dm.atur, estimasi));
    if (isi_nota_dm::kendaraanSendiri(d, dm.atur))
        b << dm.dataSatuBaris(QStringLiteral("KENDARAAN"), d.unitDenganKm());
    b << dm.jarak(4) << dm.garis(true) << dm.jarak(4)
      << barisTabelNotaDm(dm, QStringLiteral("NO"), QStringLiteral("URAIAN"), QStringLiteral("QTY"), QStringLiteral("HARGA"),
                    QStringLiteral("JUMLAH"), true)
      << dm.jarak(3) << dm.garis(true) << dm.jarak(4);
    const double vItem = penuh ? 1.5 : 0.5;
    for (const isi_nota_dm::Grup& g : isi_nota_dm::grup(d)) {
        if (!g.nama.isEmpty())
            b << beriNotaDm(dm.teks(g.nama, {.tebal = true}), penuh ? 2 : 1, penuh ? 3 : 1);
        for (const isi_nota_dm::Item& i : g.item) {
            b << beriNotaDm(barisTabelNotaDm(dm, i.no, i.nama, i.qty, i.harga, i.jumlah), vItem, vItem);
            if (i.labelDiskon)
                b << beriNotaDm(dm.teks(*i.labelDiskon, {.ukuran = 0.88 * s}), 0, 1.5, 28);
        }
    }
    return b;
}

Elemen penutup(const DmDasar& dm, const DataStruk& d, bool estimasi)
{
    const double s = dm.ukuranDasar;
    QList<Elemen> kiri{dm.teks(isi_nota_dm::teksKiri(d, estimasi))};
    const auto bayar = isi_nota_dm::barisBayar(d, estimasi);
    if (!bayar.isEmpty())
        kiri << dm.jarak(8) << baris({tetap(230, kolom(nilaiDari(dm, bayar)))});

    QList<Elemen> total = nilaiDari(dm, isi_nota_dm::barisTotal(d, estimasi));
    total << dm.jarak(5) << dm.garis()
          << beriNotaDm(barisNilai(dm, QStringLiteral("TOTAL (Rp)"), format::angka(d.total), true, 1.25 * s), 2, 2)
          << dm.garis();

    QList<Elemen> blok{dm.jarak(4), dm.garis(true), dm.jarak(8),
                       baris({fleks(kolom(kiri)), sela(24), tetap(250, kolom(total))})};
    if (!estimasi && !d.catatanServis.isEmpty()) {
        blok << dm.jarak(8) << dm.teks(QStringLiteral("CATATAN SERVIS"), {.tebal = true});
        for (const QString& c : d.catatanServis)
            blok << dm.teks(QStringLiteral("• ") + c);
    }
    blok << dm.jarak(12) << dm.garis(true) << dm.jarak(8);

    QList<Elemen> kaki;
    for (const QString& s2 : isi_nota_dm::barisKaki(d))
        kaki << dm.teks(s2, {.ukuran = 0.92 * s});
    QList<Sel> bawah{fleks(kolom(kaki))};
    if (dm.isi().ttd) {
        bawah << sela(20) << dm.kolomTtd(isi_nota_dm::labelTtdPelanggan(estimasi), 140, d.namaPelanggan()) << sela(28)
              << dm.kolomTtd(QStringLiteral("Kasir"), 140, d.kasir);
    }
    blok << baris(bawah, Silang::akhir);
    return dm.satuBlok(blok);
}

} // namespace

QCoro::Task<QByteArray> pdfNotaDotMatrix(DataStruk data, bool estimasi, PengaturanCetak atur)
{
    const DmDasar dm = co_await DmDasar::muat(std::move(atur));
    QList<Elemen> isi = badan(dm, data, estimasi);
    isi << penutup(dm, data, estimasi);
    co_return co_await dm.dokumen(isi, data.noNota);
}

} // namespace dokumen_dm
