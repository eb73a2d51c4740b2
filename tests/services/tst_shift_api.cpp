// The cash-session requests against the sample service: the running session
// of the afternoon cashier, closing it (the body sent and the session gone
// after), and the pages of the history with their totals.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/shift_api.h"

#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

using fake::Balasan;

class TstShiftApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    Json badanTerakhir() const { return server->log().last().json(); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(3); }
    void cleanup() { selesai(); }

    void badanTutup_data()
    {
        QTest::addColumn<QString>("catatan");
        QTest::addColumn<QString>("badan");
        QTest::newRow("catatan dirapikan") << " selisih receh "
                                           << R"({"closing_cash":310000,"note":"selisih receh"})";
        QTest::newRow("catatan kosong") << ""
                                        << R"({"closing_cash":310000})";
        QTest::newRow("hanya spasi") << "   "
                                     << R"({"closing_cash":310000})";
    }
    void badanTutup()
    {
        QFETCH(QString, catatan);
        QFETCH(QString, badan);
        QCOMPARE(QString::fromUtf8(json::keBytes(shift_api::badanTutupShift(310000, catatan))), badan);
    }

    // The sample's running session, then closed with the counted cash: the
    // service no longer has one, and the history starts with it.
    void tutupShiftBerjalan()
    {
        const auto s = uji::tunggu(shift_api::muatShiftBerjalan());
        QVERIFY(s);
        QCOMPARE(s->kasAwal, 500000);
        QCOMPARE(s->jumlahNota, 14);
        QCOMPARE(s->penjualanTunai(), 1235000);
        QCOMPARE(s->omzet(), 2005000);
        QCOMPARE(s->kasDiharapkan(), 1960000);
        QVERIFY(s->dibuka);

        uji::tunggu(shift_api::tutupShiftKas(1955000, QStringLiteral("  kurang lima ribu ")));
        QCOMPARE(server->log().last().jalur, QByteArray("/cash-sessions/close"));
        QCOMPARE(badanTerakhir(), (Json{{"closing_cash", 1955000}, {"note", "kurang lima ribu"}}));
        QVERIFY(!uji::tunggu(shift_api::muatShiftBerjalan()));

        const HalamanRiwayatShift h = uji::tunggu(shift_api::muatRiwayatShift(1));
        QCOMPARE(h.total, 31);
        QCOMPARE(h.baris.first().kasTutup, std::optional<qint64>(1955000));
        QCOMPARE(h.baris.first().selisih, std::optional<qint64>(-5000));
        QCOMPARE(h.baris.first().catatan, std::optional<QString>(QStringLiteral("kurang lima ribu")));
        QCOMPARE(h.totalSelisih, -20000);

        // A second close finds nothing to close.
        const ApiException e = uji::galatApi(shift_api::tutupShiftKas(1, QString()));
        QCOMPARE(e.status, 409);
    }

    void riwayatDuaHalaman()
    {
        const HalamanRiwayatShift satu = uji::tunggu(shift_api::muatRiwayatShift(1));
        QCOMPARE(server->log().last().jalurLengkap(), QByteArray("/cash-sessions?page=1&page_size=25"));
        QCOMPARE(satu.baris.size(), 25);
        QCOMPARE(satu.total, 30);
        QCOMPARE(satu.totalSesi, 30);
        QCOMPARE(satu.sesiCocok, 24);
        QCOMPARE(satu.totalSelisih, -15000);
        QVERIFY(satu.adaBerikut());
        // Newest first.
        QVERIFY(*satu.baris[0].ditutup > *satu.baris[1].ditutup);
        const HalamanRiwayatShift dua = uji::tunggu(shift_api::muatRiwayatShift(2));
        QCOMPARE(dua.baris.size(), 5);
        QVERIFY(!dua.adaBerikut());
    }

    // "data" that is no object means no running session; a history of the
    // wrong shape fails as a whole.
    void bentukBalasan()
    {
        server->skrip("GET", "/cash-sessions/current", Balasan::data(Json()));
        QVERIFY(!uji::tunggu(shift_api::muatShiftBerjalan()));
        server->skrip("GET", "/cash-sessions", Balasan::data(Json{{"rows", {{{"closing_cash", "150000"}}}}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(shift_api::muatRiwayatShift(1)));
        server->skrip("GET", "/cash-sessions",
                      Balasan::galat(500, QStringLiteral("galat"), QStringLiteral("Gangguan")));
        QCOMPARE(uji::galatApi(shift_api::muatRiwayatShift(1)).message, QStringLiteral("Gangguan"));
    }
};

QTEST_GUILESS_MAIN(TstShiftApi)
#include "tst_shift_api.moc"
