// A save the service may refuse for a low balance: asked once, sent again
// only on a yes and with the confirmation, never after the page is gone.
#include "services/api_klien.h"
#include "ui_state/saldo_kurang.h"

#include "uji.h"

#include <QTest>

#include <memory>

namespace {

// What the fake service answers to each send, in order: an id, or a
// failure ("saldo": the low-balance refusal, "lain": any other).
struct JawabanSaldoKurang {
    // The answers are read by send number, so the first send gets the first entry and a resend
    // gets the second.
    QStringList urutan;
    // The flags show, case by case, how many sends there were and which of them carried the
    // confirmation.
    QList<bool> konfirmasi{}; // the flag of each send
};

QCoro::Task<std::optional<qint64>> jawabSaldoKurang(std::shared_ptr<JawabanSaldoKurang> j, bool konfirmasi)
{
    // The answer is looked up before this send's flag is appended, so it is the number of earlier
    // sends that picks the entry.
    const QString a = j->urutan.value(j->konfirmasi.size());
    j->konfirmasi << konfirmasi;
    // The message of this 409 refusal is what the page is asked with, and the tests compare the
    // question against it word for word.
    if (a == QLatin1String("saldo"))
        throw ApiException(409, QStringLiteral("low_balance"), QStringLiteral("Saldo Kas Laci kurang."));
    if (a == QLatin1String("lain"))
        throw ApiException(422, QStringLiteral("invalid"), QStringLiteral("Tanggal tidak valid."));
    co_return a.toLongLong();
}

// KirimSaja returns no id, so the id is dropped here, but a thrown refusal still leaves this task
// when it is awaited.
QCoro::Task<void> jawabSaja(std::shared_ptr<JawabanSaldoKurang> j, bool konfirmasi)
{
    auto t = jawabSaldoKurang(j, konfirmasi);
    co_await std::move(t);
}

// Answers at once, so a question never waits on the event loop.
QCoro::Task<bool> jawabTanya(bool ya)
{
    co_return ya;
}

} // namespace

class TstSaldoKurang : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kirim_data()
    {
        QTest::addColumn<QStringList>("urutan");
        QTest::addColumn<int>("tanya"); // -1: the page cannot ask; else 0 no, 1 yes
        QTest::addColumn<QList<bool>>("kiriman");
        QTest::addColumn<bool>("ditanya");
        QTest::addColumn<qint64>("id"); // 0: none
        QTest::addColumn<bool>("gagal");
        QTest::addColumn<bool>("ditolak");

        QTest::newRow("tersimpan") << QStringList{"7"} << 1 << QList<bool>{false} << false << qint64(7)
                                   << false << false;
        QTest::newRow("galat lain tidak ditanya")
            << QStringList{"lain"} << 1 << QList<bool>{false} << false << qint64(0) << true << false;
        // With no way to ask, a low-balance refusal ends as refused rather than failed, and
        // nothing is sent again.
        QTest::newRow("tanpa penanya")
            << QStringList{"saldo"} << -1 << QList<bool>{false} << false << qint64(0) << false << true;
        QTest::newRow("pengguna menolak")
            << QStringList{"saldo"} << 0 << QList<bool>{false} << true << qint64(0) << false << true;
        QTest::newRow("pengguna setuju") << QStringList{"saldo", "9"} << 1 << QList<bool>{false, true} << true
                                         << qint64(9) << false << false;
        // The resend fails with another error: the question was asked once, the result is failed
        // with no id, and it is not counted as refused.
        QTest::newRow("kiriman kedua gagal") << QStringList{"saldo", "lain"} << 1 << QList<bool>{false, true}
                                             << true << qint64(0) << true << false;
    }
    void kirim()
    {
        QFETCH(QStringList, urutan);
        QFETCH(int, tanya);
        QFETCH(QList<bool>, kiriman);
        QFETCH(bool, ditanya);
        QFETCH(qint64, id);
        QFETCH(bool, gagal);
        QFETCH(bool, ditolak);

        QObject pemilik;
        auto j = std::make_shared<JawabanSaldoKurang>(JawabanSaldoKurang{.urutan = urutan});
        QStringList pertanyaan;
        saldo_kurang::Tanya penanya;
        // For -1 penanya stays an empty function, which kirim must treat as "cannot ask".
        if (tanya >= 0)
            penanya = [&pertanyaan, ya = tanya == 1](QString pesan) {
                pertanyaan << pesan;
                return jawabTanya(ya);
            };
        const saldo_kurang::Kirim kirim = [j](bool k) { return jawabSaldoKurang(j, k); };
        // waitFor drives the event loop until the whole exchange, the question included, has
        // ended.
        const saldo_kurang::Hasil h = QCoro::waitFor(saldo_kurang::kirim(&pemilik, kirim, penanya));

        QCOMPARE(j->konfirmasi, kiriman);
        QCOMPARE(pertanyaan, ditanya ? QStringList{QStringLiteral("Saldo Kas Laci kurang.")} : QStringList());
        QCOMPARE(h.id.value_or(0), id);
        QCOMPARE(bool(h.gagal), gagal);
        QCOMPARE(h.ditolak, ditolak);
    }

    // The page closed while the question was open: its yes sends nothing.
    void pemilikPergi()
    {
        auto pemilik = std::make_unique<QObject>();
        auto j = std::make_shared<JawabanSaldoKurang>(JawabanSaldoKurang{.urutan = {QStringLiteral("saldo"), QStringLiteral("5")}});
        const saldo_kurang::Tanya penanya = [&pemilik](QString) {
            // The owner is destroyed inside the question itself, so the yes that follows arrives
            // for a page that is gone, and the expected flags show no resend.
            pemilik.reset();
            return jawabTanya(true);
        };
        const saldo_kurang::Kirim kirim = [j](bool k) { return jawabSaldoKurang(j, k); };
        const saldo_kurang::Hasil h = QCoro::waitFor(saldo_kurang::kirim(pemilik.get(), kirim, penanya));
        QCOMPARE(j->konfirmasi, QList<bool>{false});
        QVERIFY(!h.id);
        QVERIFY(h.ditolak && !h.gagal);
    }

    // As one step of a page action: the question carries its title and
    // button; a no ends the step with what ditolak() recognises, a failure
    // ends it with that failure.
    void langkah_data()
    {
        QTest::addColumn<QStringList>("urutan");
        QTest::addColumn<bool>("ya");
        QTest::addColumn<QList<bool>>("kiriman");
        QTest::addColumn<QString>("akhir"); // "", "ditolak" or the failure's code

        QTest::newRow("terkirim") << QStringList{"0"} << true << QList<bool>{false} << QString();
        QTest::newRow("galat lain") << QStringList{"lain"} << true << QList<bool>{false} << "invalid";
        QTest::newRow("pengguna menolak") << QStringList{"saldo"} << false << QList<bool>{false} << "ditolak";
        QTest::newRow("pengguna setuju") << QStringList{"saldo", "0"} << true << QList<bool>{false, true}
                                         << QString();
        // A second low-balance refusal is not asked about again; the step ends with that refusal's
        // own code instead of counting as refused.
        QTest::newRow("kiriman kedua ditolak lagi")
            << QStringList{"saldo", "saldo"} << true << QList<bool>{false, true} << "low_balance";
    }
    void langkah()
    {
        QFETCH(QStringList, urutan);
        QFETCH(bool, ya);
        QFETCH(QList<bool>, kiriman);
        QFETCH(QString, akhir);

        QObject pemilik;
        auto j = std::make_shared<JawabanSaldoKurang>(JawabanSaldoKurang{.urutan = urutan});
        QStringList pertanyaan;
        const saldo_kurang::TanyaLengkap penanya = [&pertanyaan, ya](QString judul, QString pesan, QString tombol) {
            pertanyaan << judul + u'|' + pesan + u'|' + tombol;
            return jawabTanya(ya);
        };
        const saldo_kurang::KirimSaja kirim = [j](bool k) { return jawabSaja(j, k); };
        QString hasil;
        try {
            // (uji::tunggu rethrows what the step ends with; QCoro::waitFor
            // would hang on it.)
            uji::tunggu(saldo_kurang::langkah(&pemilik, kirim, penanya, QStringLiteral("Saldo akun kurang"),
                                              QStringLiteral("Tetap bayar")));
        } catch (const ApiException& e) {
            // A refusal from the service that escapes the step must not look like the user's no to
            // ditolak().
            QVERIFY(!saldo_kurang::ditolak(std::current_exception()));
            hasil = e.code;
        } catch (...) {
            // Any other exception is the user's no, and ditolak() must recognise it.
            QVERIFY(saldo_kurang::ditolak(std::current_exception()));
            hasil = QStringLiteral("ditolak");
        }
        QCOMPARE(hasil, akhir);
        QCOMPARE(j->konfirmasi, kiriman);
        // The question is asked only when the first send is refused for a low balance, and then
        // exactly once even when the resend is refused too.
        QCOMPARE(pertanyaan.size(), urutan.first() == QLatin1String("saldo") ? 1 : 0);
        if (!pertanyaan.isEmpty())
            QCOMPARE(pertanyaan.first(), QStringLiteral("Saldo akun kurang|Saldo Kas Laci kurang.|Tetap bayar"));
    }
};

QTEST_GUILESS_MAIN(TstSaldoKurang)
#include "tst_saldo_kurang.moc"
