// The stock page's edit forms and the manual stock adjustment, without
// widgets: fingerprints, the head office's values, the save checks, and the
// adjustment's target, button, hint, change and note.
#include "data/form_stok.h"
#include "data/penyesuaian_stok.h"

#include <QTest>

namespace {

// Builds the part row that every FormPart case starts from. Cost and minimum stock are zero and
// the sell price is 150000, so the cases can show how a zero is turned into field text.
PartRuvo part()
{
    PartRuvo p;
    p.id = 7;
    p.sku = QStringLiteral("OLI-01");
    p.nama = QStringLiteral("Oli Mesin");
    p.hargaModal = 0;
    p.hargaJual = 150000;
    p.stokMin = 0;
    p.satuanId = 1;
    return p;
}

} // namespace

class TstFormStok : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formPart()
    {
        // dari() groups thousands with dots, so 150000 becomes "150.000". A zero cost becomes an
        // empty field, while a zero minimum stock stays "0". The fingerprint joins the compared
        // fields with '|', so an empty field still leaves its slot and any changed text gives a
        // different string.
        const FormPart f = FormPart::dari(part());
        QCOMPARE(f.hargaJual, QStringLiteral("150.000"));
        QCOMPARE(f.hargaModal, QString());
        QCOMPARE(f.stokMin, QStringLiteral("0"));
        QCOMPARE(f.sidik(), QStringLiteral("Oli Mesin||||150.000|0||null|1|"));
        // Typing the old value back is clean; the unit alone is a change;
        // the code and the consignment flag are never compared.
        FormPart g = f;
        // Appending a character and chopping it again leaves the same text, so the fingerprint
        // compares the current values and not the edit history.
        g.nama += QLatin1Char('x');
        g.nama.chop(1);
        g.sku = QStringLiteral("LAIN");
        g.konsinyasi = true;
        QCOMPARE(g.sidik(), f.sidik());
        g.satuanId = 2;
        QVERIFY(g.sidik() != f.sidik());

        // Head-office values come from a JSON object. The cost 8499.5 rounds to the whole "8.500",
        // and the min_stock 2.5 rounds up to "3". The sell_price "x" is not a number, so the field
        // comes out empty. The shelf (rak) is absent from the object and also comes out empty.
        const FormPart u =
            f.denganUtama(Json::parse(R"({"cost_price":8499.5,"sell_price":"x","min_stock":2.5})"));
        QCOMPARE(u.hargaModal, QStringLiteral("8.500"));
        QCOMPARE(u.hargaJual, QString());
        QCOMPARE(u.stokMin, QStringLiteral("3"));
        QCOMPARE(u.rak, QString());

        // A new form already holds a minimum stock of "2". With its empty name and zero sell price
        // flagged, it fails valid().
        const FormPart b = FormPart::baru(3, 1);
        QCOMPARE(b.stokMin, QStringLiteral("2"));
        QVERIFY(b.namaKosong() && b.hargaJualNol() && !b.valid());
    }

    // Each row gives the car price, the commission kind, the commission text, the expected
    // validity and the expected parsed commission. A comma is read as a decimal point, and an
    // empty commission reads as 0 and stays valid. "1.2.3" has no reading and fails. With an empty
    // car price, a percent commission of 10 makes the form invalid even though it still parses to
    // 10, while a rupiah commission of 15000 stays valid.
    void formJasa_data()
    {
        QTest::addColumn<QString>("mobil");
        QTest::addColumn<QString>("tipe");
        QTest::addColumn<QString>("komisi");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("nilai");
        QTest::newRow("tarif dan persen") << "50.000"
                                          << "persen"
                                          << "2.5" << true << 2.5;
        QTest::newRow("koma") << "50.000"
                              << "persen"
                              << "2,5" << true << 2.5;
        QTest::newRow("kosong jadi 0") << "50.000"
                                       << "persen"
                                       << "" << true << 0.0;
        QTest::newRow("tak terbaca") << "50.000"
                                     << "persen"
                                     << "1.2.3" << false << 0.0;
        QTest::newRow("gratis persen") << ""
                                       << "persen"
                                       << "10" << false << 10.0;
        QTest::newRow("gratis rupiah") << ""
                                       << "nominal"
                                       << "15000" << true << 15000.0;
    }
    // komisi() returns an optional. value_or(0) makes "no reading" compare as 0.0, so only the
    // valid column tells the unreadable row from the empty one.
    void formJasa()
    {
        QFETCH(QString, mobil);
        QFETCH(QString, tipe);
        QFETCH(QString, komisi);
        QFETCH(bool, valid);
        QFETCH(double, nilai);
        FormJasa f = FormJasa::baru(std::nullopt);
        f.nama = QStringLiteral("Servis");
        f.hargaMobil = mobil;
        f.komisiTipe = tipe;
        f.komisiNilai = komisi;
        QCOMPARE(f.valid(), valid);
        QCOMPARE(f.komisi().value_or(0), nilai);
    }

    // Only the motor price is set. The car slot in the fingerprint is therefore empty, and 75000
    // shows as "75.000". Applying price_car and a commission_value of 2.5 with no commission_type
    // turns the kind from nominal to "persen", and the value keeps its decimal as "2.5".
    void jasaDariBaris()
    {
        JasaRuvo j;
        j.id = 3;
        j.nama = QStringLiteral("Tune up");
        j.hargaMotor = 75000;
        j.komisiTipe = QStringLiteral("nominal");
        j.komisiNilai = 15000;
        const FormJasa f = FormJasa::dari(j);
        QCOMPARE(f.sidik(), QStringLiteral("Tune up||75.000|nominal|15000|null"));
        const FormJasa u = f.denganUtama(Json::parse(R"({"price_car":100000,"commission_value":2.5})"));
        QCOMPARE(u.hargaMobil, QStringLiteral("100.000"));
        QCOMPARE(u.komisiTipe, QStringLiteral("persen"));
        QCOMPARE(u.komisiNilai, QStringLiteral("2.5"));
    }

    // The hint groups thousands, as in "1.200". The limit is 999.999: stock 9 plus 999990 reaches
    // 999999 exactly and is allowed, while plus 999991 reaches 1000000 and is refused in red. A
    // refused outflow still reports its delta, so keluar 12 from 10 gives -12. The opname delta is
    // the count minus the stock, so 7 - 10 = -3. From a stock of -5, a count of 999999 differs by
    // 1000004 and is refused. An empty quantity gives a prompt that is not red and has no delta.
    // An inflow of 0 is refused without red, while an opname equal to the stock is allowed with a
    // delta of 0.
    void penyesuaian_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("stok");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("boleh");
        QTest::addColumn<QString>("petunjuk");
        QTest::addColumn<bool>("merah");
        QTest::addColumn<qint64>("delta"); // -999: nothing to apply
        QTest::addColumn<QString>("catatan");
        using namespace penyesuaian_stok;
        QTest::newRow("masuk 5") << masuk << qint64(10) << "5" << true << "Stok 10 → 15 pcs" << false
                                 << qint64(5) << "Stok masuk manual";
        QTest::newRow("keluar 12") << keluar << qint64(10) << "12" << false
                                   << "Melebihi stok: hanya 10 pcs yang tersedia" << true << qint64(-12)
                                   << "Pengeluaran manual";
        QTest::newRow("keluar 10") << keluar << qint64(10) << "10" << true << "Stok 10 → 0 pcs" << false
                                   << qint64(-10) << "Pengeluaran manual";
        QTest::newRow("opname 7") << opname << qint64(10) << "7" << true << "Stok 10 → 7 pcs (selisih -3)"
                                  << false << qint64(-3) << "Penyesuaian opname";
        QTest::newRow("opname 12") << opname << qint64(10) << "12" << true << "Stok 10 → 12 pcs (selisih +2)"
                                   << false << qint64(2) << "Penyesuaian opname";
        QTest::newRow("opname sama") << opname << qint64(10) << "10" << true << "Stok 10 → 10 pcs (selisih 0)"
                                     << false << qint64(0) << "Penyesuaian opname";
        QTest::newRow("opname 0") << opname << qint64(4) << "0" << true << "Stok 4 → 0 pcs (selisih -4)"
                                  << false << qint64(-4) << "Penyesuaian opname";
        QTest::newRow("ribuan bertanda")
            << opname << qint64(1200) << "2500" << true << "Stok 1.200 → 2.500 pcs (selisih +1.300)" << false
            << qint64(1300) << "Penyesuaian opname";
        QTest::newRow("keluar ribuan")
            << keluar << qint64(1200) << "1500" << false << "Melebihi stok: hanya 1.200 pcs yang tersedia"
            << true << qint64(-1500) << "Pengeluaran manual";
        QTest::newRow("opname turun ribuan")
            << opname << qint64(1200) << "1" << true << "Stok 1.200 → 1 pcs (selisih -1.199)" << false
            << qint64(-1199) << "Penyesuaian opname";
        // The stock after it stops at the largest count: one past is
        // refused in red, however far past.
        QTest::newRow("masuk sampai batas")
            << masuk << qint64(9) << "999990" << true << "Stok 9 → 999.999 pcs" << false << qint64(999990)
            << "Stok masuk manual";
        QTest::newRow("masuk lewat batas")
            << masuk << qint64(9) << "999991" << false << "Melebihi batas: stok paling banyak 999.999 pcs"
            << true << qint64(999991) << "Stok masuk manual";
        QTest::newRow("masuk 999") << masuk << qint64(9) << "999" << true << "Stok 9 → 1.008 pcs" << false
                                   << qint64(999) << "Stok masuk manual";
        // A stock already past it (as the service holds it) is only
        // brought within it.
        QTest::newRow("keluar dari atas batas")
            << keluar << qint64(1000008) << "9" << true << "Stok 1.000.008 → 999.999 pcs" << false
            << qint64(-9) << "Pengeluaran manual";
        QTest::newRow("keluar tetap di atas batas")
            << keluar << qint64(1000008) << "8" << false << "Melebihi batas: stok paling banyak 999.999 pcs"
            << true << qint64(-8) << "Pengeluaran manual";
        // The count's difference is a count too.
        QTest::newRow("opname selisih sampai batas")
            << opname << qint64(0) << "999999" << true << "Stok 0 → 999.999 pcs (selisih +999.999)" << false
            << qint64(999999) << "Penyesuaian opname";
        QTest::newRow("opname selisih lewat batas") << opname << qint64(-5) << "999999" << false
                                                    << "Melebihi batas: selisih paling banyak 999.999 pcs"
                                                    << true << qint64(1000004) << "Penyesuaian opname";
        QTest::newRow("opname turun lewat batas") << opname << qint64(1500000) << "0" << false
                                                  << "Melebihi batas: selisih paling banyak 999.999 pcs"
                                                  << true << qint64(-1500000) << "Penyesuaian opname";
        QTest::newRow("opname kosong")
            << opname << qint64(4) << "" << false << "Masukkan hasil hitung fisik; sistem mencatat selisihnya"
            << false << qint64(-999) << "Penyesuaian opname";
        QTest::newRow("masuk 0") << masuk << qint64(4) << "0" << false << "Stok 4 → 4 pcs" << false
                                 << qint64(-999) << "Stok masuk manual";
        QTest::newRow("keluar kosong")
            << keluar << qint64(4) << "" << false << "Masukkan jumlah barang keluar" << false << qint64(-999)
            << "Pengeluaran manual";
    }
    // Each row feeds the same mode, stock and quantity into all four functions. A note of only
    // spaces falls back to the mode's default text, while " F-12 " is kept but trimmed.
    void penyesuaian()
    {
        QFETCH(QString, mode);
        QFETCH(qint64, stok);
        QFETCH(QString, qty);
        QFETCH(bool, boleh);
        QFETCH(QString, petunjuk);
        QFETCH(bool, merah);
        QFETCH(qint64, delta);
        QFETCH(QString, catatan);
        QCOMPARE(penyesuaian_stok::bolehTerapkan(mode, stok, qty), boleh);
        const penyesuaian_stok::Petunjuk p =
            penyesuaian_stok::petunjuk(mode, stok, qty, QStringLiteral("pcs"));
        QCOMPARE(p.teks, petunjuk);
        QCOMPARE(p.merah, merah);
        QCOMPARE(penyesuaian_stok::delta(mode, stok, qty).value_or(-999), delta);
        QCOMPARE(penyesuaian_stok::catatan(mode, QStringLiteral("   ")), catatan);
        QCOMPARE(penyesuaian_stok::catatan(mode, QStringLiteral(" F-12 ")), QStringLiteral("F-12"));
    }
};

// The tests create no application object, because only plain functions and value types are
// exercised.
QTEST_APPLESS_MAIN(TstFormStok)
#include "tst_form_stok.moc"
