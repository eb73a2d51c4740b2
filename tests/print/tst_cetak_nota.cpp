// A note through the print pipeline: raw ESC/P text or a PDF by the kind's settings.
#include "utils/aset.h"
#include "print/dokumen_dm_teks.h"
#include "print/pdf/font_pdf.h"
#include "services/dokumen_dm.h"

#include "poppler_uji.h"
#include "struk_uji.h"
#include "uji.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

struct CetakanPdf {
    QString printer;
    QByteArray pdf;
    QString namaJob;
};

// Takes PDFs sent straight to a printer instead of a print service.
class PlatformUji : public PlatformCetak {
public:
    // Keeps a pointer to the caller's list and does not own it. The list has to outlive the
    // installed platform.
    explicit PlatformUji(QList<CetakanPdf>* hasil) : hasil_(hasil) {}
    // Reports a single printer named "Kantor", which the PDF tests print to.
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList{QStringLiteral("Kantor")}; }
    // Records each PDF job and always reports success.
    QCoro::Task<bool> cetakLangsung(QString printer, QByteArray pdf, QString namaJob, FormatHalaman) override
    {
        hasil_->push_back({printer, pdf, namaJob});
        co_return true;
    }
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString printer, QByteArray data) override;

private:
    QList<CetakanPdf>* hasil_;
};

// File-scope lists shared by the platform and the tests. The PDF list is reached through the
// pointer handed to PlatformUji, and the raw list is written by kirimDokumenMentah directly.
QList<CetakanPdf> pdfTerkirim;
QList<QPair<QString, QByteArray>> mentahTerkirim;

// Records the raw bytes and returns an empty optional, which the direct-text test sees as a
// successful send.
QCoro::Task<std::optional<QString>> PlatformUji::kirimDokumenMentah(QString printer, QByteArray data)
{
    mentahTerkirim.push_back({printer, data});
    co_return std::nullopt;
}

} // namespace

class TstCetakNota : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        font_pdf::aturFolderAset(aset::folder());
        // Installed once for the whole run, so every test sends its jobs through the recording
        // platform.
        PlatformCetak::pasang(std::make_unique<PlatformUji>(&pdfTerkirim));
    }
    void init()
    {
        // Cleared before each test, so the counts the tests check cover only that test's jobs.
        pdfTerkirim.clear();
        mentahTerkirim.clear();
    }

    // First of all, before any test has loaded the fonts.
    void fontHilang()
    {
        struk_uji::atur(JenisCetak::struk, [](PengaturanCetak& a) {
            a.kertas = KertasCetak::a4;
            a.printer = QStringLiteral("Kantor");
        });
        // An empty temporary folder has no fonts, so making the PDF fails. The real asset folder
        // is set back right after the call and before the checks, so a failed check cannot leave
        // later tests without fonts.
        QTemporaryDir kosong;
        font_pdf::aturFolderAset(kosong.path());
        const HasilCetak h = uji::tunggu(dokumen_dm::cetakNota(struk_uji::nota(), JenisCetak::struk, QStringLiteral("Nota")));
        font_pdf::aturFolderAset(aset::folder());
        QVERIFY(!h.ok);
        QVERIFY2(h.pesan.startsWith(QStringLiteral("Gagal mencetak: ")), qPrintable(h.pesan));
        QVERIFY(pdfTerkirim.isEmpty());
    }

    void teksDotMatrixLangsung()
    {
        struk_uji::atur(JenisCetak::struk, [](PengaturanCetak& a) {
            // Dot-matrix paper with direct text goes out as raw bytes, not as a PDF.
            a.kertas = KertasCetak::dm;
            a.teksLangsung = true;
            a.printer = QStringLiteral("Epson LX-310");
            a.salinan = 2;
        });
        const DataStruk d = struk_uji::nota();
        const HasilCetak h = uji::tunggu(dokumen_dm::cetakNota(d, JenisCetak::struk, QStringLiteral("Nota NS-0001")));
        QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke Epson LX-310 (teks).")}));
        QVERIFY(pdfTerkirim.isEmpty());
        QCOMPARE(mentahTerkirim.size(), 1);
        QCOMPARE(mentahTerkirim.first().first, QStringLiteral("Epson LX-310"));
        const DmTeks dm(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk));
        // The expected bytes are built from the same settings, with 2 passed for the copies.
        QCOMPARE(mentahTerkirim.first().second, dm.byte(dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::struk), 2));
        QVERIFY(mentahTerkirim.first().second.contains("NS-0001 - OvraPOS"));
    }

    void pdfMenurutKertas_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<bool>("teksLangsung");
        QTest::addColumn<int>("lebar");
        // Dot-matrix paper with direct text off goes out as a PDF 684 points wide. A4 goes out as
        // a PDF even with direct text on, at 595 points wide.
        QTest::newRow("dot-matrix lewat PDF") << int(KertasCetak::dm) << false << 684;
        QTest::newRow("A4") << int(KertasCetak::a4) << true << 595;
    }
    void pdfMenurutKertas()
    {
        QFETCH(int, kertas);
        QFETCH(bool, teksLangsung);
        QFETCH(int, lebar);
        struk_uji::atur(JenisCetak::estimasi, [&](PengaturanCetak& a) {
            a.kertas = KertasCetak::Nilai(kertas);
            a.teksLangsung = teksLangsung;
            a.printer = QStringLiteral("Kantor");
        });
        const HasilCetak h = uji::tunggu(
            dokumen_dm::cetakNota(struk_uji::nota(), JenisCetak::estimasi, QStringLiteral("Estimasi"), true));
        QVERIFY2(h.ok, qPrintable(h.pesan));
        QVERIFY(mentahTerkirim.isEmpty());
        QCOMPARE(pdfTerkirim.size(), 1);
        QCOMPARE(pdfTerkirim.first().printer, QStringLiteral("Kantor"));
        // The page width is rounded before it is compared with the expected points.
        QCOMPARE(qRound(poppler_uji::ukuranHalaman(pdfTerkirim.first().pdf).width()), lebar);
        QVERIFY(poppler_uji::teks(pdfTerkirim.first().pdf).contains(QStringLiteral("ESTIMASI BIAYA")));
    }
};

QTEST_MAIN(TstCetakNota)
#include "tst_cetak_nota.moc"
