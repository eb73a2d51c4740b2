// The sales history's period presets, range text and status tabs, without
// widgets.
#include "screens/riwayat/riwayat_page_state.h"
#include "jenis_uji.h"

#include <QTest>

using OptTeks = std::optional<QString>;

// Each slot calls static functions of RiwayatPageState or free functions in riwayat_page directly,
// so no page object or event loop is built, and every date is passed in rather than read from the
// clock.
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
        // The fixed day d, 10 Mar 2026, stands in for today in every row except the last two.
        const QDate d(2026, 3, 10);
        QTest::newRow("hari ini") << "Hari ini" << d << d << d << "10 Mar";
        QTest::newRow("kemarin") << "Kemarin" << d << QDate(2026, 3, 9) << QDate(2026, 3, 9) << "9 Mar";
        // Today counts as one of the seven days: 10 minus 6 gives 4 Mar, and a range with two
        // different days is written as "dari – sampai".
        QTest::newRow("7 hari") << "7 hari" << d << QDate(2026, 3, 4) << d << "4 Mar – 10 Mar";
        QTest::newRow("bulan ini") << "Bulan ini" << d << QDate(2026, 3, 1) << d << "1 Mar – 10 Mar";
        // On the first of the month the range is a single day, so the text shows one date and no
        // dash.
        QTest::newRow("bulan ini, tanggal 1")
            << "Bulan ini" << QDate(2026, 3, 1) << QDate(2026, 3, 1) << QDate(2026, 3, 1) << "1 Mar";
        // The range reaches 29 days back across the year end, 10 Jan minus 29 days being 12 Dec
        // 2025, and the text uses the Indonesian month abbreviation "Des" with no year.
        QTest::newRow("30 hari lewat tahun") << "30 hari" << QDate(2026, 1, 10) << QDate(2025, 12, 12)
                                             << QDate(2026, 1, 10) << "12 Des – 10 Jan";
    }
    void periode()
    {
        QFETCH(QString, label);
        QFETCH(QDate, hari);
        // The result is a pair of first and last day, and teksRentang formats that same pair, so a
        // wrong range also shows up in the text column.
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
        // Note 3 is both void and still owing 5000, and it appears under neither "Lunas" nor
        // "Piutang".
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

    // The log keeps its order (made, receivable payments, returns, void),
    // whatever the times; a payment without an account is a return's.
    void log()
    {
        NotaRiwayat n;
        n.waktu = QDateTime(QDate(2026, 1, 6), QTime(7, 5));
        n.kasir = QStringLiteral("Rina");
        n.total = 150000;
        // The payment of 8 Jan is listed before the one of 7 Jan, and the expected log keeps this
        // list order; the first payment has no account or user, which makes it the return line
        // with "-" as its user.
        n.cicilan = {{QDateTime(QDate(2026, 1, 8), QTime(9, 0)), 20000, std::nullopt, std::nullopt},
                     {QDateTime(QDate(2026, 1, 7), QTime(10, 30)), 50000, QStringLiteral("Kas Toko"),
                      QStringLiteral("Budi")}};
        ReturRiwayat r;
        r.kode = QStringLiteral("RT-1");
        r.waktu = QDateTime(QDate(2026, 1, 8), QTime(9, 0));
        r.oleh = QStringLiteral("Budi");
        r.alasan = QStringLiteral("rusak");
        n.retur = {r};
        // The void flag is set with no reason or user, so the void line ends in "— -" and its user
        // is "-".
        n.batal = true;

        const QList<LogRiwayat> log = riwayat_page::log(n);
        QStringList teks;
        for (const LogRiwayat& e : log)
            teks << riwayat_page::waktuLog(e.waktu) + u'|' + e.teks + u'|' + e.oleh + (e.sorot ? "|!" : "");
        QCOMPARE(teks, (QStringList{"6 Jan 07:05|Nota dibuat · Rp 150.000|Rina",
                                    "8 Jan 09:00|Piutang berkurang Rp 20.000 (retur)|-",
                                    "7 Jan 10:30|Cicilan piutang Rp 50.000 → Kas Toko|Budi",
                                    "8 Jan 09:00|Retur RT-1 — rusak|Budi|!",
                                    "6 Jan 07:05|Nota dibatalkan — -|-|!"}));
    }

    void diskonManual_data()
    {
        QTest::addColumn<OptTeks>("voucher");
        QTest::addColumn<OptTeks>("alasan");
        QTest::addColumn<QString>("label");
        // When both are set the voucher code is the one shown; the next row shows that an empty
        // voucher code falls back to the reason.
        QTest::newRow("voucher menang") << OptTeks("HEMAT10") << OptTeks("langganan") << "Diskon manual (HEMAT10)";
        QTest::newRow("voucher kosong") << OptTeks("") << OptTeks("langganan") << "Diskon manual (langganan)";
        QTest::newRow("tanpa keduanya") << OptTeks() << OptTeks() << "Diskon manual";
    }
    void diskonManual()
    {
        QFETCH(OptTeks, voucher);
        QFETCH(OptTeks, alasan);
        NotaRiwayat n;
        n.kodeVoucher = voucher;
        n.alasanDiskon = alasan;
        QTEST(riwayat_page::labelDiskonManual(n), "label");
    }

    // Change counts only on cash payments; the cash detail names the amount
    // handed over.
    void bayar()
    {
        NotaRiwayat n;
        // The qris row holds 7000 in the same slot as the first cash row's 50000, yet kembalian is
        // 50000 rather than 57000; the cash row without an amount received adds nothing.
        n.pembayaran = {{QStringLiteral("cash"), 50000, 100000, 50000, QString(), std::nullopt},
                        {QStringLiteral("cash"), 10000, std::nullopt, std::nullopt, QString(), std::nullopt},
                        {QStringLiteral("qris"), 20000, std::nullopt, 7000, QStringLiteral("BCA"), std::nullopt}};
        QCOMPARE(riwayat_page::kembalian(n), 50000);
        // The amount received is written with dot thousands separators after " · terima", while
        // the qris row's detail is only its bank text.
        QCOMPARE(riwayat_page::detailBayar(n.pembayaran[0]), QStringLiteral(" · terima 100.000"));
        QCOMPARE(riwayat_page::detailBayar(n.pembayaran[2]), QStringLiteral("BCA"));
    }
};

QTEST_GUILESS_MAIN(TstRiwayatPageState)
#include "tst_riwayat_page_state.moc"
