/*
 * Tests label output: millimetre text, the TSPL, ZPL and ESC/POS wrappers around a 1-bit label
 * raster, and whole jobs that either reach a real CUPS queue or are refused before anything is
 * sent. The fixture labels oli and kampas feed label_cetak and cetak_label; the output is read
 * back through Poppler renders or baca_label, which turns raw bytes into images and decodes the
 * code printed on them. Tests that need CUPS are skipped by UJI_PERLU_CUPS. tanpaKiriman installs
 * a counting platform, and cleanup puts a plain PlatformCetak back after every test.
 */
#include "antrean_cups.h"
#include "baca_label.h"
#include "poppler_uji.h"
#include "services/cetak_label.h"
#include "uji.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

namespace {

const DataLabel oli{QStringLiteral("Bengkel Maju"), QStringLiteral("Oli Mesin 1L"),
                    QStringLiteral("8991234567891"), 58000};
const DataLabel kampas{QStringLiteral("Bengkel Maju"), QStringLiteral("Kampas Rem"),
                       QStringLiteral("KMP-042"), 85000};

// Default label settings with only printer and language replaced; without a printer argument no
// printer is chosen, which tanpaKiriman relies on.
PengaturanLabel atur(BahasaLabel bahasa, std::optional<QString> printer = std::nullopt)
{
    return PengaturanLabel{}.salin({.printer = std::move(printer), .bahasa = bahasa});
}

// QByteArray::fromHex skips characters that are not hex digits, so expected bytes can be written
// in spaced groups.
QByteArray hex(const char* s)
{
    return QByteArray::fromHex(s);
}

// Counts the raw documents the platform is asked to send.
class PlatformHitung : public PlatformCetak {
public:
    // Counts raw sends and returns std::nullopt for each; tanpaKiriman only checks that the count
    // stays 0.
    int kiriman = 0;
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString, QByteArray) override
    {
        ++kiriman;
        co_return std::nullopt;
    }
};

} // namespace

class TstCetakLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void cleanup() { PlatformCetak::pasang(std::make_unique<PlatformCetak>()); }

    void mm_data()
    {
        QTest::addColumn<double>("nilai");
        QTest::addColumn<QString>("harap");
        QTest::newRow("40") << 40.0 << "40";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("2.5") << 2.5 << "2.5";
    }
    // Whole values are written without a decimal part (40.0 gives "40", 0.0 gives "0"), and 2.5
    // keeps its fraction.
    void mm()
    {
        QFETCH(double, nilai);
        QFETCH(QString, harap);
        QCOMPARE(cetak_label::teksMm(nilai), harap);
    }

    void tspl()
    {
        // 40 × 30 mm at 203 dpi, gap 2: 40 bytes a row, 239 rows.
        const RasterLabel r = uji::tunggu(label_cetak::rasterLabel(oli, PengaturanLabel{}.opsi()));
        // With 3 copies the command ends in "PRINT 1,3".
        const QByteArray b = cetak_label::bungkusTspl(r, PengaturanLabel{}, 3);
        const QByteArray kepala =
            "SIZE 40 mm,30 mm\r\nGAP 2 mm,0 mm\r\nDIRECTION 0\r\nREFERENCE 0,0\r\nCLS\r\n"
            "BITMAP 0,0,40,239,0,";
        QVERIFY(b.startsWith(kepala));
        // The body is exactly 40 bytes × 239 rows = 9560 bitmap bytes between the header and the
        // print command.
        QCOMPARE(b.size(), kepala.size() + 9560 + QByteArray("\r\nPRINT 1,3\r\n").size());
        QVERIFY(b.endsWith("\r\nPRINT 1,3\r\n"));
        // Inverted: a 0 bit prints black.
        const QByteArray bitmap = b.mid(kepala.size(), 9560);
        // Each bitmap byte must be the bitwise complement of the matching raster byte.
        for (int i = 0; i < 9560; ++i)
            QCOMPARE(bitmap[i], static_cast<char>(~r.data[i]));

        // putar gives "DIRECTION 1", a gap of 2.5 is written unrounded, and balik makes the bitmap
        // the raster bytes unchanged rather than inverted.
        const PengaturanLabel lain = PengaturanLabel{}.salin({.celah = 2.5, .putar = true, .balik = true});
        const QByteArray c = cetak_label::bungkusTspl(r, lain, 1);
        QVERIFY(c.contains("\r\nGAP 2.5 mm,0 mm\r\nDIRECTION 1\r\n"));
        // 20 is the length of "BITMAP 0,0,40,239,0,", so the slice starts at the first bitmap
        // byte.
        QCOMPARE(c.mid(c.indexOf("BITMAP 0,0,40,239,0,") + 20, 9560), r.data);
        // A zero gap is still written, as "GAP 0 mm,0 mm".
        QVERIFY(cetak_label::bungkusTspl(r, PengaturanLabel{}.salin({.celah = 0}), 1)
                    .contains("GAP 0 mm,0 mm\r\n"));
    }

    void zpl()
    {
        const RasterLabel r = uji::tunggu(label_cetak::rasterLabel(oli, PengaturanLabel{}.opsi()));
        // With 2 copies the job ends in "^PQ2^XZ".
        const QByteArray b = cetak_label::bungkusZpl(r, PengaturanLabel{}, 2);
        const QByteArray kepala = "^XA^PW319^LL239^LH0,0^PON^FO0,0^GFA,9560,9560,40,";
        QVERIFY(b.startsWith(kepala));
        // The raster is sent as upper-case hex, so the 9560 bytes become 2 × 9560 = 19120
        // characters.
        QCOMPARE(b.mid(kepala.size()), r.data.toHex().toUpper() + "^FS^PQ2^XZ\r\n");
        QCOMPARE(b.size() - kepala.size() - QByteArray("^FS^PQ2^XZ\r\n").size(), 19120);
        // putar switches the orientation from ^PON to ^POI.
        QVERIFY(cetak_label::bungkusZpl(r, PengaturanLabel{}.salin({.putar = true}), 1)
                    .contains("^LH0,0^POI^FO0,0"));
    }

    void escpos_data()
    {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("kertas");
        QTest::addColumn<QByteArray>("kepala");
        QTest::newRow("40x30 di 58 mm") << 0 << 58 << hex("1b40 1b6101 1d763000 2800 ef00");
        QTest::newRow("60x40 di 58 mm diskala") << 2 << 58 << hex("1b40 1b6101 1d763000 3000 ff00");
        QTest::newRow("60x40 di 80 mm") << 2 << 80 << hex("1b40 1b6101 1d763000 3c00 3f01");
    }
    // Only the leading bytes are compared; each row's size and paper width change them, while the
    // stored 300 dpi must not.
    void escpos()
    {
        QFETCH(int, ukuran);
        QFETCH(int, kertas);
        QFETCH(QByteArray, kepala);
        // A stored 300 dpi does not count for ESC/POS.
        const PengaturanLabel a = PengaturanLabel{}.salin(
            {.ukuran = ukuran, .dpi = 300, .bahasa = BahasaLabel::escpos, .kertasMm = kertas});
        const QByteArray b = uji::tunggu(cetak_label::byteLabelLangsung({{oli, 1}}, a));
        QCOMPARE(b.left(kepala.size()).toHex(' '), kepala.toHex(' '));
        // The default separator's trailer ends the job.
        QVERIFY(b.endsWith(hex("1b6403")));
    }

    void pemisah_data()
    {
        QTest::addColumn<int>("pemisah");
        QTest::addColumn<QByteArray>("akhir");
        QTest::newRow("jarak") << int(PemisahLabel::jarak) << hex("1b6403");
        QTest::newRow("potong") << int(PemisahLabel::potong) << hex("1b6402 1d564200");
        QTest::newRow("lompat") << int(PemisahLabel::lompat) << hex("1d0c");
    }
    void pemisah()
    {
        QFETCH(int, pemisah);
        QFETCH(QByteArray, akhir);
        // A tiny raster of four 0x55 bytes: the wrapper must emit the fixed header, those four
        // bytes unchanged, then only the separator's trailer.
        const RasterLabel r{QByteArray(4, '\x55'), 2, 16, 2};
        QCOMPARE(cetak_label::bungkusEscPos(r, PemisahLabel::Nilai(pemisah)),
                 hex("1b40 1b6101 1d763000 0200 0200 55555555") + akhir);
    }

    void jobDuaPartSatuKosong_data()
    {
        QTest::addColumn<int>("bahasa");
        QTest::newRow("pdf") << int(BahasaLabel::pdf);
        QTest::newRow("tspl") << int(BahasaLabel::tspl);
        QTest::newRow("zpl") << int(BahasaLabel::zpl);
        QTest::newRow("escpos") << int(BahasaLabel::escpos);
    }
    // The brake-pad item, with a count of 0, must add nothing, so each language carries exactly
    // two oil labels.
    void jobDuaPartSatuKosong()
    {
        // 2 copies of the oil and none of the brake pads: 2 labels, all of
        // the oil; through a real queue, byte for byte.
        UJI_PERLU_CUPS();
        QFETCH(int, bahasa);
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        const QList<ItemLabel> job{{oli, 2}, {kampas, 0}};
        const PengaturanLabel a = atur(BahasaLabel::Nilai(bahasa), antrean.nama());
        const HasilCetak h = uji::tunggu(cetak_label::cetakLabel(job, a));
        QVERIFY(antrean.tungguSelesai(1));
        if (a.bahasa == BahasaLabel::pdf) {
            QCOMPARE(h, (HasilCetak{true, QStringLiteral("2 label · Dikirim ke %1.").arg(antrean.nama())}));
            // Bytes may precede the PDF in the queue data, so it is cut from "%PDF" onward.
            const QByteArray pdf = antrean.data().mid(antrean.data().indexOf("%PDF"));
            QCOMPARE(poppler_uji::jumlahHalaman(pdf), 2);
            // Both pages point to one image object.
            QCOMPARE(pdf.count("/Subtype /Image"), 1); // the copies share one picture
            // 40 mm × 72 / 25.4 = 113.386 pt and 30 mm gives 85.039 pt, so the page is the label
            // size.
            QCOMPARE(poppler_uji::info(pdf, QStringLiteral("Page size")),
                     QStringLiteral("113.386 x 85.039 pts"));
            // Both pages show the oil's label.
            for (int hal : {1, 2})
                QCOMPARE(baca_label::dekode(baca_label::satuBit(poppler_uji::gambar(pdf, hal, 203))),
                         QStringList(2, oli.kode));
            return;
        }
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("2 label dikirim ke %1.").arg(antrean.nama())}));
        const QByteArray data = antrean.data();
        // What the queue received is byte for byte what byteLabelLangsung builds for the same job.
        QCOMPARE(data, uji::tunggu(cetak_label::byteLabelLangsung(job, a)));
        const QList<QImage> label = baca_label::gambarDari(data, a.bahasa);
        // ESC/POS repeats the whole label for each copy, so the data splits into two equal halves;
        // TSPL and ZPL send one image with a copy count.
        if (a.bahasa == BahasaLabel::escpos) {
            QCOMPARE(label.size(), 2);
            QCOMPARE(data.size() % 2, 0);
            QCOMPARE(data.left(data.size() / 2), data.mid(data.size() / 2));
        } else {
            QCOMPARE(label.size(), 1);
            QVERIFY(data.endsWith(a.bahasa == BahasaLabel::tspl ? QByteArray("PRINT 1,2\r\n")
                                                                : QByteArray("^PQ2^XZ\r\n")));
        }
        QCOMPARE(baca_label::dekode(label.first()), QStringList(2, oli.kode));
    }

    // The queue is set to refuse jobs, so the ZPL send fails, and the message points to PDF
    // through the CUPS driver.
    void kirimanGagal()
    {
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        QVERIFY(antrean.tolak());
        const HasilCetak h =
            uji::tunggu(cetak_label::cetakLabel({{oli, 1}}, atur(BahasaLabel::zpl, antrean.nama())));
        QCOMPARE(h,
                 (HasilCetak{false,
                             QStringLiteral("Printer menolak dokumen teks (dokumen RAW). Cek bahasa printer, "
                                            "atau pakai PDF (driver CUPS).")}));
    }

    void tanpaKiriman_data()
    {
        QTest::addColumn<QList<ItemLabel>>("job");
        QTest::addColumn<int>("bahasa");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("tspl tanpa printer")
            << QList<ItemLabel>{{oli, 1}} << int(BahasaLabel::tspl)
            << "Pilih printer label dulu — kirim langsung tidak bisa lewat dialog sistem.";
        QTest::newRow("escpos tanpa printer")
            << QList<ItemLabel>{{oli, 1}} << int(BahasaLabel::escpos)
            << "Pilih printer label dulu — kirim langsung tidak bisa lewat dialog sistem.";
        QTest::newRow("nol label") << QList<ItemLabel>{{oli, 0}, {kampas, -2}} << int(BahasaLabel::pdf)
                                   << "Belum ada label.";
    }
    // Jobs refused before sending: raw languages without a chosen printer, and a job whose counts
    // are all zero or negative (0 and -2) even in PDF; the counter proves nothing reached the
    // platform.
    void tanpaKiriman()
    {
        QFETCH(QList<ItemLabel>, job);
        QFETCH(int, bahasa);
        QFETCH(QString, pesan);
        auto platform = std::make_unique<PlatformHitung>();
        PlatformHitung* hitung = platform.get();
        PlatformCetak::pasang(std::move(platform));
        const HasilCetak h = uji::tunggu(cetak_label::cetakLabel(job, atur(BahasaLabel::Nilai(bahasa))));
        QCOMPARE(h, (HasilCetak{false, pesan}));
        QCOMPARE(hitung->kiriman, 0);
    }

    // Rows: 3 codes × every JenisKode × 2 sizes × 2 resolutions, plus a 12-digit price row for
    // each kind and size at 203 dpi.
    void terbacaDuaPembaca_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<qint64>("harga");
        for (const QString& kode : {oli.kode, QStringLiteral("SKU-AB12"), QStringLiteral("KMP-BRK-0042")})
            for (JenisKode jenis : JenisKode::semua())
                for (int ukuran : {0, 3})
                    for (int dpi : {203, 300})
                        QTest::addRow("%s %s %s %d", qPrintable(kode), qPrintable(jenis.nama()),
                                      ukuran ? "50x20" : "40x30", dpi)
                            << kode << int(jenis) << ukuran << dpi << oli.harga;
        // The largest price, set smaller beside the code.
        for (JenisKode jenis : JenisKode::semua())
            for (int ukuran : {0, 3})
                QTest::addRow("%s %s harga 12 digit", qPrintable(jenis.nama()), ukuran ? "50x20" : "40x30")
                    << oli.kode << int(jenis) << ukuran << 203 << qint64(999999999999);
    }
    void terbacaDuaPembaca()
    {
        // Every language, read back by a reader of its own framing, then by
        // two independent decoders: exactly the code, whenever the label
        // says it will scan.
        QFETCH(QString, kode);
        QFETCH(int, jenis);
        QFETCH(int, ukuran);
        QFETCH(int, dpi);
        QFETCH(qint64, harga);
        DataLabel d = oli;
        d.kode = kode;
        d.harga = harga;
        for (BahasaLabel bahasa : BahasaLabel::semua()) {
            const PengaturanLabel a = PengaturanLabel{}.salin(
                {.ukuran = ukuran, .dpi = dpi, .bahasa = bahasa, .jenisKode = JenisKode::Nilai(jenis)});
            // kodeTerbaca must always give an answer; when it says the code will not scan, that
            // language is skipped rather than decoded.
            const std::optional<bool> terbaca = label_cetak::kodeTerbaca(kode, a.opsi());
            QVERIFY(terbaca.has_value());
            if (!*terbaca)
                continue;
            QImage gambar;
            // PDF is rendered at the settings' dpi; the raw languages are turned back into images
            // by baca_label, which must find one label.
            if (bahasa == BahasaLabel::pdf) {
                const QByteArray pdf = uji::tunggu(cetak_label::pdfLabel({{d, 1}}, a.opsi()));
                // Rendered at the printer's resolution and printed 1-bit.
                gambar = baca_label::satuBit(poppler_uji::gambar(pdf, 1, a.opsi().dpi));
            } else {
                const QByteArray data = uji::tunggu(cetak_label::byteLabelLangsung({{d, 1}}, a));
                const QList<QImage> label = baca_label::gambarDari(data, bahasa);
                QCOMPARE(label.size(), 1);
                gambar = label.first();
            }
            // Prefixing the language name makes a mismatch show which language failed; both
            // decoders must return exactly the code.
            QCOMPARE(QStringList{bahasa.nama()} + baca_label::dekode(gambar),
                     (QStringList{bahasa.nama(), kode, kode}));
        }
    }
};

UJI_MAIN_CUPS(TstCetakLabel, QGuiApplication)
#include "tst_cetak_label.moc"
