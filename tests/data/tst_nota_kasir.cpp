/*
 * Checks the cashier note's money arithmetic. A BarisNota turns price times quantity into a gross
 * amount, caps any line discount and labels it. kasir::hitungNota then splits lines into service
 * and part subtotals, takes the customer discount and the note discount from them, and adds VAT to
 * reach the total. Separate helpers cover one side's threshold discount, the 10% manual limit, dot
 * thousands and the note discount's label. The rows show amounts rounded half up, held at the
 * 64-bit limits instead of wrapping, and totals floored at 0.
 */
#include "data/kasir.h"
#include "data/nota_kasir.h"

#include "utils/bulat.h"
#include "jenis_uji.h"

#include <QTest>

#include <limits>
#include <optional>

// Lets these two types serve as QTest data columns.
Q_DECLARE_METATYPE(std::optional<DiskonNota>)
Q_DECLARE_METATYPE(TotalNota)

namespace {

// Builds a catalog item whose id is its price; jasa puts it on the service side of the note, as
// the hitungNota rows show.
ItemKatalog itemNotaKasir(bool jasa, qint64 harga)
{
    ItemKatalog k;
    k.id = harga;
    k.jasa = jasa;
    k.harga = harga;
    return k;
}

// Builds a line with an optional discount type and value; with no type, the line has no discount.
BarisNota barisNotaKasir(bool jasa, qint64 harga, double qty, std::optional<QString> tipe = {}, double nilai = 0)
{
    BarisNota b(itemNotaKasir(jasa, harga), qty);
    b.tipeDiskon = std::move(tipe);
    b.nilaiDiskon = nilai;
    return b;
}

// Builds a note discount from mode, value and scope only; voucher and threshold fields keep their
// defaults.
DiskonNota manual(ModeDiskon mode, qint64 nilai, CakupanDiskon cakupan)
{
    DiskonNota d;
    d.mode = mode;
    d.nilai = nilai;
    d.cakupan = cakupan;
    return d;
}

// The two line-discount type texts that the rows below use.
const QString persen = QStringLiteral("persen");
const QString nominal = QStringLiteral("nominal");

} // namespace

class TstNotaKasir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void uangBaris_data()
    {
        QTest::addColumn<qint64>("harga");
        QTest::addColumn<double>("qty");
        QTest::addColumn<std::optional<QString>>("tipe");
        QTest::addColumn<double>("nilai");
        QTest::addColumn<qint64>("kotor");
        QTest::addColumn<qint64>("diskon");
        using T = std::optional<QString>;
        // Gross is price × quantity rounded half up: 33333 × 0.5 = 16666.5, which becomes 16667.
        QTest::newRow("gross 1.5") << qint64(10000) << 1.5 << T() << 0.0 << qint64(15000) << qint64(0);
        QTest::newRow("gross half rounds up") << qint64(33333) << 0.5 << T() << 0.0 << qint64(16667) << qint64(0);
        // 15005 × 12.5% = 1875.625, which becomes 1876. A 150% discount or a 20000 nominal
        // discount is capped at the gross.
        QTest::newRow("persen 12.5") << qint64(15005) << 1.0 << T(persen) << 12.5 << qint64(15005) << qint64(1876);
        QTest::newRow("persen 150 capped") << qint64(15005) << 1.0 << T(persen) << 150.0 << qint64(15005) << qint64(15005);
        QTest::newRow("nominal above gross") << qint64(15000) << 1.0 << T(nominal) << 20000.0 << qint64(15000) << qint64(15000);
        QTest::newRow("nominal half") << qint64(15000) << 1.0 << T(nominal) << 2500.5 << qint64(15000) << qint64(2501);
        // A nominal discount is taken once per line, not per unit: 500 off a gross of 3 × 1000.
        QTest::newRow("nominal is for the line") << qint64(1000) << 3.0 << T(nominal) << 500.0 << qint64(3000) << qint64(500);
        QTest::newRow("zero value") << qint64(15000) << 1.0 << T(persen) << 0.0 << qint64(15000) << qint64(0);
        // A negative value, a zero gross or 0.001% of 100 all give no discount.
        QTest::newRow("negative value") << qint64(15000) << 1.0 << T(nominal) << -10.0 << qint64(15000) << qint64(0);
        QTest::newRow("zero gross") << qint64(0) << 1.0 << T(nominal) << 10.0 << qint64(0) << qint64(0);
        QTest::newRow("tiny percent") << qint64(100) << 1.0 << T(persen) << 0.001 << qint64(100) << qint64(0);
        // A price near the 64-bit limit: the line holds at the limit, never turns negative.
        constexpr qint64 maks = std::numeric_limits<qint64>::max();
        QTest::newRow("huge price times 2") << maks << 2.0 << T() << 0.0 << maks << qint64(0);
        // A gross of 1.5 × the limit is held at the limit, and 10% is taken of that held amount,
        // computed in double.
        QTest::newRow("huge price, 10 percent") << maks << 1.5 << T(persen) << 10.0 << maks << bulat::utuh(double(maks) * 10.0 / 100.0);
        QTest::newRow("huge price, discount 1e19") << maks << 3.0 << T(nominal) << 1e19 << maks << maks;
        // The gross stays at the lower limit, and a line that is not positive takes no discount.
        QTest::newRow("huge negative price") << std::numeric_limits<qint64>::min() << 2.0 << T(nominal) << 5.0
                                             << std::numeric_limits<qint64>::min() << qint64(0);
    }
    void uangBaris()
    {
        QFETCH(qint64, harga);
        QFETCH(double, qty);
        QFETCH(std::optional<QString>, tipe);
        QFETCH(double, nilai);
        QFETCH(qint64, kotor);
        QFETCH(qint64, diskon);
        const BarisNota b = barisNotaKasir(false, harga, qty, tipe, nilai);
        QCOMPARE(b.kotor(), kotor);
        QCOMPARE(b.diskon(), diskon);
        // A line without a discount also has no label.
        if (diskon == 0)
            QCOMPARE(b.labelDiskon(), std::optional<QString>());
    }

    void diskonTetapTanpaBatas()
    {
        // A fixed discount of 12000 beats the type and value set below, and it is not capped at
        // the 10000 gross.
        BarisNota b(itemNotaKasir(true, 10000), 1, {.diskonTetap = 12000, .terkunci = true});
        b.tipeDiskon = persen;  // ignored: the fixed discount wins
        b.nilaiDiskon = 50;
        QCOMPARE(b.diskon(), qint64(12000));
        QCOMPARE(b.labelDiskon(), std::optional<QString>(QString::fromUtf8("Diskon −Rp 12.000")));
    }

    // On a 50000 line, 10% is 5000. An automatic discount adds its source, "Grosir" for wholesale
    // and "Diskon katalog" otherwise. A percent keeps its decimal comma (12,5% gives 6250), and a
    // nominal 2500.5 is rounded to 2501 and shown without a percent.
    void labelDiskon_data()
    {
        QTest::addColumn<std::optional<QString>>("tipe");
        QTest::addColumn<double>("nilai");
        QTest::addColumn<bool>("otomatis");
        QTest::addColumn<bool>("grosir");
        QTest::addColumn<QString>("label");
        using T = std::optional<QString>;
        QTest::newRow("wholesale") << T(persen) << 10.0 << true << true << QString::fromUtf8("Diskon 10% −Rp 5.000 · Grosir");
        QTest::newRow("catalog") << T(persen) << 10.0 << true << false << QString::fromUtf8("Diskon 10% −Rp 5.000 · Diskon katalog");
        QTest::newRow("decimal comma") << T(persen) << 12.5 << false << false << QString::fromUtf8("Diskon 12,5% −Rp 6.250");
        QTest::newRow("nominal") << T(nominal) << 2500.5 << false << false << QString::fromUtf8("Diskon −Rp 2.501");
    }
    void labelDiskon()
    {
        QFETCH(std::optional<QString>, tipe);
        QFETCH(double, nilai);
        QFETCH(bool, otomatis);
        QFETCH(bool, grosir);
        QFETCH(QString, label);
        BarisNota b = barisNotaKasir(false, 50000, 1, tipe, nilai);
        b.otomatis = otomatis;
        b.dariGrosir = grosir;
        QCOMPARE(b.labelDiskon(), std::optional<QString>(label));
        // Every label uses the typographic minus U+2212, not a hyphen.
        QVERIFY(label.contains(QChar(0x2212)));
    }

    void titik_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("teks");
        QTest::newRow("millions") << qint64(1234567) << "1.234.567";
        // The sign is dropped. For the smallest value the magnitude 9,223,372,036,854,775,808 is
        // one more than qint64 can hold, yet it is still printed in full.
        QTest::newRow("negative") << qint64(-5000) << "5.000";
        QTest::newRow("three digits") << qint64(999) << "999";
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("thousand") << qint64(1000) << "1.000";
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "9.223.372.036.854.775.808";
    }
    void titik()
    {
        QFETCH(qint64, n);
        QFETCH(QString, teks);
        QCOMPARE(kasir::ribuanTitik(n), teks);
    }

    void hitungNota_data()
    {
        // The expected TotalNota lists jasa, part, diskonPelanggan, diskonNota, diskonNotaJasa,
        // diskonNotaPart, ppn and total, in the order that hitungNota() compares them.
        QTest::addColumn<QList<BarisNota>>("daftar");
        QTest::addColumn<std::optional<DiskonNota>>("diskon");
        QTest::addColumn<qint64>("persenPelanggan");
        QTest::addColumn<double>("ppn");
        QTest::addColumn<TotalNota>("hasil");
        using D = std::optional<DiskonNota>;
        const QList<BarisNota> campur{barisNotaKasir(true, 100000, 1), barisNotaKasir(false, 50000, 1)};

        // An empty note totals 0 even with a 5% customer rate and 11% VAT.
        QTest::newRow("empty note") << QList<BarisNota>() << D() << qint64(5) << 11.0 << TotalNota{};
        // 5% of 10010 is 500.5, which becomes 501; 10010 − 501 = 9509.
        QTest::newRow("customer 5% of 10010")
            << QList<BarisNota>{barisNotaKasir(false, 10010, 1)} << D() << qint64(5) << 0.0
            << TotalNota{0, 10010, 501, 0, 0, 0, 0, 9509};
        // 11% of 100005 is 11000.55, which becomes 11001; the total is 111006.
        QTest::newRow("vat 11% of 100005")
            << QList<BarisNota>{barisNotaKasir(true, 100005, 1)} << D() << qint64(0) << 11.0
            << TotalNota{100005, 0, 0, 0, 0, 0, 11001, 111006};
        // Line discounts come before the subtotals. 2 × 20000 less 10% gives 36000, and the part
        // line's 20000 off 15000 is capped, leaving 0.
        QTest::newRow("line discounts before subtotals")
            << QList<BarisNota>{barisNotaKasir(true, 20000, 2, persen, 10), barisNotaKasir(false, 15000, 1, nominal, 20000)} << D()
            << qint64(0) << 0.0 << TotalNota{36000, 0, 0, 0, 0, 0, 0, 36000};
        // 10% of the 100000 service base is 10000, so the total is 150000 − 10000. The per-side
        // fields stay 0 outside split mode.
        QTest::newRow("services 10%")
            << campur << D(manual(ModeDiskon::persen, 10, CakupanDiskon::jasa)) << qint64(0) << 0.0
            << TotalNota{100000, 50000, 0, 10000, 0, 0, 0, 140000};
        // 120000 is capped at the 100000 service base, which leaves the 50000 of parts.
        QTest::newRow("services rupiah capped at base")
            << campur << D(manual(ModeDiskon::rupiah, 120000, CakupanDiskon::jasa)) << qint64(0) << 0.0
            << TotalNota{100000, 50000, 0, 100000, 0, 0, 0, 50000};
        QTest::newRow("parts 10%")
            << campur << D(manual(ModeDiskon::persen, 10, CakupanDiskon::part)) << qint64(0) << 0.0
            << TotalNota{100000, 50000, 0, 5000, 0, 0, 0, 145000};
        // Both 10% discounts are taken from the same 150000, giving 15000 each. VAT is 11% of the
        // remaining 120000, which is 13200.
        QTest::newRow("both from the same subtotal")
            << campur << D(manual(ModeDiskon::persen, 10, CakupanDiskon::semua)) << qint64(10) << 11.0
            << TotalNota{100000, 50000, 15000, 15000, 0, 0, 13200, 133200};
        QTest::newRow("discount value 0")
            << campur << D(manual(ModeDiskon::rupiah, 0, CakupanDiskon::semua)) << qint64(0) << 0.0
            << TotalNota{100000, 50000, 0, 0, 0, 0, 0, 150000};
        // The note discount is reported as computed (225000), but the total and the VAT floor at
        // 0.
        QTest::newRow("discounts over subtotal floor at 0")
            << campur << D(manual(ModeDiskon::persen, 150, CakupanDiskon::semua)) << qint64(10) << 11.0
            << TotalNota{100000, 50000, 15000, 225000, 0, 0, 0, 0};

        // In split mode, services get 10% from 100000 upward and parts get 20000 off from 50000
        // upward.
        DiskonNota split = manual(ModeDiskon::persen, 10, CakupanDiskon::tarifBeda);
        split.kodeVoucher = QStringLiteral("SERVIS10");
        split.minBelanja = 100000;
        split.modePart = ModeDiskon::rupiah;
        split.nilaiPart = 20000;
        split.minBelanjaPart = 50000;
        // The service side of 99999 is below its threshold and gets 0. The parts side of 50000
        // meets its threshold and gets 20000, so the total is 149999 − 20000.
        QTest::newRow("split: service side under its threshold")
            << QList<BarisNota>{barisNotaKasir(true, 99999, 1), barisNotaKasir(false, 50000, 1)} << D(split) << qint64(0) << 0.0
            << TotalNota{99999, 50000, 0, 20000, 0, 20000, 0, 129999};
        constexpr qint64 maks = std::numeric_limits<qint64>::max();
        // The two service lines together exceed the limit and are held at it; VAT is computed in
        // double from the held subtotal.
        const QList<BarisNota> raksasa{barisNotaKasir(true, maks, 1), barisNotaKasir(true, maks, 2), barisNotaKasir(false, maks, 1)};
        QTest::newRow("huge lines hold at the limit")
            << raksasa << D() << qint64(0) << 11.0
            << TotalNota{maks, maks, 0, 0, 0, 0, bulat::utuh(double(maks) * 11 / 100), maks};
        // The customer and note discounts at the limit are each held there, and the total floors
        // at 0.
        QTest::newRow("huge customer percent and note discount")
            << raksasa << D(manual(ModeDiskon::persen, maks, CakupanDiskon::semua)) << maks << 0.0
            << TotalNota{maks, maks, maks, maks, 0, 0, 0, 0};
        // A fixed discount at the lowest value pushes the service line up to the upper limit. The
        // rupiah note discount is then capped at that base, which leaves 0.
        QTest::newRow("huge negative fixed discount")
            << QList<BarisNota>{BarisNota(itemNotaKasir(true, 1000), 1, {.diskonTetap = std::numeric_limits<qint64>::min(), .terkunci = true})}
            << D(manual(ModeDiskon::rupiah, maks, CakupanDiskon::jasa)) << qint64(0) << 0.0
            << TotalNota{maks, 0, 0, maks, 0, 0, 0, 0};
        // With no parts threshold, the service side gets 10% of 100000 = 10000 and the parts
        // side's 20000 is capped at 10000, giving 110000 − 20000 = 90000.
        QTest::newRow("split: both sides")
            << QList<BarisNota>{barisNotaKasir(true, 100000, 1), barisNotaKasir(false, 10000, 1)}
            << D([&] { auto d = split; d.minBelanjaPart = 0; return d; }()) << qint64(0) << 0.0
            << TotalNota{100000, 10000, 0, 20000, 10000, 10000, 0, 90000};
    }
    void hitungNota()
    {
        QFETCH(QList<BarisNota>, daftar);
        QFETCH(std::optional<DiskonNota>, diskon);
        QFETCH(qint64, persenPelanggan);
        QFETCH(double, ppn);
        QFETCH(TotalNota, hasil);
        const TotalNota t = kasir::hitungNota(daftar, diskon, persenPelanggan, ppn);
        QCOMPARE(t.jasa, hasil.jasa);
        QCOMPARE(t.part, hasil.part);
        QCOMPARE(t.diskonPelanggan, hasil.diskonPelanggan);
        QCOMPARE(t.diskonNota, hasil.diskonNota);
        QCOMPARE(t.diskonNotaJasa, hasil.diskonNotaJasa);
        QCOMPARE(t.diskonNotaPart, hasil.diskonNotaPart);
        QCOMPARE(t.ppn, hasil.ppn);
        QCOMPARE(t.total, hasil.total);
    }

    void potonganSisi_data()
    {
        QTest::addColumn<qint64>("sisi");
        // The mode is cast to ModeDiskon; the rows treat 0 as percent and 1 as rupiah.
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("nilai");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("hasil");
        // The threshold is inclusive: 99999 gets nothing, while 100000 gets 10% = 10000.
        QTest::newRow("under threshold") << qint64(99999) << 0 << qint64(10) << qint64(100000) << qint64(0);
        QTest::newRow("at threshold") << qint64(100000) << 0 << qint64(10) << qint64(100000) << qint64(10000);
        QTest::newRow("empty side") << qint64(0) << 1 << qint64(5000) << qint64(0) << qint64(0);
        QTest::newRow("value 0") << qint64(5000) << 1 << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("rupiah capped") << qint64(3000) << 1 << qint64(5000) << qint64(0) << qint64(3000);
        // 10% of 10005 is 1000.5, which becomes 1001.
        QTest::newRow("percent rounds half up") << qint64(10005) << 0 << qint64(10) << qint64(0) << qint64(1001);
    }
    void potonganSisi()
    {
        QFETCH(qint64, sisi);
        QFETCH(int, mode);
        QFETCH(qint64, nilai);
        QFETCH(qint64, min);
        QFETCH(qint64, hasil);
        QCOMPARE(kasir::potonganSisi(sisi, static_cast<ModeDiskon>(mode), nilai, min), hasil);
    }

    // Without "kasir.update" a manual discount may be at most 10 % of its base.
    void batasDiskonManual()
    {
        // 10% of 95000 is 9500, so a 10% line discount sits exactly at the limit and 10.01% goes
        // past it.
        QCOMPARE(kasir::batasDiskonManual(95000), qint64(9500));
        QCOMPARE(kasir::potonganBaris(95000, persen, 10), qint64(9500));
        QVERIFY(kasir::potonganBaris(95000, persen, 10.01) > kasir::batasDiskonManual(95000));
        // 10000.4 rounds to 10000 and 10000.5 rounds half up to 10001.
        QCOMPARE(kasir::batasDiskonManual(100004), qint64(10000));
        QCOMPARE(kasir::batasDiskonManual(100005), qint64(10001));
        // The "semua" scope bases the limit on both subtotals together: 60000 + 40004.
        QCOMPARE(kasir::dasarDiskon(CakupanDiskon::semua, 60000, 40004), qint64(100004));
    }

    void labelDiskonNota()
    {
        // A rupiah amount is shown without thousand dots, and a voucher code replaces the value in
        // the label.
        QCOMPARE(manual(ModeDiskon::rupiah, 50000, CakupanDiskon::semua).label(), QStringLiteral("Rp 50000"));
        QCOMPARE(manual(ModeDiskon::persen, 10, CakupanDiskon::jasa).label(), QStringLiteral("10%"));
        DiskonNota v = manual(ModeDiskon::persen, 10, CakupanDiskon::semua);
        v.kodeVoucher = QStringLiteral("HEMAT10");
        QCOMPARE(v.label(), QStringLiteral("Voucher HEMAT10"));
    }
};

QTEST_GUILESS_MAIN(TstNotaKasir)
#include "tst_nota_kasir.moc"
