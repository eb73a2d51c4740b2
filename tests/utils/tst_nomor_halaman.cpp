/*
 * Checks which page numbers the pager lists for a given page count and current zero-based index.
 * The helper turns the `nomor_halaman::tampil` result into the text a user would see, so each row
 * reads like the pager. Up to seven pages are all listed. Beyond that, the first and last pages
 * stay, with a short run around the current page and gaps between.
 */
#include "utils/nomor_halaman.h"

#include <QStringList>
#include <QTest>

namespace {

// Page numbers as the pager shows them: index + 1, gaps as "…".
QString tampil(int jumlah, int halaman)
{
    QStringList s;
    for (int i : nomor_halaman::tampil(jumlah, halaman))
        s << (i == nomor_halaman::jeda ? QStringLiteral("…") : QString::number(i + 1));
    return s.join(QLatin1Char(' '));
}

} // namespace

class TstNomorHalaman : public QObject {
    Q_OBJECT
private slots:
    void tampil_data()
    {
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<int>("halaman");
        QTest::addColumn<QString>("harapan");
        QTest::newRow("kosong") << 0 << 0 << "";
        QTest::newRow("satu") << 1 << 0 << "1";
        // Seven pages are all listed, whichever page is current.
        QTest::newRow("tujuh semua") << 7 << 3 << "1 2 3 4 5 6 7";
        // At eight pages the list starts to use gaps.
        QTest::newRow("delapan awal") << 8 << 0 << "1 2 3 4 … 8";
        QTest::newRow("sepuluh 0") << 10 << 0 << "1 2 3 4 … 10";
        // Index 2 (page 3) still shows the opening run 1–4, the same as index 0.
        QTest::newRow("sepuluh 2") << 10 << 2 << "1 2 3 4 … 10";
        // From index 3 the middle window is the current page and its neighbours: index 3 gives
        // pages 3, 4 and 5, between two gaps.
        QTest::newRow("sepuluh 3") << 10 << 3 << "1 … 3 4 5 … 10";
        QTest::newRow("sepuluh 5") << 10 << 5 << "1 … 5 6 7 … 10";
        // Near the end the closing run is the last four pages: index 7 and index 9 both give 7 8 9
        // 10.
        QTest::newRow("sepuluh 7") << 10 << 7 << "1 … 7 8 9 10";
        QTest::newRow("sepuluh 9") << 10 << 9 << "1 … 7 8 9 10";
        QTest::newRow("dua puluh 10") << 20 << 10 << "1 … 10 11 12 … 20";
        // An index past the end (a list that shrank) still gives sane numbers.
        QTest::newRow("lewat akhir") << 10 << 12 << "1 … 7 8 9 10";
        // A negative index is listed as if it were index 0.
        QTest::newRow("negatif") << 10 << -1 << "1 2 3 4 … 10";
    }
    void tampil()
    {
        QFETCH(int, jumlah);
        QFETCH(int, halaman);
        QFETCH(QString, harapan);
        QCOMPARE(::tampil(jumlah, halaman), harapan);
    }
};

QTEST_GUILESS_MAIN(TstNomorHalaman)
#include "tst_nomor_halaman.moc"
