/*
 * Checks how a running shift is read from JSON and how its expected drawer cash is worked out, how
 * the page of closed shifts is read with its KPIs and paging, the errors on malformed history
 * rows, the ordering of counted notes and coins, and the report's payment method labels. The
 * running-shift reader turns wrongly typed amounts into zero or empty. The history reader throws
 * GalatBaca on wrongly typed closing cash, expected cash, difference and note, but reads opening
 * cash given as text as 0. Fractional amounts are rounded to whole rupiah.
 */
#include "data/baca_json.h"
#include "data/laporan.h"
#include "data/shift.h"

#include <QTest>

class TstShift : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kasDiharapkan()
    {
        const ShiftBerjalan s = ShiftBerjalan::dariJson(Json::parse(R"({"id": 4,
            "by_method": {"cash": 150000, "qris": 50000, "card": 0}, "opening_cash": 200000, "cash_out": 30000,
            "opened_at": "2025-03-01 08:00:00", "sale_count": 12})"));
        QCOMPARE(s.penjualanTunai(), 150000);
        QCOMPARE(s.omzet(), 200000);
        // 200 000 opening cash plus 150 000 in cash sales, less 30 000 paid out, gives 320 000;
        // omzet adds every method.
        QCOMPARE(s.kasDiharapkan(), 320000);
        QCOMPARE(s.perMetode.size(), 3);
        // qris is second, as in the reply.
        QCOMPARE(s.perMetode[1].first, QStringLiteral("qris"));
        // A time with a space and no zone is read as local time.
        QCOMPARE(*s.dibuka, QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    }

    void teksDanTanda()
    {
        const ShiftBerjalan s = ShiftBerjalan::dariJson(Json::parse(R"({"by_method": [1, 2],
            "opening_cash": "200000", "cash_out": 1500.5, "cash_return": -1500.5, "cash_transfer": -20000,
            "cash_deposit": 5000, "cash_free": 1000, "cash_receivable": 2000, "cash_advance": 3000})"));
        // Opening cash given as text reads as 0, and a by_method array reads as empty instead of
        // throwing.
        QCOMPARE(s.kasAwal, 0);
        QVERIFY(s.perMetode.isEmpty());
        QCOMPARE(s.penjualanTunai(), 0);
        // cash_out 1500.5 and cash_return −1500.5 round away from zero to ±1501; in the expected
        // cash, deposit, free and receivable cash add while out, return, transfer and advance are
        // subtracted, so the negative return adds 1 501.
        QCOMPARE(s.pengeluaranTunai, 1501);
        QCOMPARE(s.returTunai, -1501);
        QVERIFY(!s.dibuka);
        // Net amounts enter with their sign: a negative transfer raises it.
        QCOMPARE(s.kasDiharapkan(), 0 + 5000 + 1000 + 2000 - 1501 + 1501 + 20000 - 3000);
    }

    void riwayat()
    {
        const HalamanRiwayatShift h = HalamanRiwayatShift::dariJson(Json::parse(R"({"rows": [
                {"id": 7, "opening_cash": 500000, "sale_count": "12", "closing_cash": 1499999.5,
                 "expected_cash": 1500000, "difference": 0, "opened_at": "2026-03-02 06:00:00",
                 "closed_at": "2026-03-02T09:10:00Z", "note": "  selisih receh  "},
                {"id": 6, "opening_cash": "500000", "closing_cash": null, "note": "   ", "closed_at": "kemarin"}],
            "total": 30, "kpi": {"total_sesi": 30, "sesi_cocok": 24, "total_selisih": -15000}})"),
                                                                    3);
        QCOMPARE(h.baris.size(), 2);
        const ShiftSelesai& a = h.baris[0];
        QCOMPARE(a.id, 7);
        // sale_count given as text reads as 0, and closing cash of 1 499 999.5 rounds to 1 500
        // 000.
        QCOMPARE(a.jumlahNota, 0);
        QCOMPARE(a.kasTutup, std::optional<qint64>(1500000));
        QCOMPARE(a.selisih, std::optional<qint64>(0));
        QCOMPARE(*a.dibuka, QDateTime(QDate(2026, 3, 2), QTime(6, 0)));
        QCOMPARE(*a.ditutup, QDateTime(QDate(2026, 3, 2), QTime(9, 10), Qt::UTC).toLocalTime());
        // The note is trimmed; a blank one becomes absent.
        QCOMPARE(a.catatan, std::optional<QString>(QStringLiteral("selisih receh")));
        const ShiftSelesai& b = h.baris[1];
        QCOMPARE(b.kasAwal, 0);
        // A null closing cash and the unparsable "kemarin" close time read as absent, and opening
        // cash given as text reads as 0.
        QVERIFY(!b.kasTutup && !b.kasDiharapkan && !b.selisih && !b.ditutup && !b.catatan);
        // A missing page keeps the one asked for; a missing size is 25.
        QCOMPARE(h.halaman, 3);
        QCOMPARE(h.ukuranHalaman, 25);
        QCOMPARE(h.totalSelisih, -15000);
        QCOMPARE(h.sesiCocok, 24);
        // Page 3 × 25 = 75 is not below the 30 sessions, so there is no next page.
        QVERIFY(!h.adaBerikut());
        const HalamanRiwayatShift kosong =
            HalamanRiwayatShift::dariJson(Json::parse(R"({"page": 0, "kpi": null})"), 1);
        // A page of 0 in the reply ends up as 1, and a null KPI object gives zero totals.
        QCOMPARE(kosong.halaman, 1);
        QCOMPARE(kosong.totalSesi, 0);
    }

    void halamanBerikut_data()
    {
        QTest::addColumn<int>("halaman");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("ada");
        // A next page exists while page × 25 is below the total: 25 < 30, but 50 ≥ 30 and 25 ≥ 25.
        QTest::newRow("1 dari 30") << 1 << 30 << true;
        QTest::newRow("2 dari 30") << 2 << 30 << false;
        QTest::newRow("1 dari 25") << 1 << 25 << false;
        QTest::newRow("kosong") << 1 << 0 << false;
    }
    void halamanBerikut()
    {
        QFETCH(int, halaman);
        QFETCH(int, total);
        QFETCH(bool, ada);
        const Json j{{"page", halaman}, {"page_size", 25}, {"total", total}};
        QCOMPARE(HalamanRiwayatShift::dariJson(j, halaman).adaBerikut(), ada);
    }

    void riwayatSalahBentuk_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("bukan objek") << "null";
        QTest::newRow("kpi daftar") << R"({"kpi": []})";
        QTest::newRow("rows objek") << R"({"rows": {}})";
        QTest::newRow("baris bukan objek") << R"({"rows": [1]})";
        QTest::newRow("kas teks") << R"({"rows": [{"closing_cash": "150000"}]})";
        QTest::newRow("harapan teks") << R"({"rows": [{"expected_cash": "1"}]})";
        QTest::newRow("selisih boolean") << R"({"rows": [{"difference": false}]})";
        QTest::newRow("catatan angka") << R"({"rows": [{"note": 5}]})";
    }
    void riwayatSalahBentuk()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca,
                                 HalamanRiwayatShift::dariJson(Json::parse(json.toStdString()), 1));
    }

    void pecahanTerbesarDulu()
    {
        // Sorted by denomination, largest first, each keeping its count.
        const PecahanHitung urut = pecahanUrut({{1000, 4}, {100000, 2}, {5000, 1}});
        QCOMPARE(urut, (PecahanHitung{{100000, 2}, {5000, 1}, {1000, 4}}));
    }

    void labelMetode_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("label");
        QTest::newRow("cash") << "cash"
                              << "Tunai";
        // Known codes map to fixed labels; an unknown lower-case code gets a capital first letter,
        // the upper-case "CASH" is left as it is, and an empty code shows a dash.
        QTest::newRow("debit") << "debit"
                               << "Kartu";
        QTest::newRow("deposit") << "deposit"
                                 << "Uang muka";
        QTest::newRow("lain") << "ewallet"
                              << "Ewallet";
        QTest::newRow("huruf besar") << "CASH"
                                     << "CASH";
        QTest::newRow("kosong") << ""
                                << "—";
    }
    void labelMetode()
    {
        QFETCH(QString, kode);
        QFETCH(QString, label);
        QCOMPARE(laporan::labelMetodeBayar(kode), label);
    }
};

QTEST_GUILESS_MAIN(TstShift)
#include "tst_shift.moc"
