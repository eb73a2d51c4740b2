/*
 * Renders the same closed-shift summary for dot-matrix printers in two forms.
 * teksRingkasanShiftDotMatrix builds text lines through DmTeks, and pdfRingkasanShiftDotMatrix
 * builds PDF elements through DmDasar. Both take their rows from the helpers in the anonymous
 * namespace, which turn the shared ringkasan_shift rows into BarisNilai and add the
 * expected-versus-counted block. Both also share the titles defined there, so the two forms print
 * the same figures. The layout in each is a letterhead, the shift data pairs, a rule, a cash
 * column beside a sales column, optional notes, then signatures.
 */
#include "print/ringkasan_shift_dm.h"

#include "print/dm_dasar.h"
#include "print/ringkasan_shift.h"
#include "print/struk_teks.h"
#include "utils/format.h"

namespace {

// The tebal flag marks a bold row. Rows copied by dari always keep the default, not bold.
struct BarisNilai {
    QString label;
    QString nilai;
    bool tebal = false;
};

QString kurang(qint64 n)
{
    return QLatin1Char('-') + format::rp(n);
}

QList<BarisNilai> dari(const QList<ringkasan_shift::Baris>& baris)
{
    QList<BarisNilai> r;
    for (const ringkasan_shift::Baris& b : baris)
        r.push_back({b.label, b.nilai});
    return r;
}

// Opening cash and the cash movements of the shift; the rows that add
// nothing are left out.
QList<BarisNilai> barisArus(const ShiftBerjalan& s)
{
    return dari(ringkasan_shift::arus(s));
}

// Expected cash, counted cash and the difference between them.
QList<BarisNilai> barisHitung(const RingkasanShift& r)
{
    // For example, with 1,500,000 expected and 1,480,000 counted, the row reads "SELISIH (KURANG)"
    // with "-" plus rp(20000), in bold. Equal amounts keep the plain "Selisih (kas pas)" row with
    // rp(0).
    const qint64 e = r.shift.kasDiharapkan();
    const qint64 k = r.kasFisik;
    BarisNilai selisih{QStringLiteral("Selisih (kas pas)"), format::rp(0)};
    if (k > e)
        selisih = {QStringLiteral("SELISIH (LEBIH)"), QLatin1Char('+') + format::rp(k - e), true};
    else if (k < e)
        selisih = {QStringLiteral("SELISIH (KURANG)"), kurang(e - k), true};
    return {{QStringLiteral("KAS DIHARAPKAN"), format::rp(e), true},
            {QStringLiteral("Kas hitung fisik"), format::rp(k)},
            selisih};
}

QList<BarisNilai> barisMetode(const ShiftBerjalan& s)
{
    return dari(ringkasan_shift::perMetode(s));
}

QList<BarisNilai> barisPecahan(const PecahanHitung& pecahan)
{
    return dari(ringkasan_shift::pecahan(pecahan));
}

QList<PasanganDm> pasanganShift(const RingkasanShift& r)
{
    QList<PasanganDm> p;
    // The cashier appears only when the name is not blank, and the opening time only when it is
    // set. The closing time and receipt count always appear.
    if (!r.namaKasir.trimmed().isEmpty())
        p.push_back({QStringLiteral("KASIR"), r.namaKasir});
    if (r.shift.dibuka)
        p.push_back({QStringLiteral("DIBUKA"), struk::tanggalWaktuWeb(*r.shift.dibuka)});
    p.push_back({QStringLiteral("DITUTUP"), struk::tanggalWaktuWeb(r.ditutup)});
    p.push_back({QStringLiteral("JUMLAH NOTA"), QString::number(r.shift.jumlahNota)});
    return p;
}

// These titles are shared by the text and PDF renderers, so both print the same headings.
const QString judul = QStringLiteral("RINGKASAN SHIFT");
const QString judulMetode = QStringLiteral("PENJUALAN PER METODE");
const QString tanpaPenjualan = QStringLiteral("(belum ada penjualan)");
const QString judulPecahan = QStringLiteral("RINCIAN HITUNG FISIK");

} // namespace

namespace dokumen_dm_teks {

DokumenDmTeks teksRingkasanShiftDotMatrix(const RingkasanShift& r, const PengaturanCetak& atur)
{
    DmTeks dm(atur);
    // Each of the two side-by-side columns takes half the width after a 4-character gap. A width
    // of 80 gives c = 38, and 38 + 4 + 38 = 80. A width of 81 also gives 38, leaving one character
    // unused.
    const int c = (dm.lebar() - 4) / 2;
    const auto nilai = [&](const BarisNilai& b) { return dm.nilai(b.label, b.nilai, c, b.tebal); };

    QList<BarisDm> kas;
    for (const BarisNilai& b : barisArus(r.shift))
        kas << nilai(b);
    // The rules are only c wide, so they stay inside the cash column.
    kas << dm.garis({.w = c});
    for (const BarisNilai& b : barisHitung(r))
        kas << nilai(b);
    kas << dm.garis({.w = c});

    QList<BarisDm> jual{dm.teks(judulMetode, true)};
    const QList<BarisNilai> metode = barisMetode(r.shift);
    // When no method has a non-zero amount, a placeholder line stands in, and the sales total
    // still follows.
    if (metode.isEmpty())
        jual << dm.teks(tanpaPenjualan);
    for (const BarisNilai& b : metode)
        jual << nilai(b);
    jual << nilai({QStringLiteral("TOTAL PENJUALAN"), format::rp(r.shift.omzet()), true});
    if (!r.pecahan.isEmpty()) {
        // An empty BarisDm leaves a blank line before the denomination block.
        jual << BarisDm{} << dm.teks(judulPecahan, true);
        for (const BarisNilai& b : barisPecahan(r.pecahan))
            jual << nilai(b);
    }

    DokumenDmTeks dok;
    // b is a reference, so every append lands directly in dok.baris.
    QList<BarisDm>& b = dok.baris;
    b << dm.kop(r.alamatToko, judul, r.namaToko, r.teleponToko);
    b << dm.dataDuaKolom(pasanganShift(r));
    b << dm.garis({.putus = true});
    b << dm.berdampingan(kas, c, jual, 4);
    const QString catatan = r.catatan.trimmed();
    if (!catatan.isEmpty())
        b << dm.jarak() << dm.teks(QStringLiteral("CATATAN"), true) << dm.paragraf(catatan);
    // The rule and signatures go into dok.kaki rather than the body lines.
    dok.kaki << dm.garis({.putus = true}) << dm.jarak()
             << dm.ttd({{QStringLiteral("Kasir"), r.namaKasir}, {QStringLiteral("Pemilik/SPV"), QString()}});
    return dok;
}

} // namespace dokumen_dm_teks

namespace dokumen_dm {

namespace {

pdf::Elemen barisPdf(const DmDasar& dm, const BarisNilai& b)
{
    // The label takes the free width and the value sits right-aligned, with 1 point of vertical
    // padding.
    return pdf::kotak(pdf::baris({pdf::fleks(dm.teks(b.label, {.tebal = b.tebal})),
                                  dm.teks(b.nilai, {.rata = pdf::Rata::kanan, .tebal = b.tebal})},
                                 pdf::Silang::tengah),
                      {.dalam = pdf::Tepi::hv(0, 1)});
}

// Denominations two to a line, each in half the width with 12 points after.
QList<pdf::Elemen> pecahanBerpasangan(const DmDasar& dm, const QList<BarisNilai>& baris)
{
    QList<pdf::Elemen> out;
    const auto separuh = [&](qsizetype i) -> pdf::Sel {
        // With an odd count, the last line's right half is an empty spacer, so the left entry
        // still takes half the width. For example, 5 denominations give 3 lines.
        const pdf::Elemen isi = i < baris.size() ? barisPdf(dm, baris.at(i)) : pdf::jarak(0);
        return pdf::fleks(pdf::kotak(isi, {.dalam = {.kanan = 12}}));
    };
    for (qsizetype i = 0; i < baris.size(); i += 2)
        out << pdf::baris({separuh(i), separuh(i + 1)});
    return out;
}

} // namespace

QCoro::Task<QByteArray> pdfRingkasanShiftDotMatrix(RingkasanShift r, PengaturanCetak atur)
{
    // DmDasar is loaded before any element is built, because every element below comes from it.
    const DmDasar dm = co_await DmDasar::muat(std::move(atur));

    QList<pdf::Elemen> kas;
    for (const BarisNilai& b : barisArus(r.shift))
        kas << barisPdf(dm, b);
    kas << dm.jarak(4) << dm.garis() << dm.jarak(3);
    for (const BarisNilai& b : barisHitung(r))
        kas << barisPdf(dm, b);
    kas << dm.jarak(3) << dm.garis();

    QList<pdf::Elemen> jual{dm.teks(judulMetode, {.tebal = true}), dm.jarak(2)};
    const QList<BarisNilai> metode = barisMetode(r.shift);
    if (metode.isEmpty())
        jual << dm.teks(tanpaPenjualan);
    for (const BarisNilai& b : metode)
        jual << barisPdf(dm, b);
    jual << barisPdf(dm, {QStringLiteral("TOTAL PENJUALAN"), format::rp(r.shift.omzet()), true});
    if (!r.pecahan.isEmpty())
        jual << dm.jarak(6) << dm.teks(judulPecahan, {.tebal = true}) << dm.jarak(2)
             << pecahanBerpasangan(dm, barisPecahan(r.pecahan));

    QList<pdf::Elemen> isi = dm.kop(r.alamatToko, judul, r.namaToko, r.teleponToko);
    isi << dm.dataDuaKolom(pasanganShift(r), 90);
    isi << dm.jarak(4) << dm.garis(true) << dm.jarak(4);
    // The cash and sales columns share the width equally, with a 28-point gap between them.
    isi << pdf::baris({pdf::fleks(pdf::kolom(kas)), pdf::sela(28), pdf::fleks(pdf::kolom(jual))});
    const QString catatan = r.catatan.trimmed();
    if (!catatan.isEmpty())
        isi << dm.jarak(6) << dm.teks(QStringLiteral("CATATAN"), {.tebal = true}) << dm.teks(catatan);
    // The closing rule and the signature row are passed to satuBlok as one list.
    isi << dm.satuBlok({dm.jarak(8), dm.garis(true), dm.jarak(10),
                        dm.barisTtd({dm.kolomTtd(QStringLiteral("Kasir"), 150, r.namaKasir),
                                     dm.kolomTtd(QStringLiteral("Pemilik/SPV"), 150)})});
    co_return co_await dm.dokumen(isi);
}

} // namespace dokumen_dm
