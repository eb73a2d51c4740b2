// The WhatsApp message of a finished work order, from the record.
#include "data/pesan_wa.h"

#include <QTest>

class TstPesanWa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The service summary: 15 lines at most, part quantities, the total and
    // the first five non-empty notes written by a person.
    void pesanServis()
    {
        // The customer name has spaces around it; the greeting line expects it trimmed.
        WoRuvo wo;
        wo.kode = QStringLiteral("WO-2412-0031");
        wo.pelanggan = QStringLiteral(" Siti ");
        wo.kendaraan = QStringLiteral("Honda Vario");
        wo.plat = QStringLiteral("B 3456 KJT");
        // The first item is a service: 1.5 × 100 000 − 10 000 = 140 000, shown without a quantity.
        // The other sixteen are 2 × 100 000, shown with "x2". The total is 140 000 + 16 × 200 000
        // = 3 340 000.
        for (int i = 0; i < 17; ++i) {
            ItemWoRuvo it;
            it.nama = QStringLiteral("Baris %1").arg(i + 1);
            it.jasa = i == 0;
            it.qty = i == 0 ? 1.5 : 2;
            it.harga = 100000;
            it.diskon = i == 0 ? 10000 : 0;
            wo.item.append(it);
        }
        // The note at index 1 is blank, and the one at index 2 has its last flag false. Both are
        // dropped, leaving notes 0, 3, 4, 5 and 6, each trimmed.
        for (int i = 0; i < 7; ++i)
            wo.catatan.append({i == 1 ? QStringLiteral("  ") : QStringLiteral(" catatan %1 ").arg(i), QStringLiteral("Joko"),
                QDateTime(), i != 2});
        // The date appears as day/month/year with no zero padding, here 5/12/2026.
        const QString t = wa::susunPesanWaServis(wo, QStringLiteral("Bengkel Maju"), QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
        const QStringList b = t.split(QLatin1Char('\n'));
        QCOMPARE(b[0], QStringLiteral("Halo Siti,"));
        QCOMPARE(b[1], QStringLiteral("terima kasih sudah servis di Bengkel Maju. Berikut ringkasan servis WO-2412-0031 "
                                      "(5/12/2026) untuk Honda Vario · B 3456 KJT:"));
        QCOMPARE(b[2], QString());
        QCOMPARE(b[3], QStringLiteral("- Baris 1: Rp 140.000"));
        QCOMPARE(b[4], QStringLiteral("- Baris 2 x2: Rp 200.000"));
        QCOMPARE(b[18], QStringLiteral("- … dan 2 item lainnya"));
        QCOMPARE(b[20], QStringLiteral("*Total: Rp 3.340.000*"));
        QCOMPARE(b.mid(21), (QStringList{QString(), QStringLiteral("Catatan mekanik:"), QStringLiteral("- catatan 0"),
            QStringLiteral("- catatan 3"), QStringLiteral("- catatan 4"), QStringLiteral("- catatan 5"),
            QStringLiteral("- catatan 6"), QString(), QStringLiteral("Terima kasih.")}));

        // For an empty work order the greeting has no name, a blank shop name drops the "di …"
        // part, there is no vehicle part, no item lines appear, and there is no notes block.
        WoRuvo kosong;
        kosong.kode = QStringLiteral("WO-1");
        QCOMPARE(wa::susunPesanWaServis(kosong, QStringLiteral(" "), QDateTime(QDate(2026, 1, 2), QTime())),
            QStringLiteral("Halo,\nterima kasih sudah servis. Berikut ringkasan servis WO-1 (2/1/2026):\n\n\n*Total: Rp 0*\n\nTerima kasih."));
    }
};

QTEST_GUILESS_MAIN(TstPesanWa)
#include "tst_pesan_wa.moc"
