// Printing work orders against the sample service, through a real CUPS raw
// queue.
#include "services/cetak_wo_layanan.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "services/wo_api.h"
#include "utils/bulat.h"

#include "antrean_cups.h"
#include "layanan_sampel.h"
#include "poppler_uji.h"
#include "uji.h"

#include <QTest>

using fake::Balasan;
namespace pu = poppler_uji;

// Work-order printing against the sample service; _antrean holds a real CUPS queue only in tests
// that call siapkanAntrean.
class TstCetakWoLayanan : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<uji::AntreanCups> _antrean;

    // Replaces all print settings with a map holding only the wo kind; the printer is the queue's
    // name when a queue exists, otherwise none. otomatis decides whether cetakWoBaruBilaPerlu
    // prints at all.
    void aturWo(KertasCetak kertas, bool teksLangsung = false, bool otomatis = false)
    {
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::wo);
        a.kertas = kertas;
        a.teksLangsung = teksLangsung;
        a.otomatis = otomatis;
        a.printer = _antrean ? std::optional<QString>(_antrean->nama()) : std::nullopt;
        PetaPengaturanCetak peta;
        peta[JenisCetak::wo] = a;
        pengaturan_cetak::pengaturanCetak().aturPaksa(peta);
    }

    bool siapkanAntrean()
    {
        // Each call makes a fresh queue and releases any earlier one.
        _antrean = std::make_unique<uji::AntreanCups>();
        return _antrean->siapkan();
    }

    // What the queue received of the one job.
    QByteArray terkirim()
    {
        // If the job never finishes this returns empty bytes, so the checks that follow fail.
        if (!_antrean->tungguSelesai(1))
            return {};
        return _antrean->data();
    }

    // Every logged request as "METHOD path", whatever the method; callers filter for "GET ".
    QStringList jalurGet() const
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            out << QString::fromUtf8(p.method + ' ' + p.jalurLengkap());
        return out;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        mulai();
        simpanPasangan(2);
        // The log is cleared after simpanPasangan, so it holds only requests made by the test
        // itself.
        server->bersihkanLog();
    }
    void cleanup()
    {
        // The queue is released, and the settings naming it cleared, before the service stops.
        _antrean.reset();
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        selesai();
    }

    void baruTanpaOtomatis()
    {
        aturWo(KertasCetak::mm58, false, false);
        // With otomatis off the call yields std::nullopt and sends no request at all.
        QCOMPARE(uji::tunggu(cetak_wo_layanan::cetakWoBaruBilaPerlu(1, false)), std::nullopt);
        QVERIFY(server->log().isEmpty());
    }

    void baruLayananMati()
    {
        aturWo(KertasCetak::mm58, false, true);
        // With otomatis on but the connection to "/work-orders/1" cut, the result is present, not
        // ok, and starts with the saved-but-not-printed message.
        putuskan("GET", "/work-orders/1");
        const std::optional<HasilCetak> h = uji::tunggu(cetak_wo_layanan::cetakWoBaruBilaPerlu(1, false));
        QVERIFY(h);
        QVERIFY(!h->ok);
        QVERIFY2(h->pesan.startsWith(QStringLiteral("WO tersimpan, tetapi gagal dicetak: Koneksi terputus sebelum server menjawab")),
                 qPrintable(h->pesan));
    }

    // Each paper through its road to a real queue.
    void kertas_data()
    {
        QTest::addColumn<KertasCetak>("kertas");
        QTest::addColumn<bool>("teksLangsung");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("harap");
        // A5 direct text is 70-column text still sent as a PDF; 58 mm and dot-matrix direct text
        // go raw, and dot-matrix without direct text goes as a PDF.
        QTest::newRow("a5: teks 70 kolom sebagai PDF") << KertasCetak(KertasCetak::a5) << true << true
                                                      << QString(70, QLatin1Char('-'));
        QTest::newRow("58 mm: teks mentah 32 kolom") << KertasCetak(KertasCetak::mm58) << true << false
                                                    << QStringLiteral("\n") + QString(32, QLatin1Char('-')) + QStringLiteral("\n");
        QTest::newRow("dot-matrix: ESC/P mentah") << KertasCetak(KertasCetak::dm) << true << false
                                                  << QStringLiteral("URAIAN PEKERJAAN & PART");
        QTest::newRow("dot-matrix: PDF") << KertasCetak(KertasCetak::dm) << false << true
                                         << QStringLiteral("URAIAN PEKERJAAN & PART");
    }
    void kertas()
    {
        QFETCH(KertasCetak, kertas);
        QFETCH(bool, teksLangsung);
        QFETCH(bool, pdf);
        QFETCH(QString, harap);
        UJI_PERLU_CUPS();
        QVERIFY(siapkanAntrean());
        aturWo(kertas, teksLangsung);
        const WoRuvo wo = uji::tunggu(wo_api::muatDetailWo(1));
        const HasilCetak h = uji::tunggu(cetak_wo_layanan::cetakWoLengkap(wo));
        QVERIFY2(h.ok, qPrintable(h.pesan));
        const QByteArray data = terkirim();
        QCOMPARE(data.contains("%PDF"), pdf);
        // Raw data is read as Latin-1 text; PDF data is cut from "%PDF" and extracted with
        // Poppler.
        const QString t = pdf ? pu::teks(data.mid(data.indexOf("%PDF"))) : QString::fromLatin1(data);
        QVERIFY2(t.contains(harap), qPrintable(t.left(600)));
        QVERIFY(t.contains(wo.kode));
        // The letterhead from "/shop".
        QVERIFY(t.contains(QStringLiteral("Raya Bogor")));
        // None of these papers fetches the check-lists.
        QVERIFY(!jalurGet().contains(QStringLiteral("GET /work-orders/print-checklists")));
    }

    void a4DenganChecklist_data()
    {
        QTest::addColumn<bool>("gagal");
        QTest::newRow("check-list termuat") << false;
        QTest::newRow("check-list gagal") << true;
    }
    // A4 fetches the check-lists, and the print still succeeds when that fetch fails, with a
    // placeholder in place of the items.
    void a4DenganChecklist()
    {
        QFETCH(bool, gagal);
        UJI_PERLU_CUPS();
        QVERIFY(siapkanAntrean());
        aturWo(KertasCetak::a4);
        if (gagal)
            server->skrip("GET", "/work-orders/print-checklists",
                          Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Rusak")), 4);
        WoRuvo wo;
        wo.id = 1;
        const HasilCetak h = uji::tunggu(cetak_wo_layanan::cetakWoLengkap(wo));
        QVERIFY2(h.ok, qPrintable(h.pesan));
        // The work order, then the check-lists, then the shop, one after the other.
        const QStringList jalur = jalurGet().filter(QStringLiteral("GET "));
        QCOMPARE(jalur.mid(0, 3), (QStringList{QStringLiteral("GET /work-orders/1"),
                                               QStringLiteral("GET /work-orders/print-checklists"),
                                               QStringLiteral("GET /shop")}));
        const QByteArray data = terkirim();
        const QByteArray pdf = data.mid(data.indexOf("%PDF"));
        // 595 × 842 pt is A4 (210 × 297 mm × 72 / 25.4).
        QCOMPARE(pu::ukuranHalaman(pdf).toSize(), QSize(595, 842));
        const QString t = pu::teks(pdf);
        QCOMPARE(t.contains(QStringLiteral("Belum ada item pemeriksaan diatur.")), gagal);
        QCOMPARE(t.contains(QStringLiteral("Tekanan ban")), !gagal);
        QVERIFY(t.contains(QStringLiteral("Jl. Raya Bogor No. 27")));
    }

    // A line at the largest price, stored by the sample service, prints
    // whole on A4.
    void a4BarisTerbesar()
    {
        UJI_PERLU_CUPS();
        QVERIFY(siapkanAntrean());
        aturWo(KertasCetak::a4);
        // The owner may change a work order's lines.
        simpanPasangan(1);
        BarisUbahItemWo baris;
        baris.nama = QStringLiteral("Overhaul Uji");
        // The largest money value must print whole, with dot grouping, as 999.999.999.999.
        baris.harga = bulat::uangMaks;
        uji::tunggu(wo_api::ubahItemWo(1, {baris}));
        WoRuvo wo;
        wo.id = 1;
        const HasilCetak h = uji::tunggu(cetak_wo_layanan::cetakWoLengkap(wo));
        QVERIFY2(h.ok, qPrintable(h.pesan));
        const QByteArray data = terkirim();
        const QString t = pu::teks(data.mid(data.indexOf("%PDF")));
        QVERIFY2(t.contains(QStringLiteral("Overhaul Uji")) && t.contains(QStringLiteral("999.999.999.999")),
                 qPrintable(t));
    }

    // Neither the work order nor the shop loads: the work order as the
    // caller held it, with the active shop's name and no address.
    void muatUlangDanTokoGagal()
    {
        UJI_PERLU_CUPS();
        QVERIFY(siapkanAntrean());
        aturWo(KertasCetak::a5);
        layanan::namaTokoAktif().atur(QStringLiteral("Cabang Cadangan"));
        const auto rusak = Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Rusak"));
        // Both the reload of work order 77 and "/shop" answer 500, so the print uses the caller's
        // work order and the active shop name.
        server->skrip("GET", "/work-orders/77", rusak, 4);
        server->skrip("GET", "/shop", rusak, 4);
        WoRuvo wo;
        wo.id = 77;
        wo.kode = QStringLiteral("WO-DIPEGANG");
        wo.pelanggan = QStringLiteral("Pelanggan Lama");
        const HasilCetak h = uji::tunggu(cetak_wo_layanan::cetakWoLengkap(wo));
        QVERIFY2(h.ok, qPrintable(h.pesan));
        const QByteArray data = terkirim();
        const QString t = pu::teks(data.mid(data.indexOf("%PDF")));
        QVERIFY(t.contains(QStringLiteral("WO-DIPEGANG")));
        QVERIFY(t.contains(QStringLiteral("Pelanggan Lama")));
        // The active shop name is printed in upper case.
        QVERIFY(t.contains(QStringLiteral("CABANG CADANGAN")));
        QVERIFY(!t.contains(QStringLiteral("Jl. Raya Bogor")));
    }
};

UJI_MAIN_CUPS(TstCetakWoLayanan, QGuiApplication)
#include "tst_cetak_wo_layanan.moc"
