// The delivery note's date and summary texts and its text form for receipt
// and A5 paper.
#include "print/cetak_surat_jalan.h"

#include "dokumen_uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// Fills in the shop address, name and phone shared by every case, so each test varies only the
// transfer, the column width and the content switches.
QStringList susunCetakSuratJalan(const DetailTransferStok& t, int kolom, const IsiDokumen& isi = {})
{
    return cetak_surat_jalan::susunSuratJalan(t, alamat, kolom, toko, telepon, isi);
}

} // namespace

class TstCetakSuratJalan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teksTurunan()
    {
        // A missing send time prints as a single dash rather than as an empty field.
        QCOMPARE(cetak_surat_jalan::waktuSuratJalan(std::nullopt), QStringLiteral("-"));
        QCOMPARE(cetak_surat_jalan::waktuSuratJalan(QDateTime(QDate(2025, 5, 5), QTime(9, 7))),
                 QStringLiteral("5 Mei 2025 09:07"));
        // The summary counts lines as "jenis" and adds their quantities as "unit": the shared
        // transfer has two lines of 2 and 3, giving 2 jenis / 5 unit.
        QCOMPARE(cetak_surat_jalan::ringkasan(transfer()), QStringLiteral("2 jenis / 5 unit"));
        QCOMPARE(cetak_surat_jalan::ringkasan(DetailTransferStok{}), QStringLiteral("0 jenis / 0 unit"));
    }

    // At 32 columns the header lines are centred with any odd space on the right, e.g. the
    // 12-character shop name gets 10 leading spaces; each item's quantity is right-aligned to
    // column 32, with its SKU, if it has one, indented two spaces on the next line.
    void thermal58BarisDemiBaris()
    {
        const QString garis(32, QLatin1Char('-'));
        const QString ganda(32, QLatin1Char('='));
        // The bracket is 30 characters, narrower than the 32-column paper.
        const QString kurung = QStringLiteral("(") + QString(28, QLatin1Char('.')) + QStringLiteral(")");
        QStringList harap{
            "          BENGKEL MAJU",
            "    Jl. Merdeka 10, Bandung",
            "           022-123456",
            garis,
            "      SURAT JALAN TRANSFER",
            garis,
            "No.         : TS-2505-0003",
            "Tanggal     : 5 Mei 2025 09:07",
            "Dari cabang : Pusat",
            "Ke cabang   : Depok",
            garis,
            "Oli Mesin 10W-30              x2",
            "  OLI-10W30",
            "Busi                          x3",
            ganda,
            "TOTAL           2 jenis / 5 unit",
            ganda,
            "Dikirim oleh: Rina",
            "",
        };
        // On narrow paper the three signature blocks stack, each as its label, two blank lines,
        // the bracket and a blank.
        for (const char* l : {"Pengirim", "Pembawa", "Penerima"})
            harap << QString::fromLatin1(l) + QLatin1Char(':') << ""
                  << "" << kurung << "";
        harap << "      Dicetak dari OvraPOS";
        QCOMPARE(susunCetakSuratJalan(transfer(), 32), harap);
    }

    // An empty transfer with a whitespace-only sender: number and date fall back to "-", the
    // sender line disappears, and with signatures off the last three lines are the double rule, a
    // blank and the footer.
    void tanpaBarisDanTanpaPengirim()
    {
        DetailTransferStok t;
        t.dibuatOleh = QStringLiteral("   ");
        IsiDokumen isi;
        isi.ttd = false;
        const QStringList b = susunCetakSuratJalan(t, 48, isi);
        QVERIFY(b.contains(QStringLiteral("No.         : -")));
        QVERIFY(b.contains(QStringLiteral("Tanggal     : -")));
        // 5 + 27 + 16 = 48, so the summary sits flush right on the 48-column paper.
        QVERIFY(b.contains(QStringLiteral("TOTAL") + QString(27, QLatin1Char(' ')) +
                           QStringLiteral("0 jenis / 0 unit")));
        QVERIFY(!b.join('\n').contains(QStringLiteral("Dikirim oleh")));
        QCOMPARE(b.mid(b.size() - 3),
                 QStringList({QString(48, QLatin1Char('=')), "", "              Dicetak dari OvraPOS"}));
    }

    void a5TandaTanganBerjajar()
    {
        // At 70 columns the signatures stand side by side in columns 23 apart, with 19-wide
        // brackets and 4-space gaps, and the footer follows the brackets with no blank line.
        const QStringList b = susunCetakSuratJalan(transfer(), 70);
        const QString kurung = QStringLiteral("(") + QString(17, QLatin1Char('.')) + QStringLiteral(")");
        QCOMPARE(b.mid(b.size() - 6),
                 QStringList({"Pengirim               Pembawa                Penerima", "", "", "",
                              kurung + "    " + kurung + "    " + kurung,
                              "                         Dicetak dari OvraPOS"}));
    }

    void namaPanjangDibungkus()
    {
        DetailTransferStok t;
        t.baris = {BarisTransfer{12, QStringLiteral("SKU"),
                                 QStringLiteral("Kampas rem depan cakram Honda Vario 125 asli")}};
        // The 44-character name wraps by word; the quantity goes on its last line (20 + 9 spaces +
        // 3 = 32) and the SKU follows under it.
        QStringList b = susunCetakSuratJalan(t, 32);
        const qsizetype i = b.indexOf(QStringLiteral("Kampas rem depan cakram"));
        // A positive index proves the line exists and is not the first line of the note.
        QVERIFY(i > 0);
        QCOMPARE(b.mid(i, 3),
                 QStringList({"Kampas rem depan cakram", "Honda Vario 125 asli         x12", "  SKU"}));
    }

    // The summary never runs past the paper: when it does not fit beside
    // "TOTAL" it moves under it, wrapped when it is wider than the paper.
    void ringkasanTidakMelewatiKertas_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QList<qint64>>("qty");
        QTest::addColumn<QStringList>("harap");
        // With ten digits the summary is 25 characters, so "TOTAL", two spaces and the summary
        // fill exactly 32; thirteen digits make 28, too long beside TOTAL, so it moves under it
        // indented by four.
        QTest::newRow("muat satu baris")
            << 32 << QList<qint64>{1234567890} << QStringList{"TOTAL  1 jenis / 1234567890 unit"};
        QTest::newRow("turun ke bawah")
            << 32 << QList<qint64>{1234567890123} << QStringList{"TOTAL", "    1 jenis / 1234567890123 unit"};
        // At 33 characters plus the indent the summary is wider than 32, so "unit" wraps onto its
        // own right-aligned line; at 48 columns it fits beside TOTAL with 10 spaces.
        QTest::newRow("lebih lebar dari kertas")
            << 32 << QList<qint64>{123456789012345678, 0}
            << QStringList{"TOTAL", "    2 jenis / 123456789012345678", "                            unit"};
        QTest::newRow("80 mm") << 48 << QList<qint64>{123456789012345678, 0}
                               << QStringList{"TOTAL          2 jenis / 123456789012345678 unit"};
    }
    void ringkasanTidakMelewatiKertas()
    {
        QFETCH(int, kolom);
        QFETCH(QList<qint64>, qty);
        QFETCH(QStringList, harap);
        DetailTransferStok t;
        // Each quantity becomes one line, so a zero quantity still counts as a jenis.
        for (qint64 q : qty)
            t.baris << BarisTransfer{q, {}, QStringLiteral("Ban")};
        const QStringList b = susunCetakSuratJalan(t, kolom);
        const QString ganda(kolom, QLatin1Char('='));
        // The first double rule opens the total block; the expected lines must sit between it and
        // the next double rule, and no line anywhere may exceed the width.
        const qsizetype awal = b.indexOf(ganda);
        QCOMPARE(b.mid(awal + 1, harap.size()), harap);
        QCOMPARE(b.at(awal + 1 + harap.size()), ganda);
        for (const QString& s : b)
            QVERIFY2(s.size() <= kolom, qPrintable(s));
    }
};

QTEST_GUILESS_MAIN(TstCetakSuratJalan)
#include "tst_cetak_surat_jalan.moc"
