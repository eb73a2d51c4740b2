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
                                                  .jenis = QStringLiteral("uji"),
                                                  .kunci = rekaman.isEmpty()
                                                               ? QList<KunciRekaman>()
                                                               : QList<KunciRekaman>{KunciRekaman::kode(rekaman)},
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
        // The user picked the other record on the list before pressing.
        QTest::addColumn<bool>("dipilih");
        QTest::addColumn<QStringList>("urutanPertama");
        QTest::addColumn<bool>("ditanya");
        QTest::addColumn<int>("terkirim");
        QTest::addColumn<bool>("tandaTersisa");

        const QStringList takPastiUrut{"tak pasti", "muat", "tersentuh"};
        QTest::newRow("lost answer, the same write declined")
            << int(takPasti) << true << false << false << false << takPastiUrut << true << 1 << true;
        QTest::newRow("lost answer, the same write confirmed")
            << int(takPasti) << true << false << true << false << takPastiUrut << true << 2 << false;
        QTest::newRow("deadline passed, the same write declined")
            << int(habisWaktu) << true << false << false << false << takPastiUrut << true << 1 << true;
        // The list may have moved its selection onto the other record.
        QTest::newRow("lost answer, a write on another record declined")
            << int(takPasti) << false << false << false << false << takPastiUrut << true << 1 << true;
        QTest::newRow("lost answer, a write on another record confirmed")
            << int(takPasti) << false << false << true << false << takPastiUrut << true << 2 << true;
        QTest::newRow("lost answer, a write on a record the user picked goes unasked")
            << int(takPasti) << false << false << false << true << takPastiUrut << false << 2 << true;
        QTest::newRow("lost answer, another write on the same record declined")
            << int(takPasti) << false << true << false << false << takPastiUrut << true << 1 << true;
        QTest::newRow("lost answer, another write on the same record confirmed")
            << int(takPasti) << false << true << true << false << takPastiUrut << true << 2 << false;
        QTest::newRow("refused connection is a plain failure")
            << int(ditolak) << true << false << false << false << QStringList{"galat"} << false << 2 << false;
        QTest::newRow("completed write reloads what it touched")
            << int(berhasil) << true << false << false << false << QStringList{"ok", "muat", "tersentuh", "sesudah"}
            << false << 2 << false;
    }
    void kirimUlang()
    {
        QFETCH(int, pertama);
        QFETCH(bool, sama);
        QFETCH(bool, rekamanSama);
        QFETCH(bool, ya);
        QFETCH(bool, dipilih);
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
                             },
                         .ingatan = nullptr});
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
        const QString rekamanKedua = rekamanSama || sama ? rekaman : QStringLiteral("OLI-02");
        if (dipilih)
            p.dipilih(KunciRekaman::kode(rekamanKedua));
        QCoro::waitFor(p.jalankan(langkah(berhasil, kedua, rekamanKedua)));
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

    // A form with two saves of one new record (a draft and an order under
    // one record key): each lost save is kept until one of them completes,
    // so the other asks, and after a yes the first asks again.
    void duaSimpanSatuRekaman()
    {
        QList<bool> jawaban{true, true};
        PelaksanaAksi p({.tanya = [this, &jawaban](QString judul, QString isi, QString) {
            return jawab(&jejak, judul + QStringLiteral(": ") + isi, jawaban.isEmpty() || jawaban.takeFirst());
        }, .ingatan = nullptr});
        const QString rekaman = QStringLiteral("PO baru Sumber Jaya");
        const QString draf = QStringLiteral("Draft PO Sumber Jaya");
        const QString pesan = QStringLiteral("PO ke Sumber Jaya");
        QCoro::waitFor(p.jalankan(langkah(takPasti, draf, rekaman)));
        QCoro::waitFor(p.jalankan(langkah(takPasti, pesan, rekaman)));
        QCOMPARE(jejak.filter(QStringLiteral("tanya: Periksa dulu")).size(), 1);
        QCOMPARE(p.semuaTakPasti(), (QStringList{draf, pesan}));
        jejak.clear();
        // The draft again: asked as the same write, not forgotten behind the
        // order.
        jawaban = {false};
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(berhasil, draf, rekaman))));
        QVERIFY2(jejak.value(0).startsWith(QStringLiteral("tanya: Kirim ulang?: ") + draf), qPrintable(jejak.value(0)));
        QCOMPARE(hitung, 2);
        // A completed save of the record resolves both.
        jawaban = {true};
        QVERIFY(QCoro::waitFor(p.jalankan(langkah(berhasil, pesan, rekaman))));
        QVERIFY(p.semuaTakPasti().isEmpty());
        jejak.clear();
        QVERIFY(QCoro::waitFor(p.jalankan(langkah(berhasil, draf, rekaman))));
        QVERIFY(jejak.filter(QStringLiteral("tanya")).isEmpty());
        QCOMPARE(hitung, 4);
    }

    // Without a question to ask, a write with an unknown outcome is not sent
    // again.
    void tanpaPertanyaanTidakDikirimUlang()
    {
        PelaksanaAksi p({.ingatan = nullptr});
        const QString kiriman = QStringLiteral("Part baru Busi");
        QCoro::waitFor(p.jalankan(langkah(takPasti, kiriman)));
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(berhasil, kiriman))));
        QCOMPARE(hitung, 1);
        QVERIFY(!p.sibuk());
    }
};

QTEST_GUILESS_MAIN(TstHasilTakPasti)
#include "tst_hasil_tak_pasti.moc"
