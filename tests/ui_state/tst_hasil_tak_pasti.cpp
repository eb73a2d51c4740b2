// The action runner's writes without a request id: an answer lost after
// sending is an unknown outcome (reloads, a "may already be stored" text,
// one question before the same write goes again); a refused connection is a
// plain failure.
#include "services/api_klien.h"
#include "ui_state/pelaksana_aksi.h"

#include <QTest>

namespace {

enum Kirim { berhasil, takPasti, ditolak, habisWaktu };

QCoro::Task<void> kirimSekali(int* hitung, Kirim cara)
{
    ++*hitung;
    if (cara == berhasil)
        co_return;
    const bool pasti = cara == ditolak;
    ApiException e(0, pasti ? QStringLiteral("jaringan") : QStringLiteral("tak_pasti"),
                   QStringLiteral("Koneksi terputus sebelum server menjawab."));
    e.takPasti = !pasti;
    e.terkirim = !pasti;
    e.habisWaktu = cara == habisWaktu;
    throw e;
}

QCoro::Task<void> catat(QStringList* jejak, QString nama)
{
    *jejak << nama;
    co_return;
}

QCoro::Task<bool> jawab(QStringList* jejak, QString pesan, bool ya)
{
    *jejak << QStringLiteral("tanya: ") + pesan;
    co_return ya;
}

} // namespace

class TstHasilTakPasti : public QObject {
    Q_OBJECT

    QStringList jejak;
    QString pesan;
    int hitung = 0;

    // rekaman: the record the write changes; the reload then shows it as
    // "OLI-01 sekarang 15."
    PelaksanaAksi::Langkah langkah(Kirim cara, const QString& kiriman, const QString& rekaman = {})
    {
        std::function<QString()> keadaan;
        if (!rekaman.isEmpty())
            keadaan = [rekaman] { return rekaman + QStringLiteral(" sekarang 15."); };
        return {.kirim = [this, cara] { return kirimSekali(&hitung, cara); },
                .hasil =
                    [this](std::exception_ptr e) {
                        pesan.clear();
                        if (e) {
                            try {
                                std::rethrow_exception(e);
                            } catch (const ApiException& a) {
                                pesan = a.message;
                            }
                        }
                        jejak << (!e                                    ? QStringLiteral("ok")
                                      : PelaksanaAksi::hasilTakPasti(e) ? QStringLiteral("tak pasti")
                                                                        : QStringLiteral("galat"));
                    },
                .sesudah = [this] { return catat(&jejak, QStringLiteral("sesudah")); },
                .tanpaId = PelaksanaAksi::TanpaId{.kiriman = kiriman,
                                                  .rekaman = rekaman,
                                                  .keadaan = keadaan,
                                                  .muatTersentuh = [this] {
                                                      return catat(&jejak, QStringLiteral("tersentuh"));
                                                  }}};
    }

private Q_SLOTS:
    void init()
    {
        jejak.clear();
        pesan.clear();
        hitung = 0;
    }

    // The first send ends as `pertama`; the user presses again (the same
    // write or another one) and answers the question, when one comes, with
    // `ya`.
    void kirimUlang_data()
    {
        QTest::addColumn<int>("pertama");
        QTest::addColumn<bool>("sama");
        QTest::addColumn<bool>("rekamanSama");
        QTest::addColumn<bool>("ya");
        QTest::addColumn<QStringList>("urutanPertama");
        QTest::addColumn<bool>("ditanya");
        QTest::addColumn<int>("terkirim");
        QTest::addColumn<bool>("tandaTersisa");

        const QStringList takPastiUrut{"tak pasti", "muat", "tersentuh"};
        QTest::newRow("lost answer, the same write declined")
            << int(takPasti) << true << false << false << takPastiUrut << true << 1 << true;
        QTest::newRow("lost answer, the same write confirmed")
            << int(takPasti) << true << false << true << takPastiUrut << true << 2 << false;
        QTest::newRow("deadline passed, the same write declined")
            << int(habisWaktu) << true << false << false << takPastiUrut << true << 1 << true;
        QTest::newRow("lost answer, another write goes unasked")
            << int(takPasti) << false << false << false << takPastiUrut << false << 2 << true;
        QTest::newRow("lost answer, another write on the same record declined")
            << int(takPasti) << false << true << false << takPastiUrut << true << 1 << true;
        QTest::newRow("lost answer, another write on the same record confirmed")
            << int(takPasti) << false << true << true << takPastiUrut << true << 2 << false;
        QTest::newRow("refused connection is a plain failure")
            << int(ditolak) << true << false << false << QStringList{"galat"} << false << 2 << false;
        QTest::newRow("completed write reloads what it touched")
            << int(berhasil) << true << false << false << QStringList{"ok", "muat", "tersentuh", "sesudah"}
            << false << 2 << false;
    }
    void kirimUlang()
    {
        QFETCH(int, pertama);
        QFETCH(bool, sama);
        QFETCH(bool, rekamanSama);
        QFETCH(bool, ya);
        QFETCH(QStringList, urutanPertama);
        QFETCH(bool, ditanya);
        QFETCH(int, terkirim);
        QFETCH(bool, tandaTersisa);

        const QString kiriman = QStringLiteral("Penyesuaian stok OLI-01 (Masuk 5)");
        PelaksanaAksi p({.muatUlang = [this] { return catat(&jejak, QStringLiteral("muat")); },
                         .tanya =
                             [this, ya](QString judul, QString isi, QString tombol) {
                                 Q_UNUSED(judul);
                                 Q_UNUSED(tombol);
                                 return jawab(&jejak, isi, ya);
                             }});
        const QString rekaman = QStringLiteral("OLI-01");
        const bool selesai = QCoro::waitFor(p.jalankan(langkah(Kirim(pertama), kiriman, rekaman)));
        QCOMPARE(selesai, pertama == berhasil);
        QCOMPARE(jejak, urutanPertama);
        QVERIFY(!p.sibuk());
        if (pertama == takPasti || pertama == habisWaktu) {
            QCOMPARE(p.takPasti(), std::optional<QString>(kiriman));
            QVERIFY2(pesan.startsWith(kiriman + QStringLiteral(" mungkin sudah tersimpan")),
                     qPrintable(pesan));
            QVERIFY(!pesan.contains(QStringLiteral("Tidak ada koneksi")));
            // The cause in its own words.
            QCOMPARE(pesan.contains(QStringLiteral("tidak menjawab tepat waktu")), pertama == habisWaktu);
            QCOMPARE(pesan.contains(QStringLiteral("koneksi terputus")), pertama == takPasti);
        } else {
            QVERIFY(!p.takPasti());
        }

        jejak.clear();
        const QString kedua = sama ? kiriman : QStringLiteral("Penyesuaian stok OLI-02 (Keluar 1)");
        QCoro::waitFor(p.jalankan(langkah(berhasil, kedua, rekamanSama || sama ? rekaman : QStringLiteral("OLI-02"))));
        QCOMPARE(jejak.value(0).startsWith(QStringLiteral("tanya: ")), ditanya);
        if (ditanya) {
            // What was sent and what the reload shows now; another write
            // names itself too.
            QVERIFY2(jejak.value(0).contains(kiriman), qPrintable(jejak.value(0)));
            QVERIFY2(jejak.value(0).contains(QStringLiteral("OLI-01 sekarang 15.")), qPrintable(jejak.value(0)));
            QCOMPARE(jejak.value(0).contains(kedua), true);
        }
        QCOMPARE(hitung, terkirim);
        QCOMPARE(p.takPasti().has_value(), tandaTersisa);
        QVERIFY(!p.sibuk());
    }

    // Without a question to ask, a write with an unknown outcome is not sent
    // again.
    void tanpaPertanyaanTidakDikirimUlang()
    {
        PelaksanaAksi p({});
        const QString kiriman = QStringLiteral("Part baru Busi");
        QCoro::waitFor(p.jalankan(langkah(takPasti, kiriman)));
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(berhasil, kiriman))));
        QCOMPARE(hitung, 1);
        QVERIFY(!p.sibuk());
    }
};

QTEST_GUILESS_MAIN(TstHasilTakPasti)
#include "tst_hasil_tak_pasti.moc"
