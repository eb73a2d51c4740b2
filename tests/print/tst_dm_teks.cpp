/*
 * Checks DmTeks, the plain-text dot-matrix layout, from single strings up to the bytes sent to the
 * printer. DmTeks::bersih folds any text into printable ASCII, and bungkus, kiri and kanan wrap
 * and pad it. Instance methods such as kop, dataDuaKolom, ttd and berdampingan build BarisDm lines
 * made of PotongDm segments that carry bold and double-width flags. lembar splits a DokumenDmTeks
 * body and footer into fixed-height sheets with continuation headings and page numbers, and byte
 * turns those sheets into one stream for a given number of copies. Each case builds its settings
 * through aturDm, choosing half or full sheet, margin code and small print.
 */
#include "print/dm_teks.h"

#include <QTest>

namespace {

// Work-order defaults moved to dot-matrix paper; penuh chooses the full sheet and margin takes a
// code such as "n", "s" or "l".
PengaturanCetak aturDm(bool penuh, const QString& margin, bool kecil = false)
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::wo);
    a.kertas = KertasCetak::dm;
    a.dmPenuh = penuh;
    a.margin = margin;
    a.isi.kecil = kecil;
    return a;
}

// Numbered lines such as B1 to Bn show which sheet and row each one lands on.
QList<BarisDm> banyakBaris(int n, const QString& awalan = QStringLiteral("B"))
{
    QList<BarisDm> out;
    for (int i = 1; i <= n; ++i)
        out << BarisDm::teks(awalan + QString::number(i));
    return out;
}

// Joins the segment texts, dropping the bold and double-width flags, so a line compares as one
// string.
QString teksBaris(const BarisDm& b)
{
    QString s;
    for (const auto& p : b.potong)
        s += p.teks;
    return s;
}

} // namespace

class TstDmTeks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void byteDokumenPolos()
    {
        const DmTeks m(aturDm(false, QStringLiteral("n")));
        // Pins the whole stream for one plain line: the setup bytes, the text, 0d 0a after it and
        // a single 0c closing the only sheet.
        QCOMPARE(m.byte(DokumenDmTeks::polos({QStringLiteral("OK")}), 1).toHex(' '),
                 QByteArray("1b 40 1b 78 00 1b 50 1b 32 1b 43 21 1b 4f 0d 0a 4f 4b 0d 0a 0c"));
    }

    void byteSegmenDanSetelan()
    {
        const DmTeks m(aturDm(true, QStringLiteral("s"), true));
        DokumenDmTeks d;
        d.baris << BarisDm{{PotongDm{QStringLiteral("AB"), true, true}}} << BarisDm{};
        // Full sheet, margin s and small print change the setup bytes; a bold double-width segment
        // is wrapped in its switching bytes, and the empty line is only 0d 0a.
        QCOMPARE(m.byte(d, 1).toHex(' '),
                 QByteArray("1b 40 1b 78 00 1b 4d 1b 32 1b 43 42 1b 4f "
                            "1b 45 1b 57 01 41 42 1b 57 00 1b 46 0d 0a 0d 0a 0c"));
    }

    void byteMembersihkanSegmen()
    {
        // A segment built by hand with control bytes still reaches the printer clean.
        const DmTeks m(aturDm(false, QStringLiteral("s")));
        DokumenDmTeks d;
        d.baris << BarisDm{{PotongDm{QStringLiteral("A\x1b" "p\x0c" "B"), false, false}}};
        // The escape and form feed inside the text turn into '?', so the only 0x0c left is the one
        // ending the sheet.
        const QByteArray b = m.byte(d, 1);
        QVERIFY(b.endsWith(QByteArray("A?p?B\r\n\x0c")));
        QCOMPARE(b.count('\x0c'), 1);
    }

    void bersih_data()
    {
        QTest::addColumn<QString>("masuk");
        QTest::addColumn<QString>("keluar");
        QTest::newRow("ascii") << "Ab 1~" << "Ab 1~";
        // Long dashes and the middle dot become '-', and the minus sign and ellipsis become their
        // ASCII forms.
        QTest::newRow("em dash") << "a—b–c·d" << "a-b-c-d";
        QTest::newRow("minus") << "Diskon −Rp 4.000" << "Diskon -Rp 4.000";
        QTest::newRow("ellipsis") << "tunggu…" << "tunggu...";
        QTest::newRow("tab") << "a\tb" << "a b";
        // Accented letters lose their marks; characters with no mapping, including a whole emoji
        // surrogate pair, become a single '?'.
        QTest::newRow("aksen") << "éàñçÁÑ" << "eancAN";
        QTest::newRow("tanpa entri") << "îÂ" << "??";
        QTest::newRow("euro") << "€5" << "?5";
        QTest::newRow("emoji") << QString::fromUtf8("a\xF0\x9F\x98\x80" "b") << "a?b";
        // A CR LF pair collapses to one space, like a tab.
        QTest::newRow("cr lf") << "a\r\nb" << "a b";
        QTest::newRow("kontrol") << QString::fromLatin1("\x1b@\x07") << "?@?";
        // Fractions, superscripts, the degree sign and the multiplication sign map to ASCII, so
        // "3³" reads "33".
        QTest::newRow("simbol") << "½ x² 3³ 30° ×" << "1/2 x2 33 30o x";
        QTest::newRow("kutip") << "“a” ‘b’ •" << "\"a\" 'b' *";
    }

    void bersih()
    {
        QFETCH(QString, masuk);
        QFETCH(QString, keluar);
        QCOMPARE(DmTeks::bersih(masuk), keluar);
    }

    void bungkus_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("harap");
        // Empty text still yields one empty line and runs of spaces shrink to one; a word longer
        // than the width is cut into width-sized pieces, and the next short word may join the last
        // piece, as in "IJ c"; a blank paragraph line stays empty.
        QTest::newRow("kosong") << "" << 10 << QStringList{""};
        QTest::newRow("biasa") << "satu dua tiga empat" << 9 << QStringList{"satu dua", "tiga", "empat"};
        QTest::newRow("spasi ganda") << "a   b" << 5 << QStringList{"a b"};
        QTest::newRow("kata panjang") << "ab ABCDEFGHIJ c" << 4 << QStringList{"ab", "ABCD", "EFGH", "IJ c"};
        QTest::newRow("paragraf") << "a\n\nb" << 5 << QStringList{"a", "", "b"};
    }

    void bungkus()
    {
        QFETCH(QString, teks);
        QFETCH(int, n);
        QFETCH(QStringList, harap);
        QCOMPARE(DmTeks::bungkus(teks, n), harap);
    }

    void kiriKananGaris()
    {
        // kiri pads on the right and keeps the leftmost characters when too long; kanan pads on
        // the left and keeps the rightmost.
        QCOMPARE(DmTeks::kiri(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
        QCOMPARE(DmTeks::kiri(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
        QCOMPARE(DmTeks::kanan(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
        QCOMPARE(DmTeks::kanan(QStringLiteral("abcdef"), 3), QStringLiteral("def"));
        const DmTeks m(aturDm(false, QStringLiteral("n")));
        // The default broken rule spans the 80 columns of this sheet as "- " pairs ending in a
        // space, width 7 gives "- - - -", and ganda wins over putus with a solid "===".
        const QString putus = teksBaris(m.garis({.putus = true}));
        QCOMPARE(putus.size(), 80);
        QVERIFY(putus.endsWith(QLatin1String("- ")));
        QCOMPARE(teksBaris(m.garis({.putus = true, .w = 7})), QStringLiteral("- - - -"));
        QCOMPARE(teksBaris(m.garis({.ganda = true, .putus = true, .w = 3})), QStringLiteral("==="));
        // nilai puts the label on the left and the value flush right within 12 columns.
        QCOMPARE(teksBaris(m.nilai(QStringLiteral("Total"), QStringLiteral("1.000"), 12)),
                 QStringLiteral("Total  1.000"));
    }

    void halamanPas()
    {
        // Half sheet, margin "n": 31 usable lines.
        const DmTeks m(aturDm(false, QStringLiteral("n")));
        // 29 body lines and a 2-line footer fill the 31 lines exactly, so one sheet results with
        // the footer last.
        DokumenDmTeks d;
        d.baris = banyakBaris(29);
        d.kaki = banyakBaris(2, QStringLiteral("K"));
        auto l = m.lembar(d);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).size(), 31);
        QCOMPARE(teksBaris(l.at(0).last()), QStringLiteral("K2"));

        // One more line forces a second sheet; both are padded to 31 lines, each ends in "hal n/2"
        // right-aligned across 80 columns, and the second opens with the title plus "(lanjutan)"
        // in bold.
        d.baris << BarisDm::teks(QStringLiteral("lebih"));
        d.judul = QStringLiteral("WO-1");
        l = m.lembar(d);
        QCOMPARE(l.size(), 2);
        for (const auto& s : l)
            QCOMPARE(s.size(), 31);
        QCOMPARE(teksBaris(l.at(0).last()).trimmed(), QStringLiteral("hal 1/2"));
        QCOMPARE(teksBaris(l.at(0).last()).size(), 80);
        QCOMPARE(teksBaris(l.at(1).first()), QStringLiteral("WO-1 (lanjutan)"));
        QVERIFY(l.at(1).first().potong.first().tebal);
        QCOMPARE(teksBaris(l.at(1).last()).trimmed(), QStringLiteral("hal 2/2"));
    }

    void halamanPenuh200Baris()
    {
        // Every sheet is 64 lines with the page number last; from sheet 2 on the continuation line
        // takes row 0, so the 13 remaining lines fill rows 1 to 13 of sheet 4 and row 14 is blank
        // padding.
        const DmTeks m(aturDm(true, QStringLiteral("n")));
        DokumenDmTeks d;
        d.baris = banyakBaris(200);
        const auto l = m.lembar(d);
        // 63 on the first sheet, 62 on later ones: 63 + 62 + 62 + 13.
        QCOMPARE(l.size(), 4);
        QCOMPARE(teksBaris(l.at(0).at(62)), QStringLiteral("B63"));
        QCOMPARE(teksBaris(l.at(1).at(0)), QStringLiteral("(lanjutan)"));
        QCOMPARE(teksBaris(l.at(1).at(1)), QStringLiteral("B64"));
        QCOMPARE(teksBaris(l.at(1).at(62)), QStringLiteral("B125"));
        QCOMPARE(teksBaris(l.at(3).at(13)), QStringLiteral("B200"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(l.at(i).size(), 64);
            QCOMPARE(teksBaris(l.at(i).last()), QStringLiteral("hal %1/4").arg(i + 1).rightJustified(80));
        }
        QVERIFY(l.at(3).at(14).potong.isEmpty());
    }

    void kakiPindahLembar()
    {
        // Full sheet, margin "l": a = 60, first sheet takes 59.
        const DmTeks m(aturDm(true, QStringLiteral("l")));
        DokumenDmTeks d;
        // 56 body lines plus a 5-line footer make 61, over the 59 the first sheet takes, so the
        // footer moves whole to sheet 2 after its continuation line and sheet 1 ends in blanks.
        d.baris = banyakBaris(56);
        d.kaki = banyakBaris(5, QStringLiteral("K"));
        auto l = m.lembar(d);
        QCOMPARE(l.size(), 2);
        QCOMPARE(teksBaris(l.at(0).at(55)), QStringLiteral("B56"));
        QVERIFY(l.at(0).at(56).potong.isEmpty());
        QCOMPARE(teksBaris(l.at(1).at(1)), QStringLiteral("K1"));

        // A footer longer than a - 2 lines flows on like body lines.
        d.kaki = banyakBaris(59, QStringLiteral("K"));
        l = m.lembar(d);
        // With 59 footer lines, more than a - 2 = 58, K1 to K3 fill rows 56 to 58 of sheet 1 and
        // K4 follows the continuation line on sheet 2.
        QCOMPARE(teksBaris(l.at(0).at(56)), QStringLiteral("K1"));
        QCOMPARE(teksBaris(l.at(0).at(58)), QStringLiteral("K3"));
        QCOMPARE(teksBaris(l.at(1).at(1)), QStringLiteral("K4"));
    }

    void byteDuaSalinanDuaLembar()
    {
        const DmTeks m(aturDm(false, QStringLiteral("s")));
        DokumenDmTeks d;
        d.baris = banyakBaris(34);
        // 34 lines on a half sheet with margin s need two sheets, so two copies give four 0x0c
        // bytes, while the 1b 40 pair appears only once for the whole job.
        const QByteArray b = m.byte(d, 2);
        QCOMPARE(b.count('\x0c'), 4);
        QCOMPARE(b.count(QByteArray("\x1b\x40")), 1);
        QVERIFY(b.endsWith('\x0c'));
    }

    void kop()
    {
        const DmTeks m(aturDm(true, QStringLiteral("n")));
        const QString nama30 = QString(30, QLatin1Char('a'));
        auto k = m.kop(QStringLiteral("Jl. Mawar 1"), QStringLiteral("BUKTI KAS KELUAR"), nama30,
                       QStringLiteral("0812"), QStringLiteral("01.234"));
        // The 30-letter name, uppercased, bold and double-width, takes 60 columns; with the
        // 4-space gap and the 16-character title the row is exactly 80.
        QCOMPARE(k.at(0).potong.size(), 3);
        QVERIFY(k.at(0).potong.at(0).lebarGanda && k.at(0).potong.at(0).tebal);
        QCOMPARE(k.at(0).potong.at(0).teks, nama30.toUpper());
        QCOMPARE(k.at(0).potong.at(1).teks, QString(4, QLatin1Char(' ')));
        QCOMPARE(k.at(0).kolom(), 80);
        // The address stands on its own line, then phone and tax number joined by " - ", a double
        // rule and, on full sheets, one blank spacer.
        QCOMPARE(teksBaris(k.at(1)), QStringLiteral("Jl. Mawar 1"));
        QCOMPARE(teksBaris(k.at(2)), QStringLiteral("Telp 0812 - NPWP 01.234"));
        QCOMPARE(teksBaris(k.at(3)), QString(80, QLatin1Char('=')));
        QVERIFY(k.at(4).potong.isEmpty()); // spacing on full sheets
        QCOMPARE(k.size(), 5);

        // A 35-letter name at double width would need 70 + 4 + 16 = 90 columns, so it prints at
        // single width and the row still comes to 80.
        k = m.kop({}, QStringLiteral("BUKTI KAS KELUAR"), QString(35, QLatin1Char('b')), {});
        QVERIFY(!k.at(0).potong.at(0).lebarGanda);
        QCOMPARE(k.at(0).kolom(), 80);

        const DmTeks setengah(aturDm(false, QStringLiteral("n")));
        k = setengah.kop(QStringLiteral("Jl. Mawar 1"), QStringLiteral("NOTA"), QStringLiteral("Toko"),
                         QStringLiteral("0812"));
        // On half sheets address and phone share one line, no tax number is given and there is no
        // spacer, leaving three lines.
        QCOMPARE(teksBaris(k.at(1)), QStringLiteral("Jl. Mawar 1 - Telp 0812"));
        QCOMPARE(k.size(), 3);
    }

    void dataDuaKolom()
    {
        DmTeks m(aturDm(false, QStringLiteral("n")));
        const QString panjang = QStringLiteral("Label dua puluh huruf").left(20);
        const QList<PasanganDm> p{{QStringLiteral("No"), QStringLiteral("1")},
                                  {panjang, QStringLiteral("2")},
                                  {QStringLiteral("C"), QStringLiteral("3")},
                                  {QStringLiteral("D"), QString()},
                                  {panjang, QStringLiteral("5")}};
        // Labels pad to lebarLabel, 14; each left pair is padded to 38 columns and a 4-space gap
        // leaves 38 for the right pair, where a longer label is cut to 14.
        const auto b = m.dataDuaKolom(p);
        QCOMPARE(m.lebarLabel(), 14);
        QCOMPARE(b.size(), 3);
        QCOMPARE(teksBaris(b.at(0)), QStringLiteral("No             : 1").leftJustified(38) + QStringLiteral("    ")
                 + panjang.left(14) + QStringLiteral(" : 2"));
        // An empty value shows as "-".
        QVERIFY(teksBaris(b.at(1)).endsWith(QLatin1String("D              : -")));
        // The fifth pair, alone on the last row, keeps its full 20-character label.
        QCOMPARE(teksBaris(b.at(2)), panjang + QStringLiteral(" : 5"));
    }

    void ttd()
    {
        const QList<PasanganDm> tiga{{QStringLiteral("Kasir"), QStringLiteral("Ani")},
                                     {QStringLiteral("Mekanik"), QStringLiteral("Budi")},
                                     {QStringLiteral("Pelanggan"), QStringLiteral("Citra")}};
        const DmTeks m80(aturDm(true, QStringLiteral("n")));
        // On the 80-column full sheet three signatures get 22-dash lines after 2 leading spaces
        // with 4-space gaps; labels are right-justified to 16 so "Kasir," sits centred over its
        // line.
        auto r = m80.ttd(tiga);
        QCOMPARE(r.size(), 6); // labels, 3 blank, lines, names
        QCOMPARE(teksBaris(r.at(4)), QString(2, ' ') + QString(22, '-') + QString(4, ' ') + QString(22, '-')
                 + QString(4, ' ') + QString(22, '-'));
        QCOMPARE(teksBaris(r.at(0)).left(26), QStringLiteral("Kasir,").rightJustified(16).leftJustified(26));
        const DmTeks m96(aturDm(false, QStringLiteral("n"), true));
        // With small print on a half sheet the block drops to five rows, each line being 26 dashes
        // after 3 spaces in a 32-column cell.
        r = m96.ttd(tiga);
        QCOMPARE(r.size(), 5);
        QCOMPARE(teksBaris(r.at(3)).left(32), (QString(3, ' ') + QString(26, '-')).leftJustified(32));

        // Beside another block, level with its bottom.
        const QList<BarisDm> kiriB = banyakBaris(8, QStringLiteral("L"));
        // Beside an 8-line block 40 columns wide the result keeps the block's 8 rows and the 6-row
        // signature is bottom-aligned, so its label lands on row 2 after the padded left text.
        r = m80.ttd({{QStringLiteral("Kasir"), QStringLiteral("Ani")}}, kiriB, 40);
        QCOMPARE(r.size(), 8);
        QCOMPARE(teksBaris(r.at(0)), QStringLiteral("L1"));
        QCOMPARE(teksBaris(r.at(2)), QStringLiteral("L3").leftJustified(40) + QStringLiteral("Kasir,").rightJustified(23));
    }

    void berdampingan()
    {
        const DmTeks m(aturDm(false, QStringLiteral("n")));
        QList<BarisDm> kiriB{BarisDm{{PotongDm{QStringLiteral("AB"), true, true}}}};
        QList<BarisDm> kananB{BarisDm::teks(QStringLiteral("x")), BarisDm::teks(QStringLiteral("y"))};
        // The left block is padded to width 6 plus a 2-column gap: "AB" at double width takes 4
        // columns, 4 spaces follow, then "x" makes 9; the missing left row becomes 8 spaces.
        const auto r = m.berdampingan(kiriB, 6, kananB);
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).potong.size(), 3);
        QVERIFY(r.at(0).potong.at(0).lebarGanda);
        QCOMPARE(r.at(0).kolom(), 9);
        QCOMPARE(teksBaris(r.at(1)), QString(8, ' ') + QStringLiteral("y"));
    }

    void paragrafDanSatuBaris()
    {
        const DmTeks m(aturDm(false, QStringLiteral("n")));
        // Width 8 includes the 2-column indent, so "satu dua" splits into two lines and the blank
        // paragraph line stays an empty line, four lines in all.
        const auto p = m.paragraf(QStringLiteral("satu dua\n\ntiga"), 2, 8);
        QCOMPARE(p.size(), 4);
        QCOMPARE(teksBaris(p.at(0)), QStringLiteral("  satu"));
        QVERIFY(p.at(2).potong.isEmpty());
        // The label pads to 14 and " : " brings the value to column 15, leaving 65 columns; 150
        // characters fill 65, 65 and 20 over three lines, the later ones indented 15.
        const auto s = m.dataSatuBaris(QStringLiteral("Catatan"), QString(150, QLatin1Char('x')));
        QCOMPARE(s.size(), 3);
        QCOMPARE(teksBaris(s.at(0)), QStringLiteral("Catatan      : ") + QString(65, QLatin1Char('x')));
        QCOMPARE(teksBaris(s.at(1)), QString(15, QLatin1Char(' ')) + QString(65, QLatin1Char('x')));
    }
};

QTEST_GUILESS_MAIN(TstDmTeks)
#include "tst_dm_teks.moc"
