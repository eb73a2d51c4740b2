/*
 * Builds the dot-matrix sales note or estimate as PDF bytes. pdfNotaDotMatrix loads the DmDasar
 * settings first. Then badan lays out the letterhead, the customer data, the item header and the
 * grouped item rows, and penutup adds one closing block with totals, payment, service notes,
 * footer lines and signatures. Wording and values come from isi_nota_dm; this code only arranges
 * them into pdf elements with DmDasar's text, rules and gaps. The estimasi flag changes the title,
 * the left text and the customer signature label, and it leaves out the service notes.
 */
#include "print/nota_dm.h"

#include "print/dm_dasar.h"
#include "print/isi_nota_dm.h"
#include "utils/format.h"

namespace dokumen_dm {

namespace {

// The right padding is always 0, so the content keeps the full width less `kiri`.
pdf::Elemen beriTepi(pdf::Elemen isi, double atas, double bawah, double kiri = 0)
{
    return pdf::kotak(std::move(isi), {.dalam = pdf::Tepi{kiri, atas, 0, bawah}});
}

// The fixed columns are 28 pt for the number, 40 for the quantity, 80 for the price and 88 for the
// amount, and the description takes the rest. The header row goes through the same function with
// tebal set, so its columns line up with the items.
pdf::Elemen barisItemNota(const DmDasar& dm, const QString& no, const QString& nama, const QString& qty,
                             const QString& harga, const QString& jumlah, bool tebal = false)
{
    return pdf::baris({pdf::tetap(28, dm.teks(no, {.tebal = tebal})),
                       pdf::fleks(dm.teks(nama, {.tebal = tebal})),
                       pdf::tetap(40, dm.teks(qty, {.rata = pdf::Rata::tengah, .tebal = tebal})),
                       pdf::tetap(80, dm.teks(harga, {.rata = pdf::Rata::kanan, .tebal = tebal})),
                       pdf::tetap(88, dm.teks(jumlah, {.rata = pdf::Rata::kanan, .tebal = tebal}))});
}

pdf::Elemen barisNilai(const DmDasar& dm, const QString& label, const QString& nilai, bool tebal = false,
                       std::optional<double> uk = std::nullopt)
{
    const double v = dm.atur.dmPenuh ? 1 : 0;
    // The label stretches and the value keeps its natural width after an 8-pt gap, so a long label
    // wraps instead of pushing the value out.
    return beriTepi(pdf::baris({pdf::fleks(dm.teks(label, {.tebal = tebal, .ukuran = uk})), pdf::sela(8),
                                  dm.teks(nilai, {.rata = pdf::Rata::kanan, .tebal = tebal, .ukuran = uk})}),
                      v, v);
}

QList<pdf::Elemen> nilaiDari(const DmDasar& dm, const QList<isi_nota_dm::Pasangan>& daftar)
{
    QList<pdf::Elemen> out;
    for (const auto& [label, nilai] : daftar)
        out << barisNilai(dm, label, nilai);
    return out;
}

// Answers a list rather than one block, so a page flow can break between item lines.
QList<pdf::Elemen> badan(const DmDasar& dm, const DataStruk& d, bool estimasi)
{
    const bool penuh = dm.atur.dmPenuh;
    const double s = dm.ukuranDasar;
    QList<pdf::Elemen> b =
        dm.kop(d.alamatToko, isi_nota_dm::judul(estimasi), d.namaToko, d.teleponToko, d.npwp);
    b << dm.dataDuaKolom(isi_nota_dm::pasanganData(d, dm.atur, estimasi));
    if (isi_nota_dm::kendaraanSendiri(d, dm.atur))
        b << dm.dataSatuBaris(QStringLiteral("KENDARAAN"), d.unitDenganKm());
    b << dm.jarak(4) << dm.garis(true) << dm.jarak(4)
      << barisItemNota(dm, QStringLiteral("NO"), QStringLiteral("URAIAN"), QStringLiteral("QTY"), QStringLiteral("HARGA"),
                    QStringLiteral("JUMLAH"), true)
      << dm.jarak(3) << dm.garis(true) << dm.jarak(4);
    // Full mode spaces item rows 1.5 pt above and below, compact mode 0.5 pt.
    const double vItem = penuh ? 1.5 : 0.5;
    for (const isi_nota_dm::Grup& g : isi_nota_dm::grup(d)) {
        // A group with an empty name lists its items with no heading.
        if (!g.nama.isEmpty())
            b << beriTepi(dm.teks(g.nama, {.tebal = true}), penuh ? 2 : 1, penuh ? 3 : 1);
        for (const isi_nota_dm::Item& i : g.item) {
            b << beriTepi(barisItemNota(dm, i.no, i.nama, i.qty, i.harga, i.jumlah), vItem, vItem);
            if (i.labelDiskon)
                b << beriTepi(dm.teks(*i.labelDiskon, {.ukuran = 0.88 * s}), 0, 1.5, 28);
        }
    }
    return b;
}

// Everything after the items goes into one satuBlok, so the totals, notes, footer and signatures
// never split across pages.
pdf::Elemen penutup(const DmDasar& dm, const DataStruk& d, bool estimasi)
{
    const double s = dm.ukuranDasar;
    QList<pdf::Elemen> kiri{dm.teks(isi_nota_dm::teksKiri(d, estimasi))};
    const auto bayar = isi_nota_dm::barisBayar(d, estimasi);
    if (!bayar.isEmpty())
        kiri << dm.jarak(8) << pdf::baris({pdf::tetap(230, pdf::kolom(nilaiDari(dm, bayar)))});

    QList<pdf::Elemen> total = nilaiDari(dm, isi_nota_dm::barisTotal(d, estimasi));
    total << dm.jarak(5) << dm.garis()
          << beriTepi(barisNilai(dm, QStringLiteral("TOTAL (Rp)"), format::angka(d.total), true, 1.25 * s), 2, 2)
          << dm.garis();

    QList<pdf::Elemen> blok{
        dm.jarak(4), dm.garis(true), dm.jarak(8),
        pdf::baris({pdf::fleks(pdf::kolom(kiri)), pdf::sela(24), pdf::tetap(250, pdf::kolom(total))})};
    // Service notes appear only on a real note, never on an estimate, and only when there are
    // some.
    if (!estimasi && !d.catatanServis.isEmpty()) {
        blok << dm.jarak(8) << dm.teks(QStringLiteral("CATATAN SERVIS"), {.tebal = true});
        for (const QString& c : d.catatanServis)
            blok << dm.teks(QStringLiteral("• ") + c);
    }
    blok << dm.jarak(12) << dm.garis(true) << dm.jarak(8);

    QList<pdf::Elemen> kaki;
    for (const QString& s2 : isi_nota_dm::barisKaki(d))
        kaki << dm.teks(s2, {.ukuran = 0.92 * s});
    QList<pdf::Sel> bawah{pdf::fleks(pdf::kolom(kaki))};
    // Signature columns are added only when the print content has ttd set: the customer's first,
    // then the cashier's, each 140 pt wide.
    if (dm.isi().ttd) {
        bawah << pdf::sela(20)
              << dm.kolomTtd(isi_nota_dm::labelTtdPelanggan(estimasi), 140, d.namaPelanggan())
              << pdf::sela(28) << dm.kolomTtd(QStringLiteral("Kasir"), 140, d.kasir);
    }
    // akhir aligns the footer lines and the signatures along their bottoms.
    blok << pdf::baris(bawah, pdf::Silang::akhir);
    return dm.satuBlok(blok);
}

} // namespace

QCoro::Task<QByteArray> pdfNotaDotMatrix(DataStruk data, bool estimasi, PengaturanCetak atur)
{
    // The settings must finish loading before any element is built, because every text and rule
    // reads from dm.
    const DmDasar dm = co_await DmDasar::muat(std::move(atur));
    QList<pdf::Elemen> isi = badan(dm, data, estimasi);
    isi << penutup(dm, data, estimasi);
    co_return co_await dm.dokumen(isi, data.noNota);
}

} // namespace dokumen_dm
