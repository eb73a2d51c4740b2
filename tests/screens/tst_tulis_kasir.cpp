// Every write of the cashier (sales, held notes), sales history (voids, returns, receivables), cash sessions,
// login and branch with its answer lost: see uji_tulis.h. Besides: a refused connection (nothing sent) stays
// a plain failure and the retry sends without a question; and double presses of a held note.
#include "tulis_kasir.h"

#include "utils/bulat.h"
#include "widgets/stepper.h"
#include "widgets/tombol.h"

class TstTulisKasir : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisKasir();

    // Types digits into a field with its text selected, as a user replaces it.
    static void ketikAngka(QLineEdit* e, const QString& digit)
    {
        QVERIFY(e);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, digit);
    }
    static QLineEdit* editor(const QString& nama)
    {
        auto* k = uji::tampak::cari<KotakIsian>(nama);
        return k ? qobject_cast<QLineEdit*>(k->editor()) : nullptr;
    }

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
        ditolak(jalur(nama.toLatin1().constData()), pesan);
    }

    // Every number field of these pages at its largest value plus one
    // digit: the digit is refused, the field keeps the largest value, and
    // what is sent stays within it.
    void batasAngka_data()
    {
        QTest::addColumn<QString>("medan");
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("tampil");
        const QString uang13(13, u'9');
        QTest::newRow("counted cash") << "counted cash" << uang13 << "999.999.999.999";
        QTest::newRow("denomination count") << "denomination count" << QString(20, u'9') << "999999";
        QTest::newRow("opening cash") << "opening cash" << uang13 << "999.999.999.999";
        QTest::newRow("receivable payment") << "receivable payment" << uang13 << "999.999.999.999";
        QTest::newRow("cash tendered") << "cash tendered" << uang13 << "999.999.999.999";
        // Grouped again only when the dialog redraws.
        QTest::newRow("manual item price") << "manual item price" << uang13 << QString(12, u'9');
    }
    void batasAngka()
    {
        QFETCH(QString, medan);
        QFETCH(QString, ketik);
        QFETCH(QString, tampil);
        if (medan == QLatin1String("counted cash") || medan == QLatin1String("denomination count")) {
            uji::tulis::Jalur tutup = jalur("cash session close");
            tutup.buka();
            if (medan == QLatin1String("counted cash")) {
                ketikAngka(editor(QStringLiteral("tutup-shift-fisik")), ketik);
                QCOMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), tampil);
            } else {
                klik(QStringLiteral("tutup-shift-tautan-pecahan"));
                auto* s = uji::tampak::cari<StepperQtyKetik>(QStringLiteral("pecahan-100000"));
                QVERIFY(s);
                ketikAngka(s->editor(), ketik);
                QCOMPARE(s->editor()->text(), tampil);
                // The sum of the counts at this largest value: tst_dialog_tutup_shift.
                return;
            }
            server->bersihkanLog();
            tutup.kirim();
            QTRY_VERIFY(tutup.tampilTersimpan());
            const auto kirim = server->log();
            for (const fake::Permintaan& p : kirim)
                if (p.jalur == "/cash-sessions/close")
                    QVERIFY(p.json().value("closing_cash", qint64(-1)) <= bulat::uangMaks);
            return;
        }
        if (medan == QLatin1String("opening cash")) {
            uji::tulis::Jalur buka = jalur("cash session open");
            buka.buka();
            QLineEdit* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ketikAngka(e, ketik);
            QCOMPARE(e->text(), tampil);
            buka.kirim();
            QTRY_VERIFY(buka.tampilTersimpan());
            for (const fake::Permintaan& p : server->log())
                if (p.jalur == "/cash-sessions/open")
                    QCOMPARE(p.json().value("opening_cash", qint64(-1)), bulat::uangMaks);
            return;
        }
        if (medan == QLatin1String("receivable payment")) {
            jalur("receivable payment").buka();
            auto* jumlah = qobject_cast<Isian*>(w(QStringLiteral("jumlahTerima")));
            QVERIFY(jumlah);
            ketikAngka(qobject_cast<QLineEdit*>(jumlah->editor()), ketik);
            QCOMPARE(jumlah->teks(), tampil);
            return;
        }
        uji::tulis::kasir_tulis::bukaKasir(*this);
        if (medan == QLatin1String("cash tendered")) {
            tekan(Qt::Key_F5);
            QTRY_VERIFY(QApplication::focusWidget() == editor(QStringLiteral("isianTunai")));
            ketikAngka(editor(QStringLiteral("isianTunai")), ketik);
            QCOMPARE(editor(QStringLiteral("isianTunai"))->text(), tampil);
            return;
        }
        klik(QStringLiteral("tombolItemManual"));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogItemManual")));
        ketikAngka(editor(QStringLiteral("manualNama")), QStringLiteral("Las knalpot"));
        ketikAngka(editor(QStringLiteral("manualHarga")), ketik);
        QCOMPARE(editor(QStringLiteral("manualHarga"))->text(), tampil);
    }

    // A note at the largest inputs (a manual line of Rp 999.999.999.999,
    // twice): neither sold nor held, with the clear line; nothing negative.
    void totalLewatBatas()
    {
        uji::tulis::kasir_tulis::bukaKasir(*this);
        klik(QStringLiteral("tombolItemManual"));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogItemManual")));
        ketikAngka(editor(QStringLiteral("manualNama")), QStringLiteral("Las knalpot"));
        ketikAngka(editor(QStringLiteral("manualHarga")), QString(12, u'9'));
        ketikAngka(editor(QStringLiteral("manualJumlah")), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        KasirPage* p = uji::tulis::kasir_tulis::kasir(*this);
        QTRY_COMPARE(p->state().baris().size(), 2);
        QVERIFY(p->state().hitung().total > bulat::uangMaks);
        server->bersihkanLog();
        tekan(Qt::Key_F12);
        QTRY_COMPARE(p->state().galatBayar().value_or(QString()), QString::fromUtf8(bulat::pesanLewatUang));
        tekan(Qt::Key_F8);
        QTRY_COMPARE(uji::tulis::kasir_tulis::pesanKasir(*this), QString::fromUtf8(bulat::pesanLewatUang));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/sales"), 0);
        QCOMPARE(hitung("POST", "/drafts"), 0);
        QCOMPARE(p->state().baris().size(), 2);
        // Nothing on the page shows a negative amount.
        for (Teks* t : p->findChildren<Teks*>())
            if (t->isVisible())
                QVERIFY2(!t->teks().contains(QStringLiteral("Rp -")) &&
                             !t->teks().contains(QStringLiteral("Rp −")),
                         qPrintable(t->teks()));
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
