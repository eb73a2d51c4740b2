#include "data/baca_json.h"
#include "data/pengeluaran.h"
#include "utils/jam.h"

#include <QTest>

class TstPengeluaran : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { jam::aturSumber({}); }

    void baris()
    {
        const PengeluaranRuvo p = PengeluaranRuvo::dariJson(Json::parse(R"({
            "id": 7, "amount": "150000", "expense_date": "2024-05-01", "category": {"id": 2, "name": "Listrik"},
            "description": "Token", "created_by": "Rina", "account": {"id": 3}, "created_at": "2024-05-01T02:00:00Z"})"));
        QCOMPARE(p.id, 7);
        QCOMPARE(p.jumlah, 150000);
        QCOMPARE(p.kategoriId, 2);
        QCOMPARE(p.kategori, QStringLiteral("Listrik"));
        QCOMPARE(p.tanggal, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        QCOMPARE(p.akunId, 3);
        QCOMPARE(p.akun, QString());
        QCOMPARE(*p.dicatat, QDateTime(QDate(2024, 5, 1), QTime(2, 0), Qt::UTC).toLocalTime());
    }

    void buatanSistemDanTanggalRusak()
    {
        const QDateTime sekarang(QDate(2025, 6, 2), QTime(10, 30));
        jam::aturSumber([sekarang] { return sekarang; });
        const PengeluaranRuvo p = PengeluaranRuvo::dariJson(Json::parse(
            R"({"id": 8, "account": null, "category": null, "expense_date": "besok", "created_at": "x"})"));
        QVERIFY(!p.akunId);
        QVERIFY(!p.akun);
        QCOMPARE(p.kategori, QString());
        QCOMPARE(p.tanggal, sekarang);
        QVERIFY(!p.dicatat);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, PengeluaranRuvo::dariJson(Json::parse(R"({"account": "Kas"})")));
    }
};

QTEST_GUILESS_MAIN(TstPengeluaran)
#include "tst_pengeluaran.moc"
