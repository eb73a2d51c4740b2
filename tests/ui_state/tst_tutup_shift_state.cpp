// The closing dialog's state without widgets, against the sample service:
// the counted cash typed or counted per denomination, the two-click close
// that re-arms on every change of the count, and the dialog's texts.
#include "screens/shift/tutup_shift_state.h"

#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

class TstTutupShiftState : public QObject, uji::LayananSampel {
    Q_OBJECT

    // The state of a dialog opened by the afternoon cashier, loaded.
    std::unique_ptr<TutupShiftState> terbuka()
    {
        auto s = std::make_unique<TutupShiftState>();
        uji::tunggu(s->muat());
        return s;
    }

    int jumlahTutup() const { return hitung("POST", "/cash-sessions/close"); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(3); }
    void cleanup() { selesai(); }

    void hitungPecahan()
    {
        auto s = terbuka();
        QCOMPARE(s->tampilan(), TutupShiftState::Tampilan::hitung);
        QCOMPARE(s->shift()->kasDiharapkan(), 1960000);
        s->aturPecahan(100000, 3);
        s->aturPecahan(5000, 2);
        QCOMPARE(s->kasFisik(), 310000);
        QCOMPARE(s->teksFisik(), QStringLiteral("310000"));
        QVERIFY(s->bisaTutup());
        // A count is held to 999 999 (the field refuses a digit past it),
        // one below 0 to 0.
        s->aturPecahan(50000, 1000000);
        QCOMPARE(s->jumlahPecahan(50000), 999999);
        s->aturPecahan(200, -1);
        QCOMPARE(s->jumlahPecahan(200), 0);
        // Typing in the field clears every count.
        s->ketikFisik(QStringLiteral("250.000"));
        QCOMPARE(s->kasFisik(), 250000);
        for (qint64 n : TutupShiftState::pecahanUang)
            QCOMPARE(s->jumlahPecahan(n), 0);
        // An emptied field is no amount: blank, and nothing to close with.
        s->ketikFisik(QString());
        QVERIFY(s->teksFisik().isEmpty());
        QVERIFY(!s->bisaTutup());
        // Every count back to 0 empties the counted cash.
        s->aturPecahan(1000, 2);
        s->aturPecahan(1000, 0);
        QVERIFY(s->teksFisik().isEmpty());
        QVERIFY(!s->bisaTutup());
    }

    // The first press only arms; a change of the count disarms, a change of
    // the note does not; the second press sends the count and the note.
    void duaKali()
    {
        auto s = terbuka();
        s->ketikFisik(QStringLiteral("310000"));
        uji::tunggu(s->tutup());
        QVERIFY(s->yakin());
        QCOMPARE(jumlahTutup(), 0);
        s->aturPecahan(100000, 3);
        s->aturPecahan(5000, 2);
        QVERIFY(!s->yakin());
        uji::tunggu(s->tutup());
        s->aturCatatan(QStringLiteral(" selisih receh "));
        QVERIFY(s->yakin());
        uji::tunggu(s->tutup());
        QCOMPARE(jumlahTutup(), 1);
        QCOMPARE(server->log().last().json(), (Json{{"closing_cash", 310000}, {"note", "selisih receh"}}));
        QCOMPARE(s->tampilan(), TutupShiftState::Tampilan::hasil);
        const HasilTutupShift& h = *s->hasil();
        QCOMPARE(h.kasFisik, 310000);
        QCOMPARE(h.selisih, 310000 - 1960000);
        QCOMPARE(h.catatan, QStringLiteral(" selisih receh "));
        QCOMPARE(h.pecahan, (PecahanHitung{{100000, 3}, {5000, 2}}));
        // Nothing closes twice.
        uji::tunggu(s->tutup());
        QCOMPARE(jumlahTutup(), 1);
    }

    void gagalTutup()
    {
        auto s = terbuka();
        s->aturPecahan(20000, 4);
        server->skrip("POST", "/cash-sessions/close",
                      fake::Balasan::galat(422, QStringLiteral("x"),
                                           QStringLiteral("Shift sudah ditutup di perangkat lain.")));
        uji::tunggu(s->tutup());
        uji::tunggu(s->tutup());
        QCOMPARE(s->tampilan(), TutupShiftState::Tampilan::hitung);
        QCOMPARE(s->galat(),
                 std::optional<QString>(QStringLiteral("Shift sudah ditutup di perangkat lain.")));
        QVERIFY(!s->yakin() && !s->sibuk());
        QCOMPARE(s->jumlahPecahan(20000), 4);
        // A press after the failure arms again.
        uji::tunggu(s->tutup());
        QVERIFY(s->yakin());
    }

    void tanpaShift_data()
    {
        QTest::addColumn<int>("pengguna");
        QTest::addColumn<int>("status"); // -1: the service's own answer
        QTest::addColumn<QString>("galat");
        QTest::newRow("tidak ada shift") << 2 << -1 << "";
        QTest::newRow("galat layanan") << 3 << 500 << "Gangguan server.";
        QTest::newRow("tanpa koneksi") << 3 << 0 << "Koneksi terputus sebelum server menjawab. Coba lagi sebentar.";
    }
    void tanpaShift()
    {
        QFETCH(int, pengguna);
        QFETCH(int, status);
        QFETCH(QString, galat);
        mulaiMasuk(pengguna);
        if (status == 0)
            putuskan("GET", "/cash-sessions/current");
        else if (status > 0)
            server->skrip(
                "GET", "/cash-sessions/current",
                fake::Balasan::galat(status, QStringLiteral("galat"), QStringLiteral("Gangguan server.")));
        auto s = terbuka();
        QCOMPARE(s->tampilan(), TutupShiftState::Tampilan::tanpaShift);
        QCOMPARE(s->galat().value_or(QString()), galat);
    }

    void teks()
    {
        using namespace teks_tutup_shift;
        QCOMPARE(waktu(QDateTime(QDate(2025, 3, 5), QTime(8, 7))), QStringLiteral("5/3 08:07"));
        QCOMPARE(waktu(std::nullopt), QStringLiteral("—"));
        QCOMPARE(nilai(30000, true), QStringLiteral("−Rp 30.000"));
        QCOMPARE(nilai(0, true), QStringLiteral("Rp 0"));
        QCOMPARE(selisih(0), QStringLiteral("Kas pas"));
        QCOMPARE(selisih(-5000), QStringLiteral("Kurang Rp 5.000"));
        QCOMPARE(selisih(5000), QStringLiteral("Lebih Rp 5.000"));
        ShiftBerjalan s;
        s.perMetode = {{QStringLiteral("cash"), 150000},
                       {QStringLiteral("qris"), 50000},
                       {QStringLiteral("transfer"), 0},
                       {QStringLiteral("card"), 20000}};
        QCOMPARE(nonTunai(s), QStringLiteral("Non-tunai: QRIS Rp 50.000 · Kartu Rp 20.000"));
        s.perMetode = {{QStringLiteral("cash"), 150000}};
        QCOMPARE(nonTunai(s), QString());
    }
};

QTEST_GUILESS_MAIN(TstTutupShiftState)
#include "tst_tutup_shift_state.moc"
