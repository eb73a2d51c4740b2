/*
 * Checks how customer and vehicle rows are read from JSON replies and how the customer edit buffer
 * is validated, fingerprinted and copied. Each data-driven slot pairs a _data table with a body
 * that fetches its columns, so the row names in the tables are the cases QTest reports. Reading
 * goes through PelangganRuvo, KendaraanRuvo, HalamanPelanggan and KpiMaster; editing goes through
 * FormPlg, FormKend and the free functions in form_pelanggan. Each test builds its own Json or
 * form, so no state passes between them.
 */
#include "data/baca_json.h"
#include "data/form_pelanggan.h"
#include "data/pelanggan.h"

#include <QTest>

// Registers the two types with the meta-type system, which QTest::addColumn needs before
// TandaServis and KpiMaster can be columns in servisBerikut_data and halamanDanKpi_data.
Q_DECLARE_METATYPE(TandaServis)
Q_DECLARE_METATYPE(KpiMaster)

class TstPelanggan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barisPelanggan()
    {
        // A null tier_id and absent kind, type and is_active show the defaults: tipeId 0, jenis
        // individu, tipe an em dash, aktif true. Fractions are dropped, not rounded: 7.9 gives id
        // 7 and 150000.9 gives 150000.
        const PelangganRuvo p = PelangganRuvo::dariJson(Json::parse(R"({"id": 7.9, "name": "Siti",
            "phone": "0857", "tier_id": null, "vehicle_count": 3, "total_spend": 150000.9,
            "last_visit": "2025-03-05", "is_due": 1, "primary_plate": "B 1 A", "primary_unit": "  Honda Beat  "})"));
        QCOMPARE(p.id, 7);
        QCOMPARE(p.tipe, QStringLiteral("—"));
        QCOMPARE(p.jenis, QStringLiteral("individu"));
        QCOMPARE(p.tipeId, 0);
        QCOMPARE(p.totalBelanja, 150000);
        QVERIFY(p.aktif);
        QVERIFY(!p.jatuhTempo);  // only the literal true is due
        QCOMPARE(p.kunjunganTerakhir->date(), QDate(2025, 3, 5));
        // The unit comes back trimmed of its surrounding spaces.
        QCOMPARE(*p.unitUtama, QStringLiteral("Honda Beat"));
        // A last_visit that is not a date leaves kunjunganTerakhir empty rather than failing the
        // row.
        QVERIFY(!PelangganRuvo::dariJson(Json::parse(R"({"id": 1, "last_visit": "kemarin"})")).kunjunganTerakhir);
    }

    // One reading of "is_active" for list rows and for the status answer.
    void aktif_data()
    {
        QTest::addColumn<QString>("nilai");
        QTest::addColumn<bool>("baris");
        QTest::addColumn<bool>("status");
        // The two readers differ only when the key is absent or null: the row counts the customer
        // active, bacaAktif with fallback false does not. The numbers 1 and 0 read like true and
        // false in both.
        QTest::newRow("tidak ada") << "" << true << false;
        QTest::newRow("null") << R"(, "is_active": null)" << true << false;
        QTest::newRow("true") << R"(, "is_active": true)" << true << true;
        QTest::newRow("1") << R"(, "is_active": 1)" << true << true;
        QTest::newRow("false") << R"(, "is_active": false)" << false << false;
        QTest::newRow("0") << R"(, "is_active": 0)" << false << false;
    }
    void aktif()
    {
        QFETCH(QString, nilai);
        QFETCH(bool, baris);
        QFETCH(bool, status);
        // Builds {"id": 1} plus the row's extra member, so the tidak ada row leaves is_active out
        // entirely.
        const Json j = Json::parse(QStringLiteral(R"({"id": 1%1})").arg(nilai).toStdString());
        QCOMPARE(PelangganRuvo::dariJson(j).aktif, baris);
        QCOMPARE(pelanggan::bacaAktif(baca::anggota(j, "is_active"), false), status);
    }

    void unitUtamaKosong_data()
    {
        QTest::addColumn<QString>("unit");
        // A lone dash, an em dash or only spaces all mean no primary unit, so unitUtama stays
        // empty.
        QTest::newRow("strip") << "-";
        QTest::newRow("em dash") << "—";
        QTest::newRow("spasi") << "   ";
    }
    void unitUtamaKosong()
    {
        QFETCH(QString, unit);
        Json j = {{"id", 1}, {"primary_unit", unit.toStdString()}};
        QVERIFY(!PelangganRuvo::dariJson(j).unitUtama);
    }

    void barisSalahGagal_data()
    {
        QTest::addColumn<QString>("teks");
        // Any member of the wrong type, a missing rows list or a row that is not an object fails
        // the whole page with GalatBaca; an id given as text counts as wrong even though the
        // number 7.9 is accepted.
        QTest::newRow("tanpa id") << R"({"rows": [{"name": "X"}]})";
        QTest::newRow("id teks") << R"({"rows": [{"id": "2"}]})";
        QTest::newRow("nama angka") << R"({"rows": [{"id": 2, "name": 5}]})";
        QTest::newRow("angka teks") << R"({"rows": [{"id": 2, "visit_count": "3"}]})";
        QTest::newRow("tanpa rows") << R"({"total": 3})";
        QTest::newRow("baris bukan objek") << R"({"rows": [3]})";
        QTest::newRow("kpi bukan objek") << R"({"rows": [], "kpi": [1]})";
    }
    void barisSalahGagal()
    {
        QFETCH(QString, teks);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanPelanggan::dariJson(Json::parse(teks.toStdString())));
    }

    // The key figures of a page: read by name, 0 for what is absent, null
    // or no number; a page without them has every figure 0.
    void halamanDanKpi_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<KpiMaster>("kpi");
        QTest::newRow("kpi null") << R"({"rows": [], "kpi": null})" << qint64(0) << KpiMaster{};
        QTest::newRow("tanpa kpi") << R"({"rows": [], "total": 3})" << qint64(3) << KpiMaster{};
        // KpiMaster fields go in the order total, vehicle, receivable total, due; the due figure
        // 4.7 loses its fraction and becomes 4.
        QTest::newRow("pelanggan") << R"({"rows": [], "total": 51, "kpi": {"total": 51, "vehicle": 60,
            "receivable_total": 1250000, "due": 4.7}})" << qint64(51) << KpiMaster{51, 60, 1250000, 4};
        QTest::newRow("kendaraan") << R"({"rows": [], "kpi": {"total": 9, "due": 2}})" << qint64(0)
                                   << KpiMaster{.total = 9, .jatuhTempo = 2};
        // Text, null and true are all read as 0 without failing, unlike the page members checked
        // in barisSalahGagal.
        QTest::newRow("bukan angka") << R"({"rows": [], "kpi": {"total": "9", "vehicle": null, "due": true}})"
                                     << qint64(0) << KpiMaster{};
    }
    void halamanDanKpi()
    {
        QFETCH(QString, teks);
        const auto h = HalamanPelanggan::dariJson(Json::parse(teks.toStdString()));
        QTEST(h.total, "total");
        // The page keeps kpi as read; KpiMaster::dariJson turns it into figures, and the vehicle
        // page must read the same member to an equal value.
        QTEST(KpiMaster::dariJson(&h.kpi), "kpi");
        QVERIFY(HalamanKendaraan::dariJson(Json::parse(teks.toStdString())).kpi == h.kpi);
    }

    void servisBerikut_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("sisa");
        QTest::addColumn<bool>("tempo");
        QTest::addColumn<QString>("label");
        QTest::addColumn<TandaServis>("tanda");
        // The cases fix the order: no interval wins over the due flag, the due flag wins over any
        // remaining distance, then 0 to 500 km is dekat and 501 upward aman. The label shows a
        // negative remainder as Lewat with its magnitude and writes thousands without a separator.
        QTest::newRow("tanpa interval") << 0 << -300 << true << "Tanpa interval" << TandaServis::tanpaInterval;
        QTest::newRow("lewat") << 5000 << -250 << false << "Lewat 250 km" << TandaServis::lewat;
        QTest::newRow("jatuh tempo") << 5000 << 800 << true << "800 km lagi" << TandaServis::lewat;
        QTest::newRow("0 km") << 2000 << 0 << false << "0 km lagi" << TandaServis::dekat;
        QTest::newRow("500 km") << 2000 << 500 << false << "500 km lagi" << TandaServis::dekat;
        QTest::newRow("501 km") << 2000 << 501 << false << "501 km lagi" << TandaServis::aman;
        QTest::newRow("ribuan tanpa titik") << 10000 << 4500 << false << "4500 km lagi" << TandaServis::aman;
    }
    void servisBerikut()
    {
        QFETCH(int, interval);
        QFETCH(int, sisa);
        QFETCH(bool, tempo);
        const KendaraanRuvo k = KendaraanRuvo::dariJson(
            {{"id", 1}, {"service_interval_km", interval}, {"remaining_km", sisa}, {"is_due", tempo}});
        QTEST(k.labelBerikut(), "label");
        QTEST(tandaServis(k), "tanda");
    }

    void kendaraan()
    {
        // With a blank model and a null owner_id, nama falls back to the brand and pemilikId stays
        // empty; a bad last_date or a missing year does not fail the read.
        const KendaraanRuvo k = KendaraanRuvo::dariJson(Json::parse(R"({"id": 3, "plate": "B 1 A", "kind": "mobil",
            "brand": "Toyota", "model": "  ", "owner_id": null, "owner_tier": "Member", "last_date": "x",
            "visit_count": 3, "total_spend": 10})"));
        QVERIFY(k.mobil);
        QCOMPARE(k.nama(), QStringLiteral("Toyota"));
        QVERIFY(!k.pemilikId);
        QVERIFY(!k.tahun);
        // With no brand, the model alone is the name.
        QCOMPARE(KendaraanRuvo::dariJson({{"id", 1}, {"model", "Avanza"}, {"kind", "motor"}}).nama(), QStringLiteral("Avanza"));
    }

    // ---- edit buffers

    void teleponWajib_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<bool>("sah");
        // Separators are allowed; the table puts the boundary at nine digits starting with 0
        // failing and ten passing, while a +62 number with nine digits passes.
        QTest::newRow("9 digit berawal 0") << "081234567" << false;
        QTest::newRow("10 digit berawal 0") << "0812345678" << true;
        QTest::newRow("strip dan spasi") << "0812-3456 78" << true;
        QTest::newRow("kode negara") << "+62 812 3456" << true;
        QTest::newRow("kosong") << "" << false;
    }
    void teleponWajib()
    {
        QFETCH(QString, hp);
        QFETCH(bool, sah);
        FormPlg f;
        f.nama = QStringLiteral("Ani");
        f.telepon = hp;
        f.tipeId = 1;
        // Name and type are set, so the phone rule is the only one that can fail.
        QCOMPARE(form_pelanggan::galatForm(f).isEmpty(), sah);
        if (!sah)
            QCOMPARE(form_pelanggan::galatForm(f), QStringLiteral("No. HP wajib diisi (min. 9 digit)"));
    }

    void urutanValidasi()
    {
        FormPlg f;
        // Errors are reported one at a time in the order name, phone, type, then vehicles; the
        // empty form reports the name first.
        QCOMPARE(form_pelanggan::galatForm(f), QStringLiteral("Nama wajib diisi"));
        f.nama = QStringLiteral("Ani");
        f.telepon = QStringLiteral("0812345678");
        QCOMPARE(form_pelanggan::galatForm(f), QStringLiteral("Tipe pelanggan belum dipilih"));
        f.tipeId = 2;
        FormKend hanyaTahun;
        hanyaTahun.kunci = -1;
        hanyaTahun.tahun = QStringLiteral("2020");
        hanyaTahun.km = QStringLiteral("1.000");
        f.kendaraan = {hanyaTahun};
        // A vehicle with only a year and km counts as empty and is skipped by validation, so the
        // form is valid.
        QVERIFY(hanyaTahun.kosong());
        QCOMPARE(form_pelanggan::galatForm(f), QString());
        f.kendaraan[0].merek = QStringLiteral("Honda");
        // Once a brand is entered the plate becomes required, and marking the vehicle deleted
        // lifts that requirement again.
        QCOMPARE(form_pelanggan::galatForm(f), QStringLiteral("No. polisi kendaraan wajib diisi"));
        f.kendaraan[0].dihapus = true;
        QCOMPARE(form_pelanggan::galatForm(f), QString());
    }

    void sidikDanSalinan()
    {
        const PelangganRuvo p = PelangganRuvo::dariJson({{"id", 5}, {"name", "Ani"}, {"is_active", true}});
        const KendaraanRuvo k = KendaraanRuvo::dariJson({{"id", 9}, {"plate", "B 2 C"}, {"odometer", 12500}, {"year", 2019}});
        const FormPlg asli = FormPlg::dari(p, {k});
        // FormPlg::dari writes the odometer 12500 with a dot as thousands separator and the year
        // as plain digits.
        QCOMPARE(asli.kendaraan[0].km, QStringLiteral("12.500"));
        QCOMPARE(asli.kendaraan[0].tahun, QStringLiteral("2019"));
        // salin gives a copy whose edits leave the original unchanged. sidik changes with km and
        // with the vehicle count, and it is equal again once they are restored.
        FormPlg f = asli.salin();
        f.kendaraan[0].km = QStringLiteral("13.000");
        QCOMPARE(asli.kendaraan[0].km, QStringLiteral("12.500"));
        QVERIFY(f.sidik() != asli.sidik());
        f.kendaraan[0].km = QStringLiteral("12.500");
        f.aktif = false;  // the status does not make the buffer edited
        QCOMPARE(f.sidik(), asli.sidik());
        FormKend baru;
        baru.kunci = -1;
        f.kendaraan.append(baru);
        QVERIFY(f.sidik() != asli.sidik());
        f.kendaraan.removeLast();
        QCOMPARE(f.sidik(), asli.sidik());
        // With no key, or with a key that no vehicle has, kendPilih falls back to the first
        // vehicle, here 9.
        QCOMPARE(f.kendPilih(std::nullopt)->kunci, 9);
        QCOMPARE(f.kendPilih(77)->kunci, 9);
        // An edit through the chosen vehicle of a fresh copy (its list still
        // shared with the original) changes the copy alone.
        FormPlg g = asli.salin();
        g.kendPilih(9)->model = QStringLiteral("Vario");
        QCOMPARE(asli.kendaraan[0].model, QString());
        QVERIFY(g.sidik() != asli.sidik());
        FormPlg h = asli.salin();
        h.kendPilih(std::nullopt)->dihapus = true;
        QVERIFY(!asli.kendaraan[0].dihapus);
    }

    void saringIsian_data()
    {
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("tahun");
        QTest::addColumn<QString>("km");
        // saringTahun keeps the digits and stops at four. saringKm keeps the digits, drops a lone
        // 0 and regroups by thousands with dots, so 1.234.5 becomes 12345 and then 12.345.
        QTest::newRow("huruf") << "20a1" << "201" << "201";
        QTest::newRow("lima digit") << "20215" << "2021" << "20.215";
        QTest::newRow("nol") << "0" << "0" << "";
        QTest::newRow("bertitik") << "1.234.5" << "1234" << "12.345";
    }
    void saringIsian()
    {
        QFETCH(QString, ketik);
        QTEST(form_pelanggan::saringTahun(ketik), "tahun");
        QTEST(form_pelanggan::saringKm(ketik), "km");
    }
};

// Runs the tests without a GUI application; the moc include supplies the meta-object code for the
// Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TstPelanggan)
#include "tst_pelanggan.moc"
