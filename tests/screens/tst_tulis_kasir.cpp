// Every write of the cashier (sales, held notes), sales history (voids, returns, receivables), cash sessions,
// login and branch with its answer lost: see uji_tulis.h. Besides: a refused connection (nothing sent) stays
// a plain failure and the retry sends without a question; and double presses of a held note.
#include "tulis_kasir.h"

#include "widgets/tombol.h"

class TstTulisKasir : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisKasir();

    uji::tulis::Jalur jalur(const char* nama)
    {
        for (const uji::tulis::BarisTulis& b : baris)
            if (qstrcmp(b.nama, nama) == 0)
                return b.buat(*this);
        qFatal("tidak ada baris %s", nama);
    }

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

    void tanpaKoneksi_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("receivable payment") << "receivable payment"
                                            << "Tidak ada koneksi ke server. Coba lagi sebentar.";
        QTest::newRow("return") << "return"
                                << "Tidak ada koneksi ke server. Coba lagi — retur mungkin belum tercatat.";
    }
    void tanpaKoneksi()
    {
        QFETCH(QString, nama);
        QFETCH(QString, pesan);
        const uji::tulis::Jalur j = jalur(nama.toLatin1().constData());
        j.buka();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        server->tolakSambungan(true);
        j.kirim();
        QTRY_COMPARE(j.pesan(), pesan);
        QCOMPARE(hitung(j.method, j.path), 0);
        server->tolakSambungan(false);
        QVERIFY(uji::tungguMenganggur());
        // Sent again at once: nothing was stored, nothing is asked.
        j.kirim();
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(!pertanyaan());
        QCOMPARE(hitung(j.method, j.path), 1);
    }

    // F8 F8 and a double click on "Simpan" hold the note once.
    void tahanSekali_data()
    {
        QTest::addColumn<bool>("klikGanda");
        QTest::newRow("F8 F8") << false;
        QTest::newRow("double click") << true;
    }
    void tahanSekali()
    {
        QFETCH(bool, klikGanda);
        uji::tulis::kasir_tulis::bukaKasir(*this);
        KasirPage* p = uji::tulis::kasir_tulis::kasir(*this);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(p->state().daftarDraf().isEmpty());
        server->bersihkanLog();
        if (klikGanda) {
            Tbl* simpan = nullptr;
            for (Tbl* t : p->findChildren<Tbl*>())
                if (t->isVisible() && t->param().label == QLatin1String("Simpan"))
                    simpan = t;
            QVERIFY(simpan);
            QTest::mouseClick(simpan, Qt::LeftButton, {}, simpan->rect().center());
            QTest::mouseDClick(simpan, Qt::LeftButton, {}, simpan->rect().center());
        } else {
            tekan(Qt::Key_F8);
            tekan(Qt::Key_F8);
        }
        QTRY_COMPARE(p->state().daftarDraf().size(), 1);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/drafts"), 1);
        QCOMPARE(sampel->bagian<fake::DataKasir>().draft.size(), 1);
    }
};

QTEST_MAIN(TstTulisKasir)
#include "tst_tulis_kasir.moc"
