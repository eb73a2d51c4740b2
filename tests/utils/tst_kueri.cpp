/*
 * Qt data-driven tests for query-string encoding: `kueri::enkode` is checked row by row against
 * expected escapes, and `kueri::Pembangun` is checked for appending chained parameters to a path.
 */
#include "utils/kueri.h"

#include <QTest>

class TstKueri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enkode_data()
    {
        QTest::addColumn<QString>("masuk");
        QTest::addColumn<QString>("keluar");
        // Letters, digits and `-._~` pass through unchanged.
        QTest::newRow("unreserved") << "AZaz09-._~" << "AZaz09-._~";
        // A blank becomes `+`, so a literal `+` must be escaped as `%2B` to stay distinct from it.
        QTest::newRow("blank is plus") << "oli mesin" << "oli+mesin";
        QTest::newRow("plus is escaped") << "a+b" << "a%2Bb";
        QTest::newRow("reserved") << "a&b=c/d?e" << "a%26b%3Dc%2Fd%3Fe";
        // A non-ASCII character is encoded as its UTF-8 bytes, in uppercase hex.
        QTest::newRow("utf8") << QString::fromUtf8("é") << "%C3%A9";
        QTest::newRow("empty") << "" << "";
    }
    void enkode()
    {
        QFETCH(QString, masuk);
        QFETCH(QString, keluar);
        QCOMPARE(kueri::enkode(masuk), keluar);
    }
    void pembangun()
    {
        kueri::Pembangun p;
        // With no parameters added, the path comes back bare, with no trailing `?`.
        QCOMPARE(p.dengan(QStringLiteral("/catalog")), QStringLiteral("/catalog"));
        // `tambahBila` with a null string adds nothing, so `q` appears once, from the later
        // `tambah`, and the int 2 is written as `page=2`.
        p.tambah(QStringLiteral("page"), 2).tambahBila(QStringLiteral("q"), QString()).tambah(QStringLiteral("q"), QStringLiteral("ban dalam"));
        QCOMPARE(p.dengan(QStringLiteral("/catalog")), QStringLiteral("/catalog?page=2&q=ban+dalam"));
    }
};

QTEST_GUILESS_MAIN(TstKueri)
#include "tst_kueri.moc"
