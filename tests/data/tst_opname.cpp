// The opname records: reading sessions, rows and parts (rounding and
// truncation, live against recorded stock, bad shapes), the arithmetic of a
// counted row in both counting modes, the count summary, the typed count,
// the editor's filter and what loading every part adds and says.
#include "data/baca_json.h"
#include "data/opname.h"
#include "jenis_uji.h"

#include <QTest>


namespace {

// Builds a row with the counting mode (rak for shelf counting), system stock, reserved stock and
// an optional physical count.
BarisOpname barisOpname(bool rak, qint64 sistem, qint64 tertahan, std::optional<qint64> fisik)
{
    BarisOpname b;
    b.hitungRak = rak;
    b.sistem = sistem;
    b.tertahan = tertahan;
    b.fisik = fisik;
    return b;
}

// Each part gets a distinct id and SKU, which barisBaru uses to tell parts apart; the stock is
// fixed at 10.
PartPilihanOpname partOpname(qint64 id)
{
    PartPilihanOpname p;
    p.id = id;
    p.stok = 10;
    p.sku = QStringLiteral("P-%1").arg(id);
    return p;
}

} // namespace

class TstOpname : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In shelf mode the count is what sits on the shelf. The total is count + reserved (7 + 3 =
    // 10), and the difference is total − system (8 − 10 = −2). Available stock is system −
    // reserved, floored at 0. In total mode the count is the total itself (7 − 10 = −3), and the
    // expected figure is the system stock. With reserved 8 above system 5, availability is 0, the
    // total is 0 + 8 and the difference is +3. An uncounted row has no total and no difference.
    void hitungBaris_data()
    {
        using O = std::optional<qint64>;
        QTest::addColumn<bool>("rak");
        QTest::addColumn<qint64>("sistem");
        QTest::addColumn<qint64>("tertahan");
        QTest::addColumn<O>("fisik");
        QTest::addColumn<O>("total");
        QTest::addColumn<O>("selisih");
        QTest::addColumn<qint64>("tersedia");
        QTest::addColumn<qint64>("sesuai");
        QTest::newRow("rak cocok") << true << 10LL << 3LL << O(7) << O(10) << O(0) << 7LL << 7LL;
        QTest::newRow("rak kurang") << true << 10LL << 3LL << O(5) << O(8) << O(-2) << 7LL << 7LL;
        QTest::newRow("rak 15/3 ketik 12") << true << 15LL << 3LL << O(12) << O(15) << O(0) << 12LL << 12LL;
        QTest::newRow("total") << false << 10LL << 3LL << O(7) << O(7) << O(-3) << 7LL << 10LL;
        QTest::newRow("belum dihitung") << true << 10LL << 3LL << O() << O() << O() << 7LL << 7LL;
        QTest::newRow("tertahan di atas sistem") << true << 5LL << 8LL << O(0) << O(8) << O(3) << 0LL << 0LL;
        QTest::newRow("sistem sangat besar") << true << 1500000LL << 0LL << O(999999) << O(999999) << O(-500001)
                                             << 999999LL << 999999LL;
    }
    void hitungBaris()
    {
        QFETCH(bool, rak);
        QFETCH(qint64, sistem);
        QFETCH(qint64, tertahan);
        QFETCH(std::optional<qint64>, fisik);
        const BarisOpname b = barisOpname(rak, sistem, tertahan, fisik);
        QTEST(b.totalHitung(), "total");
        QTEST(b.selisih(), "selisih");
        QTEST(b.tersedia(), "tersedia");
        QTEST(b.angkaSesuai(), "sesuai");
    }

    // Nothing is shown when nothing is reserved, even if a WO figure exists. A missing or zero
    // breakdown shows just the number, and the parts of a breakdown are joined with a middle dot.
    void ketTertahan_data()
    {
        QTest::addColumn<qint64>("tertahan");
        QTest::addColumn<std::optional<qint64>>("wo");
        QTest::addColumn<std::optional<qint64>>("nota");
        QTest::addColumn<QString>("harap");
        QTest::newRow("tiada") << 0LL << std::optional<qint64>(2) << std::optional<qint64>() << QString();
        QTest::newRow("tanpa rincian") << 5LL << std::optional<qint64>() << std::optional<qint64>() << "5";
        QTest::newRow("rincian nol") << 5LL << std::optional<qint64>(0) << std::optional<qint64>(0) << "5";
        QTest::newRow("wo saja") << 5LL << std::optional<qint64>(2) << std::optional<qint64>() << "5 (WO 2)";
        QTest::newRow("keduanya") << 5LL << std::optional<qint64>(3) << std::optional<qint64>(2)
                                  << "5 (WO 3 · nota tersimpan 2)";
    }
    void ketTertahan()
    {
        QFETCH(qint64, tertahan);
        QFETCH(std::optional<qint64>, wo);
        QFETCH(std::optional<qint64>, nota);
        QFETCH(QString, harap);
        BarisOpname b = barisOpname(true, 10, tertahan, std::nullopt);
        b.tertahanWo = wo;
        b.tertahanNota = nota;
        QCOMPARE(b.ketTertahan().value_or(QString()), harap);
    }

    void ringkasan()
    {
        // An empty list counts as zero on all three counts.
        QCOMPARE(RingkasanHitung::dari({}), (RingkasanHitung{0, 0, 0}));
        const QList<BarisOpname> b{barisOpname(true, 10, 3, 7), barisOpname(true, 10, 3, 5), barisOpname(false, 4, 0, std::nullopt),
                                   barisOpname(false, 4, 0, 4)};
        // Four rows: three are counted, and only the shelf row counted at 5 (total 8 against 10)
        // has a difference.
        QCOMPARE(RingkasanHitung::dari(b), (RingkasanHitung{4, 3, 1}));
    }

    void detail()
    {
        const auto baca = [](const char* status) {
            // The id 7.5 rounds to 8, the code is trimmed and a blank note is dropped. Reserved
            // values of ±4.5 round away from zero to ±5, while the WO reserve, the count and the
            // adjustment are cut toward zero (2.9 becomes 2, 4.9 becomes 4, −1.5 becomes −1).
            Json j = Json::parse(R"({"id": 7.5, "code": " OP-1 ", "count_mode": "shelf", "note": "  ",
                "items": [{"part_id": 3, "sku": " S ", "name": "Busi", "unit": "", "live_qty": 12,
                           "system_qty": 9, "reserved": 4.5, "reserved_wo": 2.9, "reserved_draft": null,
                           "physical_qty": 4.9, "adjustment_qty": -1.5},
                          {"part_id": 4, "live_qty": null, "system_qty": 9, "reserved": -4.5}]})");
            j["status"] = status;
            return DetailOpname::dariJson(j);
        };
        const DetailOpname d = baca("draft");
        QCOMPARE(d.id, 8);
        QCOMPARE(d.kode, QStringLiteral("OP-1"));
        QVERIFY(d.draf && d.hitungRak);
        QVERIFY(!d.catatan);
        const BarisOpname& b = d.baris[0];
        QCOMPARE(b.sku, QStringLiteral("S"));
        QVERIFY(!b.satuan);
        QCOMPARE(b.sistem, 12); // live stock of a draft
        QCOMPARE(b.tertahan, 5);
        QCOMPARE(b.tertahanWo, std::optional<qint64>(2));
        QCOMPARE(b.tertahanNota, std::nullopt);
        QCOMPARE(b.fisik, std::optional<qint64>(4));
        QCOMPARE(b.penyesuaian, std::optional<qint64>(-1));
        QVERIFY(b.hitungRak);
        QCOMPARE(d.baris[1].sistem, 9); // no live stock: the recorded one
        QCOMPARE(d.baris[1].tertahan, -5);
        const DetailOpname p = baca("posted");
        QVERIFY(!p.draf);
        QCOMPARE(p.baris[0].sistem, 9); // a posted session keeps the recorded stock
        // The counting mode is matched by case, so "SHELF" means total counting.
        QVERIFY(!DetailOpname::dariJson(Json::parse(R"({"count_mode": "SHELF"})")).hitungRak);
    }

    void halaman()
    {
        // The total 26.5 rounds to 27 and a missing kpi keeps its defaults. A null code becomes an
        // empty string, an unreadable date becomes no date, and any status other than "draft" is
        // not a draft.
        const HalamanOpname h = HalamanOpname::dariJson(Json::parse(R"({"total": 26.5, "rows": [
            {"id": 1, "code": null, "status": "draft", "created_at": "2024-12-14 09:00:00", "item_count": 3},
            {"id": 2, "code": "OP-2", "status": "closed", "created_at": "kemarin", "adjusted_count": 2}]})"));
        QCOMPARE(h.total, 27);
        QCOMPARE(h.kpi, RingkasanOpname{});
        QCOMPARE(h.sesi.size(), 2);
        QCOMPARE(h.sesi[0].kode, QString());
        QVERIFY(h.sesi[0].draf);
        QCOMPARE(*h.sesi[0].dibuat, QDateTime(QDate(2024, 12, 14), QTime(9, 0)));
        QVERIFY(!h.sesi[1].draf);
        QVERIFY(!h.sesi[1].dibuat);
        QCOMPARE(h.sesi[1].jumlahDisesuaikan, 2);
        const HalamanOpname k = HalamanOpname::dariJson(
            Json::parse(R"({"kpi": {"total": 9, "draft": 2, "posted": 7, "adjusted": 11}})"));
        QCOMPARE(k.kpi, (RingkasanOpname{9, 2, 7, 11}));
    }

    // Each row must fail: a top-level array, a row that is not an object, or a number, total or
    // kpi field given as text. Numbers are not read from text, even though a numeric SKU is read
    // as text.
    void bentukSalah_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("data daftar") << "[]";
        QTest::newRow("baris bukan objek") << R"({"rows": [1]})";
        QTest::newRow("angka berupa teks") << R"({"rows": [{"id": "5"}]})";
        QTest::newRow("total berupa teks") << R"({"total": "5"})";
        QTest::newRow("kpi berupa teks") << R"({"kpi": {"draft": "2"}})";
    }
    void bentukSalah()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanOpname::dariJson(Json::parse(json.toStdString())));
    }

    void bentukSalahDetail_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("hitungan teks") << R"({"items": [{"part_id": 1, "physical_qty": "4"}]})";
        QTest::newRow("tertahan teks") << R"({"items": [{"part_id": 1, "reserved_wo": "1"}]})";
        // A null entry in items is not accepted as a row.
        QTest::newRow("baris bukan objek") << R"({"items": [null]})";
    }
    void bentukSalahDetail()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, DetailOpname::dariJson(Json::parse(json.toStdString())));
    }

    void partPilihan()
    {
        // "reserved_draft" 2.7 is cut to 2. With false the row is counted in total mode and has no
        // count or adjustment yet.
        const PartPilihanOpname p = PartPilihanOpname::dariJson(Json::parse(
            R"({"id": 12, "stock": 15, "reserved": 3, "sku": 123, "name": " Oli ", "unit": "botol",
                "reserved_wo": 1, "reserved_draft": 2.7})"));
        QCOMPARE(p.sku, QStringLiteral("123"));
        const BarisOpname b = BarisOpname::dari(p, false);
        QCOMPARE(b.partId, 12);
        QCOMPARE(b.nama, QStringLiteral("Oli"));
        QCOMPARE(b.satuan, QStringLiteral("botol"));
        QCOMPARE(b.sistem, 15);
        QCOMPARE(b.tertahanNota, std::optional<qint64>(2));
        QVERIFY(!b.hitungRak && !b.fisik && !b.penyesuaian);
    }

    // Only plain digits are read, and leading zeros are fine. Thousand dots, letters, an empty
    // string or sixteen digits give no count.
    void bacaHitungan_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<std::optional<qint64>>("harap");
        QTest::newRow("kosong") << "" << std::optional<qint64>();
        QTest::newRow("angka") << "12" << std::optional<qint64>(12);
        QTest::newRow("nol di depan") << "007" << std::optional<qint64>(7);
        QTest::newRow("titik") << "1.000" << std::optional<qint64>();
        QTest::newRow("huruf") << "1a" << std::optional<qint64>();
        QTest::newRow("terlalu panjang") << "1234567890123456" << std::optional<qint64>();
    }
    void bacaHitungan()
    {
        QFETCH(QString, teks);
        QTEST(opname::bacaHitungan(teks), "harap");
    }

    void tampil()
    {
        BarisOpname b = barisOpname(true, 1, 0, std::nullopt);
        b.nama = QStringLiteral("Oli Mesin");
        b.sku = QStringLiteral("OLI-01");
        // With an empty query and the third argument true, an uncounted row is shown. The query is
        // trimmed and matched without case against the name or the SKU.
        QVERIFY(opname::tampil(b, QString(), true));
        QVERIFY(opname::tampil(b, QStringLiteral(" mesin "), false));
        QVERIFY(opname::tampil(b, QStringLiteral("oli-0"), false));
        QVERIFY(!opname::tampil(b, QStringLiteral("busi"), false));
        // Once the row is counted, a true third argument hides it and false shows it.
        b.fisik = 1;
        QVERIFY(!opname::tampil(b, QString(), true));
        QVERIFY(opname::tampil(b, QString(), false));
    }

    // Loading every part: only parts not yet in the session, once each;
    // the message says how many and whether the answer was cut short.
    void muatSemua_data()
    {
        QTest::addColumn<int>("ada");
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<int>("ditambah");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("200 terpotong") << 50 << 200 << 150
                                       << "150 sparepart ditambahkan — daftar dibatasi 200 part, tambahkan sisanya "
                                          "lewat \"+ Tambah Sparepart\".";
        QTest::newRow("201 semua sudah ada") << 201 << 201 << 0 << "Semua sparepart sudah ada di sesi ini.";
        QTest::newRow("199") << 0 << 199 << 199 << "199 sparepart ditambahkan.";
        QTest::newRow("5000 terpotong") << 0 << 5000 << 5000
                                        << "5.000 sparepart ditambahkan — daftar dibatasi 5.000 part, tambahkan "
                                           "sisanya lewat \"+ Tambah Sparepart\".";
    }
    void muatSemua()
    {
        // The session holds parts 0 to ada − 1 and the answer holds parts 0 to jumlah − 1, so the
        // first new row has id ada. Answers of 200 and 5000 parts are reported as cut short with
        // their size, while 199 is not.
        QFETCH(int, ada);
        QFETCH(int, jumlah);
        QList<BarisOpname> sesi;
        for (int i = 0; i < ada; ++i)
            sesi << BarisOpname::dari(partOpname(i), true);
        QList<PartPilihanOpname> jawab;
        for (int i = 0; i < jumlah; ++i)
            jawab << partOpname(i);
        const QList<BarisOpname> baru = opname::barisBaru(sesi, jawab, true);
        QTEST(int(baru.size()), "ditambah");
        if (!baru.isEmpty())
            QCOMPARE(baru.first().partId, ada);
        QTEST(opname::pesanMuatSemua(baru.size(), jawab.size()), "pesan");
        // A part twice in the answer comes once.
        QCOMPARE(opname::barisBaru({}, {partOpname(1), partOpname(1)}, true).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstOpname)
#include "tst_opname.moc"
