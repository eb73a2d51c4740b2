// The detail loader and the debounced lookup of the pages, driven by
// requests the test answers in the order it chooses: an answer to an older
// request is dropped, a failure keeps or clears what is shown as the page
// chose, and a blank text clears the results at once.
#include "ui_state/cari_tertunda.h"
#include "ui_state/muat_rincian.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

Q_LOGGING_CATEGORY(ujiRincian, "ovra.uji")

class Gerbang : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void buka();
};

namespace {

// One request the test answers: a value, or a failure ("!").
struct Jawaban {
    Gerbang gerbang;
    QString nilai;
    bool dibaca = false; // the request got its answer
};

template <typename T> T baca(const QString& s);
template <> int baca<int>(const QString& s)
{
    return s.toInt();
}
template <> QList<int> baca<QList<int>>(const QString& s)
{
    QList<int> hasil;
    for (const QString& b : s.split(u',', Qt::SkipEmptyParts))
        hasil << b.toInt();
    return hasil;
}

template <typename T> QCoro::Task<T> tunggu(std::shared_ptr<Jawaban> j)
{
    co_await qCoro(&j->gerbang, &Gerbang::buka);
    j->dibaca = true;
    if (j->nilai == QLatin1String("!"))
        throw std::runtime_error("putus");
    co_return baca<T>(j->nilai);
}

QString teks(const QList<int>& l)
{
    QStringList s;
    for (int i : l)
        s << QString::number(i);
    return s.join(u',');
}

} // namespace

class TstMuatRincian : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Steps: "m1" starts the load of id 1 ("m1:d": a silent one), "j1=10"
    // answers the load started as the first with 10 ("!": a failure), "k"
    // empties the loader; the record shown at the end ("-": none), whether
    // an error text is set, how often the page was told of a change and of
    // a failure.
    void rincian_data()
    {
        QTest::addColumn<SaatGagal>("saatGagal");
        QTest::addColumn<QStringList>("langkah");
        QTest::addColumn<QString>("rekaman");
        QTest::addColumn<bool>("galat");
        QTest::addColumn<int>("kabar");
        QTest::addColumn<int>("gagal");
        QTest::newRow("jawaban lama untuk id lain dibuang")
            << SaatGagal::simpan << QStringList{"m1", "m2", "j2=20", "j1=10"} << "20" << false << 3 << 0;
        QTest::newRow("jawaban lama untuk id sama dibuang")
            << SaatGagal::simpan << QStringList{"m1", "j1=10", "m1", "m1", "j3=12", "j2=11"} << "12" << false
            << 5 << 0;
        // The page hears that the loading ended, not of a failure.
        QTest::newRow("gagal menyimpan yang tampil")
            << SaatGagal::simpan << QStringList{"m1", "j1=10", "m1", "j2=!"} << "10" << false << 4 << 0;
        QTest::newRow("gagal mengosongkan")
            << SaatGagal::kosongkan << QStringList{"m1", "j1=10", "m1", "j2=!"} << "-" << true << 4 << 1;
        QTest::newRow("gagal tanpa rekaman")
            << SaatGagal::simpan << QStringList{"m1", "j1=!"} << "-" << true << 2 << 1;
        QTest::newRow("muatan diam menyimpan")
            << SaatGagal::kosongkan << QStringList{"m1", "j1=10", "m1:d", "j2=!"} << "10" << false << 2 << 0;
        QTest::newRow("muatan diam tanpa rekaman")
            << SaatGagal::kosongkan << QStringList{"m1:d", "j1=!"} << "-" << true << 1 << 0;
        QTest::newRow("muatan berikut kembali ke pilihan pemuat")
            << SaatGagal::kosongkan << QStringList{"m1", "j1=10", "m1:d", "j2=!", "m1", "j3=!"} << "-" << true
            << 4 << 1;
        QTest::newRow("gagal lama dibuang")
            << SaatGagal::kosongkan << QStringList{"m1", "m2", "j2=20", "j1=!"} << "20" << false << 3 << 0;
        // Another id drops the record at once: it never stands under the
        // new one's title.
        QTest::newRow("id baru membuang rekaman lama")
            << SaatGagal::simpan << QStringList{"m1", "j1=10", "m2"} << "-" << false << 3 << 0;
        QTest::newRow("kosongkan membuang jawaban di jalan")
            << SaatGagal::simpan << QStringList{"m1", "k", "j1=10"} << "-" << false << 1 << 0;
    }
    void rincian()
    {
        QFETCH(SaatGagal, saatGagal);
        QFETCH(QStringList, langkah);
        QObject pemilik;
        int kabar = 0;
        int gagal = 0;
        MuatRincian<int> m(&pemilik,
                           {.saatGagal = saatGagal,
                            .kategori = ujiRincian,
                            .apa = "uji",
                            .berubah = [&kabar] { ++kabar; },
                            .gagal = [&gagal](const QString&) { ++gagal; }});
        QList<std::shared_ptr<Jawaban>> jawaban;
        QList<std::shared_ptr<bool>> selesai;
        for (const QString& l : langkah) {
            if (l == QLatin1String("k")) {
                m.kosongkan();
            } else if (l.startsWith(u'm')) {
                auto j = std::make_shared<Jawaban>();
                auto s = std::make_shared<bool>(false);
                jawaban << j;
                selesai << s;
                const qint64 id = l.mid(1).section(u':', 0, 0).toLongLong();
                const bool diam = l.section(u':', 1) == QLatin1String("d");
                QCoro::connect(m.muat(id, tunggu<int>(j), diam), &pemilik, [s](bool) { *s = true; });
                QVERIFY(m.memuat());
                QCOMPARE(m.id(), std::optional<qint64>(id));
            } else {
                const int i = l.mid(1, l.indexOf(u'=') - 1).toInt() - 1;
                jawaban[i]->nilai = l.section(u'=', 1);
                Q_EMIT jawaban[i]->gerbang.buka();
                QTRY_VERIFY(*selesai[i]);
            }
        }
        QTEST(m.rekaman() ? QString::number(*m.rekaman()) : QStringLiteral("-"), "rekaman");
        QTEST(m.galat().has_value(), "galat");
        QTEST(kabar, "kabar");
        QTEST(gagal, "gagal");
        // Requests still open get their answer, so no task stays suspended.
        for (const auto& j : jawaban)
            if (!j->dibaca)
                Q_EMIT j->gerbang.buka();
        QTRY_VERIFY(std::all_of(selesai.cbegin(), selesai.cend(), [](const auto& f) { return *f; }));
    }

    // A page gone before the answer: the loader tells it nothing more.
    void pemilikHilang()
    {
        auto pemilik = std::make_unique<QObject>();
        int kabar = 0;
        MuatRincian<int> m(pemilik.get(), {.kategori = ujiRincian, .berubah = [&kabar] { ++kabar; }});
        auto j = std::make_shared<Jawaban>();
        bool selesai = false;
        bool hasil = true;
        QObject penjaga;
        QCoro::connect(m.muat(1, tunggu<int>(j)), &penjaga, [&](bool b) {
            selesai = true;
            hasil = b;
        });
        QCOMPARE(kabar, 1);
        pemilik.reset();
        j->nilai = QStringLiteral("10");
        Q_EMIT j->gerbang.buka();
        QTRY_VERIFY(selesai);
        QVERIFY(!hasil);
        QCOMPARE(kabar, 1);
    }

    // Steps: "k:ab" types the text (and, when long enough, waits for its
    // request), "t:ab" types it and goes on while the delay runs,
    // "j:ab=1,2" answers the request for "ab" ("!": a failure); the
    // lookup's minimum length and whether each keystroke drops the answer
    // on its way.
    void cari_data()
    {
        QTest::addColumn<QStringList>("langkah");
        QTest::addColumn<QString>("hasil");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("buangTiapKetik");
        // How many failures of the text asked last reach the page.
        QTest::addColumn<int>("gagal");
        QTest::newRow("jawaban teks lama dibuang")
            << QStringList{"k:a", "k:ab", "j:ab=2", "j:a=1"} << "2" << 1 << false << 0;
        QTest::newRow("gagal menyimpan hasil")
            << QStringList{"k:a", "j:a=1", "k:ab", "j:ab=!"} << "1" << 1 << false << 1;
        QTest::newRow("teks kosong mengosongkan")
            << QStringList{"k:a", "j:a=1", "k:  "} << "" << 1 << false << 0;
        QTest::newRow("teks kosong membuang jawaban di jalan")
            << QStringList{"k:a", "k:", "j:a=1"} << "" << 1 << false << 0;
        QTest::newRow("ketikan saja tidak membuang jawaban")
            << QStringList{"k:abc", "t:abcd", "j:abc=1"} << "1" << 1 << false << 0;
        QTest::newRow("teks di bawah minimum mengosongkan tanpa bertanya")
            << QStringList{"k:abc", "j:abc=1", "k:ab ", "k: a"} << "" << 3 << false << 0;
        QTest::newRow("teks di bawah minimum membuang jawaban di jalan")
            << QStringList{"k:abc", "k:ab", "j:abc=1"} << "" << 3 << false << 0;
        QTest::newRow("tiap ketikan membuang jawaban di jalan")
            << QStringList{"k:abc", "t:abcd", "j:abc=1", "k:abcd", "j:abcd=2"} << "2" << 3 << true << 0;
        QTest::newRow("gagal jawaban lama tidak dilaporkan")
            << QStringList{"k:a", "k:ab", "j:a=!", "j:ab=2"} << "2" << 1 << false << 0;
        QTest::newRow("minimum nol menanyakan teks kosong")
            << QStringList{"k:a", "j:a=1", "k: ", "j: =1,2"} << "1,2" << 0 << false << 0;
    }

    void cari()
    {
        QFETCH(QStringList, langkah);
        QFETCH(int, minimum);
        QFETCH(bool, buangTiapKetik);
        QObject pemilik;
        int gagal = 0;
        std::map<QString, std::shared_ptr<Jawaban>> minta;
        // Requests whose answer the lookup must drop.
        std::set<QString> basi;
        int berubah = 0;
        CariTertunda<int> c(
            &pemilik, std::chrono::milliseconds(5),
            [&minta](QString t) {
                auto j = std::make_shared<Jawaban>();
                minta[t] = j;
                return tunggu<QList<int>>(j);
            },
            [&berubah] { ++berubah; }, ujiRincian,
            {.minimum = minimum, .buangTiapKetik = buangTiapKetik, .saatGagal = [&gagal](const QString&) {
                 ++gagal;
             }});
        const auto basiSemua = [&] {
            for (const auto& [kunci, j] : minta)
                basi.insert(kunci);
        };
        for (const QString& l : langkah) {
            const QString isi = l.mid(2);
            if (l.startsWith(QLatin1String("t:"))) {
                c.ketik(isi);
                if (buangTiapKetik)
                    basiSemua();
            } else if (l.startsWith(QLatin1String("k:"))) {
                basiSemua();
                c.ketik(isi);
                if (isi.trimmed().size() >= minimum) {
                    QTRY_VERIFY(c.mencari() && minta.count(isi));
                    basi.erase(isi);
                } else {
                    QVERIFY(!c.mencari() && c.hasil().isEmpty() && !minta.count(isi));
                }
            } else {
                const QString kunci = isi.section(u'=', 0, 0);
                const int sebelum = berubah;
                minta.at(kunci)->nilai = isi.section(u'=', 1);
                Q_EMIT minta.at(kunci)->gerbang.buka();
                QTRY_VERIFY(minta.at(kunci)->dibaca);
                QCOMPARE(berubah, sebelum + (basi.count(kunci) ? 0 : 1));
            }
        }
        QTEST(teks(c.hasil()), "hasil");
        QVERIFY(!c.mencari());
        QTEST(gagal, "gagal");
    }
};

QTEST_GUILESS_MAIN(TstMuatRincian)
#include "tst_muat_rincian.moc"
