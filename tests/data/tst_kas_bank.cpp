// The lenient readers shared by the money, purchasing, report and transfer
// records, the member readers every record uses, and the service-time reader.
#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "utils/jam.h"

#include <QTest>

class TstKasBank : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // mutasi points the clock at a fixed time; resetting it after each test keeps that time from
    // reaching later tests.
    void cleanup() { jam::aturSumber({}); }

    // Each row gives the JSON, the expected integer and text, and whether the optional text
    // exists.
    void bacaan_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("adaSN");
        QTest::newRow("null") << "null" << qint64(0) << "" << false;
        // Reals round half away from zero: 12.5 gives 13 and -12.5 gives -13, while the text form
        // keeps 12.5.
        QTest::newRow("real ke atas") << "12.5" << qint64(13) << "12.5" << true;
        QTest::newRow("real negatif") << "-12.5" << qint64(-13) << "-12.5" << true;
        QTest::newRow("real bulat") << "7.0" << qint64(7) << "7.0" << true;
        // An integer in a text is read with its spaces trimmed, a plus sign, or a 0x prefix (0x1A
        // gives 26).
        QTest::newRow("teks berspasi") << R"(" 42 ")" << qint64(42) << " 42 " << true;
        QTest::newRow("teks bertanda") << R"("+5")" << qint64(5) << "+5" << true;
        QTest::newRow("teks heksa") << R"("0x1A")" << qint64(26) << "0x1A" << true;
        // A text with a fraction, dot thousands or more than 64 bits gives 0 rather than a partial
        // number.
        QTest::newRow("teks pecahan") << R"("12.5")" << qint64(0) << "12.5" << true;
        QTest::newRow("teks ribuan") << R"("1.000.000")" << qint64(0) << "1.000.000" << true;
        // Only the empty text counts as none; a single space stays a text.
        QTest::newRow("teks kosong") << R"("")" << qint64(0) << "" << false;
        QTest::newRow("satu spasi") << R"(" ")" << qint64(0) << " " << true;
        QTest::newRow("di luar 64 bit")
            << R"("99999999999999999999")" << qint64(0) << "99999999999999999999" << true;
        // A boolean gives 0 as an integer but false as text.
        QTest::newRow("boolean") << "false" << qint64(0) << "false" << true;
        QTest::newRow("nol") << "0" << qint64(0) << "0" << true;
    }
    void bacaan()
    {
        QFETCH(QString, json);
        QFETCH(qint64, i);
        QFETCH(QString, s);
        QFETCH(bool, adaSN);
        const Json v = Json::parse(json.toStdString());
        QCOMPARE(kas_bank::utuhDari(v), i);
        QCOMPARE(kas_bank::teksDari(v), s);
        QCOMPARE(kas_bank::teksOpsionalDari(v).has_value(), adaSN);
        if (adaSN)
            QCOMPARE(*kas_bank::teksOpsionalDari(v), s);
    }

    void anggotaTiadaSamaDenganNull()
    {
        const Json j = Json::parse(R"({"a": 3})");
        // An absent member and any member of a non-object both read as null, so readers handle
        // them like a null that was sent.
        QVERIFY(kas_bank::anggota(j, "b").is_null());
        QVERIFY(kas_bank::anggota(Json::array(), "a").is_null());
        QCOMPARE(kas_bank::utuhDari(kas_bank::anggota(j, "a")), 3);
    }

    // The member readers the records share, over a member that is absent,
    // null, of the kind asked for or of another kind ("galat": GalatBaca).
    void anggotaBersama_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("angka");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("rapi");
        QTest::addColumn<QString>("daftar");
        // The columns hold the expected results of angka, of teksAtauKosong with fallback -, of
        // teksRapi with tiada for none, and of daftarTeks joined by |.
        QTest::newRow("tiada") << "{}" << qint64(0) << "-" << "tiada" << "";
        QTest::newRow("null") << R"({"x": null})" << qint64(0) << "-" << "tiada" << "";
        // teksAtauKosong returns the text untouched while teksRapi trims it; a blank text is none
        // for teksRapi.
        QTest::newRow("teks") << R"({"x": " Oli "})" << qint64(0) << " Oli " << "Oli" << "galat";
        QTest::newRow("teks kosong") << R"({"x": "  "})" << qint64(0) << "  " << "tiada" << "galat";
        // A number is rounded by angka (12.5 gives 13) and refused by each text reader.
        QTest::newRow("angka") << R"({"x": 12.5})" << qint64(13) << "galat" << "galat" << "galat";
        // The scalars in a list become texts, so 2 gives 2 and true gives true.
        QTest::newRow("daftar")
            << R"({"x": ["a", 2, true]})" << qint64(0) << "galat" << "galat" << "a|2|true";
        QTest::newRow("bukan objek") << "[1]" << qint64(0) << "-" << "tiada" << "";
    }
    void anggotaBersama()
    {
        QFETCH(QString, json);
        QFETCH(qint64, angka);
        QFETCH(QString, teks);
        QFETCH(QString, rapi);
        QFETCH(QString, daftar);
        const Json j = Json::parse(json.toStdString());
        // Turns a GalatBaca into the word galat, so each column names either the value read or the
        // refusal.
        const auto atauGalat = [](const auto& baca) -> QString {
            try {
                return baca();
            } catch (const GalatBaca&) {
                return QStringLiteral("galat");
            }
        };
        QCOMPARE(kas_bank::angka(j, "x"), angka);
        QCOMPARE(atauGalat([&j] { return baca::teksAtauKosong(j, "x", QStringLiteral("-")); }), teks);
        QCOMPARE(atauGalat([&j] { return baca::teksRapi(j, "x").value_or(QStringLiteral("tiada")); }), rapi);
        QCOMPARE(atauGalat([&j] { return baca::daftarTeks(j, "x").join(QLatin1Char('|')); }), daftar);
    }

    void waktu_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QDateTime>("harap"); // invalid: none
        const QDateTime utc(QDate(2025, 3, 1), QTime(2, 0), Qt::UTC);
        // A Z zone or an offset is converted: 09:00+07:00 and 02:00Z are one instant, shown in
        // local time.
        QTest::newRow("zulu ke lokal") << "2025-03-01T02:00:00Z" << utc.toLocalTime();
        QTest::newRow("offset") << "2025-03-01T09:00:00+07:00" << utc.toLocalTime();
        // Without a zone the time is read as local wall time; fractions of a second are kept, and
        // a bare date is taken as midnight.
        QTest::newRow("spasi tanpa zona")
            << "2025-03-01 09:00:00" << QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        QTest::newRow("pecahan detik")
            << "2025-03-01T09:00:00.250" << QDateTime(QDate(2025, 3, 1), QTime(9, 0, 0, 250));
        QTest::newRow("tanggal saja") << "2025-03-01" << QDateTime(QDate(2025, 3, 1), QTime(0, 0));
        QTest::newRow("kosong") << "" << QDateTime();
        QTest::newRow("kata") << "kemarin" << QDateTime();
    }
    void waktu()
    {
        QFETCH(QString, teks);
        QFETCH(QDateTime, harap);
        const auto w = kas_bank::waktuLokal(Json(teks.toStdString()));
        QCOMPARE(w.has_value(), harap.isValid());
        if (w) {
            QCOMPARE(*w, harap);
            // Each parsed result has the local time spec.
            QCOMPARE(w->timeSpec(), Qt::LocalTime);
        }
    }

    // An account's balance reads texts of digits (unlike the replies'
    // figures) and is none, not 0, when the service sent none.
    void akun_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("tunai");
        QTest::addColumn<qint64>("saldo"); // -1: none
        // The balance may be a text of digits, here read as 1500.
        QTest::newRow("teks saldo") << R"({"id": 5, "type": "bank", "name": "BCA", "balance": "1500"})"
                                    << false << qint64(1500);
        QTest::newRow("tanpa saldo") << R"({"id": 1, "type": "cash", "name": "Kas"})" << true << qint64(-1);
        // Only the lowercase type cash marks a cash account; CASH does not.
        QTest::newRow("saldo null") << R"({"id": 1, "type": "CASH", "balance": null})" << false << qint64(-1);
        // A real balance is rounded, so 2.5 gives 3.
        QTest::newRow("saldo pecahan") << R"({"id": 1, "balance": 2.5})" << false << qint64(3);
    }
    void akun()
    {
        QFETCH(QString, json);
        QFETCH(bool, tunai);
        QFETCH(qint64, saldo);
        const AkunKas a = AkunKas::dariJson(Json::parse(json.toStdString()));
        QCOMPARE(a.tunai, tunai);
        QCOMPARE(a.saldo.has_value(), saldo >= 0);
        if (saldo >= 0)
            QCOMPARE(*a.saldo, saldo);
        // A list instead of an object throws GalatBaca.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, AkunKas::dariJson(Json::array()));
    }

    void mutasi()
    {
        const QDateTime sekarang(QDate(2026, 3, 10), QTime(9, 0));
        // The clock is fixed so that the fallback time for an unreadable at can be compared.
        jam::aturSumber([sekarang] { return sekarang; });
        const MutasiKas m =
            MutasiKas::dariJson(Json::parse(R"({"id": 9, "amount": 25000.5, "balance": "900000",
            "at": "2026-03-09T02:00:00Z", "direction": "IN", "description": "Beli oli", "type_label": "Pengeluaran",
            "branch": ""})"));
        // amount 25000.5 rounds to 25001, and the text balance reads as 900000.
        QCOMPARE(m.jumlah, 25001);
        QCOMPARE(m.saldo, 900000);
        QCOMPARE(m.waktu, QDateTime(QDate(2026, 3, 9), QTime(2, 0), Qt::UTC).toLocalTime());
        QVERIFY2(!m.masuk, "only the text \"in\" is money in");
        QCOMPARE(m.jenis, QStringLiteral("Pengeluaran"));
        // An empty branch text gives no branch.
        QVERIFY(!m.cabang);
        const MutasiKas tanpaWaktu =
            MutasiKas::dariJson(Json::parse(R"({"direction": "in", "at": "kemarin"})"));
        QVERIFY(tanpaWaktu.masuk);
        // An at that is a word falls back to the clock's current time.
        QCOMPARE(tanpaWaktu.waktu, sekarang);
    }

    void transfer()
    {
        const TransferRuvo t =
            TransferRuvo::dariJson(Json::parse(R"({"id": 3, "amount": 500000, "status": "void",
            "from": {"id": 1, "label": "Kas Laci", "type": "cash"}, "to": {"id": 4, "label": "BCA", "type": "bank"},
            "date": "2024-05-01T17:00:00Z", "created_at": "2024-05-01T17:00:00Z", "note": " ",
            "void": {"reason": "Salah akun", "by": "Budi", "at": "2024-05-02T01:00:00Z"}})"));
        // An absent fee reads as 0.
        QCOMPARE(t.biayaAdmin, 0);
        QVERIFY(t.batal());
        QCOMPARE(t.dariLabel, QStringLiteral("Kas Laci"));
        QVERIFY(t.dariTunai);
        QVERIFY(!t.keTunai);
        // date stays in UTC while created_at is converted to local time.
        QCOMPARE(t.tanggal.time(), QTime(17, 0));
        QCOMPARE(t.tanggal.timeSpec(), Qt::UTC);
        QCOMPARE(*t.dicatat, QDateTime(QDate(2024, 5, 1), QTime(17, 0), Qt::UTC).toLocalTime());
        QCOMPARE(t.dicatat->timeSpec(), Qt::LocalTime);
        // The note is kept as sent, without trimming, single space included.
        QCOMPARE(*t.catatan, QStringLiteral(" "));
        QCOMPARE(*t.alasanBatal, QStringLiteral("Salah akun"));
        QCOMPARE(*t.batalOleh, QStringLiteral("Budi"));
        QVERIFY(t.batalPada);

        const TransferRuvo polos = TransferRuvo::dariJson(Json::parse(R"({"id": 4, "status": "posted",
            "created_at": "x", "void": null})"));
        QVERIFY(!polos.batal());
        QVERIFY(!polos.dicatat);
        QVERIFY(!polos.alasanBatal);
        QVERIFY(!polos.batalPada);
        // from and to must be objects, and void must be an object or null; any other kind throws.
        for (const char* salah : {R"({"from": "Kas"})", R"({"to": 4})", R"({"void": true})"})
            QVERIFY_THROWS_EXCEPTION(GalatBaca, TransferRuvo::dariJson(Json::parse(salah)));
    }
};

QTEST_GUILESS_MAIN(TstKasBank)
#include "tst_kas_bank.moc"
