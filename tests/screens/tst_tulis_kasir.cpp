// Every write of the cashier (sales, held notes), sales history (voids, returns, receivables), cash sessions, login and branch with its answer lost: see uji_tulis.h.
#include "tulis_kasir.h"

class TstTulisKasir : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisKasir();

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiUji(); }
    void cleanup() { akhiriUji(); }

    void jawabanHilang_data() { uji::tulis::tambahBaris(baris); }
    void jawabanHilang()
    {
        QFETCH(int, i);
        hilang(baris[i].buat(*this));
    }
};

QTEST_MAIN(TstTulisKasir)
#include "tst_tulis_kasir.moc"
