/*
 * Checks how expense rows, expense pages, accounts and categories are read from JSON, and checks
 * the expense form and the date-range helpers in pengeluaran. Reading accepts a row amount sent as
 * text, but it fails the whole reply with GalatBaca when a member has the wrong shape. One test
 * replaces the clock through jam::aturSumber to fix the fallback date, and cleanup sets an empty
 * source after every test function, so no other test sees that fixed time.
 */
#include "data/baca_json.h"
#include "data/pengeluaran.h"
#include "utils/jam.h"

#include <QTest>

class TstPengeluaran : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function; setting an empty source here keeps the fixed clock of
    // buatanSistemDanTanggalRusak out of the tests that follow.
    void cleanup() { jam::aturSumber({}); }

    void baris()
    {
        // The amount arrives as text and still reads as 150000, and expense_date becomes local
        // midnight.
        const PengeluaranRuvo p = PengeluaranRuvo::dariJson(Json::parse(R"({
            "id": 7, "amount": "150000", "expense_date": "2024-05-01", "category": {"id": 2, "name": "Listrik"},
            "description": "Token", "created_by": "Rina", "account": {"id": 3}, "created_at": "2024-05-01T02:00:00Z"})"));
        QCOMPARE(p.id, 7);
        QCOMPARE(p.jumlah, 150000);
        QCOMPARE(p.kategoriId, 2);
        QCOMPARE(p.kategori, QStringLiteral("Listrik"));
        QCOMPARE(p.tanggal, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        // An account object with only an id gives the id and an empty name.
        QCOMPARE(p.akunId, 3);
        QCOMPARE(p.akun, QString());
        // created_at is in UTC and is compared after conversion to local time.
        QCOMPARE(*p.dicatat, QDateTime(QDate(2024, 5, 1), QTime(2, 0), Qt::UTC).toLocalTime());
    }

    void buatanSistemDanTanggalRusak()
    {
        const QDateTime sekarang(QDate(2025, 6, 2), QTime(10, 30));
        // Fixes the clock so the fallback date below has a known value.
        jam::aturSumber([sekarang] { return sekarang; });
        const PengeluaranRuvo p = PengeluaranRuvo::dariJson(Json::parse(
            R"({"id": 8, "account": null, "category": null, "expense_date": "besok", "created_at": "x"})"));
        // A null account and a null category give no account id or name and an empty category
        // name.
        QVERIFY(!p.akunId);
        QVERIFY(!p.akun);
        QCOMPARE(p.kategori, QString());
        // An unreadable expense_date falls back to the clock's current time, while an unreadable
        // created_at just stays empty.
        QCOMPARE(p.tanggal, sekarang);
        QVERIFY(!p.dicatat);
        // An account given as text is the wrong shape and throws.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, PengeluaranRuvo::dariJson(Json::parse(R"({"account": "Kas"})")));
    }

    // "can" absent or empty allows everything; otherwise only the literal
    // true counts. Figures count only as numbers, rounded half away from zero.
    void halaman_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<bool>>("boleh");
        QTest::addColumn<qint64>("total");
        // 12.5 rounds to 13, 12.4 to 12, and the text 12 reads as 0. A null can allows everything,
        // like an absent one.
        QTest::newRow("tanpa can") << QByteArray(R"({"total": 12.5})") << QList<bool>{true, true, true} << qint64(13);
        QTest::newRow("can kosong") << QByteArray(R"({"can": {}, "total": 12.4})") << QList<bool>{true, true, true}
                                    << qint64(12);
        QTest::newRow("can null") << QByteArray(R"({"can": null, "total": "12"})") << QList<bool>{true, true, true}
                                  << qint64(0);
        QTest::newRow("hanya create") << QByteArray(R"({"can": {"create": true}})")
                                      << QList<bool>{true, false, false} << qint64(0);
        // The number 1 and the text 1 do not count, so only delete, given as true, is allowed.
        QTest::newRow("bukan true") << QByteArray(R"({"can": {"create": 1, "update": "1", "delete": true}})")
                                    << QList<bool>{false, false, true} << qint64(0);
    }
    void halaman()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<bool>, boleh);
        const HalamanPengeluaran h = HalamanPengeluaran::dariJson(Json::parse(json.toStdString()));
        // The flags are compared in the order create, update, delete.
        QCOMPARE((QList<bool>{h.bisaBuat, h.bisaUbah, h.bisaHapus}), boleh);
        QTEST(h.total, "total");
        QVERIFY(h.baris.isEmpty());
    }

    void angkaKpi()
    {
        const HalamanPengeluaran h = HalamanPengeluaran::dariJson(Json::parse(
            R"({"rows": [{"id": 1, "amount": 5000}], "kpi": {"total": 3, "amount": 150000.5, "average": "x"}})"));
        QCOMPARE(h.baris.size(), 1);
        QCOMPARE(h.kpiCatatan, 3);
        // 150000.5 rounds up to 150001, and the text average reads as 0.
        QCOMPARE(h.kpiTotal, 150001);
        QCOMPARE(h.kpiRataRata, 0);
    }

    // A reply of the wrong shape fails whole.
    void bentukSalah_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("bukan objek") << QByteArray("[]");
        QTest::newRow("rows teks") << QByteArray(R"({"rows": "x"})");
        QTest::newRow("baris bukan objek") << QByteArray(R"({"rows": [1]})");
        // kpi and can must be objects when present; a list or text fails.
        QTest::newRow("kpi daftar") << QByteArray(R"({"kpi": []})");
        QTest::newRow("can teks") << QByteArray(R"({"can": "semua"})");
        QTest::newRow("category daftar") << QByteArray(R"({"rows": [{"category": []}]})");
    }
    void bentukSalah()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanPengeluaran::dariJson(Json::parse(json.toStdString())));
    }

    void akunDanKategori()
    {
        const AkunKeluar bank = AkunKeluar::dariJson(
            Json::parse(R"({"id": 4, "type": "bank", "name": "BCA", "balance": 1500000})"));
        QVERIFY(!bank.tunai);
        // The label adds the balance with dot thousands separators; with a null balance it is the
        // name alone.
        QCOMPARE(bank.label(), QStringLiteral("BCA · saldo Rp 1.500.000"));
        const AkunKeluar kas = AkunKeluar::dariJson(Json::parse(R"({"id": 1, "type": "cash", "name": "Kas", "balance": null})"));
        QVERIFY(kas.tunai);
        QVERIFY(!kas.saldo);
        QCOMPARE(kas.label(), QStringLiteral("Kas"));
        // The first cash account is the default, wherever it stands.
        QCOMPARE(pengeluaran::akunBawaan({bank, kas}), std::optional<qint64>(1));
        // With no cash account the first account is the default, and an empty list has none.
        QCOMPARE(pengeluaran::akunBawaan({bank}), std::optional<qint64>(4));
        QCOMPARE(pengeluaran::akunBawaan({}), std::nullopt);

        // The id loses its fraction, so 7.9 gives 7, and a numeric name becomes its text.
        const KategoriBiaya k = KategoriBiaya::dariJson(Json::parse(R"({"id": 7.9, "name": 12})"));
        QCOMPARE(k.id, 7);
        QCOMPARE(k.nama, QStringLiteral("12"));
        QCOMPARE(KategoriBiaya::dariJson(Json::parse(R"({"id": 2})")).nama, QStringLiteral("null"));
        // A missing id or an id given as text throws.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, KategoriBiaya::dariJson(Json::parse(R"({"name": "x"})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, KategoriBiaya::dariJson(Json::parse(R"({"id": "2"})")));
    }

    void kurang()
    {
        const QDate hari(2026, 3, 10);
        FormKeluar f = FormKeluar::baru({}, hari);
        // Missing fields are listed in a fixed order, and with no accounts Akun is missing too.
        QCOMPARE(f.kurang(), (QStringList{"Kategori", "Akun", "Jumlah", "Keterangan"}));
        // Given one account, the new form no longer lacks Akun.
        f = FormKeluar::baru({AkunKeluar{4, false, "BCA", {}}}, hari);
        QCOMPARE(f.kurang(), (QStringList{"Kategori", "Jumlah", "Keterangan"}));
        f.kategoriId = 2;
        f.jumlah = 1;
        f.keterangan = QStringLiteral("   ");
        // A description of only spaces still counts as missing, while one with surrounding spaces
        // counts as filled.
        QCOMPARE(f.kurang(), QStringList{"Keterangan"});
        f.keterangan = QStringLiteral(" Bensin ");
        QVERIFY(f.kurang().isEmpty());
    }

    void rentang_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDate>("hari");
        QTest::addColumn<QDate>("dari");
        QTest::addColumn<QDate>("sampai");
        QTest::newRow("hari ini") << "Hari ini" << QDate(2026, 3, 10) << QDate(2026, 3, 10) << QDate(2026, 3, 10);
        // Seven days counting both ends: 25 February to 3 March 2025 is 4 days of February, 2025
        // not being a leap year, plus 3 days of March.
        QTest::newRow("7 hari") << "7 hari" << QDate(2025, 3, 3) << QDate(2025, 2, 25) << QDate(2025, 3, 3);
        QTest::newRow("bulan ini") << "Bulan ini" << QDate(2025, 3, 3) << QDate(2025, 3, 1) << QDate(2025, 3, 3);
        // From January, last month crosses into the previous year; from 31 March 2024 it ends on
        // 29 February, a leap day.
        QTest::newRow("bulan lalu januari") << "Bulan lalu" << QDate(2026, 1, 20) << QDate(2025, 12, 1)
                                            << QDate(2025, 12, 31);
        QTest::newRow("bulan lalu maret") << "Bulan lalu" << QDate(2024, 3, 31) << QDate(2024, 2, 1)
                                          << QDate(2024, 2, 29);
        // Semua has no bounds, so both ends are empty.
        QTest::newRow("semua") << "Semua" << QDate(2026, 3, 10) << QDate() << QDate();
    }
    void rentang()
    {
        QFETCH(QDate, dari);
        QFETCH(QDate, sampai);
        QFETCH(QString, label);
        QFETCH(QDate, hari);
        const pengeluaran::Rentang r = pengeluaran::rentang(label, hari);
        QCOMPARE(r.first.value_or(QDate()), dari);
        QCOMPARE(r.second.value_or(QDate()), sampai);
        if (dari.isValid()) {
            // Both ends are inclusive, and the day just outside each end is excluded.
            QVERIFY(pengeluaran::dalamRentang(r, dari) && pengeluaran::dalamRentang(r, sampai));
            QVERIFY(!pengeluaran::dalamRentang(r, dari.addDays(-1)));
            QVERIFY(!pengeluaran::dalamRentang(r, sampai.addDays(1)));
        } else {
            // An unbounded range contains any date.
            QVERIFY(pengeluaran::dalamRentang(r, QDate(2019, 1, 1)));
        }
    }
};

// Runs without a GUI; the moc include holds the meta-object code for this file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TstPengeluaran)
#include "tst_pengeluaran.moc"
