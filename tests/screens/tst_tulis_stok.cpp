// Every write of parts, services, packages and their branch prices, stock adjustments, transfers, opname with its answer lost: see uji_tulis.h.
#include "tulis_stok.h"

class TstTulisStok : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisStok();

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

QTEST_MAIN(TstTulisStok)
#include "tst_tulis_stok.moc"
