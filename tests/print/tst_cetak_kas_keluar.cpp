// The cash-out voucher's number, date and text form for receipt and A5 paper.
#include "print/cetak_kas_keluar.h"

#include "dokumen_uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// Passes the shared sample shop name, address and phone from dokumen_uji, so each test only picks
// the width in columns and whether the amount is also written out in words; tests that leave out
// the switches get a default-constructed IsiDokumen.
QStringList susun(const PengeluaranRuvo& p, int kolom, bool terbilang, const IsiDokumen& isi = {})
{
    return cetak_kas_keluar::susunBuktiKasKeluar(p, alamat, kolom, toko, telepon, terbilang, isi);
}

// The signature bracket the 32-column voucher expects: one "(", 28 dots and one ")", so 30
// characters in all.
const QString kurung28 = QStringLiteral("(") + QString(28, QLatin1Char('.')) + QStringLiteral(")");

} // namespace

class TstCetakKasKeluar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The id is zero-padded to four digits after "KK-", and longer ids are kept whole, so 7 gives
    // KK-0007 and 123456 gives KK-123456.
    void nomor_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("kode");
        QTest::newRow("7") << qint64(7) << "KK-0007";
        QTest::newRow("12") << qint64(12) << "KK-0012";
        QTest::newRow("empat digit") << qint64(1234) << "KK-1234";
        QTest::newRow("12345") << qint64(12345) << "KK-12345";
        QTest::newRow("123456") << qint64(123456) << "KK-123456";
    }
    void nomor()
    {
        QFETCH(qint64, id);
        QFETCH(QString, kode);
        QCOMPARE(cetak_kas_keluar::kodeKasKeluar(id), kode);
    }

    // The time of day is dropped even at 23:59, and the month is a short Indonesian name, such as
    // "Des" for December.
    void tanggalTanpaJam()
    {
        QCOMPARE(cetak_kas_keluar::tanggalBukti(QDateTime(QDate(2025, 5, 5), QTime(23, 59))),
                 QStringLiteral("5 Mei 2025"));
        QCOMPARE(cetak_kas_keluar::tanggalBukti(QDateTime(QDate(2024, 12, 31), QTime())),
                 QStringLiteral("31 Des 2024"));
    }

    // Labels are padded to 12 characters before ": ", and the description's second line is
    // indented 14 spaces so it sits under the value. JUMLAH is right-aligned to 32 columns: 6
    // letters, 16 spaces and "Rp 150.000" make 32. With terbilang off, no words line follows.
    void thermal58BarisDemiBaris()
    {
        const QString garis(32, QLatin1Char('-'));
        const QString ganda(32, QLatin1Char('='));
        QCOMPARE(susun(dokumen_uji::pengeluaran(), 32, false),
                 QStringList({
                     "          BENGKEL MAJU",
                     "    Jl. Merdeka 10, Bandung",
                     "           022-123456",
                     garis,
                     "        BUKTI KAS KELUAR",
                     garis,
                     "No.         : KK-0007",
                     "Tanggal     : 5 Mei 2025",
                     "Kategori    : Listrik",
                     "Dibayar dari: Kas Toko",
                     "Keterangan  : Token listrik",
                     "              bulan Mei",
                     ganda,
                     "JUMLAH                Rp 150.000",
                     ganda,
                     garis,
                     "Dicatat oleh: Rina",
                     "",
                     "Penerima:",
                     "",
                     "",
                     kurung28,
                     "",
                     "Disetujui:",
                     "",
                     "",
                     kurung28,
                     "",
                     "      Dicetak dari OvraPOS",
                 }));
    }

    void a5TerbilangDanTigaKolom()
    {
        PengeluaranRuvo p = dokumen_uji::pengeluaran();
        // With no account the payer reads "Otomatis sistem", and an empty category or description
        // prints "-".
        p.akun.reset();
        p.kategori.clear();
        p.keterangan.clear();
        const QStringList b = susun(p, 70, true);
        QVERIFY(b.contains("Dibayar dari: Otomatis sistem"));
        QVERIFY(b.contains("Kategori    : -"));
        QVERIFY(b.contains("Keterangan  : -"));
        // At 70 columns the amount line is 6 + 54 spaces + 10 = 70 characters. The words line
        // comes two lines after it.
        const qsizetype jumlah = b.indexOf(QStringLiteral("JUMLAH") + QString(54, QLatin1Char(' ')) +
                                           QStringLiteral("Rp 150.000"));
        QVERIFY(jumlah > 0);
        QCOMPARE(b.at(jumlah + 2), QStringLiteral("Terbilang: Seratus lima puluh ribu rupiah"));
        // The three signature brackets are 19 characters each. With two 4-space gaps they take 65
        // of the 70 columns.
        const QString kurung = QStringLiteral("(") + QString(17, QLatin1Char('.')) + QStringLiteral(")");
        QCOMPARE(b.mid(b.size() - 7),
                 QStringList({"Penerima               Disetujui              Kasir", "", "", "",
                              kurung + "    " + kurung + "    " + kurung, "",
                              "                         Dicetak dari OvraPOS"}));
        // Every line, including the three-column signature row, has to fit in the 70 columns.
        for (const QString& s : b)
            QVERIFY2(s.size() <= 70, qPrintable(s));
    }

    // With address, staff and signature switched off at 48 columns, the rule follows the centred
    // shop name directly, so the phone line goes too. The voucher ends with a rule, two blank
    // lines and the footer.
    void sakelarIsi()
    {
        IsiDokumen isi;
        isi.staf = false;
        isi.ttd = false;
        isi.alamat = false;
        const QStringList b = susun(dokumen_uji::pengeluaran(), 48, false, isi);
        QCOMPARE(b.mid(0, 2), QStringList({"                  BENGKEL MAJU", QString(48, QLatin1Char('-'))}));
        QVERIFY(!b.join('\n').contains(QStringLiteral("Dicatat")));
        QCOMPARE(b.mid(b.size() - 4),
                 QStringList({QString(48, QLatin1Char('-')), "", "", "              Dicetak dari OvraPOS"}));
    }
};

QTEST_GUILESS_MAIN(TstCetakKasKeluar)
#include "tst_cetak_kas_keluar.moc"
