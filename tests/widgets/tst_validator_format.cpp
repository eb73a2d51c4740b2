#include "utils/format.h"
#include "widgets/isian.h"
#include "widgets/validator_format.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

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

    // A digit past the largest amount is refused and the field keeps what
    // it showed: a grouping field, and a number field whose page redraws it
    // grouped on every change (the cashier's cash field).
    void angkaTerbesar_data()
    {
        QTest::addColumn<bool>("ribuan");
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("tampil");
        const QString sembilan23(23, u'9');
        QTest::newRow("ribuan, 23 sembilan") << true << sembilan23 << "999.999.999.999";
        QTest::newRow("angka, 23 sembilan") << false << sembilan23 << "999.999.999.999";
        QTest::newRow("ribuan, 13 digit") << true << "9223372036854" << "922.337.203.685";
        QTest::newRow("angka, 13 digit") << false << "9223372036854" << "922.337.203.685";
    }
    void angkaTerbesar()
    {
        QFETCH(bool, ribuan);
        QFETCH(QString, ketik);
        QFETCH(QString, tampil);
        Isian* isian = nullptr;
        isian = new Isian({.saatUbah = [&isian, ribuan](const QString& t) {
                               if (!ribuan)
                                   isian->aturTeks(format::angka(format::digit(t)));
                           },
                           .angka = !ribuan,
                           .formatter = ribuan ? std::optional(std::vector<PemformatIsian>{&FormatRibuan::terapkan})
                                               : std::nullopt});
        std::unique_ptr<Isian> pemilik(isian);
        QTest::keyClicks(isian->editor(), ketik);
        QCOMPARE(isian->teks(), tampil);

        // A pasted number past the largest is refused whole.
        QApplication::clipboard()->setText(QString(25, u'1'));
        qobject_cast<QLineEdit*>(isian->editor())->paste();
        QCOMPARE(isian->teks(), tampil);
        // Digits that fit still go in.
        QTest::keyClick(isian->editor(), Qt::Key_Backspace);
        QTest::keyClick(isian->editor(), Qt::Key_Backspace);
        QTest::keyClicks(isian->editor(), QStringLiteral("1"));
        QCOMPARE(format::digit(isian->teks()) / 10, format::digit(tampil) / 100);
    }

    // A count or quantity stops at its field's largest number: a digit past
    // it is refused and the field keeps what it showed, never a number it
    // cannot read; a pasted number past it is refused whole.
    void jumlahTerbesar_data()
    {
        QTest::addColumn<bool>("titik"); // the number field that takes "." (else digits only)
        QTest::addColumn<qint64>("maks");
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("tampil");
        const QString duaPuluh(20, u'9');
        QTest::newRow("digit, 20 sembilan") << false << qint64(999999) << duaPuluh << "999999";
        QTest::newRow("digit, titik dibuang") << false << qint64(999999) << "1.2"
                                              << "12";
        QTest::newRow("digit, terbesar lalu 0") << false << qint64(999999) << "9999990"
                                                << "999999";
        QTest::newRow("digit, nol di depan") << false << qint64(99999) << "000012345"
                                             << "000012345";
        QTest::newRow("digit, batas lain") << false << qint64(99999) << "123456"
                                           << "12345";
        QTest::newRow("angka, 20 sembilan") << true << qint64(999999) << duaPuluh << "999999";
        QTest::newRow("angka, ribuan bertitik") << true << qint64(999999) << "1.000.0000"
                                                << "1.000.00";
    }
    void jumlahTerbesar()
    {
        QFETCH(bool, titik);
        QFETCH(qint64, maks);
        QFETCH(QString, ketik);
        QFETCH(QString, tampil);
        QString diterima;
        Isian isian({.saatUbah = [&diterima](const QString& t) { diterima = t; },
                     .angka = titik,
                     .maks = maks,
                     .formatter = titik ? std::nullopt : std::optional(Isian::pemformatJumlah(maks))});
        QTest::keyClicks(isian.editor(), ketik);
        QCOMPARE(isian.teks(), tampil);
        QCOMPARE(diterima, tampil);
        QVERIFY(format::digit(diterima) <= maks);

        QApplication::clipboard()->setText(QString(7, u'1'));
        qobject_cast<QLineEdit*>(isian.editor())->paste();
        QCOMPARE(isian.teks(), tampil);
        QCOMPARE(diterima, tampil);
    }

    // A count field takes the largest count unless told otherwise (a
    // digit past it refused), and shows its thousands marks while not
    // edited: bare digits while the focus is in it, the digits for its owner
    // either way, a text its owner sets grouped as well.
    void jumlahBertitikSaatTidakDiubah()
    {
        QWidget jendela;
        auto* l = new QVBoxLayout(&jendela);
        QString diterima;
        auto* jumlah =
            new Isian({.saatUbah = [&diterima](const QString& t) { diterima = t; }, .jumlah = true});
        l->addWidget(jumlah);
        l->addWidget(new Isian({}));
        jendela.show();
        QApplication::setActiveWindow(&jendela);
        QVERIFY(QTest::qWaitForWindowActive(&jendela));
        auto* e = qobject_cast<QLineEdit*>(jumlah->editor());
        QTest::mouseClick(e, Qt::LeftButton);
        QTRY_VERIFY(e->hasFocus());
        QTest::keyClicks(e, QString(20, u'9'));
        QCOMPARE(e->text(), QStringLiteral("999999"));
        QCOMPARE(diterima, QStringLiteral("999999"));
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_VERIFY(!e->hasFocus());
        QCOMPARE(e->text(), QStringLiteral("999.999"));
        QCOMPARE(jumlah->teks(), QStringLiteral("999999"));

        // Back in by the keyboard: the digits again, typed over.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_VERIFY(e->hasFocus());
        QCOMPARE(e->text(), QStringLiteral("999999"));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QStringLiteral("1.234"));
        QCOMPARE(e->text(), QStringLiteral("1234"));
        QCOMPARE(diterima, QStringLiteral("1234"));
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_COMPARE(e->text(), QStringLiteral("1.234"));

        jumlah->aturTeks(QStringLiteral("5000"));
        QCOMPARE(e->text(), QStringLiteral("5.000"));
        QCOMPARE(jumlah->teks(), QStringLiteral("5000"));
        jumlah->aturTeks(QString());
        QCOMPARE(e->text(), QString());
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
