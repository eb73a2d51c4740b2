/*
 * Tests the phone and input-field helpers. `telepon::nomorSistem` recognises placeholder numbers,
 * and `telepon::hpTampil` hides them while trimming real ones. The `FormatRibuan` and `HurufBesar`
 * filters take a `NilaiIsian` of text, cursor and anchor and return the rewritten field.
 */
#include "utils/format_isian.h"
#include "utils/telepon.h"

#include <QTest>

class TstTelepon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nomor_data()
    {
        QTest::addColumn<QString>("nomor");
        QTest::addColumn<bool>("sistem");
        QTest::addColumn<QString>("tampil");
        // A placeholder is `TMP` followed only by ASCII digits, judged after trimming. It is shown
        // as an empty string.
        QTest::newRow("placeholder") << "TMP0042" << true << "";
        QTest::newRow("placeholder berspasi") << "  TMP0042 " << true << "";
        // The match is case-sensitive, needs at least one digit, and rejects letters, inner blanks
        // or non-ASCII digits after the prefix.
        QTest::newRow("huruf kecil") << "tmp0042" << false << "tmp0042";
        QTest::newRow("TMP saja") << "TMP" << false << "TMP";
        QTest::newRow("ekor huruf") << "TMP12a" << false << "TMP12a";
        QTest::newRow("spasi di tengah") << "TMP 12" << false << "TMP 12";
        QTest::newRow("angka non-ascii") << QString::fromUtf8("TMP\u0661\u0662") << false
                                         << QString::fromUtf8("TMP\u0661\u0662");
        QTest::newRow("nomor asli") << " 0812-3456-789 " << false << "0812-3456-789";
        // A null string is not a placeholder and shows as empty.
        QTest::newRow("null") << QString() << false << "";
    }
    void nomor()
    {
        QFETCH(QString, nomor);
        QFETCH(bool, sistem);
        QFETCH(QString, tampil);
        QCOMPARE(telepon::nomorSistem(nomor), sistem);
        QCOMPARE(telepon::hpTampil(nomor), tampil);
    }

    void formatRibuan_data()
    {
        QTest::addColumn<QString>("baru");
        QTest::addColumn<QString>("hasil");
        // Only digits are kept and regrouped in threes from the right with dots. For example,
        // `1.2345` has digits 12345 and becomes `12.345`.
        QTest::newRow("ketik titik") << "1.2345" << "12.345";
        QTest::newRow("tempel") << "Rp 1,000,000" << "1.000.000";
        QTest::newRow("empat digit") << "1234" << "1.234";
        QTest::newRow("tujuh digit") << "1234567" << "1.234.567";
        // Leading zeros are kept as digits, so `0001` groups as `0.001`.
        QTest::newRow("nol di depan") << "0001" << "0.001";
        // Input with no digits gives an empty field.
        QTest::newRow("tanpa digit") << "Rp ." << "";
        QTest::newRow("kosong") << "" << "";
    }
    void formatRibuan()
    {
        QFETCH(QString, baru);
        QFETCH(QString, hasil);
        // The cursor and anchor start at 1. The checks below expect both moved to the end of the
        // formatted text.
        const NilaiIsian n = FormatRibuan::terapkan({baru, 1, 1});
        QCOMPARE(n.teks, hasil);
        QCOMPARE(n.kursor, int(hasil.size()));
        QCOMPARE(n.jangkar, int(hasil.size()));
    }

    void hurufBesar()
    {
        // Letters are uppercased, and the cursor (2) and anchor (4) are returned unchanged.
        QCOMPARE(HurufBesar::terapkan({QStringLiteral("b 1234 xy"), 2, 4}),
                 (NilaiIsian{QStringLiteral("B 1234 XY"), 2, 4}));
    }
};

QTEST_GUILESS_MAIN(TstTelepon)
#include "tst_telepon.moc"
