// The intake form's rules without widgets: the field filters, complaint
// tags, plate comparison, binding a registered vehicle, part quantities, and
// the shared catalogue tables with the shown services and part candidates.
#include "data/baca_json.h"
#include "data/form_wo_baru.h"

#include <QTest>

namespace {

// The price is 1000 × id, so part 3 costs 3000. A nullopt stock means there is no stock figure,
// and dipesan is the amount already reserved.
ItemKatalog partFormWoBaru(qint64 id, const QString& nama, std::optional<qint64> stok, qint64 dipesan = 0,
                 const QString& kode = {})
{
    ItemKatalog i;
    i.id = id;
    i.nama = nama;
    i.kode = kode;
    i.harga = 1000 * id;
    i.stok = stok;
    i.dipesan = dipesan;
    return i;
}

// Builds a catalogue item flagged as a service, with a price of 50000 unless one is given.
ItemKatalog jasa(qint64 id, const QString& nama, qint64 harga = 50000)
{
    ItemKatalog i;
    i.id = id;
    i.jasa = true;
    i.nama = nama;
    i.harga = harga;
    return i;
}

// The vehicle always has id 5 and owner id 2. The caller chooses its kind, odometer reading and
// year.
KendaraanDitemukan kendaraan(bool mobil, qint64 odometer, std::optional<qint64> tahun)
{
    KendaraanDitemukan k;
    k.id = 5;
    k.plat = QStringLiteral("B 3456 KJT");
    k.mobil = mobil;
    k.merek = QStringLiteral("Honda");
    k.model = QStringLiteral("Vario 125");
    k.tahun = tahun;
    k.odometer = odometer;
    k.pemilikId = 2;
    k.namaPemilik = QStringLiteral("Siti Rahmawati");
    k.hpPemilik = QStringLiteral("085711223344");
    return k;
}

} // namespace

class TstFormWoBaru : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, so each one starts with an empty catalogue and no test sees
    // an earlier test's loads.
    void init() { kat = {}; }

    // tahunDari keeps only the digits, so "20a25x7" gives "2025". kmDari also keeps only the
    // digits and then groups them, so "1 2.3a4,5" gives "12.345", and an all-zero reading gives an
    // empty field. normPlat removes every kind of whitespace, including tabs, and upper-cases the
    // letters.
    void isian_data()
    {
        QTest::addColumn<QString>("fungsi");
        QTest::addColumn<QString>("masuk");
        QTest::addColumn<QString>("harap");
        QTest::newRow("tahun campur huruf") << "tahun" << "20a25x7" << "2025";
        QTest::newRow("tahun huruf saja") << "tahun" << "abc" << "";
        QTest::newRow("km dikelompokkan") << "km" << "58240" << "58.240";
        QTest::newRow("km dengan pemisah dan huruf") << "km" << "1 2.3a4,5" << "12.345";
        QTest::newRow("km huruf saja") << "km" << "km" << "";
        QTest::newRow("km nol") << "km" << "000" << "";
        QTest::newRow("plat tanpa spasi") << "plat" << " b 3456\tkjt " << "B3456KJT";
    }
    void isian()
    {
        QFETCH(QString, fungsi);
        QFETCH(QString, masuk);
        QFETCH(QString, harap);
        // Chooses the function under test by the name in the first column.
        const QString hasil = fungsi == "tahun" ? wo_baru::tahunDari(masuk)
                              : fungsi == "km"  ? wo_baru::kmDari(masuk)
                                                : wo_baru::normPlat(masuk);
        QCOMPARE(hasil, harap);
    }

    // A trailing period, or a comma followed by spaces, is trimmed before ", " and the lower-cased
    // tag are appended. A complaint made only of spaces takes the tag exactly as given.
    void tag_data()
    {
        QTest::addColumn<QString>("keluhan");
        QTest::addColumn<QString>("harap");
        QTest::newRow("diakhiri titik") << "Rem bunyi." << "Rem bunyi, ac tidak dingin";
        QTest::newRow("diakhiri koma dan spasi") << "Rem bunyi,  " << "Rem bunyi, ac tidak dingin";
        QTest::newRow("kosong: tag apa adanya") << "   " << "AC Tidak Dingin";
    }
    void tag()
    {
        QFETCH(QString, keluhan);
        QFETCH(QString, harap);
        const QString tag = QStringLiteral("AC Tidak Dingin");
        // tagDipakai ignores case, because the tag appended in lower case is still found under "AC
        // Tidak Dingin".
        QVERIFY(!wo_baru::tagDipakai(keluhan, tag));
        const QString baru = wo_baru::tambahTag(keluhan, tag);
        QCOMPARE(baru, harap);
        QVERIFY(wo_baru::tagDipakai(baru, tag));
    }

    // Binding fills the form from the registered vehicle; a typed reading of
    // the odometer stays; the kind follows the vehicle.
    void pakaiKendaraan()
    {
        FormWo f;
        f.mobil = true;
        f.nama = QStringLiteral("diketik");
        f.km = QStringLiteral("1.000");
        // The call returns true here, on a form set to car with a typed name, but false on the
        // empty form below. The typed name is replaced by the owner's name.
        QVERIFY(wo_baru::pakaiKendaraan(f, kendaraan(false, 15234, 2021)));
        QCOMPARE(f.kendaraanId, std::optional<qint64>(5));
        QCOMPARE(f.pelangganId, std::optional<qint64>(2));
        QCOMPARE(f.plat, QStringLiteral("B 3456 KJT"));
        QCOMPARE(f.kendaraan, QStringLiteral("Honda Vario 125"));
        QCOMPARE(f.tahun, QStringLiteral("2021"));
        QCOMPARE(f.nama, QStringLiteral("Siti Rahmawati"));
        QCOMPARE(f.km, QStringLiteral("1.000"));
        QVERIFY(!f.mobil);

        FormWo kosong;
        // The empty form takes the vehicle's reading 15234 as "15.234". A year of 0 leaves the
        // year field empty.
        QVERIFY(!wo_baru::pakaiKendaraan(kosong, kendaraan(false, 15234, 0)));
        QCOMPARE(kosong.km, QStringLiteral("15.234"));
        QCOMPARE(kosong.tahun, QString());
        // A year of 0 still ends the name.
        QCOMPARE(wo_baru::namaKendaraan(kendaraan(false, 0, 0)), QStringLiteral("Honda Vario 125 0"));
        QCOMPARE(wo_baru::namaKendaraan(kendaraan(false, 0, std::nullopt)), QStringLiteral("Honda Vario 125"));

        // Unbinding clears only the two ids, and the name copied from the owner stays.
        wo_baru::lepasKendaraan(f);
        QVERIFY(!f.kendaraanId && !f.pelangganId);
        QCOMPARE(f.nama, QStringLiteral("Siti Rahmawati"));
    }

    // ubahQtyPart adds the change to an existing entry and keeps the order of insertion, so part 7
    // goes 1 + 2 = 3. An entry that reaches 0 is removed, and a negative change on an absent id
    // adds nothing.
    void qtyPart()
    {
        FormWo f;
        wo_baru::ubahQtyPart(f, 7, 1);
        wo_baru::ubahQtyPart(f, 3, 1);
        wo_baru::ubahQtyPart(f, 7, 2);
        QCOMPARE(f.partDipilih, (std::vector<std::pair<qint64, qint64>>{{7, 3}, {3, 1}}));
        wo_baru::ubahQtyPart(f, 3, -1);
        wo_baru::ubahQtyPart(f, 9, -1);
        QCOMPARE(f.partDipilih, (std::vector<std::pair<qint64, qint64>>{{7, 3}}));
        wo_baru::ubahQtyPart(f, 7, -3);
        QVERIFY(f.partDipilih.empty());
    }

    // A catalogue load replaces the services, registers the parts (available
    // = stock minus reserved, possibly below 0) and takes six popular parts.
    void katalog()
    {
        // Builds 15 services. Service 3 has a price of 0, and terapkanKatalog returns the first
        // ten ids as strings, starting with "101".
        QList<ItemKatalog> js;
        for (int i = 1; i <= 15; ++i)
            js << jasa(100 + i, QStringLiteral("Jasa %1").arg(i), i == 3 ? 0 : 10000);
        QList<ItemKatalog> ps;
        // Part 2 has no stock figure, so stok() gives 0. Part 4 has stock 5 and 7 reserved, so it
        // gives -2. Part 5 has no code, so kodePart gives "", while an unknown id gives "SP-"
        // followed by the id.
        for (int i = 1; i <= 8; ++i)
            ps << partFormWoBaru(i, QStringLiteral("Baut %1").arg(i), i == 2 ? std::nullopt : std::optional<qint64>(5), i == 4 ? 7 : 0,
                       i == 5 ? QString() : QStringLiteral("B-%1").arg(i));
        const QStringList teratas = kat.terapkanKatalog(js, ps);
        QCOMPARE(teratas.size(), 10);
        QCOMPARE(teratas.first(), QStringLiteral("101"));
        // The popular list is the first six parts in load order.
        QCOMPARE(kat.populer(), (QList<qint64>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(kat.stok(2), 0);
        QCOMPARE(kat.stok(4), -2);
        QCOMPARE(kat.stok(99), 0);
        QCOMPARE(kat.kodePart(5), QString());
        QCOMPARE(kat.kodePart(99), QStringLiteral("SP-99"));

        // The twelfth, chosen through a search, shows after the ten.
        const auto tampil = kat.jasaTampil(std::nullopt, teratas, {QStringLiteral("112"), QStringLiteral("101")});
        QCOMPARE(tampil.size(), 11);
        QCOMPARE(tampil.last().first, QStringLiteral("112"));
        // The query is trimmed and compared without regard to case.
        QCOMPARE(kat.cariJasaLokal(QStringLiteral(" JASA 1")).size(), 7); // 1, 10 … 15
        // A filter that names only an unknown id shows nothing, even with the top ten available.
        QVERIFY(kat.jasaTampil(QStringList{QStringLiteral("999")}, teratas, {}).isEmpty());

        // A later load of another kind drops the old services.
        kat.terapkanKatalog({jasa(201, QStringLiteral("Spooring"))}, {});
        QVERIFY(!kat.jasa().punya(QStringLiteral("101")));
        // The empty part list of the second load leaves the parts from the first load registered.
        QVERIFY(kat.part().punya(8));
    }

    // "kmp" matches the twelve "KMP-n" codes plus Busi's "BUSI-KMP", 13 in all. An empty query
    // falls back to the popular list. With {20} passed, the result is exactly {20}, although
    // Busi's name and code do not contain "kampas".
    void kandidatPart()
    {
        QList<ItemKatalog> ps;
        for (int i = 1; i <= 12; ++i)
            ps << partFormWoBaru(i, QStringLiteral("Kampas %1").arg(i), 3, 0, QStringLiteral("KMP-%1").arg(i));
        ps << partFormWoBaru(20, QStringLiteral("Busi"), 3, 0, QStringLiteral("BUSI-KMP"));
        kat.terapkanKatalog({}, ps);
        QCOMPARE(kat.kandidatPart(QStringLiteral(" kampas "), {}).size(), 12);
        // Name and code both count.
        QCOMPARE(kat.kandidatPart(QStringLiteral("kmp"), {}).size(), 13);
        QCOMPARE(kat.kandidatPart(QString(), {}), kat.populer());
        QCOMPARE(kat.kandidatPart(QStringLiteral("kampas"), {20}), (QList<qint64>{20}));
    }

    // Twenty symptoms: twelve tags, every label mapped; a repeated label
    // takes the later id.
    void gejala()
    {
        // tagKeluhan takes the first 12 symptoms. The duplicate "Gejala 2" keeps its place at
        // index 1 but takes id 21. "GEJALA 17" matches both "Gejala 1", as a substring, and
        // "Gejala 17", which gives {1, 17} in list order.
        QList<GejalaRuvo> g;
        for (int i = 1; i <= 20; ++i)
            g << GejalaRuvo{i, QStringLiteral("Gejala %1").arg(i)};
        g << GejalaRuvo{21, QStringLiteral("Gejala 2")};
        kat.terapkanGejala(g);
        QCOMPARE(kat.tagKeluhan().size(), 12);
        QCOMPARE(kat.gejalaId().size(), 20);
        QCOMPARE(kat.gejalaId().at(1), (QPair<QString, qint64>(QStringLiteral("Gejala 2"), 21)));
        FormWo f;
        f.keluhan = QStringLiteral("ada GEJALA 17 juga");
        QCOMPARE(wo_baru::susunPermintaan(f, kat.gejalaId()).gejalaIds, (QList<qint64>{1, 17}));
    }

    void rekamanMaster()
    {
        // A name that is a number, or a discount_percent given as the string "5", makes dariJson
        // throw GalatBaca. A symptom needs an id, while a missing label reads as an empty string.
        const TipePelangganRuvo t = TipePelangganRuvo::dariJson(Json{{"id", 2}, {"name", "Member"}, {"discount_percent", 5}});
        QCOMPARE(t.id, 2);
        QCOMPARE(t.nama, QStringLiteral("Member"));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, TipePelangganRuvo::dariJson(Json{{"id", 2}, {"name", 5}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca,
                                 TipePelangganRuvo::dariJson(Json{{"id", 2}, {"discount_percent", "5"}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, GejalaRuvo::dariJson(Json{{"label", "x"}}));
        QCOMPARE(GejalaRuvo::dariJson(Json{{"id", 3}}).label, QString());
    }

private:
    // The catalogue is shared by the test functions and reset by init().
    form_wo_baru::KatalogWo kat;
};

// The tests run without a GUI application.
QTEST_GUILESS_MAIN(TstFormWoBaru)
#include "tst_form_wo_baru.moc"
