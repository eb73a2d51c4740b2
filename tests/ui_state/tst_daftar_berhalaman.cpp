// The paged list and its model, without widgets: paging text and page
// count, the selection kept, moved or given to the first row after a load,
// the search delay, the move back from past the last page (and the load
// that asks for the last page again), a list paged through one answer, and
// the rows a moved selection repaints.
#include "ui_state/model_daftar.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Baris {
    qint64 id = 0;
    QString kode;
};

QList<Baris> baris(std::initializer_list<qint64> id)
{
    QList<Baris> out;
    for (qint64 i : id)
        out.append(Baris{i, QStringLiteral("B-%1").arg(i)});
    return out;
}

// One answer of the service: its rows and the total of all pages.
struct HalamanUji {
    QList<Baris> baris;
    qint64 total = 0;
};

// The service's answer for a page (counted from 0), noted in `diminta`.
QCoro::Task<HalamanUji> jawabHalaman(int halaman, qint64 total, QList<int>* diminta)
{
    diminta->append(halaman);
    co_return HalamanUji{baris({qint64(halaman) * 10 + 1}), total};
}

} // namespace

class TstDaftarBerhalaman : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paginasi_data()
    {
        QTest::addColumn<int>("halaman");
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("jumlahHalaman");
        QTest::newRow("kosong") << 0 << 25 << 0 << qint64(0) << QStringLiteral("0 dari 0") << 1;
        QTest::newRow("pertama") << 0 << 25 << 25 << qint64(40) << QStringLiteral("1–25 dari 40") << 2;
        QTest::newRow("terakhir") << 1 << 25 << 15 << qint64(40) << QStringLiteral("26–40 dari 40") << 2;
        // A page asked past the last shows within the pages there are.
        QTest::newRow("lewat") << 5 << 25 << 15 << qint64(40) << QStringLiteral("26–40 dari 40") << 2;
        QTest::newRow("batas") << 0 << 1 << 1 << qint64(5000) << QStringLiteral("1–1 dari 5000") << 999;
    }
    void paginasi()
    {
        QFETCH(int, halaman);
        QFETCH(int, ukuran);
        QFETCH(int, jumlah);
        QFETCH(qint64, total);
        DaftarBaris<Baris> d({}, nullptr);
        d.aturUkuran(ukuran);
        d.aturHalaman(halaman);
        QList<Baris> isi;
        for (int i = 0; i < jumlah; ++i)
            isi.append(Baris{i + 1, {}});
        d.isi(isi, total);
        QTEST(d.teksPaginasi(), "teks");
        QTEST(d.jumlahHalaman(), "jumlahHalaman");
        QVERIFY(d.halamanTampil() < d.jumlahHalaman());
    }

    void pilihanSetelahMuat_data()
    {
        QTest::addColumn<std::optional<qint64>>("sebelum");
        QTest::addColumn<bool>("bolehPertama");
        QTest::addColumn<std::optional<qint64>>("sesudah");
        QTest::newRow("tetap") << std::optional<qint64>(3) << true << std::optional<qint64>(3);
        QTest::newRow("hilang: yang pertama") << std::optional<qint64>(9) << true << std::optional<qint64>(1);
        QTest::newRow("tanpa: yang pertama") << std::optional<qint64>() << true << std::optional<qint64>(1);
        QTest::newRow("hilang, form terbuka") << std::optional<qint64>(9) << false << std::optional<qint64>();
    }
    void pilihanSetelahMuat()
    {
        QFETCH(std::optional<qint64>, sebelum);
        QFETCH(bool, bolehPertama);
        DaftarBaris<Baris> d({}, nullptr);
        d.pilih(sebelum);
        QSignalSpy pilihan(&d, &DaftarBerhalaman::pilihanBerubah);
        d.isi(baris({1, 2, 3}), 3, bolehPertama);
        QTEST(d.idTerpilih(), "sesudah");
        QFETCH(std::optional<qint64>, sesudah);
        QCOMPARE(pilihan.size(), sesudah == sebelum ? 0 : 1);
        QCOMPARE(d.kini() ? std::optional(d.kini()->id) : std::nullopt, sesudah);
    }

    // A pinned record (its write's answer was lost) stays selected through
    // the loads whose rows no longer hold it, until another is picked.
    void pilihanTersemat()
    {
        DaftarBaris<Baris> d({}, nullptr);
        d.isi(baris({1, 2, 3}), 3);
        d.sematkan(2);
        d.isi(baris({1, 3}), 2);
        QCOMPARE(d.idTerpilih(), std::optional<qint64>(2));
        QVERIFY(!d.kini());
        d.isi(baris({3}), 1);
        QCOMPARE(d.idTerpilih(), std::optional<qint64>(2));
        d.pilih(3);
        QVERIFY(!d.idTersemat());
        d.isi(baris({1}), 1);
        QCOMPARE(d.idTerpilih(), std::optional<qint64>(1));
    }

    void gerak_data()
    {
        QTest::addColumn<std::optional<qint64>>("dari");
        QTest::addColumn<int>("langkah");
        QTest::addColumn<std::optional<qint64>>("ke");
        QTest::newRow("turun") << std::optional<qint64>(1) << 1 << std::optional<qint64>(2);
        QTest::newRow("naik di atas") << std::optional<qint64>(1) << -1 << std::optional<qint64>(1);
        QTest::newRow("turun di bawah") << std::optional<qint64>(3) << 1 << std::optional<qint64>(3);
        QTest::newRow("tanpa pilihan") << std::optional<qint64>() << 1 << std::optional<qint64>(1);
    }
    void gerak()
    {
        QFETCH(std::optional<qint64>, dari);
        QFETCH(int, langkah);
        DaftarBaris<Baris> d({}, nullptr);
        d.isi(baris({1, 2, 3}), 3, false);
        d.pilih(dari);
        QTEST(d.idGerak(langkah), "ke");
        DaftarBaris<Baris> kosong({}, nullptr);
        QCOMPARE(kosong.idGerak(langkah), std::nullopt);
    }

    // Typing loads once, after the last key, from the first page; the
    // same text again asks for nothing.
    void cariDitunda()
    {
        DaftarBaris<Baris> d({.tundaCari = std::chrono::milliseconds(20)}, nullptr);
        d.aturHalaman(3);
        QSignalSpy muat(&d, &DaftarBerhalaman::perluMuat);
        d.aturCari(QStringLiteral("a"));
        d.aturCari(QStringLiteral("ab"));
        QCOMPARE(d.halaman(), 0);
        QCOMPARE(muat.size(), 0);
        QTRY_COMPARE(muat.size(), 1);
        d.aturCari(QStringLiteral("ab"));
        QTest::qWait(60);
        QCOMPARE(muat.size(), 1);
        // Set by a hand-over: no load of its own, and the pending one goes.
        d.aturCari(QStringLiteral("abc"));
        d.gantiCari(QString());
        QTest::qWait(60);
        QCOMPARE(muat.size(), 1);
    }

    // A list that pages through one answer itself: a page or size shows
    // other rows without a load, a page past the last stays on the last,
    // the page shown again changes nothing, and a new answer starts at the
    // first page.
    void halamanSendiri_data()
    {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("halaman");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<qint64>("pertama");
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<int>("berubah");  // barisBerubah after the size
        QTest::newRow("halaman pertama lagi") << 25 << 0 << QStringLiteral("1–25 dari 33") << qint64(1) << 25 << 0;
        QTest::newRow("halaman kedua") << 25 << 1 << QStringLiteral("26–33 dari 33") << qint64(26) << 8 << 1;
        QTest::newRow("lewat: yang terakhir") << 15 << 7 << QStringLiteral("31–33 dari 33") << qint64(31) << 3 << 1;
        QTest::newRow("mundur dari awal") << 15 << -1 << QStringLiteral("1–15 dari 33") << qint64(1) << 15 << 0;
    }
    void halamanSendiri()
    {
        QFETCH(int, ukuran);
        QFETCH(int, halaman);
        DaftarBaris<Baris> d({.halamanSendiri = true}, nullptr);
        QList<Baris> isi;
        for (int i = 1; i <= 33; ++i)
            isi.append(Baris{i, {}});
        d.isi(isi, isi.size(), false);
        QSignalSpy muat(&d, &DaftarBerhalaman::perluMuat);
        d.aturUkuran(ukuran);
        QSignalSpy berubah(&d, &DaftarBerhalaman::barisBerubah);
        d.aturHalaman(halaman);
        QCOMPARE(muat.size(), 0);
        QTEST(int(berubah.size()), "berubah");
        QTEST(d.teksPaginasi(), "teks");
        QTEST(d.barisTampil().value(0).id, "pertama");
        QTEST(int(d.barisTampil().size()), "jumlah");
        QCOMPARE(d.jumlahTampil(), d.barisTampil().size());
        d.isi(isi.mid(0, 20), 20, false);
        QCOMPARE(d.halamanTampil(), 0);
        QCOMPARE(d.barisTampil().value(0).id, 1);
    }

    void mundurKeAkhir()
    {
        DaftarBaris<Baris> bebas({}, nullptr);
        bebas.aturHalaman(5);
        QVERIFY(!bebas.mundurKeAkhir(30));
        DaftarBaris<Baris> d({.halamanMuatMaks = 9999}, nullptr);
        d.aturHalaman(5);
        QVERIFY(d.mundurKeAkhir(30));
        QCOMPARE(d.halaman(), 1);
        QVERIFY(!d.mundurKeAkhir(30));
    }

    // A page's load: without a service client nothing is asked for and the
    // list stops loading; with one, an answer past the last page asks for
    // the last page again, and that answer is the load's.
    void muatHalaman()
    {
        DaftarBaris<Baris> d({.halamanMuatMaks = 9999}, nullptr);
        d.aturHalaman(5);
        QList<int> diminta;
        const auto minta = [&d, &diminta] { return jawabHalaman(d.halaman(), 30, &diminta); };
        QVERIFY(d.memuat());
        QVERIFY(!uji::tunggu(d.muatHalaman(minta, false)));
        QVERIFY(diminta.isEmpty());
        QVERIFY(!d.memuat());

        uji::LayananSampel layanan;
        layanan.mulai();
        const std::optional<HalamanUji> h = uji::tunggu(d.muatHalaman(minta, false));
        layanan.selesai();
        QCOMPARE(diminta, QList<int>({5, 1}));
        QVERIFY(h);
        QCOMPARE(h->baris.value(0).id, 11);
        QCOMPARE(d.halaman(), 1);
    }

    // The model is replaced with the rows; a moved selection repaints only
    // the rows it left and reached, and a hidden one marks none.
    void model()
    {
        DaftarBaris<Baris> d({}, nullptr);
        d.isi(baris({1, 2, 3}), 3);
        ModelDaftar<Baris> m(&d);
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.data(m.index(1)).toString(), QStringLiteral("B-2"));
        QVERIFY(m.data(m.index(0), ModelDaftarDasar::PeranDipilih).toBool());
        QSignalSpy ubah(&m, &QAbstractItemModel::dataChanged);
        d.pilih(3);
        QCOMPARE(ubah.size(), 2);
        QCOMPARE(ubah.at(0).at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(ubah.at(1).at(0).value<QModelIndex>().row(), 2);
        d.tandaiPilihan(false);
        QVERIFY(!m.data(m.index(2), ModelDaftarDasar::PeranDipilih).toBool());
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        d.isi(baris({4}), 1);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.barisDari(4), 0);
        QCOMPARE(m.barisDari(1), -1);
    }
};

QTEST_GUILESS_MAIN(TstDaftarBerhalaman)
#include "tst_daftar_berhalaman.moc"
