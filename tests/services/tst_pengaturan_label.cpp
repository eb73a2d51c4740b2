/*
 * Tests the label-printer settings: defaults from an empty store, corrections of out-of-range or
 * unknown stored values, and a wrongly typed key that discards the whole record with a warning. It
 * also covers the batching of preference writes through Preferensi::Sekaligus and a save-and-load
 * round trip that checks the JSON types written. Before each test, kosongkan removes every
 * "label." key that these tests use, and muat blocks until the asynchronous load returns.
 */
#include "services/cetak_label.h"
#include "services/preferensi.h"
#include "uji.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TstPengaturanLabel : public QObject {
    Q_OBJECT

    static PengaturanLabel muat() { return uji::tunggu(cetak_label::muatPengaturanLabel()); }

    // The list has to match the keys the label settings store. A key missing from it keeps its
    // value from the previous test and can change what later loads return.
    static void kosongkan()
    {
        Preferensi& p = Preferensi::instance();
        for (const char* k : {"printer", "ukuran", "dpi", "bengkel", "nama", "kode", "harga", "jenis_kode",
                              "bahasa", "celah", "putar", "balik", "kertas", "pemisah"})
            p.hapus(QStringLiteral("label.") + QLatin1String(k));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { kosongkan(); }

    // An empty store yields exactly the default-constructed record. The field checks also pin
    // those defaults: 203 dpi, 58 mm paper, a 2.0 gap, PDF output, barcode codes, the jarak
    // separator, and every content flag on.
    void tokoKosongMemberiBawaan()
    {
        const PengaturanLabel a = muat();
        QCOMPARE(a, PengaturanLabel{});
        QVERIFY(!a.printer);
        QCOMPARE(a.ukuran, 0);
        QCOMPARE(a.dpi, 203);
        QVERIFY(a.bengkel && a.nama && a.kode && a.harga);
        QCOMPARE(a.bahasa, BahasaLabel::pdf);
        QCOMPARE(a.jenisKode, JenisKode::barcode);
        QCOMPARE(a.celah, 2.0);
        QVERIFY(!a.putar && !a.balik);
        QCOMPARE(a.kertasMm, 58);
        QCOMPARE(a.pemisah, PemisahLabel::jarak);
    }

    // The rows show the corrections. Size is held to 0..3 (7 gives 3, -2 gives 0). Of these dpi
    // values, 300 is kept and 600 falls back to 203. Paper 76 falls back to 58, while 80 is kept.
    // The gap is held to 0..10 (12.5 gives 10, -1 gives 0), and 2.5 is kept. Names must match
    // exactly, so "ZPL", "zpl " and "QR" fall back to pdf and barcode, and an unknown separator
    // falls back to jarak.
    void nilaiDiperbaiki_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<QString>("json"); // the stored value, as JSON
        QTest::addColumn<QString>("harap"); // the field read, as text

        QTest::newRow("ukuran 7") << "ukuran"
                                  << "7"
                                  << "3";
        QTest::newRow("ukuran -2") << "ukuran"
                                   << "-2"
                                   << "0";
        QTest::newRow("dpi 600") << "dpi"
                                 << "600"
                                 << "203";
        QTest::newRow("dpi 300") << "dpi"
                                 << "300"
                                 << "300";
        QTest::newRow("kertas 76") << "kertas"
                                   << "76"
                                   << "58";
        QTest::newRow("kertas 80") << "kertas"
                                   << "80"
                                   << "80";
        QTest::newRow("celah 12.5") << "celah"
                                    << "12.5"
                                    << "10";
        QTest::newRow("celah -1") << "celah"
                                  << "-1"
                                  << "0";
        QTest::newRow("celah 2.5") << "celah"
                                   << "2.5"
                                   << "2.5";
        QTest::newRow("bahasa kapital") << "bahasa"
                                        << "\"ZPL\""
                                        << "pdf";
        QTest::newRow("bahasa spasi") << "bahasa"
                                      << "\"zpl \""
                                      << "pdf";
        QTest::newRow("bahasa escpos") << "bahasa"
                                       << "\"escpos\""
                                       << "escpos";
        QTest::newRow("kode QR kapital") << "jenis_kode"
                                         << "\"QR\""
                                         << "barcode";
        QTest::newRow("kode qr") << "jenis_kode"
                                 << "\"qr\""
                                 << "qr";
        QTest::newRow("pemisah potong") << "pemisah"
                                        << "\"potong\""
                                        << "potong";
        QTest::newRow("pemisah asing") << "pemisah"
                                       << "\"gunting\""
                                       << "jarak";
    }
    // The JSON type picks the store call: string as text, integer as a whole number, anything else
    // as a real number. "12.5" is therefore stored as a real while "7" is stored whole.
    void nilaiDiperbaiki()
    {
        QFETCH(QString, kunci);
        QFETCH(QString, json);
        QFETCH(QString, harap);
        Preferensi& p = Preferensi::instance();
        const Json v = Json::parse(json.toStdString());
        const QString k = QStringLiteral("label.") + kunci;
        if (v.is_string())
            p.simpanTeks(k, QString::fromStdString(v.get<std::string>()));
        else if (v.is_number_integer())
            p.simpanBulat(k, v.get<qint64>());
        else
            p.simpanReal(k, v.get<double>());
        const PengaturanLabel a = muat();
        // Fields are turned into text to match the "harap" column. QString::number prints a
        // clamped gap of 10.0 as "10" and 2.5 as "2.5".
        const QMap<QString, QString> baca{{"ukuran", QString::number(a.ukuran)},
                                          {"dpi", QString::number(a.dpi)},
                                          {"kertas", QString::number(a.kertasMm)},
                                          {"celah", QString::number(a.celah)},
                                          {"bahasa", a.bahasa.nama()},
                                          {"jenis_kode", a.jenisKode.nama()},
                                          {"pemisah", a.pemisah.nama()}};
        QCOMPARE(baca.value(kunci), harap);
    }

    // The label.dpi entry holding text makes the load return the full defaults, dropping the valid
    // printer and size as well. ignoreMessage also makes the test fail if that warning is never
    // logged.
    void tipeSalahMemberiBawaanSeluruhnya()
    {
        // No partial record: the good keys are dropped with the bad one.
        Preferensi& p = Preferensi::instance();
        p.simpanTeks(QStringLiteral("label.printer"), QStringLiteral("Xprinter"));
        p.simpanBulat(QStringLiteral("label.ukuran"), 2);
        p.simpanTeks(QStringLiteral("label.dpi"), QStringLiteral("300"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("label settings are unreadable")));
        QCOMPARE(muat(), PengaturanLabel{});
    }

    void sekaligusSekaliTulis()
    {
        // Inside a group the file stays as it was (the values are in force
        // at once); the outermost group's end writes them all.
        Preferensi& p = Preferensi::instance();
        const QString berkas = p.berkas();
        p.simpanTeks(QStringLiteral("label.printer"), QStringLiteral("A"));
        // Reads the whole preferences file as raw bytes, or returns an empty array when it cannot
        // be opened, so the snapshots before and during the groups can be compared byte for byte.
        const auto isi = [&] {
            QFile f(berkas);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray sebelum = isi();
        {
            Preferensi::Sekaligus luar(p);
            p.simpanBulat(QStringLiteral("label.ukuran"), 3);
            {
                Preferensi::Sekaligus dalam(p);
                p.simpanBulat(QStringLiteral("label.dpi"), 300);
            }
            // After the inner group has ended, the file still matches the snapshot while the outer
            // group is open. Only the outermost end writes, yet the size of 3 can already be read.
            QCOMPARE(isi(), sebelum);
            QCOMPARE(p.bulat(QStringLiteral("label.ukuran")), 3);
        }
        // Rereading after the outer group closes shows that all three values reached the file,
        // including the printer written before either group began.
        p.aturBerkas(berkas); // read the file again
        QCOMPARE(p.bulat(QStringLiteral("label.ukuran")), 3);
        QCOMPARE(p.bulat(QStringLiteral("label.dpi")), 300);
        QCOMPARE(p.teks(QStringLiteral("label.printer")), QStringLiteral("A"));
    }

    // Every field is set away from its default and the record is saved and loaded back whole. The
    // raw stored JSON is then checked as well: dpi is an integer, the gap a float, and the code
    // type the lowercase name "qr".
    void simpanLaluMuat()
    {
        const PengaturanLabel a = PengaturanLabel{}.salin({.printer = QStringLiteral("Gudang Label"),
                                                           .ukuran = 2,
                                                           .dpi = 300,
                                                           .bengkel = false,
                                                           .harga = false,
                                                           .bahasa = BahasaLabel::zpl,
                                                           .jenisKode = JenisKode::qr,
                                                           .celah = 2.5,
                                                           .putar = true,
                                                           .balik = true,
                                                           .kertasMm = 80,
                                                           .pemisah = PemisahLabel::lompat});
        uji::tunggu(cetak_label::simpanPengaturanLabel(a));
        QCOMPARE(muat(), a);
        Preferensi& p = Preferensi::instance();
        // Whole numbers stay whole; the gap is a real number.
        QVERIFY(p.mentah(QStringLiteral("label.dpi")).is_number_integer());
        QVERIFY(p.mentah(QStringLiteral("label.celah")).is_number_float());
        QVERIFY(p.mentah(QStringLiteral("label.jenis_kode")) == Json("qr"));

        // Without a printer the key goes, rather than being written empty.
        const PengaturanLabel tanpa = a.salin({.printer = std::optional<QString>()});
        uji::tunggu(cetak_label::simpanPengaturanLabel(tanpa));
        QVERIFY(!p.ada(QStringLiteral("label.printer")));
        QVERIFY(!muat().printer);
        QCOMPARE(muat(), tanpa);
    }
};

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TstPengaturanLabel)
#include "tst_pengaturan_label.moc"
