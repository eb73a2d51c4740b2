/*
 * Renders a work order in two ways that share the data helpers of the first anonymous namespace:
 * the pairs, the numbered item groups, the complaint text and the empty-list message. The text
 * path builds a DokumenDmTeks through DmTeks, with an item table of NO, description, QTY and a
 * SELESAI tick column. The PDF path first awaits DmDasar::muat, then composes pdf elements in the
 * same block order and awaits dm.dokumen to produce the bytes. Neither path prints amounts.
 */
#include "print/dokumen_dm_wo.h"

#include "print/dm_dasar.h"
#include "print/struk_teks.h"
#include "utils/format.h"
#include "utils/frt.h"

namespace {

// One item row. The quantity is empty for jobs, and centang is set only for finished jobs.
struct BarisItem {
    QString no;
    QString nama;
    QString qty;
    bool centang = false;
};

struct GrupItem {
    QString nama;
    QList<BarisItem> item;
};

// Data pairs in print order. Vehicle rows appear only when the settings show the vehicle,
// KILOMETER only when an odometer reading exists, TELEPON only when a number is set, and MEKANIK
// only when staff is shown.
QList<PasanganDm> pasanganData(const WoRuvo& wo, const IsiDokumen& isi)
{
    // Empty values print as "-", so the row still shows.
    const auto atauStrip = [](const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    QList<PasanganDm> p{{QStringLiteral("NO. WO"), wo.kode},
                        {QStringLiteral("MASUK"), struk::tanggalWaktuWeb(wo.masuk)}};
    if (isi.kendaraan) {
        p.push_back({QStringLiteral("NO. POLISI"), wo.plat});
        p.push_back({QStringLiteral("KENDARAAN"), atauStrip(wo.kendaraan)});
        if (wo.odometer)
            p.push_back({QStringLiteral("KILOMETER"), format::angka(*wo.odometer)});
    }
    p.push_back({QStringLiteral("PELANGGAN"), wo.pelanggan});
    if (!wo.hpPelanggan.isEmpty())
        p.push_back({QStringLiteral("TELEPON"), wo.hpPelanggan});
    if (isi.staf)
        p.push_back({QStringLiteral("MEKANIK"), atauStrip(wo.mekanikNama.value_or(QString()))});
    return p;
}

// Jobs, then parts; one counter across both; empty groups left out.
QList<GrupItem> grupItem(const WoRuvo& wo)
{
    QList<GrupItem> out;
    int no = 0;
    // The counter is captured by reference, so numbering runs on from jobs into parts. For
    // example, 2 jobs and 3 parts give 01, 02, then 03 to 05.
    const auto tambah = [&](const QString& nama, const QList<ItemWoRuvo>& daftar, bool jasa) {
        if (daftar.isEmpty())
            return;
        GrupItem g{nama, {}};
        for (const ItemWoRuvo& i : daftar)
            g.item.push_back({QStringLiteral("%1").arg(++no, 2, 10, QLatin1Char('0')), i.nama,
                              jasa ? QString() : frt::qtyTeks(i.qty), jasa && i.selesai});
        out << g;
    };
    tambah(QStringLiteral("PEKERJAAN"), wo.pekerjaan(), true);
    tambah(QStringLiteral("SPAREPART"), wo.part(), false);
    return out;
}

// The trimmed complaint, or "-" when it is blank, followed by a second line listing the symptoms
// joined by commas when there are any.
QString teksKeluhan(const WoRuvo& wo)
{
    const QString k = wo.keluhan.trimmed();
    QString t = k.isEmpty() ? QStringLiteral("-") : k;
    if (!wo.gejala.isEmpty())
        t += QStringLiteral("\nGejala: ") + wo.gejala.join(QStringLiteral(", "));
    return t;
}

// The message shown by both renderings when the order has neither jobs nor parts.
const QString belumAdaItem = QStringLiteral("Belum ada item.");

} // namespace

namespace dokumen_dm_teks {

namespace {

// Centred in n characters, or cut to n.
QString tengah(const QString& teks, int n)
{
    // For example, "QTY" in 5 gives (5-3)/2 = 1 leading space and is padded to " QTY ". Text as
    // long as n or longer is cut to n.
    const QString t = DmTeks::bersih(teks);
    if (t.size() >= n)
        return t.left(n);
    return (QString((n - t.size()) / 2, QLatin1Char(' ')) + t).leftJustified(n);
}

QList<BarisDm> barisItemWo(const DmTeks& dm, const QString& no, const QString& nama, const QString& qty,
                          const QString& tanda, bool tebal = false)
{
    // 20 columns go to NO (3), QTY (5), SELESAI (9) and three spaces, leaving 60 for the
    // description at 80 columns.
    const int wUraian = dm.lebar() - 20;
    const QStringList uraian = DmTeks::bungkus(nama, wUraian);
    const QString baris1 = DmTeks::kiri(no, 3) + QLatin1Char(' ') + DmTeks::kiri(uraian.first(), wUraian)
        + QLatin1Char(' ') + tengah(qty, 5) + QLatin1Char(' ') + tengah(tanda, 9);
    QList<BarisDm> out{BarisDm::teks(baris1, tebal)};
    // Continuation lines start 4 columns in, under the description.
    for (qsizetype i = 1; i < uraian.size(); ++i)
        out << BarisDm::teks(QStringLiteral("    ") + uraian.at(i), tebal);
    return out;
}

} // namespace

DokumenDmTeks teksPerintahKerjaDotMatrix(const WoRuvo& wo, const QString& alamatToko, const QString& namaToko,
                                         const QString& teleponToko, const PengaturanCetak& atur)
{
    DmTeks dm(atur);
    const DmTeks::OpsiGaris putus{.putus = true};
    DokumenDmTeks dok;
    dok.judul = wo.kode;
    QList<BarisDm>& b = dok.baris;
    b << dm.kop(alamatToko, QStringLiteral("PERINTAH KERJA"), namaToko, teleponToko);
    b << dm.dataDuaKolom(pasanganData(wo, atur.isi));
    b << dm.garis(putus) << dm.teks(QStringLiteral("KELUHAN"), true) << dm.paragraf(teksKeluhan(wo));
    b << dm.garis(putus)
      << barisItemWo(dm, QStringLiteral("NO"), QStringLiteral("URAIAN PEKERJAAN & PART"), QStringLiteral("QTY"),
                    QStringLiteral("SELESAI"), true)
      << dm.garis(putus);
    const QList<GrupItem> grup = grupItem(wo);
    if (grup.isEmpty())
        b << dm.teks(belumAdaItem);
    for (const GrupItem& g : grup) {
        b << dm.teks(g.nama, true);
        for (const BarisItem& i : g.item)
            b << barisItemWo(dm, i.no, i.nama, i.qty, i.centang ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
    }

    dok.kaki << dm.garis(putus);
    // Only the rule is in the footer when signatures are off. The mechanic column also needs staff
    // to be shown.
    if (atur.isi.ttd) {
        QList<PasanganDm> ttd{{QStringLiteral("Pelanggan"), wo.pelanggan}};
        if (atur.isi.staf)
            ttd.push_back({QStringLiteral("Mekanik"), wo.mekanikNama.value_or(QString())});
        dok.kaki << dm.jarak() << dm.ttd(ttd);
    }
    return dok;
}

} // namespace dokumen_dm_teks

namespace dokumen_dm {

namespace {

// Wraps an element with top and bottom padding only.
pdf::Elemen beri(pdf::Elemen isi, double atas, double bawah)
{
    return pdf::kotak(std::move(isi), {.dalam = pdf::Tepi{0, atas, 0, bawah}});
}

pdf::Elemen barisItemWo(const DmDasar& dm, const QString& no, const QString& nama,
                                  const QString& qty, pdf::Elemen tanda, bool tebal = false)
{
    // The same four columns as the text table: fixed widths of 28, 40 and 64 around a flexible
    // description.
    return pdf::baris({pdf::tetap(28, dm.teks(no, {.tebal = tebal})),
                       pdf::fleks(dm.teks(nama, {.tebal = tebal})),
                       pdf::tetap(40, dm.teks(qty, {.rata = pdf::Rata::tengah, .tebal = tebal})),
                       pdf::tetap(64, pdf::kotak(std::move(tanda), {.rataIsi = pdf::Silang::tengah}))});
}

} // namespace

QCoro::Task<QByteArray> pdfPerintahKerjaDotMatrix(WoRuvo wo, QString alamatToko, QString namaToko,
                                                  QString teleponToko, PengaturanCetak atur)
{
    // The DmDasar must be loaded before any element is built, because every block below comes from
    // it.
    const DmDasar dm = co_await DmDasar::muat(std::move(atur));
    const bool penuh = dm.atur.dmPenuh;
    QList<pdf::Elemen> b = dm.kop(alamatToko, QStringLiteral("PERINTAH KERJA"), namaToko, teleponToko);
    QList<QPair<QString, QString>> pasangan;
    for (const PasanganDm& p : pasanganData(wo, dm.isi()))
        pasangan.push_back(p);
    b << dm.dataDuaKolom(pasangan);
    b << dm.jarak(4) << dm.garis(true) << dm.jarak(4);
    b << dm.teks(QStringLiteral("KELUHAN"), {.tebal = true}) << dm.teks(teksKeluhan(wo));
    b << dm.jarak(4) << dm.garis(true) << dm.jarak(4);
    b << barisItemWo(
        dm, QStringLiteral("NO"), QStringLiteral("URAIAN PEKERJAAN & PART"), QStringLiteral("QTY"),
        dm.teks(QStringLiteral("SELESAI"), {.rata = pdf::Rata::tengah, .tebal = true}), true);
    b << dm.jarak(3) << dm.garis(true) << dm.jarak(4);
    const QList<GrupItem> grup = grupItem(wo);
    if (grup.isEmpty())
        b << dm.teks(belumAdaItem);
    for (const GrupItem& g : grup) {
        // Full forms get looser vertical padding: 2 above and 3 below a group heading, against 1
        // and 1 on half forms.
        b << beri(dm.teks(g.nama, {.tebal = true}), penuh ? 2 : 1, penuh ? 3 : 1);
        for (const BarisItem& i : g.item)
            b << beri(barisItemWo(dm, i.no, i.nama, i.qty, dm.kotak(i.centang)), penuh ? 2 : 1, penuh ? 2 : 1);
    }
    QList<pdf::Elemen> penutup{dm.jarak(4), dm.garis(true)};
    if (dm.isi().ttd) {
        // The first cell is a placeholder that is replaced by a flexible spacer below. The row
        // ends up as spacer, Pelanggan, then optionally spacer and Mekanik, then spacer, spreading
        // the signature columns across the width.
        QList<pdf::Sel> ttd{pdf::sela(0), dm.kolomTtd(QStringLiteral("Pelanggan"), 150, wo.pelanggan)};
        if (dm.isi().staf)
            ttd << pdf::fleks(pdf::sela(0))
                << dm.kolomTtd(QStringLiteral("Mekanik"), 150, wo.mekanikNama.value_or(QString()));
        ttd << pdf::fleks(pdf::sela(0));
        ttd[0] = pdf::fleks(pdf::sela(0));
        penutup << dm.jarak(10) << pdf::baris(ttd);
    }
    // The closing rule and signatures are passed together through satuBlok rather than as loose
    // elements.
    b << dm.satuBlok(penutup);
    // The work order code is passed with the elements to build the final document.
    co_return co_await dm.dokumen(b, wo.kode);
}

} // namespace dokumen_dm
