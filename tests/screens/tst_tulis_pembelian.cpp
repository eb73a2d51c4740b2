// Every write of purchase orders, goods receipts, direct purchases, expenses, deposits, cash and bank with its answer lost: see uji_tulis.h.
#include "tulis_pembelian.h"

class TstTulisPembelian : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisPembelian();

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

QTEST_MAIN(TstTulisPembelian)
#include "tst_tulis_pembelian.moc"
