// Every write of work orders, estimates, bookings, customers and vehicles with its answer lost: see uji_tulis.h.
#include "tulis_bengkel.h"
#include "tulis_bengkel_batas.h"

class TstTulisBengkel : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisBengkel();
    const QList<uji::tulis::batas::BarisBatas> batas = uji::tulis::batas::barisBatasBengkel();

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

    // Every number field at its largest value and a digit more, every
    // document total at its largest inputs.
    void batasAngka_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < batas.size(); ++i)
            QTest::newRow(batas[i].nama) << i;
    }
    void batasAngka()
    {
        QFETCH(int, i);
        batas[i].uji(*this);
    }
};

QTEST_MAIN(TstTulisBengkel)
#include "tst_tulis_bengkel.moc"
