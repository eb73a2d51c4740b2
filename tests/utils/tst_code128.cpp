#include "utils/code128.h"

#include <QTest>

class TstCode128 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nilai_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QList<int>>("harap");
        QTest::newRow("1") << "1" << QList<int>{104, 17, 18, 106};
        // All digits: set C from two digits on.
        QTest::newRow("12") << "12" << QList<int>{105, 12, 14, 106};
        QTest::newRow("123") << "123" << QList<int>{104, 17, 99, 23, 79, 106};
        QTest::newRow("1234") << "1234" << QList<int>{105, 12, 34, 82, 106};
        // Two or three digits inside a text stay in set B.
        QTest::newRow("A12") << "A12" << QList<int>{104, 33, 17, 18, 19, 106};
        QTest::newRow("12AB") << "12AB" << QList<int>{104, 17, 18, 33, 34, 83, 106};
        QTest::newRow("1234AB") << "1234AB" << QList<int>{105, 12, 34, 100, 33, 34, 66, 106};
        // An odd run gives its first digit to set B.
        QTest::newRow("AB12345") << "AB12345" << QList<int>{104, 33, 34, 17, 99, 23, 45, 7, 106};
        QTest::newRow("13 angka") << "8991234567891"
                                  << QList<int>{104, 24, 99, 99, 12, 34, 56, 78, 91, 82, 106};
        QTest::newRow("spasi dan tilde") << " ~" << QList<int>{104, 0, 94, 86, 106};
    }
    void nilai()
    {
        QFETCH(QString, teks);
        QFETCH(QList<int>, harap);
        QCOMPARE(code128::nilaiCode128(teks), harap);
        // Eleven modules a value, thirteen for the stop.
        const auto c = code128::code128(teks);
        QVERIFY(c);
        QCOMPARE(c->modul, 11 * (harap.size() - 1) + 13);
        QCOMPARE(c->lebar.size(), 6 * (harap.size() - 1) + 7);
    }

    void tidakBisa_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::newRow("kosong") << "";
        QTest::newRow("tab") << "AB\t12";
        QTest::newRow("baris baru") << "AB\n";
        QTest::newRow("DEL") << "AB\x7f";
        QTest::newRow("e aksen") << QStringLiteral("caf\u00e9");
    }
    void tidakBisa()
    {
        QFETCH(QString, teks);
        QVERIFY(!code128::nilaiCode128(teks));
        QVERIFY(!code128::code128(teks));
    }

    void lebarPola()
    {
        // Start B, "1" (17), the checksum 18 and the stop, width by width.
        const auto c = code128::code128(QStringLiteral("1"));
        QCOMPARE(c->lebar,
                 (QList<int>{2, 1, 1, 2, 1, 4, 1, 2, 3, 2, 2, 1, 2, 2, 3, 2, 1, 1, 2, 3, 3, 1, 1, 1, 2}));
        QCOMPARE(c->modul, 46);
    }
};

QTEST_GUILESS_MAIN(TstCode128)
#include "tst_code128.moc"
