/*
 * Checks how a stock transfer's detail, its paged list with counters, a pickable part and a
 * destination branch are read from service replies, and how the transfer form merges, caps and
 * validates its lines. The readers accept loose value kinds: some fields parse numbers written as
 * text, while others silently read them as zero. Any object or list of the wrong shape makes them
 * throw GalatBaca. The form tests fill FormTransfer either through tambah, which merges a repeated
 * part, or by appending straight to baris, and then read kurang for what is missing.
 */
#include "data/baca_json.h"
#include "data/transfer_stok.h"

#include <QTest>

class TstTransferStok : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detail()
    {
        // Quantities round to the nearest unit away from zero, so 2.5 gives 3 and -2.5 gives -3.
        // The text "7" is parsed, but "7.5" gives 0. A numeric name becomes text and a null sku
        // reads as empty. An empty received_at gives no time, and can_cancel written as text is
        // not taken as true.
        const DetailTransferStok d = DetailTransferStok::dariJson(Json::parse(R"({
            "id": 14, "code": "TS-2503-0007", "from_branch": "Pusat", "to_branch": "Depok",
            "status": "received", "created_by": "Rina", "created_at": "2025-03-01T02:00:00Z",
            "received_at": "", "can_receive": true, "can_cancel": "true",
            "items": [{"qty": 2.5, "sku": "OLI-1", "name": "Oli"}, {"qty": "7", "name": 5},
                      {"qty": "7.5"}, {"qty": -2.5, "sku": null}]})"));
        QCOMPARE(d.id, 14);
        QCOMPARE(d.kode, QStringLiteral("TS-2503-0007"));
        QCOMPARE(d.status, StatusTransfer::received);
        QCOMPARE(d.dibuatOleh, QStringLiteral("Rina"));
        // created_at is read as UTC and converted to local time.
        QCOMPARE(*d.dibuat, QDateTime(QDate(2025, 3, 1), QTime(2, 0), Qt::UTC).toLocalTime());
        QVERIFY(!d.diterima);
        QVERIFY(d.bisaTerima);
        QVERIFY(!d.bisaBatal);
        const QList<BarisTransfer> harap{{3, "OLI-1", "Oli"}, {7, "", "5"}, {0, "", ""}, {-3, "", ""}};
        QCOMPARE(d.baris, harap);
        // totalQty adds the lines as read, 3 + 7 + 0 - 3 = 7, so a negative line lowers the total.
        QCOMPARE(d.totalQty(), 7);
    }

    void kosong()
    {
        const DetailTransferStok d =
            DetailTransferStok::dariJson(Json::parse(R"({"created_by": null, "status": "RECEIVED"})"));
        // Status matching is case-sensitive: "RECEIVED" is not recognised and falls back to sent.
        QCOMPARE(d.status, StatusTransfer::sent);
        // A null created_by leaves dibuatOleh unset rather than holding empty text.
        QVERIFY(!d.dibuatOleh);
        QVERIFY(!d.dibuat);
        QVERIFY(d.baris.isEmpty());
        QCOMPARE(d.totalQty(), 0);
        QCOMPARE(StatusTransfer(StatusTransfer::cancelled).label(), QStringLiteral("Dibatalkan"));
    }

    void bentukSalah_data()
    {
        QTest::addColumn<QString>("json");
        // A reply that is not an object, an items value that is not a list, or a line that is not
        // an object each throw GalatBaca.
        QTest::newRow("bukan objek") << "[]";
        QTest::newRow("items objek") << R"({"items": {}})";
        QTest::newRow("baris bukan objek") << R"({"items": [1]})";
    }
    void bentukSalah()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, DetailTransferStok::dariJson(Json::parse(json.toStdString())));
    }

    void daftar()
    {
        const HalamanTransferStok h = HalamanTransferStok::dariJson(Json::parse(R"({"total": 99, "rows": [
            {"id": 3, "item_count": "2", "code": "TS-1", "from_branch": "A", "to_branch": "B",
             "status": "cancelled", "direction": "keluar", "created_at": "2025-03-01 09:00:00"},
            {"id": 4, "direction": "KELUAR", "status": "Received"}, {"direction": "masuk"}],
            "kpi": {"total": "5", "waiting_receive": 2.5, "sent": 1, "received_month": null}})"));
        QCOMPARE(h.baris.size(), 3);
        // item_count sent as text is parsed to 2, unlike the text counter in kpi.
        QCOMPARE(h.baris[0].jumlahItem, 2);
        // Only the exact lowercase "keluar" marks an outgoing transfer; "KELUAR" and "masuk" both
        // read as incoming. The status "Received" likewise falls back to sent.
        QVERIFY(h.baris[0].keluar);
        QCOMPARE(h.baris[0].status, StatusTransfer::cancelled);
        // A time without a zone is taken as local time, with no UTC conversion.
        QCOMPARE(*h.baris[0].dibuat, QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        QVERIFY(!h.baris[1].keluar && !h.baris[2].keluar);
        QCOMPARE(h.baris[1].status, StatusTransfer::sent);
        // A counter written as text is not parsed; the reply's own total is not used.
        QCOMPARE(h.total, 0);
        // The counters come from kpi: waiting_receive 2.5 rounds to 3, and a null received_month
        // reads 0.
        QCOMPARE(h.menungguDiterima, 3);
        QCOMPARE(h.dalamPengiriman, 1);
        QCOMPARE(h.diterimaBulanIni, 0);
        const HalamanTransferStok kosong = HalamanTransferStok::dariJson(Json::parse("{}"));
        QVERIFY(kosong.baris.isEmpty() && kosong.total == 0);
        // A kpi that is not an object, or a row that is not an object, makes the whole page throw.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanTransferStok::dariJson(Json::parse(R"({"kpi": 5})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanTransferStok::dariJson(Json::parse(R"({"rows": [1]})")));
    }

    void partDanCabang()
    {
        const PartTransfer p =
            PartTransfer::dariJson(Json::parse(R"({"id": 12, "free": "3", "sku": "OLI", "name": "Oli", "unit": null})"));
        // free given as text is parsed to 3, and a null unit stays unset.
        QCOMPARE(p, (PartTransfer{12, 3, "OLI", "Oli", std::nullopt}));
        // A branch id is cut down, 4.9 to 4, not rounded like quantities, and a numeric name
        // becomes text. An id sent as text throws instead.
        QCOMPARE(CabangTujuan::dariJson(Json::parse(R"({"id": 4.9, "name": 7})")), (CabangTujuan{4, "7"}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, CabangTujuan::dariJson(Json::parse(R"({"id": "4", "name": "A"})")));
    }

    // Adding a part twice raises its line within the free stock.
    void formTambah_data()
    {
        QTest::addColumn<qint64>("tersedia");
        QTest::addColumn<qint64>("qty");
        // With 2 free, the second add raises the line to 2; with 1 free, it stays at 1. Part 40
        // adds a second line of 1, so the total is the first line plus 1.
        QTest::newRow("bebas 2") << 2LL << 2LL;
        QTest::newRow("bebas 1") << 1LL << 1LL;
    }
    void formTambah()
    {
        QFETCH(qint64, tersedia);
        FormTransfer f;
        f.tambah({12, tersedia, "A", "Oli", std::nullopt});
        f.tambah({12, tersedia, "A", "Oli", std::nullopt});
        f.tambah({40, 9, "B", "Busi", std::nullopt});
        QCOMPARE(f.baris.size(), 2);
        QTEST(f.baris[0].qty, "qty");
        QCOMPARE(f.total(), f.baris[0].qty + 1);
    }

    void formKurang_data()
    {
        QTest::addColumn<bool>("tujuan");
        QTest::addColumn<QList<qint64>>("qty");
        QTest::addColumn<QStringList>("harap");
        // Each problem is listed once, however many lines trip it: two zeros and two overflows
        // give one message each. These come after the missing destination when there is one.
        QTest::newRow("kosong") << false << QList<qint64>{} << QStringList{"Cabang tujuan", "Minimal 1 barang"};
        QTest::newRow("lengkap") << true << QList<qint64>{1, 3} << QStringList{};
        QTest::newRow("nol dan lebih") << true << QList<qint64>{0, 4, 0, 5}
                                       << QStringList{"Jumlah harus lebih dari 0", "Jumlah melebihi stok tersedia"};
        QTest::newRow("tanpa tujuan, lebih") << false << QList<qint64>{4}
                                             << QStringList{"Cabang tujuan", "Jumlah melebihi stok tersedia"};
    }
    void formKurang()
    {
        QFETCH(bool, tujuan);
        QFETCH(QList<qint64>, qty);
        FormTransfer f;
        if (tujuan)
            f.tujuan = 7;
        for (qint64 q : qty)
            f.baris.append({PartTransfer{q, 3, "", "", std::nullopt}, q});
        QTEST(f.kurang(), "harap");
    }
};

QTEST_GUILESS_MAIN(TstTransferStok)
#include "tst_transfer_stok.moc"
