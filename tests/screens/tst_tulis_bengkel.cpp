// Every write of work orders, estimates, bookings, customers and vehicles with its answer lost: see uji_tulis.h.
#include "tulis_bengkel.h"

class TstTulisBengkel : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisBengkel();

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

QTEST_MAIN(TstTulisBengkel)
#include "tst_tulis_bengkel.moc"
