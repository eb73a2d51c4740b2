/*
 * Tests the label-print dialog's state without widgets. Before each test, `init` installs a
 * `PlatformContoh` that lists two printers and records every raw document, clears the stored
 * `label.*` preferences, and sets the active shop name. Each test then builds a `CetakLabelState`
 * from a list of parts. It checks totals and status texts, per-row label data, the selection after
 * removes and adds, and the code-fit hint. It also checks how settings load and are stored after a
 * delay, and how a print ends with and without a printer.
 */
#include "screens/label/cetak_label_state.h"
#include "services/cetak_label.h"
#include "services/layanan.h"
#include "services/platform_cetak.h"
#include "services/preferensi.h"
#include "uji.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

// Registers `PartRuvo` so that `petunjuk_data` can add it as a column and `petunjuk` can `QFETCH`
// it.
Q_DECLARE_METATYPE(PartRuvo)

namespace {

// Every part built here sells at 45000, which is the price `dataDanKode` expects in the label
// data. Stock defaults to 5.
PartRuvo part(qint64 id, const QString& nama, const QString& barcode, const QString& sku, qint64 stok = 5)
{
    PartRuvo p;
    p.id = id;
    p.nama = nama;
    p.barcode = barcode;
    p.sku = sku;
    p.stok = stok;
    p.hargaJual = 45000;
    return p;
}

// The barcode is padded with spaces, and `dataDanKode` expects it trimmed in the label code.
const PartRuvo oli = part(1, QStringLiteral("Oli MPX2 0,8 L"), QStringLiteral(" 8997002200001 "),
                          QStringLiteral("OLI-MPX2-08"));
// A barcode of spaces only counts as blank, so the label code falls back to the SKU.
const PartRuvo kampas =
    part(2, QStringLiteral("Kampas Rem Depan Vario"), QStringLiteral("  "), QStringLiteral("KMP-VARIO-DP"));
const PartRuvo busi = part(3, QStringLiteral("Busi NGK CPR9EA-9"), QString(), QStringLiteral("BUSI-CPR9"));

// The printers the platform lists, and the raw documents it was sent.
class PlatformContoh : public PlatformCetak {
public:
    // `printer` is the list the platform reports; `muatDanSimpan` expects a stored printer that is
    // not in it to be appended last.
    QStringList printer{QStringLiteral("Gudang Label"), QStringLiteral("Kasir 1")};
    // Each send is recorded as a (printer, bytes) pair, so a test can check how many documents
    // went out and to which printer.
    QList<std::pair<QString, QByteArray>> mentah;
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList(printer); }
    // The send always returns no value; `cetakBerhasil` shows that this ends in the success
    // message.
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString p, QByteArray data) override
    {
        mentah.append({p, data});
        co_return std::nullopt;
    }
};

} // namespace

class TstCetakLabelState : public QObject {
    Q_OBJECT

    PlatformContoh* _platform = nullptr;

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    // The platform is replaced and the preferences are cleared before every test, so a printer or
    // size stored by one test cannot show up in the next. `_platform` only observes the object
    // that `pasang` now owns.
    void init()
    {
        auto p = std::make_unique<PlatformContoh>();
        _platform = p.get();
        PlatformCetak::pasang(std::move(p));
        for (const char* k : {"printer", "bahasa", "ukuran", "jenis_kode", "kode"})
            Preferensi::instance().hapus(QStringLiteral("label.") + QLatin1String(k));
        layanan::namaTokoAktif().atur(QStringLiteral("Bengkel Maju"));
    }
    // Puts a plain `PlatformCetak` back, so the recording sample does not outlive the tests.
    void cleanupTestCase() { PlatformCetak::pasang(std::make_unique<PlatformCetak>()); }

    void tanpaPart()
    {
        // An empty part list: total 0 and printing disabled.
        CetakLabelState s({});
        QCOMPARE(s.total(), 0);
        QCOMPARE(s.teksStatus(), QStringLiteral("0 label"));
        QCOMPARE(s.labelCetak(), QStringLiteral("Cetak Label"));
        QVERIFY(!s.bisaCetak());
        QVERIFY(!s.dataTerpilih());
        QCOMPARE(s.petunjuk().peringatan, false);
        // Nothing to print: no request, no status.
        uji::tunggu(s.cetak());
        // With zero labels, `cetak` finishes without setting any message.
        QVERIFY(!s.pesan());
    }

    void dataDanKode()
    {
        // Row 0 keeps its trimmed barcode. Rows 1 and 2 have a blank or null barcode, so their
        // code comes from the SKU.
        CetakLabelState s({oli, kampas, busi});
        QCOMPARE(
            s.data(0),
            (DataLabel{QStringLiteral("Bengkel Maju"), oli.nama, QStringLiteral("8997002200001"), 45000}));
        QCOMPARE(s.data(1).kode, QStringLiteral("KMP-VARIO-DP")); // a blank barcode gives the SKU
        QCOMPARE(s.data(2).kode, QStringLiteral("BUSI-CPR9"));
        QCOMPARE(s.idTerdaftar(), (QSet<qint64>{1, 2, 3}));
        QCOMPARE(s.labelCetak(), QStringLiteral("Cetak 3 Label"));
    }

    // Counts are clamped to 999. Empty text gives 0, leading zeros are dropped ("007" is 7), and
    // text too long for an int still gives 999.
    void jumlah_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("harap");
        QTest::newRow("1500") << "1500" << 999;
        QTest::newRow("kosong") << "" << 0;
        QTest::newRow("007") << "007" << 7;
        QTest::newRow("sangat panjang") << "99999999999999999999999" << 999;
    }
    void jumlah()
    {
        QFETCH(QString, teks);
        QFETCH(int, harap);
        CetakLabelState s({oli, kampas});
        QCOMPARE(s.aturJumlah(0, teks), harap);
        // The second row keeps its default count of 1, so the total is the set count plus 1.
        QCOMPARE(s.total(), harap + 1);
    }

    void tombolJumlah()
    {
        // Counts follow stock but stay in 0–999: negative stock -3 gives 0, and 1250 gives 999.
        CetakLabelState s({part(1, "A", "1", "", -3), part(2, "B", "2", "", 1250)});
        QSignalSpy berubah(&s, &CetakLabelState::barisBerubah);
        s.jumlahSesuaiStok();
        QCOMPARE(s.baris()[0].jumlah, 0);
        QCOMPARE(s.baris()[1].jumlah, 999);
        QCOMPARE(s.teksStatus(), QStringLiteral("999 label"));
        s.semuaSatu();
        QCOMPARE(s.total(), 2);
        s.pilihBaris(1);
        s.kosongkan();
        QVERIFY(s.baris().isEmpty());
        QCOMPARE(s.pilih(), 0);
        // The spy counts three `barisBerubah` signals across the four calls after it.
        QCOMPARE(berubah.size(), 3);
    }

    void hapus_data()
    {
        QTest::addColumn<int>("pilih");
        QTest::addColumn<int>("hapus");
        QTest::addColumn<int>("pilihSesudah");
        QTest::addColumn<qint64>("partTerpilih");
        // After a row is removed, the selection stays at the same index, or the last index if that
        // falls off the end. Removing row 2 while it is selected moves the selection to index 1
        // (part 2). Removing row 0 while row 1 is selected leaves index 1, which now holds part 3.
        QTest::newRow("yang terpilih, terakhir") << 2 << 2 << 1 << qint64(2);
        QTest::newRow("di atas yang terpilih") << 1 << 0 << 1 << qint64(3);
        QTest::newRow("yang terpilih, di tengah") << 1 << 1 << 1 << qint64(3);
        QTest::newRow("di bawah yang terpilih") << 0 << 2 << 0 << qint64(1);
    }
    void hapus()
    {
        QFETCH(int, pilih);
        QFETCH(int, hapus);
        QFETCH(int, pilihSesudah);
        QFETCH(qint64, partTerpilih);
        CetakLabelState s({oli, kampas, busi});
        s.pilihBaris(pilih);
        s.hapus(hapus);
        QCOMPARE(s.pilih(), pilihSesudah);
        QCOMPARE(s.baris()[s.pilih()].part.id, partTerpilih);
        QCOMPARE(s.dataTerpilih()->nama, s.baris()[s.pilih()].part.nama);
    }

    // Removing the only row leaves index 0 with no selected data. Each added part starts with a
    // count of 1 and becomes the selection.
    void hapusSatuSatunya()
    {
        CetakLabelState s({oli});
        s.hapus(0);
        QCOMPARE(s.pilih(), 0);
        QVERIFY(!s.dataTerpilih());
        s.tambah(busi);
        s.tambah(kampas);
        QCOMPARE(s.pilih(), 1); // the added part is selected
        QCOMPARE(s.baris()[1].jumlah, 1);
    }

    // Size 0 is paired with a barcode and size 3 with a QR code. A code of 40 characters is too
    // long for the barcode at size 0, and one of 120 is too long for the QR at size 3. A part with
    // no usable code only raises a warning while the code switch is on.
    void petunjuk_data()
    {
        QTest::addColumn<PartRuvo>("p");
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<bool>("kode");
        QTest::addColumn<QString>("awal");
        QTest::addColumn<bool>("peringatan");
        const PartRuvo tanpa = part(9, QStringLiteral("Tanpa kode"), QStringLiteral(" "), QString());
        const PartRuvo panjang = part(9, QStringLiteral("Panjang"), QString(40, QLatin1Char('A')), QString());
        QTest::newRow("tanpa kode") << tanpa << 0 << int(JenisKode::barcode) << true << "Part ini belum punya"
                                    << true;
        QTest::newRow("tanpa kode, saklar kode mati")
            << tanpa << 0 << int(JenisKode::barcode) << false << "Garis barcode memuat" << false;
        QTest::newRow("barcode terbaca")
            << oli << 0 << int(JenisKode::barcode) << true << "Garis barcode memuat" << false;
        QTest::newRow("qr terbaca") << oli << 3 << int(JenisKode::qr) << true << "QR memuat" << false;
        QTest::newRow("barcode rapat") << panjang << 0 << int(JenisKode::barcode) << true
                                       << "Kode terlalu panjang untuk ukuran ini — garis" << true;
        QTest::newRow("qr rapat") << part(9, "Q", QString(120, QLatin1Char('A')), "") << 3
                                  << int(JenisKode::qr) << true
                                  << "Kode terlalu panjang untuk ukuran ini — kotak QR" << true;
    }
    void petunjuk()
    {
        QFETCH(PartRuvo, p);
        QFETCH(int, ukuran);
        QFETCH(int, jenis);
        QFETCH(bool, kode);
        QFETCH(QString, awal);
        QFETCH(bool, peringatan);
        CetakLabelState s({p});
        // Settings left out of the designated initializer keep their defaults.
        s.ubah({.ukuran = ukuran, .kode = kode, .jenisKode = JenisKode::Nilai(jenis)});
        QVERIFY2(s.petunjuk().teks.startsWith(awal), qPrintable(s.petunjuk().teks));
        QCOMPARE(s.petunjuk().peringatan, peringatan);
    }

    // A stored printer and language are read by `mulai`. The printer is not in the platform list,
    // so it is offered after the listed ones.
    void muatDanSimpan()
    {
        Preferensi::instance().simpanTeks(QStringLiteral("label.printer"), QStringLiteral("Zebra Lama"));
        Preferensi::instance().simpanTeks(QStringLiteral("label.bahasa"), QStringLiteral("zpl"));
        CetakLabelState s({oli});
        QSignalSpy atur(&s, &CetakLabelState::aturBerubah);
        QSignalSpy printer(&s, &CetakLabelState::printerBerubah);
        s.mulai();
        QTRY_COMPARE(atur.size(), 1);
        QTRY_COMPARE(printer.size(), 1);
        QCOMPARE(s.atur().bahasa, BahasaLabel::zpl);
        // The stored printer is offered last when it is not installed.
        QCOMPARE(s.pilihanPrinter(), (QStringList{"Gudang Label", "Kasir 1", "Zebra Lama"}));

        // An empty optional clears the printer, which also drops it from the options. The new size
        // is not stored at once: a read right after the change still gives 0, and a later read
        // gives 2.
        s.ubah({.printer = std::optional<QString>(), .ukuran = 2});
        // Stored shortly after the change, once for a run of changes.
        QCOMPARE(uji::tunggu(cetak_label::muatPengaturanLabel()).ukuran, 0);
        QTRY_COMPARE(uji::tunggu(cetak_label::muatPengaturanLabel()).ukuran, 2);
        const PengaturanLabel simpan = uji::tunggu(cetak_label::muatPengaturanLabel());
        QVERIFY(!simpan.printer);
        QCOMPARE(simpan.ukuran, 2);
        QCOMPARE(simpan.bahasa, BahasaLabel::zpl);
        QCOMPARE(s.pilihanPrinter(), (QStringList{"Gudang Label", "Kasir 1"}));
        // A change still waiting when the dialog goes is stored then.
        {
            // Destroying the state while a change is still waiting stores it at once, so the dpi
            // of 300 can be read straight after the block.
            CetakLabelState lain({oli});
            lain.ubah({.dpi = 300});
        }
        QCOMPARE(uji::tunggu(cetak_label::muatPengaturanLabel()).dpi, 300);
    }

    // With raw TSPL chosen and no printer, the print fails before anything is sent. The row is
    // kept for another try.
    void cetakTanpaPrinterGagal()
    {
        CetakLabelState s({oli});
        s.ubah({.bahasa = BahasaLabel::tspl});
        QSignalSpy selesai(&s, &CetakLabelState::selesai);
        uji::tunggu(s.cetak());
        QVERIFY(!s.sibuk());
        QVERIFY(s.galat());
        QCOMPARE(s.teksStatus(),
                 QStringLiteral("Pilih printer label dulu — kirim langsung tidak bisa lewat dialog sistem."));
        QCOMPARE(selesai.size(), 0);
        QVERIFY(_platform->mentah.isEmpty());
        QCOMPARE(s.baris().size(), 1); // kept for another try
    }

    // The counts 2 and 0 give 2 labels. `cetak` marks the state busy at once, so a second call
    // returns without sending, and exactly one document reaches "Gudang Label".
    void cetakBerhasil()
    {
        CetakLabelState s({oli, kampas});
        s.aturJumlah(1, QStringLiteral("0"));
        s.aturJumlah(0, QStringLiteral("2"));
        s.ubah({.printer = QStringLiteral("Gudang Label"), .bahasa = BahasaLabel::escpos});
        QSignalSpy selesai(&s, &CetakLabelState::selesai);
        auto tugas = s.cetak();
        // Busy at once, with its status; a second press does nothing.
        QVERIFY(s.sibuk());
        QCOMPARE(s.teksStatus(), QStringLiteral("Menyiapkan 2 label…"));
        QVERIFY(!s.bisaCetak());
        uji::tunggu(s.cetak());
        uji::tunggu(std::move(tugas));
        QCOMPARE(selesai.size(), 1);
        QCOMPARE(selesai.first().first().toString(), QStringLiteral("2 label dikirim ke Gudang Label."));
        QCOMPARE(_platform->mentah.size(), 1);
        QCOMPARE(_platform->mentah.first().first, QStringLiteral("Gudang Label"));
    }
};

// Creates the application object; its event loop drives the coroutines and the `QTRY_COMPARE`
// waits.
QTEST_MAIN(TstCetakLabelState)
#include "tst_cetak_label_state.moc"
