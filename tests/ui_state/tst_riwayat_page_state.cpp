// The sales history's period presets, range text and status tabs, without
// widgets.
#include "screens/riwayat/riwayat_page_state.h"

#include <QTest>

class TstRiwayatPageState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void periode_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDate>("hari");
        QTest::addColumn<QDate>("dari");
        QTest::addColumn<QDate>("sampai");
        QTest::addColumn<QString>("teks");
        const QDate d(2026, 3, 10);
        QTest::newRow("hari ini") << "Hari ini" << d << d << d << "10 Mar";
        QTest::newRow("kemarin") << "Kemarin" << d << QDate(2026, 3, 9) << QDate(2026, 3, 9) << "9 Mar";
        QTest::newRow("7 hari") << "7 hari" << d << QDate(2026, 3, 4) << d << "4 Mar – 10 Mar";
        QTest::newRow("bulan ini") << "Bulan ini" << d << QDate(2026, 3, 1) << d << "1 Mar – 10 Mar";
        QTest::newRow("bulan ini, tanggal 1")
            << "Bulan ini" << QDate(2026, 3, 1) << QDate(2026, 3, 1) << QDate(2026, 3, 1) << "1 Mar";
        QTest::newRow("30 hari lewat tahun") << "30 hari" << QDate(2026, 1, 10) << QDate(2025, 12, 12)
                                             << QDate(2026, 1, 10) << "12 Des – 10 Jan";
    }
    void periode()
    {
        QFETCH(QString, label);
        QFETCH(QDate, hari);
        const auto r = RiwayatPageState::rentangPeriode(label, hari);
        QTEST(r.first, "dari");
        QTEST(r.second, "sampai");
        QTEST(RiwayatPageState::teksRentang(r), "teks");
    }

    // "Lunas" and "Piutang" keep their notes of the page; "Semua" and
    // "Batal" keep all that the service sent.
    void saring()
    {
        QList<NotaRiwayat> nota(4);
        nota[0].id = 1;
        nota[1].id = 2;
        nota[1].sisaPiutang = 5000;
        nota[2].id = 3;
        nota[2].batal = true;
        nota[2].sisaPiutang = 5000;
        nota[3].id = 4;
        const auto id = [](const QList<NotaRiwayat>& d) {
            QList<qint64> out;
            for (const NotaRiwayat& n : d)
                out.append(n.id);
            return out;
        };
        QCOMPARE(id(RiwayatPageState::saring(nota, QStringLiteral("Semua"))), (QList<qint64>{1, 2, 3, 4}));
        QCOMPARE(id(RiwayatPageState::saring(nota, QStringLiteral("Lunas"))), (QList<qint64>{1, 4}));
        QCOMPARE(id(RiwayatPageState::saring(nota, QStringLiteral("Piutang"))), (QList<qint64>{2}));
        QCOMPARE(id(RiwayatPageState::saring(nota, QStringLiteral("Batal"))), (QList<qint64>{1, 2, 3, 4}));
    }
};

QTEST_GUILESS_MAIN(TstRiwayatPageState)
#include "tst_riwayat_page_state.moc"
