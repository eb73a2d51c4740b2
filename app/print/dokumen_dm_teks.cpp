/*
 * Builds a sales note or an estimate from a DataStruk as a dot-matrix text document ready for the
 * pager. The words come from isi_nota_dm, and DmTeks turns them into lines. The body holds the
 * letterhead, the data pairs, the vehicle line on full forms and the item table. The footer holds
 * the totals beside the amount in words and the payment rows, then the service notes, and then the
 * signatures or the footer lines.
 */
#include "print/dokumen_dm_teks.h"

#include "print/isi_nota_dm.h"
#include "utils/format.h"

namespace dokumen_dm_teks {

namespace {

// One item row: NO, URAIAN, QTY, HARGA and JUMLAH joined by one space, W
// characters together; further lines of the description follow under URAIAN.
QList<BarisDm> barisTabel(const DmTeks& dm, const QString& no, const QString& nama, const QString& qty,
                          const QString& harga, const QString& jumlah, bool tebal = false)
{
    // 37 columns go to NO (3), QTY (5), HARGA (12), JUMLAH (13) and the four separating spaces, so
    // URAIAN gets 43 columns at 80 and 59 at 96, and a row is exactly the line width.
    const int wUraian = dm.lebar() - 37;
    const QStringList uraian = DmTeks::bungkus(nama, wUraian);
    // QTY is cut to 5 characters and roughly centred: "2" gets (5-1)/2 = 2 leading spaces and is
    // padded to "  2  ".
    const QString q = DmTeks::bersih(qty).left(5);
    const QString sel = DmTeks::kiri(no, 3) + QLatin1Char(' ') + DmTeks::kiri(uraian.first(), wUraian)
        + QLatin1Char(' ') + (QString((5 - q.size()) / 2, QLatin1Char(' ')) + q).leftJustified(5) + QLatin1Char(' ')
        + DmTeks::kanan(harga, 12) + QLatin1Char(' ') + DmTeks::kanan(jumlah, 13);
    QList<BarisDm> out{BarisDm::teks(sel, tebal)};
    // Further description lines are indented 4 columns, the width of NO plus its space, so they
    // sit under URAIAN.
    for (qsizetype i = 1; i < uraian.size(); ++i)
        out << BarisDm::teks(QStringLiteral("    ") + uraian.at(i), tebal);
    return out;
}

} // namespace

DokumenDmTeks teksNotaDotMatrix(const DataStruk& d, const PengaturanCetak& atur, bool estimasi)
{
    DmTeks dm(atur);
    const int w = dm.lebar();
    const DmTeks::OpsiGaris putus{.putus = true};

    DokumenDmTeks dok;
    // The note number is the title repeated on later sheets.
    dok.judul = d.noNota;
    QList<BarisDm>& badan = dok.baris;
    badan << dm.kop(d.alamatToko, isi_nota_dm::judul(estimasi), d.namaToko, d.teleponToko, d.npwp);
    badan << dm.dataDuaKolom(isi_nota_dm::pasanganData(d, atur, estimasi));
    // On full forms the vehicle takes its own line; on half forms pasanganData puts it among the
    // pairs instead, so it appears only once.
    if (isi_nota_dm::kendaraanSendiri(d, atur))
        badan << dm.dataSatuBaris(QStringLiteral("KENDARAAN"), d.unitDenganKm());
    badan << dm.garis(putus);
    badan << barisTabel(dm, QStringLiteral("NO"), QStringLiteral("URAIAN"), QStringLiteral("QTY"),
                        QStringLiteral("HARGA"), QStringLiteral("JUMLAH"), true);
    badan << dm.garis(putus);
    for (const isi_nota_dm::Grup& g : isi_nota_dm::grup(d)) {
        // The group name is empty when the note has only one group, and then no heading line is
        // printed.
        if (!g.nama.isEmpty())
            badan << dm.teks(g.nama, true);
        for (const isi_nota_dm::Item& i : g.item) {
            badan << barisTabel(dm, i.no, i.nama, i.qty, i.harga, i.jumlah);
            if (i.labelDiskon)
                badan << dm.paragraf(*i.labelDiskon, 4);
        }
    }

    QList<BarisDm> total;
    for (const auto& [label, nilai] : isi_nota_dm::barisTotal(d, estimasi))
        total << dm.nilai(label, nilai, 36);
    // The totals column is 36 columns wide, with TOTAL in bold between two rules of that width.
    total << dm.garis({.w = 36}) << dm.nilai(QStringLiteral("TOTAL (Rp)"), format::angka(d.total), 36, true)
          << dm.garis({.w = 36});

    // The left column gets w - 38 columns, the 36 of the totals plus berdampingan's default gap of
    // 2; that is 42 columns at 80.
    QList<BarisDm> kiri = dm.paragraf(isi_nota_dm::teksKiri(d, estimasi), 0, w - 38);
    const auto bayar = isi_nota_dm::barisBayar(d, estimasi);
    if (!bayar.isEmpty()) {
        kiri << BarisDm{};
        for (const auto& [label, nilai] : bayar)
            kiri << dm.nilai(label, nilai, std::min(w - 38, 32));
    }

    QList<BarisDm>& kaki = dok.kaki;
    kaki << dm.garis(putus);
    kaki << dm.berdampingan(kiri, w - 38, total);
    // Service notes are printed only on a note, never on an estimate.
    if (!estimasi && !d.catatanServis.isEmpty()) {
        kaki << dm.jarak() << dm.teks(QStringLiteral("CATATAN SERVIS"), true);
        for (const QString& c : d.catatanServis)
            kaki << dm.paragraf(QStringLiteral("- ") + c);
    }
    if (atur.dmPenuh)
        kaki << dm.garis(putus);
    const QStringList barisKaki = isi_nota_dm::barisKaki(d);
    if (atur.isi.ttd) {
        QList<BarisDm> kiriTtd;
        for (const QString& s : barisKaki)
            kiriTtd << dm.paragraf(s, 0, w - 46);
        // The footer lines wrap at w - 46 columns inside a left block w - 44 wide beside the two
        // signature columns: 34 and 36 columns at 80.
        kaki << dm.ttd({{isi_nota_dm::labelTtdPelanggan(estimasi), d.namaPelanggan()}, {QStringLiteral("Kasir"), d.kasir}},
                       kiriTtd, w - 44);
    } else {
        // Without signatures, the footer lines wrap at the full width.
        for (const QString& s : barisKaki)
            kaki << dm.paragraf(s);
    }
    return dok;
}

} // namespace dokumen_dm_teks
