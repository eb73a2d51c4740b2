/*
 * Tests the raw printer path. Receipt lines become thermal bytes for each paper, copy count, cut,
 * drawer and small-text setting. Unprintable characters are replaced without pushing a line past
 * the roll's width, and each paper and document kind gets its own extra commands. It also checks
 * that the CUPS library is loaded by name, with a warning when it is absent. Where CUPS is
 * available, it sends real jobs through a prepared queue and compares the bytes received with
 * those sent. The helper thermal builds the receipt settings every case starts from.
 */
#include "antrean_cups.h"
#include "print/dokumen_dm_teks.h"
#include "print/struk_teks.h"
#include "services/dokumen_dm.h"
#include "services/printer_mentah.h"
#include "services/pustaka_cups.h"
#include "struk_uji.h"
#include "uji.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Starts from the receipt defaults and turns on direct text with printer "P", so rows differ only
// in the arguments.
PengaturanCetak thermal(KertasCetak k, int salinan, bool potong, bool laci, bool kecil)
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
    a.kertas = k;
    a.salinan = salinan;
    a.potong = potong;
    a.laci = laci;
    a.isi.kecil = kecil;
    a.teksLangsung = true;
    a.printer = QStringLiteral("P");
    return a;
}

// Turns the spaced hex strings of the table into bytes; fromHex skips the spaces.
QByteArray hexPrinterMentah(const char* s) { return QByteArray::fromHex(s); }

} // namespace

class TstPrinterMentah : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void byteThermal_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<int>("salinan");
        QTest::addColumn<bool>("potong");
        QTest::addColumn<bool>("laci");
        QTest::addColumn<bool>("kecil");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QByteArray>("harap");

        // Each row compares the whole byte stream. The lines "AB" and "C" appear once per copy,
        // each ending in a newline. Small text flips the last byte of the second sequence from 00
        // to 01 and adds a sequence whose bytes differ between 58 mm and 80 mm.
        QTest::newRow("58 kecil satu salinan") << int(KertasCetak::mm58) << 1 << false << false << true
            << int(JenisCetak::struk) << hexPrinterMentah("1b40 1b4d01 1d4c3000 41420a 430a 1b6404");
        // With two copies, the drawer bytes follow only the first copy, while the cut bytes follow
        // every copy.
        QTest::newRow("80 dua salinan potong laci") << int(KertasCetak::mm80) << 2 << true << true << false
            << int(JenisCetak::struk)
            << hexPrinterMentah("1b40 1b4d00 41420a 430a 1b700019fa 1d564200 41420a 430a 1d564200");
        // With cut on, the cut bytes take the place of the ending that the rows without cut show.
        QTest::newRow("80 kecil") << int(KertasCetak::mm80) << 1 << true << false << true
            << int(JenisCetak::struk) << hexPrinterMentah("1b40 1b4d01 1d4c4800 41420a 430a 1d564200");
        // A work order gets no drawer bytes even with the drawer on.
        QTest::newRow("wo tanpa laci") << int(KertasCetak::mm58) << 1 << false << true << false
            << int(JenisCetak::wo) << hexPrinterMentah("1b40 1b4d00 41420a 430a 1b6404");
        // Without cut, each copy keeps its own ending, and the drawer bytes sit between the two
        // copies.
        QTest::newRow("laci tanpa potong") << int(KertasCetak::mm58) << 2 << false << true << false
            << int(JenisCetak::struk) << hexPrinterMentah("1b40 1b4d00 41420a 430a 1b6404 1b700019fa 41420a 430a 1b6404");
    }

    void byteThermal()
    {
        QFETCH(int, kertas);
        QFETCH(int, salinan);
        QFETCH(bool, potong);
        QFETCH(bool, laci);
        QFETCH(bool, kecil);
        QFETCH(int, jenis);
        QFETCH(QByteArray, harap);
        const auto a = thermal(KertasCetak::Nilai(kertas), salinan, potong, laci, kecil);
        // Compared as spaced hex so a failure shows which byte differs.
        QCOMPARE(printer_mentah::byteThermal({QStringLiteral("AB"), QStringLiteral("C")}, a,
                                             JenisCetak::Nilai(jenis)).toHex(' '),
                 harap.toHex(' '));
    }

    void teksDibersihkan()
    {
        const auto a = thermal(KertasCetak::mm58, 1, false, false, false);
        // A name holding ESC p (drawer kick) or GS V (cut) must print as text.
        const QByteArray b = printer_mentah::byteThermal(
            {QStringLiteral("A·B€"), QStringLiteral("x\x1bp\x00\x19\xfay").replace(QChar(0xfa), QChar(0x1d))}, a,
            JenisCetak::struk);
        // Each control byte (ESC, NUL, 0x19 and the 0x1d put in by replace) becomes "?", while the
        // plain "p" stays. The middle dot maps to "-" and the euro sign to "?".
        QCOMPARE(b, hexPrinterMentah("1b40 1b4d00") + "A-B?\n" + "x?p???y\n" + hexPrinterMentah("1b6404"));
    }

    // Cleaning can lengthen a line ("…" prints as "..."): the printer still
    // gets no line wider than the roll, and a row keeps its value at the
    // right edge.
    void tetapDalamKolom_data()
    {
        QTest::addColumn<QString>("baris");
        QTest::addColumn<QStringList>("harap");
        const QString nama = QStringLiteral("Oli ½ L Federal…");
        // The name is 16 characters and the value 9, so 7 spaces pad to 32. Cleaning adds 4
        // characters ("½" to "1/2", "…" to "..."), and the padding shrinks to 3 to keep the value
        // ending at column 32.
        QTest::newRow("baris nilai") << struk::kolomBungkus(nama, QStringLiteral("Rp 58.000"), 32).join(QString())
                                     << QStringList{"Oli 1/2 L Federal...   Rp 58.000"};
        // The input is 29 characters and 33 after cleaning; it comes out at 32 by losing one of
        // its two leading spaces.
        QTest::newRow("rata tengah") << QStringLiteral("  BENGKEL ½ JAYA MOTOR SAKTI…")
                                     << QStringList{" BENGKEL 1/2 JAYA MOTOR SAKTI..."};
        // With no space to break at, 31 letters plus "1/2" make 34 characters, which are cut at
        // 32, so "/2" moves to a second line.
        QTest::newRow("tanpa spasi") << QString(31, QLatin1Char('A')) + QStringLiteral("½")
                                     << QStringList{QString(31, QLatin1Char('A')) + QStringLiteral("1"), QStringLiteral("/2")};
    }

    void tetapDalamKolom()
    {
        QFETCH(QString, baris);
        QFETCH(QStringList, harap);
        const auto a = thermal(KertasCetak::mm58, 1, false, false, false);
        QByteArray isi = printer_mentah::byteThermal({baris}, a, JenisCetak::struk);
        QVERIFY(isi.startsWith(hexPrinterMentah("1b40 1b4d00")) && isi.endsWith(hexPrinterMentah("0a 1b6404")));
        // Drops the 5 start bytes and the last 4 (the final newline and the 3-byte ending),
        // leaving only the text lines.
        isi = isi.mid(5, isi.size() - 5 - 4);
        QCOMPARE(QString::fromLatin1(isi).split(QLatin1Char('\n')), harap);
    }

    void diskonDenganTandaMinus()
    {
        // The shared labels write the discount with U+2212; the printer gets "-".
        DataStruk d = struk_uji::nota();
        d.baris[0].labelDiskon = QStringLiteral("Diskon 5% \u2212Rp 4.000 \u00B7 Grosir");
        const auto a = thermal(KertasCetak::mm80, 1, false, false, false);
        // 48 is the column count used here for 80 mm paper.
        const QByteArray escPos = printer_mentah::byteThermal(struk::susunStruk(d, a.isi, 48, false), a, JenisCetak::struk);
        // Both U+2212 and the middle dot come out as "-", and no "?" appears where the minus was.
        QVERIFY(escPos.contains("Diskon 5% -Rp 4.000 - Grosir\n"));
        QVERIFY(!escPos.contains("?Rp"));

        PengaturanCetak dm = PengaturanCetak::bawaan(JenisCetak::struk);
        dm.kertas = KertasCetak::dm;
        // The dot-matrix text through DmTeks is held to the same rule for the minus.
        const QByteArray escP = DmTeks(dm).byte(dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::struk), 1);
        QVERIFY(escP.contains("Diskon 5% -Rp 4.000"));
        QVERIFY(!escP.contains("?Rp"));
    }

    void perintahTambahan()
    {
        auto a = thermal(KertasCetak::mm80, 2, true, true, false);
        // With the third argument true, the drawer bytes come before the cut; false leaves only
        // the cut.
        QCOMPARE(printer_mentah::perintahTambahan(a, JenisCetak::struk, true), hexPrinterMentah("1b700019fa 1d564200"));
        QCOMPARE(printer_mentah::perintahTambahan(a, JenisCetak::struk, false), hexPrinterMentah("1d564200"));
        // An estimate gets only the cut, even with the drawer on and the flag true.
        QCOMPARE(printer_mentah::perintahTambahan(a, JenisCetak::estimasi, true), hexPrinterMentah("1d564200"));
        a.kertas = KertasCetak::dm;
        // Dot-matrix and A4 paper get no extra commands at all.
        QVERIFY(printer_mentah::perintahTambahan(a, JenisCetak::struk, true).isEmpty());
        a.kertas = KertasCetak::a4;
        QVERIFY(printer_mentah::perintahTambahan(a, JenisCetak::struk, true).isEmpty());
    }

    void tanpaByteTanpaPekerjaan()
    {
        // The spooler is not touched at all: even a missing printer answers none.
        const auto galat = uji::tunggu(printer_mentah::kirimRaw(QStringLiteral("ovra-tidak-ada"), {},
                                                                 QStringLiteral("J"), QStringLiteral("dokumen teks")));
        // An empty optional means success, as with the other send calls.
        QVERIFY(!galat);
    }

    void pustakaCupsDibukaSaatPerlu()
    {
        // Every function the spooler calls is found in the system's library;
        // a library that is not there gives nothing instead of a crash.
        const auto cups = pustaka_cups::buka(QStringLiteral("cups"), 2);
        QVERIFY(cups);
        QVERIFY(cups->getDests2 && cups->getNamedDest && cups->cancelJob2 && cups->finishDocument);
        QVERIFY(pustaka_cups::fungsi());
        // The warning must appear during the failing load; QTest fails the test if an ignored
        // message it expects is never printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("pustaka CUPS tidak bisa dimuat")));
        QVERIFY(!pustaka_cups::buka(QStringLiteral("ovra-tidak-ada"), 1));
    }

    void printerTidakAda()
    {
        UJI_PERLU_CUPS();
        const auto galat = uji::tunggu(printer_mentah::kirimDokumenMentah(QStringLiteral("ovra-tidak-ada"), "x"));
        // The error names the printer in quotes and the kind of document that could not be sent.
        QCOMPARE(galat, QStringLiteral("Printer \"ovra-tidak-ada\" tidak bisa dibuka untuk dokumen teks."));
    }

    void pekerjaanNyataLewatCups()
    {
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        QByteArray data = printer_mentah::byteThermal({QStringLiteral("OVRA"), QStringLiteral("TOTAL Rp 1.000")},
                                                      thermal(KertasCetak::mm80, 2, true, true, false),
                                                      JenisCetak::struk);
        // Every byte value travels unchanged.
        for (int i = 0; i < 256; ++i)
            data += static_cast<char>(i);
        const auto galat = uji::tunggu(printer_mentah::kirimDokumenMentah(antrean.nama(), data));
        QVERIFY2(!galat, qPrintable(galat.value_or(QString())));
        QVERIFY(antrean.tungguSelesai());
        QCOMPARE(antrean.data().toHex(' '), data.toHex(' '));
        // antrean.sambungan() must be 1 for the whole job, receipt and appended bytes together.
        QCOMPARE(antrean.sambungan(), 1);
    }

    void antreanMenolak()
    {
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        // Once the queue refuses jobs, each send call reports its own kind: text documents for
        // kirimDokumenMentah, and cut and drawer commands for kirimMentahPrinter.
        QVERIFY(antrean.tolak());
        auto galat = uji::tunggu(printer_mentah::kirimDokumenMentah(antrean.nama(), "x"));
        QCOMPARE(galat, QStringLiteral("Printer menolak dokumen teks (dokumen RAW)."));
        galat = uji::tunggu(printer_mentah::kirimMentahPrinter(antrean.nama(), "x"));
        QCOMPARE(galat, QStringLiteral("Printer menolak perintah potong/laci (dokumen RAW)."));
    }
};

UJI_MAIN_CUPS(TstPrinterMentah, QCoreApplication)
#include "tst_printer_mentah.moc"
