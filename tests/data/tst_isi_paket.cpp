// The package editor's content: the above-normal warning, quantities by
// kind, the tariff locks that follow in-package prices, the checks before
// saving and the components as sent.
#include "data/isi_paket.h"

#include <QTest>

namespace {

// A service whose car and motorcycle prices differ, so a sum shows which kind was taken; in
// tambahDuaKali its car price 60000 at quantity 1.1 gives the 66000 in normal(true).
const CalonPaket jasa5{.jasa = true, .id = 5, .nama = "Servis", .kode = "JS-5", .hargaMobil = 60000,
                       .hargaMotor = 30000};
// A part with one price for both kinds; part quantities step by whole units, so two adds give
// quantity 2 and 2 × 40000 = 80000.
const CalonPaket part7{.jasa = false, .id = 7, .nama = "Oli", .kode = "OLI-7", .hargaMobil = 40000,
                       .hargaMotor = 40000};

} // namespace

class TstIsiPaket : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the tariff, the normal price, whether an in-package price exists and the
    // expected warning. The text depends on adaOv: without it the cashier still charges the normal
    // price, and with it the customer pays the package price. Example: 105000 over 100000 names a
    // gap of Rp 5.000 and a normal price of Rp 100.000.
    void peringatan_data()
    {
        QTest::addColumn<qint64>("tarif");
        QTest::addColumn<qint64>("normal");
        QTest::addColumn<bool>("adaOv");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("tarif di atas normal")
            << qint64(105000) << qint64(100000) << false
            << QStringLiteral("Tarif lebih tinggi Rp 5.000 dari harga normal item (Rp 100.000). Di Kasir yang "
                              "ditagih tetap harga normal.");
        QTest::newRow("harga paket di atas normal")
            << qint64(100001) << qint64(100000) << true
            << QStringLiteral("Harga paket lebih tinggi Rp 1 dari harga normal item (Rp 100.000). Pelanggan akan "
                              "membayar harga paket ini.");
        // There is no warning when the tariff equals the normal price, nor when the normal price
        // is 0, even though 5000 is above it.
        QTest::newRow("sama dengan normal") << qint64(100000) << qint64(100000) << false << QString();
        QTest::newRow("normal nol") << qint64(5000) << qint64(0) << false << QString();
    }
    void peringatan()
    {
        QFETCH(qint64, tarif);
        QFETCH(qint64, normal);
        QFETCH(bool, adaOv);
        QFETCH(QString, pesan);
        // value_or(QString()) turns no warning into an empty string, so rows with an empty pesan
        // assert that no warning is given.
        QCOMPARE(isi_paket::pesanDiAtasNormal(tarif, normal, adaOv).value_or(QString()), pesan);
    }

    void qty_data()
    {
        QTest::addColumn<bool>("jasa");
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<double>("qty");
        // A service's quantity takes a comma decimal rounded to one place (2,75 gives 2.8). It is
        // raised to at least 0.1, and it keeps its starting 1 when the text is unreadable.
        QTest::newRow("jasa koma dibulatkan") << true << QStringLiteral("2,75") << 2.8;
        QTest::newRow("jasa nol jadi 0,1") << true << QStringLiteral("0") << 0.1;
        QTest::newRow("jasa tak terbaca tetap") << true << QStringLiteral("abc") << 1.0;
        // A part's quantity keeps only the digits, so 2,7 reads as 27. It is capped at 999 and
        // keeps 1 when no digit is left.
        QTest::newRow("part 1500 jadi 999") << false << QStringLiteral("1500") << 999.0;
        QTest::newRow("part 2,7 jadi 27") << false << QStringLiteral("2,7") << 27.0;
        QTest::newRow("part tanpa digit tetap") << false << QStringLiteral(",") << 1.0;
    }
    void qty()
    {
        QFETCH(bool, jasa);
        QFETCH(QString, ketik);
        QFETCH(double, qty);
        IsiPaket p;
        // Each case starts from one fresh row at index 0, whose quantity begins at 1.
        p.tambah(jasa ? jasa5 : part7);
        p.ketikQty(0, ketik);
        QCOMPARE(p.baris().at(0).qty, qty);
    }

    // The same component again grows by one step instead of a second row.
    void tambahDuaKali()
    {
        IsiPaket p;
        p.tambah(jasa5);
        p.tambah(jasa5);
        p.tambah(part7);
        p.tambah(part7);
        QCOMPARE(p.baris().size(), 2);
        // A second add of the service steps it from 1 to 1.1, and of the part from 1 to 2.
        // normal(true) is then the car sum 60000 × 1.1 + 40000 × 2.
        QCOMPARE(p.baris().at(0).qty, 1.1);
        QCOMPARE(p.baris().at(1).qty, 2.0);
        QCOMPARE(p.normal(true), qint64(66000 + 80000));
    }

    // An in-package price locks its kind's tariff to the sum, which follows
    // quantities; clearing the last one empties the tariff and unlocks it.
    void kunci()
    {
        IsiPaket p;
        p.tambah(jasa5);
        p.tambah(part7);
        // The car tariff is typed before any in-package price exists, so the lock that follows
        // must replace the typed 150.000.
        p.aturTarif(true, QStringLiteral("150.000"));
        p.aturOv(1, true, QStringLiteral("35.000"));
        QVERIFY(p.terkunci(true));
        QVERIFY(!p.terkunci(false));
        // The locked car sum is the service at its normal 60000 × 1 plus the part at its
        // in-package 35000 × 1, giving 95.000.
        QCOMPARE(p.tarifMobil(), QStringLiteral("95.000"));
        // While the tariff is locked, a typed tariff is ignored.
        p.aturTarif(true, QStringLiteral("1"));
        QCOMPARE(p.tarifMobil(), QStringLiteral("95.000"));
        p.ketikQty(1, QStringLiteral("2"));
        // Raising the part's quantity to 2 gives 60000 + 35000 × 2 = 130.000, so the lock follows
        // quantities.
        QCOMPARE(p.tarifMobil(), QStringLiteral("130.000"));
        // The motorcycle side has no in-package price and stays at normal prices: 30000 + 40000 ×
        // 2.
        QCOMPARE(p.total(false), qint64(30000 + 80000));
        p.aturOv(1, true, QString());
        QVERIFY(!p.terkunci(true));
        // Unlocking empties the tariff instead of restoring the earlier 150.000.
        QCOMPARE(p.tarifMobil(), QString());
    }

    // Opening a package whose component has a car price in package shows
    // the car sum, locked.
    void buka()
    {
        PaketRuvo k;
        k.nama = QStringLiteral("Paket CVT");
        k.hargaMobil = 0;
        k.hargaMotor = 160000;
        IsiPaketRuvo a;
        a.jasa = false;
        a.refId = 8;
        a.hargaMobil = 50000;
        a.hargaMotor = 50000;
        a.qty = 2;
        a.ovMotor = 45000;
        IsiPaketRuvo tanpaId;
        // The component with no reference id is dropped on opening, leaving one row.
        k.isi = {a, tanpaId};
        const IsiPaket p(k);
        QCOMPARE(p.baris().size(), 1);
        QCOMPARE(p.tarifMobil(), QString());
        // The motorcycle tariff comes from the in-package 45000 × 2 = 90.000, not from the stored
        // 160000.
        QCOMPARE(p.tarifMotor(), QStringLiteral("90.000"));
        QVERIFY(p.terkunci(false));
        // 90000 is below the normal 50000 × 2 = 100000, so there is no warning.
        QCOMPARE(p.peringatan(false), std::nullopt);
    }

    void salah_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("tarif");
        QTest::addColumn<QString>("ov");
        QTest::addColumn<bool>("isi");
        QTest::addColumn<QString>("pesan");
        // A name of only spaces counts as empty.
        QTest::newRow("nama kosong") << QStringLiteral("  ") << QStringLiteral("1") << QString() << true
                                     << QStringLiteral("Nama paket wajib diisi.");
        QTest::newRow("tarif nol tanpa harga paket")
            << QStringLiteral("P") << QString() << QString() << true
            << QStringLiteral("Minimal satu tarif (mobil/motor) wajib diisi.");
        // An in-package price of 0 is enough for an empty tariff to pass, unlike the row above.
        QTest::newRow("tarif nol dengan harga paket") << QStringLiteral("P") << QString() << QStringLiteral("0")
                                                      << true << QString();
        QTest::newRow("tanpa isi") << QStringLiteral("P") << QStringLiteral("10.000") << QString() << false
                                   << QStringLiteral("Paket wajib punya minimal 1 item (jasa/part).");
        QTest::newRow("boleh") << QStringLiteral("P") << QStringLiteral("10.000") << QString() << true << QString();
    }
    void salah()
    {
        QFETCH(QString, nama);
        QFETCH(QString, tarif);
        QFETCH(QString, ov);
        QFETCH(bool, isi);
        QFETCH(QString, pesan);
        IsiPaket p;
        p.aturNama(nama);
        p.aturTarif(false, tarif);
        if (isi) {
            p.tambah(jasa5);
            // An empty ov sets no in-package price, as clearing one does in kunci.
            p.aturOv(0, false, ov);
        }
        QCOMPARE(p.salah().value_or(QString()), pesan);
    }

    // A component as sent, and the fingerprint changes with a quantity.
    void kirim()
    {
        IsiPaket p;
        p.tambah(jasa5);
        const QString awal = p.tanda();
        // The service goes out with item_type jasa, its id as service_id and its quantity as a
        // real. Both overrides are null when no in-package price is set.
        QCOMPARE(p.kirim().at(0).keJson().dump(),
                 std::string(R"({"item_type":"jasa","service_id":5,"qty":1.0,"price_car_override":null,)"
                             R"("price_moto_override":null})"));
        p.langkahQty(0, 1);
        // The fingerprint covers quantities, so stepping row 0 by one changes it.
        QVERIFY(p.tanda() != awal);
    }
};

QTEST_MAIN(TstIsiPaket)
#include "tst_isi_paket.moc"
