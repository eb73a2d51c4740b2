#include "utils/format.h"
#include "widgets/validator_format.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

class TstValidatorFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ribuanSaatMengetik()
    {
        QLineEdit isian;
        ValidatorFormat::pasang(&isian, {&FormatRibuan::terapkan});
        QTest::keyClicks(&isian, QStringLiteral("1.2345"));
        QCOMPARE(isian.text(), QStringLiteral("12.345"));
        QCOMPARE(isian.cursorPosition(), 6);
        QCOMPARE(format::digit(isian.text()), 12345);
        QTest::keyClicks(&isian, QStringLiteral("6"));
        QCOMPARE(isian.text(), QStringLiteral("123.456"));

        // Clearing every digit leaves an empty field.
        isian.selectAll();
        QTest::keyClick(&isian, Qt::Key_Backspace);
        QCOMPARE(isian.text(), QString());

        // Pasted text is regrouped too.
        QApplication::clipboard()->setText(QStringLiteral("Rp 1,000,000"));
        isian.paste();
        QCOMPARE(isian.text(), QStringLiteral("1.000.000"));

        // Deleting a separator removes nothing but the separator, which the
        // regrouping puts back.
        isian.setCursorPosition(2);
        QTest::keyClick(&isian, Qt::Key_Backspace);
        QCOMPARE(isian.text(), QStringLiteral("1.000.000"));

        // Text set by the page goes through the same formatting.
        isian.setText(format::rp(2500));
        QCOMPARE(isian.text(), QStringLiteral("2.500"));
    }

    void hurufBesarMenjagaKursor()
    {
        QLineEdit isian;
        ValidatorFormat::pasang(&isian, {&HurufBesar::terapkan});
        QTest::keyClicks(&isian, QStringLiteral("b 1234 ab"));
        QCOMPARE(isian.text(), QStringLiteral("B 1234 AB"));
        isian.setCursorPosition(1);
        QTest::keyClicks(&isian, QStringLiteral("x"));
        QCOMPARE(isian.text(), QStringLiteral("BX 1234 AB"));
        QCOMPARE(isian.cursorPosition(), 2);
    }
};

QTEST_MAIN(TstValidatorFormat)
#include "tst_validator_format.moc"
