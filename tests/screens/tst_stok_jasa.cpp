// The Jasa tab's service panel as a store keeper meets it, inside the shell
// against the sample service, by real keys: a new service by F4, the
// header's commission, grouped tariffs, and the marks of a refused save
// (a free service with a percent commission, a commission that does not
// read).
#include "theme/warna.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include "stok_uji.h"

class TstStokJasa : public QObject, StokUji {
    Q_OBJECT

    // The Jasa tab with the service of that id selected.
    void bukaJasa(qint64 id)
    {
        masuk();
        tekan(Qt::Key_F6);
        QTRY_VERIFY(!s()->daftarJasa()->memuat() && s()->formJasa());
        s()->pilih(id);
        QTRY_VERIFY(s()->formJasa() && s()->formJasa()->id == id);
        QTRY_COMPARE(hitung("GET", "/master/services/" + QByteArray::number(id) + "/branch-overrides"), 1);
        QTest::qWait(30);
        server->bersihkanLog();
    }
    QString teks(const QString& nama)
    {
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QStringLiteral("(tidak ada)");
    }
    // The field's frame is drawn in the error red (after its short fade).
    bool ditandai(const QString& nama) { return isian(nama)->warnaBingkai() == kit::rgba(0xFFD8323A); }
    QColor warnaTeks(const QString& nama) { return qobject_cast<Teks*>(w(nama))->gaya().c; }
    void komisi(int i)
    {
        auto* seg = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenKomisi")));
        QVERIFY(seg);
        QWidget* x = seg->segmen().at(size_t(i));
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulai(); }
    void cleanup()
    {
        shell.reset();
        selesai();
    }

    // The header names the commission: rupiah ungrouped, a percent in its
    // decimal form.
    void kepala_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("catatan");
        QTest::newRow("rupiah") << qint64(104) << QStringLiteral("Komisi Rp 25000");
        QTest::newRow("persen desimal") << qint64(106) << QStringLiteral("Komisi 2.5%");
    }
    void kepala()
    {
        QFETCH(qint64, id);
        QFETCH(QString, catatan);
        bukaJasa(id);
        QCOMPARE(teks(QStringLiteral("catatanFormStok")), catatan);
        QCOMPARE(labelTbl(QStringLiteral("tombolStatusStok")), QStringLiteral("Nonaktifkan"));
    }

    // F4 starts a new service at its name; a free service with a percent
    // commission is refused with "Tarif mobil" marked and the note red;
    // "Rp" turns the note grey and the save goes through. Tariffs group
    // as typed.
    void jasaBaru()
    {
        bukaJasa(101);
        tekan(Qt::Key_F4);
        QVERIFY(s()->baru());
        QCOMPARE(teks(QStringLiteral("judulFormStok")), QStringLiteral("BARU"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cuci Karburator"));
        QCOMPARE(s()->formJasa()->nama, QStringLiteral("Cuci Karburator"));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QVERIFY(s()->cobaSimpan());
        QTRY_VERIFY(ditandai(QStringLiteral("isianTarifMobil")));
        QTRY_VERIFY(!ditandai(QStringLiteral("isianTarifMotor")));
        QCOMPARE(warnaTeks(QStringLiteral("catatanKomisi")), kit::rgba(warna::galat));
        QVERIFY(badan("POST", "/master/services").isEmpty());

        komisi(1);
        QCOMPARE(teks(QStringLiteral("labelKomisi")), QStringLiteral("Komisi per FRT (Rp)"));
        QCOMPARE(warnaTeks(QStringLiteral("catatanKomisi")), kit::rgba(warna::sekunder));
        QTRY_VERIFY(!ditandai(QStringLiteral("isianTarifMobil")));
        ketik(QStringLiteral("isianKomisi"), QStringLiteral("5000"));
        ketik(QStringLiteral("isianTarifMotor"), QStringLiteral("15000"));
        QCOMPARE(isian(QStringLiteral("isianTarifMotor"))->teks(), QStringLiteral("15.000"));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(badan("POST", "/master/services").size(), 1);
        const Json b = Json::parse(badan("POST", "/master/services").first());
        QCOMPARE(b.at("name").get<std::string>(), std::string("Cuci Karburator"));
        QCOMPARE(b.at("price_moto").dump(), std::string("15000"));
        QCOMPARE(b.at("commission_type").get<std::string>(), std::string("nominal"));
    }

    // A commission that does not read marks its field and sends nothing.
    void komisiSalah()
    {
        bukaJasa(105);
        ketik(QStringLiteral("isianKomisi"), QStringLiteral(".2.3"));
        QCOMPARE(s()->formJasa()->komisiNilai, QStringLiteral("10.2.3"));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_VERIFY(ditandai(QStringLiteral("isianKomisi")));
        QTest::qWait(50);
        QVERIFY(badan("PUT", "/master/services/105").isEmpty());
    }

    // A rupiah commission left in place when the kind turns to percent
    // passes 100 %: the save is refused with its line and the field marked;
    // a percent within it goes through.
    void komisiLewatJenis()
    {
        bukaJasa(104);
        QCOMPARE(isian(QStringLiteral("isianKomisi"))->teks(), QStringLiteral("25000"));
        komisi(0);
        QCOMPARE(teks(QStringLiteral("labelKomisi")), QStringLiteral("Komisi (% dari tarif)"));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_VERIFY(ditandai(QStringLiteral("isianKomisi")));
        QCOMPARE(pesan(), Kilasan::tandaGalat + QStringLiteral("Komisi persen maksimal 100."));
        QTest::qWait(50);
        QVERIFY(badan("PUT", "/master/services/104").isEmpty());
        isian(QStringLiteral("isianKomisi"))->fokuskan();
        QTest::keyClick(isian(QStringLiteral("isianKomisi"))->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(isian(QStringLiteral("isianKomisi"))->editor(), QStringLiteral("15"));
        QCOMPARE(isian(QStringLiteral("isianKomisi"))->teks(), QStringLiteral("15"));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(badan("PUT", "/master/services/104").size(), 1);
        const Json b = Json::parse(badan("PUT", "/master/services/104").first());
        QCOMPARE(b.at("commission_type").get<std::string>(), std::string("persen"));
        QCOMPARE(b.at("commission_value").get<double>(), 15.0);
    }
};

QTEST_MAIN(TstStokJasa)
#include "tst_stok_jasa.moc"
