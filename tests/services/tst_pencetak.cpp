/*
 * Tests the print service against a fake platform. PlatformPalsu writes each raw document, raw
 * command, direct PDF copy and dialog opening into the Catatan that catatan points to, and it
 * answers from the lists the test has filled. init gives each test a fresh Catatan, installs the
 * fake and resets the saved print settings. The tests then call pencetak and compare its
 * HasilCetak text with what the fake saw. PDF layout is measured through poppler_uji. Two tests
 * use the real platform with a CUPS queue, and they call init again to put the fake back.
 */
#include "antrean_cups.h"
#include "poppler_uji.h"
#include "print/struk_teks.h"
#include "services/pencetak.h"
#include "services/printer_mentah.h"
#include "struk_uji.h"
#include "uji.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

namespace {

// Lets a test hold the print dialog open until it says so.
class Pintu : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The bool sent with lepas becomes cetakDialog's answer: true means the job was printed, false
    // means it was cancelled.
    void lepas(bool dicetak);
};

struct Kiriman {
    QString printer;
    QByteArray data;
};

// What the fake senders and the fake platform saw and answer.
struct Catatan {
    // dokumen gets each raw document sent through kirimDokumenMentah. perintah gets each raw
    // command sent through kirimMentahPrinter.
    QList<Kiriman> dokumen;
    QList<Kiriman> perintah;
    // The answer given to every raw document. std::nullopt means the document was accepted.
    std::optional<QString> galatDokumen;
    QList<std::optional<QString>> galatPerintah; // per call; none when empty
    QStringList printer{QStringLiteral("Kasir 1"), QStringLiteral("Gudang")};
    bool daftarGagal = false;
    QList<bool> terimaLangsung; // per copy; true when empty
    // formatLangsung and pdfLangsung gain one entry for each direct PDF copy, in order.
    QList<FormatHalaman> formatLangsung;
    QList<QByteArray> pdfLangsung;
    // Rises when cetakDialog starts, before the test releases it, so a test can wait for the
    // dialog to be open.
    int dialogDibuka = 0;
    Pintu pintu;
};
// Set by init to the current test's Catatan. The free senders and PlatformPalsu reach the record
// only through this pointer, so it must be set before any print call.
Catatan* catatan = nullptr;

QCoro::Task<std::optional<QString>> kirimDokumenPalsu(QString printer, QByteArray data)
{
    catatan->dokumen << Kiriman{printer, data};
    // A copy: co_return of the member itself would move it out.
    co_return std::optional<QString>(catatan->galatDokumen);
}

QCoro::Task<std::optional<QString>> kirimPerintahPalsu(QString printer, QByteArray data)
{
    catatan->perintah << Kiriman{printer, data};
    // takeFirst uses up one answer per call. With {error}, the first command fails and every later
    // one is accepted.
    co_return catatan->galatPerintah.isEmpty() ? std::nullopt : catatan->galatPerintah.takeFirst();
}

class PlatformPalsu : public PlatformCetak {
public:
    QCoro::Task<QStringList> daftarPrinter() override
    {
        // The throw happens inside the coroutine, so the awaiting caller receives it.
        // daftarPrinter turns it into an empty list, and a print by name turns it into "Gagal
        // mencetak: spooler mati".
        if (catatan->daftarGagal)
            throw std::runtime_error("spooler mati");
        co_return QStringList(catatan->printer); // a copy, never the list itself
    }
    QCoro::Task<bool> cetakLangsung(QString, QByteArray pdf, QString, FormatHalaman format) override
    {
        catatan->formatLangsung << format;
        catatan->pdfLangsung << pdf;
        // With {true, false, true}, copy one is accepted and copy two is refused.
        co_return catatan->terimaLangsung.isEmpty() ? true : catatan->terimaLangsung.takeFirst();
    }
    QCoro::Task<bool> cetakDialog(QByteArray, QString, FormatHalaman) override
    {
        ++catatan->dialogDibuka;
        // Stays suspended until the test emits Pintu::lepas, so the print remains pending while
        // dialogDibuka already counts it.
        const bool dicetak = co_await qCoro(&catatan->pintu, &Pintu::lepas);
        co_return dicetak;
    }
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString printer, QByteArray data) override
    {
        // The name and the bytes are moved into the free coroutine's by-value parameters, which
        // live in its frame until it finishes.
        return kirimDokumenPalsu(std::move(printer), std::move(data));
    }
    QCoro::Task<std::optional<QString>> kirimMentahPrinter(QString printer, QByteArray data) override
    {
        return kirimPerintahPalsu(std::move(printer), std::move(data));
    }
};

PengaturanCetak aturPencetak(KertasCetak kertas, std::optional<QString> printer, bool teksLangsung, int salinan = 1)
{
    // Starts from the struk kind's default settings. Only the paper, the printer (nullopt for
    // none), the direct-text flag and the copy count are changed.
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
    a.kertas = kertas;
    a.printer = std::move(printer);
    a.teksLangsung = teksLangsung;
    a.salinan = salinan;
    return a;
}

QCoro::Task<QByteArray> pdfContoh() { co_return QByteArray("%PDF-contoh"); }
QCoro::Task<QByteArray> pdfGagal()
{
    // The co_return makes this a coroutine, so the exception travels with the task and surfaces
    // where the task is awaited.
    throw std::runtime_error("tata letak rusak");
    co_return {};
}
// The text form handed to cetakPdfA4. With it, a direct-text dot-matrix setting prints raw text
// instead of building a PDF.
DokumenDmTeks dokumenDm() { return DokumenDmTeks::polos({QStringLiteral("NOTA"), QStringLiteral("Total 1.000")}); }

// The empty last line makes every print include a blank line.
const QStringList barisStruk{QStringLiteral("TOKO OVRA"), QStringLiteral("Oli · 1 x Rp 50.000"), QString()};

} // namespace

class TstPencetak : public QObject {
    Q_OBJECT

    std::unique_ptr<Catatan> _isi;

    void pakaiPlatformAsli()
    {
        // Installs the base PlatformCetak, which talks to the real system. It is used by the CUPS
        // tests and once all tests are done.
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        _isi = std::make_unique<Catatan>();
        catatan = _isi.get();
        PlatformCetak::pasang(std::make_unique<PlatformPalsu>());
        // Gives the settings store an empty value before each test, so settings saved for a kind
        // in one test are not read in the next.
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }

    void cleanupTestCase() { pakaiPlatformAsli(); }

    void teksThermalLangsung()
    {
        // 80 mm paper, two copies, with cut and drawer both on, printed as direct text.
        auto a = aturPencetak(KertasCetak::mm80, QStringLiteral("Kasir 1"), true, 2);
        a.potong = true;
        a.laci = true;
        const auto h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"), a));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Kasir 1 (teks).")}));
        QCOMPARE(_isi->dokumen.size(), 1); // every copy in one job
        // The bytes equal byteThermal for the same settings. The copies, cut and drawer all travel
        // inside that one document, so perintah stays empty.
        QCOMPARE(_isi->dokumen.at(0).data, printer_mentah::byteThermal(barisStruk, a, JenisCetak::struk));
        QVERIFY(_isi->perintah.isEmpty());
    }

    void teksDotMatrixLangsung()
    {
        auto a = aturPencetak(KertasCetak::dm, QStringLiteral("Gudang"), true, 3);
        PengaturanCetak tersimpan = a;
        // Saved for the wo kind. The call below passes no settings, so these are the ones read.
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::wo, tersimpan));
        // The kind's saved settings are used when none are given.
        const auto h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::wo, QStringLiteral("WO")));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Gudang (teks).")}));
        QCOMPARE(_isi->dokumen.size(), 1);
        // The expected bytes are DmTeks for the same settings, with all three copies in one job.
        QCOMPARE(_isi->dokumen.at(0).data, DmTeks(a).byte(DokumenDmTeks::polos(barisStruk), 3));
    }

    void jalanMentahGagal()
    {
        // The fake's refusal text is kept, and a hint to switch to PDF mode is added after it.
        _isi->galatDokumen = QStringLiteral("Printer menolak dokumen teks (dokumen RAW).");
        const auto h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"),
                                                       aturPencetak(KertasCetak::mm58, QStringLiteral("Kasir 1"), true)));
        QCOMPARE(h, (HasilCetak{false, QStringLiteral("Printer menolak dokumen teks (dokumen RAW). Bila terus gagal, "
                                                      "ganti Mode cetak ke PDF di Pengaturan.")}));
        // When the byte builder throws, its message follows "Gagal mencetak: ".
        const auto g = uji::tunggu(pencetak::kirimTeks([]() -> QByteArray { throw std::runtime_error("habis"); },
                                                        aturPencetak(KertasCetak::mm58, QStringLiteral("Kasir 1"), true)));
        QCOMPARE(g, (HasilCetak{false, QStringLiteral("Gagal mencetak: habis")}));
    }

    void tanpaPrinterLewatDialog()
    {
        // Direct text without a printer goes the PDF way, through the dialog.
        auto a = aturPencetak(KertasCetak::mm58, std::nullopt, true);
        // t1 is held without being awaited. QTRY runs the event loop until the fake dialog has
        // opened.
        auto t1 = pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"), a);
        QTRY_COMPARE(_isi->dialogDibuka, 1);
        QVERIFY(pencetak::dialogTerbuka());
        // A second print while the dialog is open is refused at once, and no second dialog is
        // opened.
        const auto kedua = uji::tunggu(pencetak::cetakPdfSiap("%PDF", pencetak::formatKertas(KertasCetak::a4, false),
                                                              QStringLiteral("Label"), std::nullopt));
        QCOMPARE(kedua, (HasilCetak{false, QStringLiteral("Dialog cetak masih terbuka — selesaikan atau tutup dulu.")}));
        QCOMPARE(_isi->dialogDibuka, 1);
        // Releasing the dialog with true finishes t1 as printed and clears the open-dialog flag.
        Q_EMIT _isi->pintu.lepas(true);
        QCOMPARE(uji::tunggu(std::move(t1)), (HasilCetak{true, QStringLiteral("Dikirim ke printer.")}));
        QVERIFY(!pencetak::dialogTerbuka());
        QVERIFY(_isi->dokumen.isEmpty());

        // A second round in which the dialog is released with false gives "Cetak dibatalkan." and
        // also clears the flag.
        auto t2 = pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"), a);
        QTRY_COMPARE(_isi->dialogDibuka, 2);
        Q_EMIT _isi->pintu.lepas(false);
        QCOMPARE(uji::tunggu(std::move(t2)), (HasilCetak{false, QStringLiteral("Cetak dibatalkan.")}));
        QVERIFY(!pencetak::dialogTerbuka());
    }

    void dialogGagalMembersihkanBendera()
    {
        PlatformCetak::pasang(std::make_unique<PlatformCetak>()); // the core has no dialog of its own
        // The flag is cleared after a failure too; without that, every later dialog print would be
        // refused as still open.
        const auto h = uji::tunggu(pencetak::cetakPdfSiap("%PDF", {}, QStringLiteral("Label"), std::nullopt));
        QVERIFY(!h.ok);
        QVERIFY(h.pesan.startsWith(QStringLiteral("Gagal mencetak: ")));
        QVERIFY(!pencetak::dialogTerbuka());
    }

    void printerTidakTerpasang_data()
    {
        QTest::addColumn<QString>("printer");
        // The name must match one in the list exactly: another letter case, or a trailing space,
        // is not found.
        QTest::newRow("tidak ada") << "Kasir 9";
        QTest::newRow("huruf lain") << "kasir 1";
        QTest::newRow("spasi lain") << "Kasir 1 ";
    }

    void printerTidakTerpasang()
    {
        QFETCH(QString, printer);
        const auto h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"),
                                                       aturPencetak(KertasCetak::a4, printer, false)));
        QCOMPARE(h, (HasilCetak{false, QStringLiteral("Printer \"%1\" tidak ditemukan. Cek Pengaturan Cetak.").arg(printer)}));
        // No PDF copy is sent once the lookup fails.
        QVERIFY(_isi->pdfLangsung.isEmpty());
    }

    void salinanDitolak()
    {
        // Three A4 copies are answered true, false, true. Printing stops at the refused second
        // copy, so only two PDFs are sent.
        _isi->terimaLangsung = {true, false, true};
        const auto h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::po, QStringLiteral("PO"),
                                                       aturPencetak(KertasCetak::a4, QStringLiteral("Gudang"), false, 3)));
        QCOMPARE(h, (HasilCetak{false, QStringLiteral("Printer menolak pekerjaan cetak.")}));
        QCOMPARE(_isi->pdfLangsung.size(), 2);
        QCOMPARE(_isi->formatLangsung.at(0), pencetak::formatKertas(KertasCetak::a4, false));
    }

    void perintahSetelahSalinanPdf()
    {
        // PDF mode on 58 mm paper, two copies, with cut and drawer on.
        auto a = aturPencetak(KertasCetak::mm58, QStringLiteral("Kasir 1"), false, 2);
        a.potong = true;
        a.laci = true;
        auto h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"), a));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Kasir 1.")}));
        QCOMPARE(_isi->pdfLangsung.size(), 2);
        // One command follows each PDF copy. The second command is only the last four bytes of the
        // first.
        QCOMPARE(_isi->perintah.size(), 2);
        QCOMPARE(_isi->perintah.at(0).data.toHex(' '), QByteArray("1b 70 00 19 fa 1d 56 42 00"));
        QCOMPARE(_isi->perintah.at(1).data.toHex(' '), QByteArray("1d 56 42 00"));
        QVERIFY(_isi->formatLangsung.at(0).tanpaUjung());

        // A failed cut is reported in the success text and not tried again.
        init();
        _isi->galatPerintah = {QStringLiteral("Printer menolak perintah potong/laci (dokumen RAW).")};
        h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"), a));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Kasir 1, tetapi printer menolak perintah potong/laci "
                                                     "(dokumen RAW).")}));
        QCOMPARE(_isi->pdfLangsung.size(), 2);
        // Both copies are still printed, but after the failed command the second copy gets no
        // command.
        QCOMPARE(_isi->perintah.size(), 1);
    }

    void pdfA4()
    {
        auto a = aturPencetak(KertasCetak::dm, QStringLiteral("Gudang"), true, 1);
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::wo, a));
        // With the text form: raw ESC/P; the PDF builder is not run.
        auto h = uji::tunggu(pencetak::cetakPdfA4(&pdfGagal, JenisCetak::wo, QStringLiteral("WO"), &dokumenDm));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Gudang (teks).")}));
        QCOMPARE(_isi->dokumen.at(0).data, DmTeks(a).byte(dokumenDm(), 1));
        // Without it: the PDF.
        h = uji::tunggu(pencetak::cetakPdfA4(&pdfContoh, JenisCetak::wo, QStringLiteral("WO")));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Gudang.")}));
        QCOMPARE(_isi->pdfLangsung.value(0), QByteArray("%PDF-contoh"));
        QCOMPARE(_isi->formatLangsung.value(0), pencetak::formatKertas(KertasCetak::dm, false));
        // A builder that fails.
        h = uji::tunggu(pencetak::cetakPdfA4(&pdfGagal, JenisCetak::po, QStringLiteral("PO")));
        QCOMPARE(h, (HasilCetak{false, QStringLiteral("Gagal mencetak: tata letak rusak")}));
    }

    void pdfSiapSatuSalinan()
    {
        // The given format is sent unchanged as one copy, with no commands after it.
        const FormatHalaman label{113.4, 85.0, 0};
        const auto h = uji::tunggu(pencetak::cetakPdfSiap("%PDF-label", label, QStringLiteral("Label"),
                                                          QStringLiteral("Gudang")));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Gudang.")}));
        QCOMPARE(_isi->formatLangsung, QList<FormatHalaman>{label});
        QVERIFY(_isi->perintah.isEmpty());
    }

    void daftarPrinter()
    {
        // The fake's list is returned as it is.
        QCOMPARE(uji::tunggu(pencetak::daftarPrinter()), _isi->printer);
        _isi->daftarGagal = true;
        // A failing list becomes an empty list, not an exception.
        QCOMPARE(uji::tunggu(pencetak::daftarPrinter()), QStringList{});
        // Printing to a named printer needs the list, so the same failure ends the print with the
        // exception's text.
        const auto h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::po, QStringLiteral("PO"),
                                                       aturPencetak(KertasCetak::a4, QStringLiteral("Gudang"), false)));
        QCOMPARE(h, (HasilCetak{false, QStringLiteral("Gagal mencetak: spooler mati")}));
    }

    void formatKertas()
    {
        const auto f58 = pencetak::formatKertas(KertasCetak::mm58, false);
        // Paper sizes in points at 72 per inch: 58 × 72 / 25.4 ≈ 164.409 and 80 × 72 / 25.4 ≈
        // 226.772.
        QCOMPARE(f58.lebar, 164.40944881889766);
        QVERIFY(f58.tanpaUjung());
        QCOMPARE(pencetak::formatKertas(KertasCetak::mm80, false).lebar, 226.7716535433071);
        // dm is 684 pt (9.5 inches) wide: 792 pt (11 inches) tall when the flag is true, 396 pt
        // (5.5 inches) when it is false.
        QCOMPARE(pencetak::formatKertas(KertasCetak::dm, true), (FormatHalaman{684, 792, 0}));
        QCOMPARE(pencetak::formatKertas(KertasCetak::dm, false), (FormatHalaman{684, 396, 0}));
        const auto a5 = pencetak::formatKertas(KertasCetak::a5, false);
        // A5 is 148 × 210 mm, and its margin is 20 mm: 20 × 72 / 25.4 ≈ 56.693. The A4 height is
        // 297 mm, about 841.89 pt.
        QCOMPARE(a5.lebar, 419.5275590551181);
        QCOMPARE(a5.tinggi, 595.275590551181);
        QCOMPARE(a5.margin, 56.69291338582677);
        QCOMPARE(pencetak::formatKertas(KertasCetak::a4, false).tinggi, 841.8897637795275);
    }

    void pdfThermal58()
    {
        const QStringList baris{QStringLiteral("ABCDEFGHIJ"), QString(), QStringLiteral("X")};
        // The last argument scales the font size, 1.0 here and 0.85 further down.
        const QByteArray pdf = uji::tunggu(pencetak::susunPdf(baris, KertasCetak::mm58, false, "n", 1.0));
        // The font size is the printable width (164.409 minus two side margins of 8.504) spread
        // over 32 columns at 0.6 em per character: 147.40 / 32 / 0.6 ≈ 7.677.
        const double f = (164.40944881889766 - 17.007874015748033) / 32 / 0.6;
        QVERIFY(qAbs(f - 7.677) < 0.001);
        // Qt's PDF writer keeps page sizes in whole points.
        const QSizeF ukuran = poppler_uji::ukuranHalaman(pdf);
        QVERIFY2(qAbs(ukuran.width() - 164.41) < 0.5, qPrintable(QString::number(ukuran.width())));
        // The roll grows by one line height per line, empty or not.
        QVERIFY(qAbs(ukuran.height() - (3 * f * 1.18 + 51.0236)) < 0.5);
        const QByteArray empat = uji::tunggu(pencetak::susunPdf(baris + QStringList{QString()}, KertasCetak::mm58,
                                                                 false, "n", 1.0));
        QVERIFY(qAbs(poppler_uji::ukuranHalaman(empat).height() - (4 * f * 1.18 + 51.0236)) < 0.5);
        const auto kata = poppler_uji::kata(pdf);
        const auto abc = poppler_uji::cari(kata, QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(abc.halaman, 1);
        // Cousine's characters are 0.6 em wide: ten of them give the font size.
        QVERIFY2(qAbs((abc.xMax - abc.xMin) / 6.0 - f) < 0.02, qPrintable(QString::number(abc.xMax - abc.xMin)));
        QVERIFY(qAbs(abc.xMin - 8.5039) < 0.1);
        const auto x = poppler_uji::cari(kata, QStringLiteral("X"));
        // X is on the third line, two line heights below ABCDEFGHIJ, with the empty line between
        // them.
        QVERIFY(qAbs((x.yMin - abc.yMin) - 2 * f * 1.18) < 0.05);
        QVERIFY(poppler_uji::font(pdf).join(QLatin1Char(' ')).contains(QLatin1String("Cousine")));

        const QByteArray kecil = uji::tunggu(pencetak::susunPdf(baris, KertasCetak::mm58, false, "n", 0.85));
        // The family is loaded once and cached: later documents still get it.
        QVERIFY(poppler_uji::font(kecil).join(QLatin1Char(' ')).contains(QLatin1String("Cousine")));
        const auto abcKecil = poppler_uji::cari(poppler_uji::kata(kecil), QStringLiteral("ABCDEFGHIJ"));
        // At a scale of 0.85 the measured size shrinks by the same factor.
        QVERIFY(qAbs((abcKecil.xMax - abcKecil.xMin) / 6.0 - f * 0.85) < 0.02);
    }

    void pdfLembar()
    {
        const QByteArray pdf = uji::tunggu(pencetak::susunPdf({QStringLiteral("A"), QString(), QStringLiteral("B"),
                                                                QStringLiteral("C")},
                                                               KertasCetak::a4, false, "n", 1.0));
        QCOMPARE(poppler_uji::ukuranHalaman(pdf).toSize(), QSize(595, 842));
        const auto kata = poppler_uji::kata(pdf);
        const double a = poppler_uji::cari(kata, QStringLiteral("A")).yMin;
        const double b = poppler_uji::cari(kata, QStringLiteral("B")).yMin;
        const double c = poppler_uji::cari(kata, QStringLiteral("C")).yMin;
        // An empty line keeps one line of height.
        QVERIFY(qAbs((b - a) - 2 * (c - b)) < 0.05);
        // The left margin is 14 mm: 14 × 72 / 25.4 ≈ 39.7 pt.
        QVERIFY(qAbs(poppler_uji::cari(kata, QStringLiteral("A")).xMin - 14 * 72 / 25.4) < 0.5);

        QStringList banyak;
        for (int i = 0; i < 200; ++i)
            banyak << QStringLiteral("baris %1").arg(i);
        // Two hundred lines cannot fit one A5 page, so the document breaks onto more pages.
        QVERIFY(poppler_uji::jumlahHalaman(uji::tunggu(pencetak::susunPdf(banyak, KertasCetak::a5, false, "s", 1.0))) > 1);
        const QByteArray dm = uji::tunggu(pencetak::susunPdf(banyak, KertasCetak::dm, false, "n", 1.0));
        QCOMPARE(poppler_uji::ukuranHalaman(dm).toSize(), QSize(684, 396));
        // 30 lines of 12 pt between 18-pt margins on a 5.5-inch form.
        QCOMPARE(poppler_uji::jumlahHalaman(dm), 7);
    }

    void barisMonospaceTidakDibungkus_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<bool>("lengkap");
        for (const KertasCetak k : {KertasCetak::mm58, KertasCetak::mm80, KertasCetak::a5, KertasCetak::dm}) {
            // Each paper is tried with both the short note and the full note.
            QTest::addRow("%s, nota", qPrintable(k.nama())) << int(k) << false;
            QTest::addRow("%s, nota lengkap", qPrintable(k.nama())) << int(k) << true;
        }
    }
    void barisMonospaceTidakDibungkus()
    {
        // A line of the text is one line of the PDF: a line that fills the
        // paper's width never wraps its last word onto the next.
        QFETCH(int, kertas);
        QFETCH(bool, lengkap);
        const KertasCetak k = KertasCetak::Nilai(kertas);
        // The note is laid out to the paper's column count. The last argument is true only for
        // paper that is not thermal.
        const QStringList baris =
            struk::susunStruk(lengkap ? struk_uji::lengkap() : struk_uji::nota(), IsiDokumen{}, k.kolom(), !k.thermal());
        const QByteArray pdf = uji::tunggu(pencetak::susunPdf(baris, k, false, "n", 1.0));
        // pdftotext places blanks by measure, give or take a few: the lines
        // are compared with each run of blanks as one.
        const auto rapikan = [](QStringList l) {
            for (QString& b : l)
                b = b.remove(QLatin1Char('\f')).simplified();
            l.removeAll(QString());
            return l;
        };
        // A line longer than the paper (the full note's vehicle on 58 mm)
        // goes on at the next line, as the printer itself would do.
        QStringList harap;
        for (const QString& b : baris)
            for (qsizetype i = 0; i < std::max<qsizetype>(b.size(), 1); i += k.kolom())
                harap << b.mid(i, k.kolom());
        QCOMPARE(rapikan(poppler_uji::teks(pdf).split(QLatin1Char('\n'))), rapikan(harap));
    }

    void pdfKePrinterBernamaMembawaUkuran_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::newRow("gulungan 58 mm") << int(KertasCetak::mm58);
        QTest::newRow("dot matrix setengah") << int(KertasCetak::dm);
    }
    void pdfKePrinterBernamaMembawaUkuran()
    {
        // The job names the document's own page size and no scaling, so the
        // printer does not fit a roll or a form onto its default paper.
        UJI_PERLU_CUPS();
        // Skipped when no CUPS is available. The real platform then sends to a queue the test
        // prepares.
        QFETCH(int, kertas);
        pakaiPlatformAsli();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        const HasilCetak h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"),
            aturPencetak(KertasCetak::Nilai(kertas), antrean.nama(), false)));
        // Puts the fake and a fresh record back once the real job is sent; the queue still holds
        // that job for the checks below.
        init();
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke %1.").arg(antrean.nama())}));
        QVERIFY(antrean.tungguSelesai(1));
        // Any bytes before the first "%PDF" are cut off, so only the document itself is measured.
        const QByteArray pdf = antrean.data().mid(antrean.data().indexOf("%PDF"));
        const QSizeF ukuran = poppler_uji::ukuranHalaman(pdf);
        // The job's media is named Custom.<width>x<height>. Both numbers must be within one point
        // of the PDF's page.
        const auto media = QRegularExpression(QStringLiteral("^Custom\\.([\\d.]+)x([\\d.]+)$"))
                               .match(antrean.atributJobTerakhir("media"));
        QVERIFY2(media.hasMatch(), qPrintable(antrean.atributJobTerakhir("media")));
        QVERIFY(qAbs(media.captured(1).toDouble() - ukuran.width()) < 1);
        QVERIFY(qAbs(media.captured(2).toDouble() - ukuran.height()) < 1);
        if (KertasCetak::Nilai(kertas) == KertasCetak::dm)
            QCOMPARE(ukuran.toSize(), QSize(684, 396));
        // The job asks for no scaling and carries no fit-to-page attribute.
        QCOMPARE(antrean.atributJobTerakhir("print-scaling"), QStringLiteral("none"));
        QVERIFY(antrean.atributJobTerakhir("fit-to-page").isEmpty());
    }

    void lewatCupsNyata()
    {
        UJI_PERLU_CUPS();
        pakaiPlatformAsli();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        // 58 mm paper, direct text, with cut and drawer on, sent to the real queue.
        auto a = aturPencetak(KertasCetak::mm58, antrean.nama(), true);
        a.potong = true;
        a.laci = true;
        // A whole receipt, with its "·" and "•", in direct-text mode.
        const QStringList struk = struk::susunStruk(struk_uji::lengkap(), a.isi, a.kertas.kolom(), false);
        auto h = uji::tunggu(pencetak::cetakTeks(struk, JenisCetak::struk, QStringLiteral("Struk"), a));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke %1 (teks).").arg(antrean.nama())}));
        QVERIFY(antrean.tungguSelesai(1));
        const QByteArray harap = printer_mentah::byteThermal(struk, a, JenisCetak::struk);
        // The queue receives exactly the bytes byteThermal gives, unchanged on the way.
        QCOMPARE(antrean.data(), harap);
        // The long vehicle line is carried onto the next lines, and the "•" of a tip arrives as
        // "*".
        QVERIFY(harap.contains("Unit\n   Honda Vario 125 - D 1234 AB -\n                       12.500 km\n"));
        QVERIFY(harap.contains("* Cek tekanan ban\n"));
        // These are the same nine bytes the fake saw as the first command in
        // perintahSetelahSalinanPdf. In text mode they are at the end of the job itself.
        QVERIFY(harap.endsWith(QByteArray("\x1b\x70\x00\x19\xfa\x1d\x56\x42\x00", 9)));

        // The PDF way to the same printer: the document arrives as it was made.
        a.teksLangsung = false;
        a.kertas = KertasCetak::a4;
        h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"), a));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke %1.").arg(antrean.nama())}));
        // Waits until the queue holds a second finished job.
        QVERIFY(antrean.tungguSelesai(2));
        QVERIFY(antrean.data().mid(antrean.data().indexOf("%PDF")).startsWith("%PDF"));

        // The upper-case form of the queue's name is not found, so the real list is also matched
        // exactly.
        const QString lain = antrean.nama().toUpper();
        h = uji::tunggu(pencetak::cetakTeks(barisStruk, JenisCetak::struk, QStringLiteral("Struk"),
                                            aturPencetak(KertasCetak::a4, lain, false)));
        QCOMPARE(h, (HasilCetak{false, QStringLiteral("Printer \"%1\" tidak ditemukan. Cek Pengaturan Cetak.").arg(lain)}));
        // Puts the fake platform back for the tests that follow.
        init();
    }
};

UJI_MAIN_CUPS(TstPencetak, QGuiApplication)
#include "tst_pencetak.moc"
