// Printing the shift summary with the receipt settings: the shop identity
// from the sample service (or none), the dot-matrix forms on dot-matrix
// paper and the roll text on any other, through a real CUPS raw queue.
#include "services/cetak_shift_layanan.h"

#include "antrean_cups.h"
#include "dokumen_uji.h"
#include "layanan_sampel.h"
#include "poppler_uji.h"
#include "print/cetak_shift.h"
#include "print/ringkasan_shift_dm.h"
#include "services/printer_mentah.h"
#include "struk_uji.h"
#include "uji.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// A platform with one printer that keeps the PDFs it was given.
class PlatformCatatCetakShiftLayanan : public PlatformCetak {
public:
    QList<QPair<QString, QByteArray>> cetakan; // job name, PDF
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList{QStringLiteral("Kasir")}; }
    QCoro::Task<bool> cetakLangsung(QString, QByteArray pdf, QString namaJob, FormatHalaman) override
    {
        cetakan << qMakePair(namaJob, pdf);
        co_return true;
    }
};

// The sample shop, as "/shop" sends it.
RingkasanShift denganToko(RingkasanShift r)
{
    r.namaToko = QStringLiteral("Bengkel Maju Jaya Pusat");
    r.alamatToko = QStringLiteral("Jl. Raya Bogor No. 27, Cimanggis, Depok");
    r.teleponToko = QStringLiteral("021-8770 1234");
    return r;
}

} // namespace

class TstCetakShiftLayanan : public QObject, uji::LayananSampel {
    Q_OBJECT

    PlatformCatatCetakShiftLayanan* _platform = nullptr;

    static PengaturanCetak aturStruk(KertasCetak kertas, const QString& printer, bool teksLangsung)
    {
        struk_uji::atur(JenisCetak::struk, [&](PengaturanCetak& a) {
            a.kertas = kertas;
            a.printer = printer;
            a.teksLangsung = teksLangsung;
        });
        return pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        mulaiMasuk(3);
        auto p = std::make_unique<PlatformCatatCetakShiftLayanan>();
        _platform = p.get();
        PlatformCetak::pasang(std::move(p));
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }
    void cleanup()
    {
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
        selesai();
    }

    // Dot-matrix paper without direct text: the dot-matrix PDF, whose
    // upper-case totals only that form has.
    void dotMatrixPdf()
    {
        aturStruk(KertasCetak::dm, QStringLiteral("Kasir"), false);
        const HasilCetak h =
            uji::tunggu(cetak_shift_layanan::cetakRingkasanShift(dokumen_uji::ringkasanShift()));
        QVERIFY2(h.ok, qPrintable(h.pesan));
        QCOMPARE(_platform->cetakan.size(), 1);
        QCOMPARE(_platform->cetakan[0].first, QStringLiteral("Ringkasan shift"));
        const QString t = poppler_uji::teks(_platform->cetakan[0].second);
        QVERIFY2(t.contains(QStringLiteral("KAS DIHARAPKAN")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("Bengkel Maju Jaya Pusat").toUpper()));
    }

    // Without the shop the roll text starts with the title.
    void tanpaToko()
    {
        server->skrip("GET", "/shop",
                      fake::Balasan::galat(500, QStringLiteral("galat"), QStringLiteral("Gangguan")));
        aturStruk(KertasCetak::mm80, QStringLiteral("Kasir"), false);
        QVERIFY(uji::tunggu(cetak_shift_layanan::cetakRingkasanShift(dokumen_uji::ringkasanShift())).ok);
        const QStringList baris =
            poppler_uji::teks(_platform->cetakan[0].second).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(baris.first().trimmed(), QStringLiteral("RINGKASAN SHIFT"));
        QCOMPARE(hitung("GET", "/shop"), 1);
    }

    // Direct text to a raw queue: ESC/P on dot-matrix paper, ESC/POS of
    // 32 columns on 58 mm, byte for byte.
    void mentahLewatCups()
    {
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        const RingkasanShift r = dokumen_uji::ringkasanShift();

        const PengaturanCetak dm = aturStruk(KertasCetak::dm, antrean.nama(), true);
        QVERIFY(uji::tunggu(cetak_shift_layanan::cetakRingkasanShift(r)).ok);
        QVERIFY(antrean.tungguSelesai(1));
        const QByteArray escp =
            DmTeks(dm).byte(dokumen_dm_teks::teksRingkasanShiftDotMatrix(denganToko(r), dm), 1);
        QCOMPARE(antrean.data(), escp);

        const PengaturanCetak mm58 = aturStruk(KertasCetak::mm58, antrean.nama(), true);
        QVERIFY(uji::tunggu(cetak_shift_layanan::cetakRingkasanShift(r)).ok);
        QVERIFY(antrean.tungguSelesai(2));
        const QStringList baris = cetak_shift::susunRingkasanShift(denganToko(r), 32);
        QCOMPARE(antrean.data().mid(escp.size()),
                 printer_mentah::byteThermal(baris, mm58, JenisCetak::struk));
        QVERIFY(_platform->cetakan.isEmpty());
    }
};

UJI_MAIN_CUPS(TstCetakShiftLayanan, QGuiApplication)
#include "tst_cetak_shift_layanan.moc"
