// Printing the office documents: the shop identity from the sample service,
// the form chosen by the kind's paper, the job names, and raw jobs through a
// real CUPS queue read byte for byte.
#include "services/cetak_dokumen.h"
#include "services/cetak_kas_keluar_layanan.h"
#include "services/cetak_po_layanan.h"
#include "services/cetak_surat_jalan_layanan.h"

#include "antrean_cups.h"
#include "dokumen_uji.h"
#include "layanan_sampel.h"
#include "poppler_uji.h"
#include "print/cetak_surat_jalan.h"
#include "print/kas_keluar_dm.h"
#include "services/layanan.h"
#include "services/printer_mentah.h"
#include "struk_uji.h"
#include "uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// One recorded print request: the printer name, job name and PDF bytes exactly as cetakLangsung
// received them.
struct Cetakan {
    QString printer;
    QString namaJob;
    QByteArray pdf;
};

// A platform with one printer that keeps what it was given.
class PlatformCatat : public PlatformCetak {
public:
    // Appended in call order, so index 0 is a test's first print and index 1 its second; an empty
    // list proves no job took the PDF path.
    QList<Cetakan> cetakan;
    // Lists only "Kantor", the printer name keKantor stores in the settings.
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList{QStringLiteral("Kantor")}; }
    // Records the job and reports success without printing anything; the page format is ignored.
    QCoro::Task<bool> cetakLangsung(QString printer, QByteArray pdf, QString namaJob, FormatHalaman) override
    {
        cetakan << Cetakan{printer, namaJob, pdf};
        co_return true;
    }
};

// Expected result of every PDF-path print here, when the recorder accepts a job for "Kantor".
const HasilCetak terkirim{true, QStringLiteral("Dikirim ke Kantor.")};

} // namespace

// The LayananSampel base supplies the sample-service helpers used below: server, hitung, mulai,
// simpanPasangan and selesai.
class TstCetakDokumen : public QObject, uji::LayananSampel {
    Q_OBJECT

    PlatformCatat* _platform = nullptr;

    // Ownership of the recorder passes to PlatformCetak::pasang, and only a raw pointer is kept,
    // so _platform is valid only until cleanup installs a plain platform.
    void pakaiPlatformCatat()
    {
        auto p = std::make_unique<PlatformCatat>();
        _platform = p.get();
        PlatformCetak::pasang(std::move(p));
    }

    // Stores paper and printer for one document kind; the lambda copies kertas because it edits
    // the stored settings and does not own them.
    static void keKantor(JenisCetak jenis, KertasCetak kertas)
    {
        struk_uji::atur(jenis, [kertas](PengaturanCetak& a) {
            a.kertas = kertas;
            a.printer = QStringLiteral("Kantor");
        });
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    // Order matters: the service starts first, then simpanPasangan(2) and the recorder, and saved
    // print settings are cleared so each keKantor call starts from the defaults.
    void init()
    {
        mulai();
        simpanPasangan(2);
        pakaiPlatformCatat();
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }
    void cleanup()
    {
        // Replacing the platform destroys the recorder, so _platform must not be used after this
        // line.
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
        selesai();
    }

    // A4 voucher: the job name carries the voucher code, and the page shows the title and the shop
    // name and address fetched from the sample service.
    void buktiKasKeluarA4DenganIdentitasToko()
    {
        keKantor(JenisCetak::kasKeluar, KertasCetak::a4);
        const HasilCetak h = uji::tunggu(cetak_kas_keluar_layanan::cetakBuktiKasKeluar(dokumen_uji::pengeluaran()));
        QCOMPARE(h, terkirim);
        QCOMPARE(_platform->cetakan.size(), 1);
        QCOMPARE(_platform->cetakan[0].namaJob, QStringLiteral("Bukti KK-0007"));
        const QString t = poppler_uji::teks(_platform->cetakan[0].pdf);
        QVERIFY(t.contains(QStringLiteral("BUKTI KAS KELUAR")));
        QVERIFY(t.contains(QStringLiteral("Bengkel Maju Jaya Pusat")));
        QVERIFY(t.contains(QStringLiteral("Jl. Raya Bogor No. 27")));
        // The shop identity costs exactly one GET /shop per print.
        QCOMPARE(hitung("GET", "/shop"), 1);
    }

    // A failing "/shop" (500) does not stop the print: the header falls back to the active shop
    // name set here, and no address is printed.
    void tokoGagalTetapMencetak()
    {
        server->skrip("GET", "/shop",
                      fake::Balasan::galat(500, QStringLiteral("galat"), QStringLiteral("Gangguan")));
        layanan::namaTokoAktif().atur(QStringLiteral("Bengkel Aktif"));
        keKantor(JenisCetak::suratJalan, KertasCetak::a4);
        const HasilCetak h = uji::tunggu(cetak_surat_jalan_layanan::cetakSuratJalan(transfer()));
        QCOMPARE(h, terkirim);
        QCOMPARE(_platform->cetakan[0].namaJob, QStringLiteral("Surat Jalan TS-2505-0003"));
        const QString t = poppler_uji::teks(_platform->cetakan[0].pdf);
        QVERIFY(t.contains(QStringLiteral("Bengkel Aktif")));
        QVERIFY(!t.contains(QStringLiteral("Jl. Raya Bogor")));
    }

    // The first print uses the shop from "/shop"; the second runs with "/shop" failing, so it is
    // recorded at index 1.
    void purchaseOrder()
    {
        keKantor(JenisCetak::po, KertasCetak::a4);
        QCOMPARE(uji::tunggu(cetak_po_layanan::cetakPurchaseOrder(po())), terkirim);
        QCOMPARE(_platform->cetakan[0].namaJob, QStringLiteral("PO PO-2505-0001"));
        QVERIFY(
            poppler_uji::teks(_platform->cetakan[0].pdf).contains(QStringLiteral("Bengkel Maju Jaya Pusat")));

        // Without the shop the order's branch heads the page.
        server->skrip("GET", "/shop",
                      fake::Balasan::galat(500, QStringLiteral("galat"), QStringLiteral("Gangguan")));
        DetailPo lain = po();
        lain.cabang = QStringLiteral("Cabang Depok");
        QCOMPARE(uji::tunggu(cetak_po_layanan::cetakPurchaseOrder(lain)), terkirim);
        const QString t = poppler_uji::teks(_platform->cetakan[1].pdf);
        // MultilineOption lets ^ match at any line start, so the branch name must open a line and
        // be followed only by whitespace before the title.
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("^\\s*Cabang Depok\\s+PURCHASE ORDER"),
                                              QRegularExpression::MultilineOption)));
    }

    // Dot-matrix paper as a PDF when the kind is not in direct-text mode;
    // receipt and A5 paper as the monospace text form.
    void bentukMenurutKertas_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<QString>("cari");
        QTest::newRow("dm") << int(KertasCetak::dm) << "JUMLAH (Rp)";
        QTest::newRow("a5") << int(KertasCetak::a5) << "Terbilang: Seratus lima puluh ribu rupiah";
        QTest::newRow("80 mm") << int(KertasCetak::mm80) << "Dibayar dari: Kas Toko";
    }
    // The paper travels through the data table as an int and is cast back through
    // KertasCetak::Nilai.
    void bentukMenurutKertas()
    {
        QFETCH(int, kertas);
        QFETCH(QString, cari);
        keKantor(JenisCetak::kasKeluar, KertasCetak(static_cast<KertasCetak::Nilai>(kertas)));
        QCOMPARE(uji::tunggu(cetak_kas_keluar_layanan::cetakBuktiKasKeluar(dokumen_uji::pengeluaran())), terkirim);
        const QString t = poppler_uji::teks(_platform->cetakan[0].pdf);
        QVERIFY2(t.contains(cari), qPrintable(t));
        // The amount in words ("Terbilang") is expected on dm and A5 paper and must be absent on
        // 80 mm.
        QCOMPARE(t.contains(QStringLiteral("Terbilang")), kertas != int(KertasCetak::mm80));
    }

    // Direct-text jobs skip the PDF platform and go to a real raw queue; the bytes received are
    // compared with what the same builders produce from the sample shop's identity.
    void mentahLewatCups()
    {
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        // Turns on teksLangsung for the kind and returns the resulting settings, which are then
        // used to rebuild the expected bytes.
        const auto langsung = [&](JenisCetak jenis, KertasCetak kertas) {
            struk_uji::atur(jenis, [&](PengaturanCetak& a) {
                a.kertas = kertas;
                a.printer = antrean.nama();
                a.teksLangsung = true;
            });
            return pengaturan_cetak::pengaturanUntuk(jenis);
        };
        // In text mode the success message names the queue and adds "(teks)".
        const HasilCetak ok{true, QStringLiteral("Dikirim ke %1 (teks).").arg(antrean.nama())};
        const QString toko = QStringLiteral("Bengkel Maju Jaya Pusat");
        const QString alamat = QStringLiteral("Jl. Raya Bogor No. 27, Cimanggis, Depok");
        const QString telp = QStringLiteral("021-8770 1234");

        // The voucher as ESC/P text on dot-matrix paper.
        const PengaturanCetak dm = langsung(JenisCetak::kasKeluar, KertasCetak::dm);
        QCOMPARE(uji::tunggu(cetak_kas_keluar_layanan::cetakBuktiKasKeluar(dokumen_uji::pengeluaran())), ok);
        // The queue keeps everything it has received, so waiting for one finished job makes data()
        // hold exactly the voucher.
        QVERIFY(antrean.tungguSelesai(1));
        const QByteArray escp = DmTeks(dm).byte(
            dokumen_dm_teks::teksBuktiKasKeluarDotMatrix(dokumen_uji::pengeluaran(), alamat, toko, telp, dm), 1);
        QCOMPARE(antrean.data(), escp);
        QVERIFY(escp.contains("KK-0007"));

        // The delivery note as ESC/POS text on 58 mm.
        const PengaturanCetak mm58 = langsung(JenisCetak::suratJalan, KertasCetak::mm58);
        QCOMPARE(uji::tunggu(cetak_surat_jalan_layanan::cetakSuratJalan(transfer())), ok);
        QVERIFY(antrean.tungguSelesai(2));
        // 58 mm paper is laid out at 32 columns.
        const QStringList baris =
            cetak_surat_jalan::susunSuratJalan(transfer(), alamat, 32, toko, telp, mm58.isi);
        const QByteArray escpos = printer_mentah::byteThermal(baris, mm58, JenisCetak::suratJalan);
        // Both jobs arrive back to back, so the 58 mm job is everything after the voucher's
        // length.
        QCOMPARE(antrean.data().mid(escp.size()), escpos);
        QVERIFY(escpos.contains("TOTAL           2 jenis / 5 unit\n"));
        // Neither job went through cetakLangsung.
        QVERIFY(_platform->cetakan.isEmpty());
    }
};

UJI_MAIN_CUPS(TstCetakDokumen, QGuiApplication)
#include "tst_cetak_dokumen.moc"
