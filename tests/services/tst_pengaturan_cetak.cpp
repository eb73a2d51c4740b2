/*
 * Tests the print-settings service for each document kind: loading from the preferences store,
 * correcting stored values, saving and reading back, removing the printer entry, rejecting a load
 * that holds a wrongly typed entry, and the small value helpers. Before each test, init empties
 * the store and the cached settings, so each result depends only on what that test writes. Loads
 * and saves are waited on through uji::tunggu before pengaturanUntuk is read, so the checks never
 * see a half-finished load.
 */
#include "services/pengaturan_cetak.h"
#include "services/preferensi.h"
#include "uji.h"

#include <QSignalSpy>
#include <QTest>

class TstPengaturanCetak : public QObject {
    Q_OBJECT

    Preferensi& pref() { return Preferensi::instance(); }

    // The preferences file is deleted first and then set again on the same path, so the in-memory
    // preferences are reread from a file that no longer exists. The forced empty value then drops
    // settings loaded by an earlier test, which would otherwise survive into this one.
    void kosongkanStore()
    {
        const QString berkas = pref().berkas();
        QFile::remove(berkas);
        pref().aturBerkas(berkas);
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { kosongkanStore(); }

    // With nothing stored, a receipt defaults to 58 mm paper, automatic printing, one copy, no
    // printer, no direct text and margin "n", with every content flag on except the small one.
    // Every other kind equals its own default: A4, manual, one copy. The final count of six is the
    // receipt plus the five kinds in the loop.
    void storeKosongMemberiBawaan()
    {
        uji::tunggu(pengaturan_cetak::muatPengaturanCetak());
        const auto struk = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
        QCOMPARE(struk.kertas, KertasCetak::mm58);
        QVERIFY(struk.otomatis);
        QCOMPARE(struk.salinan, 1);
        QVERIFY(!struk.printer);
        QVERIFY(!struk.teksLangsung);
        QCOMPARE(struk.margin, QStringLiteral("n"));
        QVERIFY(struk.isi.logo && struk.isi.alamat && struk.isi.npwp && struk.isi.staf && struk.isi.kendaraan
                && struk.isi.ttd && !struk.isi.kecil);
        for (JenisCetak j : {JenisCetak::wo, JenisCetak::estimasi, JenisCetak::po, JenisCetak::kasKeluar,
                             JenisCetak::suratJalan}) {
            const auto a = pengaturan_cetak::pengaturanUntuk(j);
            QCOMPARE(a, PengaturanCetak::bawaan(j));
            QCOMPARE(a.kertas, KertasCetak::a4);
            QVERIFY(!a.otomatis);
            QCOMPARE(a.salinan, 1);
        }
        QCOMPARE(pengaturan_cetak::pengaturanCetak().nilai().size(), size_t(6));
    }

    // Each row writes one key and reads one field back as text. Copies of 0 and 7 come back as 1
    // and 3, while 2 is kept. Margin accepts only the lowercase "l" here, and both "xl" and "L"
    // fall back to "n". Unknown "a3" paper falls back to each kind's own default, A4 for wo and
    // mm58 for the receipt, while "dm" is accepted for po.
    void nilaiTersimpanDikoreksi_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<QString>("json"); // the stored value as JSON
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QString>("bidang");
        QTest::addColumn<QString>("harap");

        QTest::newRow("salinan 0") << "cetak.struk.salinan" << "0" << int(JenisCetak::struk) << "salinan" << "1";
        QTest::newRow("salinan 7") << "cetak.struk.salinan" << "7" << int(JenisCetak::struk) << "salinan" << "3";
        QTest::newRow("salinan 2") << "cetak.wo.salinan" << "2" << int(JenisCetak::wo) << "salinan" << "2";
        QTest::newRow("margin asing") << "cetak.wo.margin" << "\"xl\"" << int(JenisCetak::wo) << "margin" << "n";
        QTest::newRow("margin besar huruf") << "cetak.wo.margin" << "\"L\"" << int(JenisCetak::wo) << "margin" << "n";
        QTest::newRow("margin l") << "cetak.wo.margin" << "\"l\"" << int(JenisCetak::wo) << "margin" << "l";
        QTest::newRow("kertas A3 wo") << "cetak.wo.kertas" << "\"a3\"" << int(JenisCetak::wo) << "kertas" << "a4";
        QTest::newRow("kertas A3 struk") << "cetak.struk.kertas" << "\"a3\"" << int(JenisCetak::struk) << "kertas" << "mm58";
        QTest::newRow("kertas dm") << "cetak.po.kertas" << "\"dm\"" << int(JenisCetak::po) << "kertas" << "dm";
    }

    // The row's JSON decides the stored type: a string goes in as text and a number as a whole
    // number, so the entry has the type the loader expects rather than text everywhere.
    void nilaiTersimpanDikoreksi()
    {
        QFETCH(QString, kunci);
        QFETCH(QString, json);
        QFETCH(int, jenis);
        QFETCH(QString, bidang);
        QFETCH(QString, harap);
        const auto j = json::urai(json.toUtf8());
        QVERIFY(j);
        if (j->is_string())
            pref().simpanTeks(kunci, json::keQ(j->get<std::string>()));
        else
            pref().simpanBulat(kunci, j->get<qint64>());
        uji::tunggu(pengaturan_cetak::muatPengaturanCetak());
        const auto a = pengaturan_cetak::pengaturanUntuk(JenisCetak(JenisCetak::Nilai(jenis)));
        // Paper is compared through its nama(), so the "harap" column holds names such as "a4" or
        // "mm58".
        const QString nyata = bidang == u"salinan" ? QString::number(a.salinan)
            : bidang == u"margin"                  ? a.margin
                                                   : a.kertas.nama();
        QCOMPARE(nyata, harap);
    }

    // Every field that differs from the wo default is changed, saved once and then checked three
    // ways: one change signal, the in-memory value, and the stored keys. Paper is stored by name,
    // copies as a whole number, and a content flag under its nested "isi." key.
    void simpanLaluMuatKembali()
    {
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::wo);
        a.printer = QStringLiteral("EPSON LX-310");
        a.kertas = KertasCetak::dm;
        a.salinan = 2;
        a.dmPenuh = true;
        a.teksLangsung = true;
        a.margin = QStringLiteral("s");
        a.potong = true;
        a.laci = true;
        a.isi.logo = false;
        a.isi.ttd = false;
        a.isi.kecil = true;

        // The spy is attached before saving, so a save that signals twice, or not at all, fails
        // the count of 1.
        QSignalSpy berubah(&pengaturan_cetak::pengaturanCetak(), &NilaiDasar::berubah);
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::wo, a));
        QCOMPARE(berubah.count(), 1);
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::wo), a);
        QCOMPARE(pref().teks("cetak.wo.kertas"), QStringLiteral("dm"));
        QCOMPARE(pref().bulat("cetak.wo.salinan"), 2);
        QCOMPARE(pref().benar("cetak.wo.isi.kecil"), true);

        // A fresh run reads the same settings back.
        pref().aturBerkas(pref().berkas());
        // Clearing the cached settings as well as rereading the file makes the next load rebuild
        // everything from disk. The receipt check shows that saving wo left the other kinds at
        // their defaults.
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        uji::tunggu(pengaturan_cetak::muatPengaturanCetak());
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::wo), a);
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk), PengaturanCetak::bawaan(JenisCetak::struk));
    }

    // Saving a printer writes its key. Saving the same settings with an empty printer removes the
    // key instead of storing an empty text, and a reload then finds no printer.
    void simpanTanpaPrinterMenghapusEntri()
    {
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk).salin({.printer = QStringLiteral("Kasir")});
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, a));
        QVERIFY(pref().ada("cetak.struk.printer"));
        a = a.salin({.printer = std::optional<QString>{}});
        QVERIFY(!a.printer);
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, a));
        QVERIFY(!pref().ada("cetak.struk.printer"));
        pref().aturBerkas(pref().berkas());
        uji::tunggu(pengaturan_cetak::muatPengaturanCetak());
        QVERIFY(!pengaturan_cetak::pengaturanUntuk(JenisCetak::struk).printer);
    }

    // The text "2" in the copies key makes the whole load fall back. Even the receipt's valid
    // "mm80" paper is not taken, so it stays mm58.
    void entriBertipeSalahMembatalkanSemua()
    {
        pref().simpanTeks("cetak.struk.kertas", "mm80");
        pref().simpanTeks("cetak.po.salinan", "2"); // text where a whole number belongs
        uji::tunggu(pengaturan_cetak::muatPengaturanCetak());
        // Kinds read before the damaged entry keep their defaults too.
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk).kertas, KertasCetak::mm58);
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::po), PengaturanCetak::bawaan(JenisCetak::po));

        // Settings saved earlier in this run are kept, not reset.
        kosongkanStore();
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::wo);
        a.salinan = 3;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::wo, a));
        // A whole number is stored under the receipt's automatic key before loading, yet the
        // copies of 3 saved for wo just before are still returned afterwards.
        pref().simpanBulat("cetak.struk.otomatis", 1);
        uji::tunggu(pengaturan_cetak::muatPengaturanCetak());
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::wo).salinan, 3);
    }

    // thermalTeks holds here only with direct text, a printer and mm80 paper: it is false without
    // a printer and again after switching to dot-matrix paper. skala is 1.0 normally and 0.85 with
    // kecil set. salin changes only the named fields and copies the printer and contents
    // unchanged.
    void getter()
    {
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
        a.kertas = KertasCetak::mm80;
        a.teksLangsung = true;
        QVERIFY(!a.thermalTeks()); // no printer
        a.printer = QStringLiteral("P");
        QVERIFY(a.thermalTeks());
        a.kertas = KertasCetak::dm;
        QVERIFY(!a.thermalTeks());
        QCOMPARE(a.isi.skala(), 1.0);
        a.isi.kecil = true;
        QCOMPARE(a.isi.skala(), 0.85);

        QCOMPARE(KertasCetak(KertasCetak::dm).label(), QStringLiteral("Dot matrix 9,5\""));
        QCOMPARE(KertasCetak(KertasCetak::mm80).kolom(), 48);
        QCOMPARE(JenisCetak(JenisCetak::kasKeluar).nama(), QStringLiteral("kasKeluar"));

        const auto b = a.salin({.kertas = KertasCetak::a5, .salinan = 2});
        QCOMPARE(b.kertas, KertasCetak::a5);
        QCOMPARE(b.salinan, 2);
        QCOMPARE(b.printer, a.printer);
        QCOMPARE(b.isi, a.isi);
    }
};

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TstPengaturanCetak)
#include "tst_pengaturan_cetak.moc"
