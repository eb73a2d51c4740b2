// The cashier's work-order strip against the sample service, by real clicks
// and keys: the refusals of a work order not ready or of an ordinary sale
// under way, the note a work order makes, a reload after the workshop moved
// it, the reload after it was paid, the hand-over from the board (also over
// the success box and a sale on its way), and whose note a billed work order
// is.
#include "kasir_uji.h"

#include "dokumen_uji.h"

#include "sampel_kasir.h"
#include "services/wo_api.h"
#include "widgets/sorot.h"

class TstKasirAntreanWo : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    QWidget* entri(const QString& kode)
    {
        u.buangLama();
        return u.page->findChild<QWidget*>(QStringLiteral("entriWo-") + kode);
    }

    void klikWo(const QString& kode)
    {
        QTRY_VERIFY(entri(kode));
        QTest::mouseClick(entri(kode), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        u = uji::KasirUji();
        QVERIFY(u.siapkan());
        u.buka();
        QTRY_VERIFY(!u.page->state().antrean().isEmpty());
    }

    void cleanup() { u.tutup(); }

    void woBelumSiapDitolak_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("menunggu part") << "WO-2412-0034"
                                       << "WO-2412-0034 masih menunggu part — baru bisa dibayar setelah ditandai siap bayar.";
        QTest::newRow("dikerjakan") << "WO-2412-0032"
                                    << "WO-2412-0032 masih dikerjakan — baru bisa dibayar setelah ditandai siap bayar.";
        QTest::newRow("antre") << "WO-2412-0035"
                               << "WO-2412-0035 masih menunggu — baru bisa dibayar setelah ditandai siap bayar.";
    }

    void woBelumSiapDitolak()
    {
        QFETCH(QString, kode);
        QFETCH(QString, pesan);
        klikWo(kode);
        QTRY_COMPARE(u.pesanStatus(), pesan);
        QVERIFY(!u.page->state().nota().wo);
    }

    // An ordinary sale under way is finished or dropped first; then the
    // work order comes in with its lines locked, its vehicle kind and no
    // chosen customer.
    void penjualanLangsungDulu()
    {
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        klikWo(QStringLiteral("WO-2412-0033"));
        QTRY_COMPARE(u.pesanStatus(),
            QStringLiteral("Selesaikan atau batalkan nota penjualan langsung dulu (Esc), baru tagih WO."));
        QCOMPARE(u.page->barisNota().size(), 1);

        u.tekan(Qt::Key_Escape);
        QTRY_VERIFY(u.page->barisNota().isEmpty());
        klikWo(QStringLiteral("WO-2412-0033"));
        QTRY_VERIFY(u.page->state().nota().wo);
        QCOMPARE(u.page->state().nota().wo->kode, QStringLiteral("WO-2412-0033"));
        QCOMPARE(u.page->barisNota().size(), 4);
        for (const BarisNota& b : u.page->barisNota())
            QVERIFY(b.terkunci);
        // Locked lines have no discount link, and Ctrl+D opens no dialog.
        u.buangLama();
        for (const QWidget* w : u.page->findChildren<QWidget*>(QStringLiteral("tautanDiskon")))
            QVERIFY(!w->isVisibleTo(u.page.get()));
        u.tekan(Qt::CTRL | Qt::Key_D);
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("Tambahkan item dulu sebelum memberi diskon."));
        QVERIFY(!u.page->findChild<QWidget*>(QStringLiteral("dialogDiskonBaris")));
        QVERIFY(u.page->state().nota().mobil);
        QVERIFY(!u.page->state().nota().pelanggan);

        // Another ready work order replaces this one directly.
        klikWo(QStringLiteral("WO-2412-0031"));
        QTRY_COMPARE(u.page->state().nota().wo->kode, QStringLiteral("WO-2412-0031"));
        QCOMPARE(u.page->barisNota().size(), 3);
        QVERIFY(!u.page->state().nota().mobil);
    }

    // The note says it bills a work order, with its code, and shows whose
    // it is in the grid instead of the customer row; Esc brings back the
    // ordinary sale's header and row.
    void notaWoMenunjukkanPemilik_data()
    {
        QTest::addColumn<QString>("kode");
        // Without odometer, mechanic and phone (a placeholder number).
        QTest::addColumn<bool>("kosong");
        QTest::addColumn<QStringList>("kisi");
        QTest::newRow("lengkap") << "WO-2412-0031" << false
                                 << QStringList{"Pelanggan", "Siti Rahmawati", "No. Polisi", "B 3456 KJT", "Kendaraan",
                                        "Honda Vario 125", "No. HP", "085711223344", "Kilometer", "15.234", "Mekanik",
                                        "Joko"};
        QTest::newRow("tanpa km, mekanik dan HP")
            << "WO-2412-0033" << true
            << QStringList{"Pelanggan", "Andi Wijaya", "No. Polisi", "D 1234 ABC", "Kendaraan", "Toyota Avanza 1.3 G",
                   "No. HP", "—", "Kilometer", "—", "Mekanik", "—"};
    }

    void notaWoMenunjukkanPemilik()
    {
        QFETCH(QString, kode);
        QFETCH(bool, kosong);
        QFETCH(QStringList, kisi);
        if (kosong) {
            fake::WoSampel* wo = u.data().cariWo(3);
            wo->odometer.reset();
            wo->mekanik.clear();
            wo->pelangganId = 4;
            uji::tunggu(u.page->state().muatAntrean());
        }
        auto* judul = u.page->findChild<Teks*>(QStringLiteral("judulNota"));
        auto* kodeWo = u.page->findChild<Teks*>(QStringLiteral("kodeWoNota"));
        auto* kisiWo = u.page->findChild<QWidget*>(QStringLiteral("kisiWoNota"));
        auto* selPelanggan = u.page->findChild<QWidget*>(QStringLiteral("selPelanggan"));
        QVERIFY(judul && kodeWo && kisiWo && selPelanggan);
        QCOMPARE(judul->teks(), QStringLiteral("NOTA PENJUALAN"));
        QVERIFY(!kodeWo->isVisible() && !kisiWo->isVisible() && selPelanggan->isVisible());

        klikWo(kode);
        QTRY_VERIFY(u.page->state().nota().wo);
        QCOMPARE(judul->teks(), QStringLiteral("NOTA WORK ORDER"));
        QVERIFY(kodeWo->isVisible());
        QCOMPARE(kodeWo->teks(), kode);
        QVERIFY(kisiWo->isVisible());
        QVERIFY(!selPelanggan->isVisible());
        QCOMPARE(uji::KasirUji::teksDi(kisiWo), kisi);
        QVERIFY(!uji::KasirUji::teksDi(u.page.get()).contains(QStringLiteral("Tanpa pelanggan (pilih…)")));
        if (!kosong) {
            // The picture once the strip and the note's lines are laid out.
            const auto tampil = [this](const QString& teks) {
                for (const Teks* t : u.page->findChildren<Teks*>())
                    if (t->teks() == teks && t->isVisible() && t->width() > 0)
                        return true;
                return false;
            };
            QTRY_VERIFY(entri(kode) && entri(kode)->isVisible() && tampil(QStringLiteral("Kampas Rem Depan Vario 125")));
            QVERIFY(dokumen_uji::simpanTangkapan(u.page->grab().toImage(), QStringLiteral("kasir_nota_wo")));
        }

        u.tekan(Qt::Key_Escape);
        QTRY_VERIFY(!u.page->state().nota().wo);
        QCOMPARE(judul->teks(), QStringLiteral("NOTA PENJUALAN"));
        QVERIFY(!kodeWo->isVisible() && !kisiWo->isVisible() && selPelanggan->isVisible());
    }

    void woBerubahDiBengkel()
    {
        klikWo(QStringLiteral("WO-2412-0031"));
        QTRY_VERIFY(u.page->state().nota().wo);
        u.data().cariWo(1)->tahap = QStringLiteral("work");
        uji::tunggu(u.page->state().muatAntrean());
        QCOMPARE(u.pesanStatus(), QStringLiteral("WO yang ditagih sudah berubah di bengkel — nota dikosongkan."));
        QVERIFY(u.page->barisNota().isEmpty());
        QVERIFY(!u.page->state().nota().wo);
    }

    // The bill of WO-2412-0031, paid from the customer's deposits (Rp
    // 200.000), loses its answer on every try (the service stores it): the
    // note stays with its work order, and the queue reload, which no longer
    // finds the work order its own sale paid, reports no change. F12 once
    // the service answers again: one sale, the receipt offered, and the
    // deposits show what is left.
    void tagihanWoJawabanHilang()
    {
        klikWo(QStringLiteral("WO-2412-0031"));
        QTRY_VERIFY(u.page->state().nota().wo);
        QTRY_COMPARE(u.page->state().ringkas().dpTersedia, qint64(200000));
        QTRY_VERIFY(u.bayarAktif());
        u.server->gangguan("POST:/sales", fake::Gangguan::terputus());
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->state().jualTakPasti() && !u.page->sedangMembayar());
        QCOMPARE(u.data().jualTercatat.size(), 1);
        const qint64 total = u.data().jualTercatat.first().jawaban["total"].get<qint64>();

        uji::tunggu(u.page->state().muatAntrean());
        for (const WoAntrean& w : u.page->state().antrean())
            QVERIFY(w.id != 1);
        QVERIFY(u.page->state().nota().wo);
        QCOMPARE(u.page->barisNota().size(), 3);
        QVERIFY(!u.pesanStatus().contains(QStringLiteral("berubah di bengkel")));
        QVERIFY(u.page->state().galatBayar().value_or(QString()).contains(QStringLiteral("mungkin sudah tersimpan")));

        u.server->bersihkanGangguan();
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        QCOMPARE(u.data().jualTercatat.size(), 1);
        QCOMPARE(u.page->strukSelesai()->kodeWo, std::optional<QString>(QStringLiteral("WO-2412-0031")));
        QVERIFY(u.page->findChild<QWidget*>(QStringLiteral("tombolCetakStruk"))->isVisible());
        QCOMPARE(200000 - total, qint64(33389));
        QTRY_COMPARE(u.page->state().ringkas().dpTersedia, qint64(33389));
        QTRY_VERIFY(uji::KasirUji::teksDi(u.page->findChild<PanelBayar*>()).contains(QStringLiteral("Rp 33.389")));
        QVERIFY(!u.pesanStatus().contains(QStringLiteral("berubah di bengkel")));
    }

    // The work order is paid (the service marks it done); the next queue
    // load no longer finds it, and must neither empty the note shown in the
    // success box nor report a change.
    void muatUlangSetelahDibayar()
    {
        klikWo(QStringLiteral("WO-2412-0031"));
        QTRY_VERIFY(u.page->state().nota().wo);
        QTRY_VERIFY(u.bayarAktif());
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        uji::tunggu(u.page->state().muatAntrean());
        QVERIFY(!u.page->state().antrean().isEmpty());
        for (const WoAntrean& w : u.page->state().antrean())
            QVERIFY(w.id != 1);
        QVERIFY(u.page->suksesTampil());
        QCOMPARE(u.page->barisNota().size(), 3);
        QVERIFY(!u.pesanStatus().contains(QStringLiteral("berubah di bengkel")));

        const DataStruk s = *u.page->strukSelesai();
        QCOMPARE(s.kodeWo, std::optional<QString>(QStringLiteral("WO-2412-0031")));
        QCOMPARE(s.pelanggan, std::optional<QString>(QStringLiteral("Siti Rahmawati")));
        QCOMPARE(s.plat, std::optional<QString>(QStringLiteral("B 3456 KJT")));
        QStringList nama;
        for (const BarisStruk& b : s.baris)
            nama << b.nama;
        QCOMPARE(nama, (QStringList{QStringLiteral("Servis Ringan Motor"), QStringLiteral("Oli AHM MPX2 0,8L"),
                           QStringLiteral("Kampas Rem Depan Vario 125")}));

        // The next transaction drops it and loads the queue again.
        u.tekan(Qt::Key_Return);
        QTRY_VERIFY(!u.page->suksesTampil());
        QVERIFY(u.page->barisNota().isEmpty());
    }

    void antreanTerlarang()
    {
        u.server->skrip("GET", "/work-orders",
            fake::Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Tidak punya akses.")));
        uji::tunggu(u.page->state().muatAntrean());
        u.buangLama();
        QVERIFY(u.page->state().antreanTerlarang());
        QVERIFY(!u.page->findChild<QWidget*>(QStringLiteral("stripAntreanWo"))->isVisible());
        uji::tunggu(u.page->state().muatAntrean());
        QVERIFY(u.page->findChild<QWidget*>(QStringLiteral("stripAntreanWo"))->isVisible());
    }

    // Handed over while the page is open, whatever it shows: taken at once,
    // after a reload; the success box of the last sale closes for it, a
    // sale on its way is waited for. The value is set back to none.
    void serahDariPapanWo_data()
    {
        QTest::addColumn<QString>("tampil");
        QTest::newRow("empty note") << "";
        QTest::newRow("success box open") << "selesai";
        QTest::newRow("sale on its way") << "dikirim";
    }
    void serahDariPapanWo()
    {
        QFETCH(QString, tampil);
        if (!tampil.isEmpty()) {
            u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
            QTRY_VERIFY(u.bayarAktif());
            if (tampil == QLatin1String("dikirim"))
                u.server->gangguan("POST:/sales", fake::Gangguan::tunda(600));
            u.tekan(Qt::Key_F12);
            if (tampil == QLatin1String("dikirim"))
                QTRY_VERIFY(u.page->sedangMembayar());
            else
                QTRY_VERIFY(u.page->suksesTampil());
        }
        wo_api::woUntukKasir().atur(3);
        QTRY_VERIFY(u.page->state().nota().wo);
        QVERIFY(!u.page->suksesTampil());
        QCOMPARE(u.page->state().nota().wo->kode, QStringLiteral("WO-2412-0033"));
        QCOMPARE(u.page->barisNota().size(), 4);
        QVERIFY(!wo_api::woUntukKasir()());
        QCOMPARE(u.data().jualTercatat.size(), tampil.isEmpty() ? 0 : 1);
        // The work order's note takes the keys: F12 bills it.
        QTRY_VERIFY(u.bayarAktif());
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        QCOMPARE(u.page->strukSelesai()->kodeWo, std::optional<QString>(QStringLiteral("WO-2412-0033")));
        QCOMPARE(u.data().jualTercatat.size(), tampil.isEmpty() ? 1 : 2);
    }

    // Handed over before the page was built: taken after its first frame.
    void serahSebelumHalamanAda()
    {
        u.page.reset();
        wo_api::woUntukKasir().atur(1);
        u.buka();
        QTRY_VERIFY(u.page->state().nota().wo);
        QCOMPARE(u.page->state().nota().wo->kode, QStringLiteral("WO-2412-0031"));
        QVERIFY(!wo_api::woUntukKasir()());
    }
};

QTEST_MAIN(TstKasirAntreanWo)
#include "tst_kasir_antrean_wo.moc"
