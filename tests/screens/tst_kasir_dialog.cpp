// The cashier's dialogs as the cashier meets them, with real keys against
// the sample service: scanning codes one after another, a manual item, the
// line and note discounts within the permission cap, vouchers, and the
// mixed payment.
#include "dialog_uji.h"
#include "kasir_uji.h"

#include "screens/kasir/dialog_campuran.h"
#include "widgets/dialog/overlay.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"

// Fixture state spans the whole test case: initTestCase prepares the sample service once and
// captures the active user; each init restores that user and opens a fresh page; each cleanup
// destroys only the page; cleanupTestCase shuts everything down at the end.
class TstKasirDialog : public QObject {
    Q_OBJECT

    uji::KasirUji u;
    // The user as it was at the start. tanpaIzin changes the active user per test, and init sets
    // it back from here, so a removed permission never carries into the next test.
    std::optional<PenggunaContoh> pengguna;

    // The open dialog of this name, once it shows and holds the focus.
    QWidget* dialog(const char* nama)
    {
        // QTRY_VERIFY fails by a bare return, which only compiles in a void function, so the waits
        // run inside a void lambda and dialog() can still return the pointer. After a failure the
        // pointer may be null or unfocused, but the failure is already recorded.
        QWidget* d = nullptr;
        [&] {
            QTRY_VERIFY((d = u.page->findChild<QWidget*>(QLatin1String(nama))) && d->isVisible());
            // Waiting for focus inside the dialog matters because ketik types into whatever holds
            // focus; without this wait the first keys could land on the page behind the dialog.
            QTRY_VERIFY(d->isAncestorOf(QApplication::focusWidget()));
        }();
        return d;
    }

    // Waits until no child of that name exists at all, so a dialog that is only hidden still
    // counts as open.
    void tertutup(const char* nama) { QTRY_VERIFY(!u.page->findChild<QWidget*>(QLatin1String(nama))); }

    // Types into the focused field.
    void ketik(const QString& teks) { QTest::keyClicks(u.fokus(), teks); }

    // Dereferences the user captured in initTestCase, removes one permission from a copy and makes
    // that copy the active user; the captured value itself stays whole for the next init.
    void tanpaIzin(const QString& izin)
    {
        PenggunaContoh p = *pengguna;
        p.izin.remove(izin);
        layanan::penggunaAktif().atur(p);
    }

    // Puts a line straight into the page state with quantity 1, skipping the manual-item dialog,
    // so the discount and payment tests start from a known amount.
    void tambahManual(bool jasa, qint64 harga)
    {
        ItemKatalog it;
        it.jasa = jasa;
        it.nama = jasa ? QStringLiteral("Jasa uji") : QStringLiteral("Part uji");
        it.grup = QStringLiteral("Manual");
        it.harga = harga;
        QVERIFY(u.page->state().tambahManual(BarisNota(it, 1, {.manual = true})));
    }

    // Index counts from zero in the segment's own order; the callers pass 1 to pick the second
    // choice, such as part or jasa saja.
    static void klikSegmen(QWidget* d, const char* nama, int indeks)
    {
        auto* s = d->findChild<SegmenDasar*>(QLatin1String(nama));
        QVERIFY(s);
        // A segment redrawn a moment ago is laid out on the next pass.
        QTRY_VERIFY(s->segmen().at(size_t(indeks))->width() > 0);
        QTest::mouseClick(s->segmen().at(size_t(indeks)), Qt::LeftButton);
    }

    // Collects every text under the widget, so messages can be checked regardless of which label
    // holds them.
    static QStringList teks(QWidget* d) { return uji::KasirUji::teksDi(d); }

private slots:
    void initTestCase()
    {
        QVERIFY(u.siapkan());
        pengguna = layanan::penggunaAktif()();
    }
    void cleanupTestCase() { u.tutup(); }
    void init()
    {
        layanan::penggunaAktif().atur(pengguna);
        u.buka();
    }
    // Resetting only the page keeps the service and its recorded requests alive for the whole test
    // case.
    void cleanup() { u.page.reset(); }

    void scanBerturutTurut()
    {
        u.tekan(Qt::Key_F1);
        QWidget* d = dialog("dialogScan");
        QVERIFY(teks(d).contains(QStringLiteral("Belum ada yang dipindai.")));
        const QStringList kode{QStringLiteral("KMP-VARIO-DP"), QStringLiteral("BUSI-CPR9"), QStringLiteral("OLI-AX7-1L")};
        // Each accepted code adds exactly one line, so after code i the note holds i + 1 lines.
        for (int i = 0; i < kode.size(); ++i) {
            ketik(kode.at(i));
            QTest::keyClick(u.fokus(), Qt::Key_Return);
            QTRY_COMPARE(u.page->barisNota().size(), i + 1);
            // Emptied and focused again, ready for the next code.
            QTRY_VERIFY(d->findChild<Isian*>(QStringLiteral("scanKode"))->teks().isEmpty());
        }
        QTRY_VERIFY(teks(d).contains(QStringLiteral("✓ Ditambahkan: Oli Shell Advance AX7 1L")));

        ketik(QStringLiteral("TIDAK-ADA"));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        QTRY_VERIFY(teks(d).contains(QStringLiteral("✕ Kode \"TIDAK-ADA\" tidak dikenal.")));
        // Out of stock: refused, and said so.
        ketik(QStringLiteral("LAMPU-H4"));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        QTRY_VERIFY(teks(d).contains(QStringLiteral("✕ Bohlam H4 12V 60/55W: stok habis")));
        // A blank field sends nothing.
        const int permintaan = u.server->hitung("GET", "/catalog/scan");
        ketik(QStringLiteral("   "));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(u.server->hitung("GET", "/catalog/scan"), permintaan);
        QCOMPARE(u.page->barisNota().size(), 3);

        // Newest first, top to bottom.
        QList<QWidget*> baris = d->findChildren<QWidget*>(QStringLiteral("scanRiwayat"));
        // Sorts the history rows by their vertical position in dialog coordinates, giving the
        // order the cashier sees; findChildren order says nothing about layout.
        std::sort(baris.begin(), baris.end(), [d](QWidget* a, QWidget* b) { return a->mapTo(d, QPoint()).y() < b->mapTo(d, QPoint()).y(); });
        QStringList riwayat;
        for (QWidget* w : baris)
            riwayat << static_cast<Teks*>(w)->teks();
        QCOMPARE(riwayat.first(), QStringLiteral("✕ Bohlam H4 12V 60/55W: stok habis"));
        // Five entries: three added codes, the unknown code and the empty stock; the blank entry
        // leaves no history line.
        QCOMPARE(riwayat.size(), 5);

        // Esc closes the dialog and leaves the note as it is.
        u.tekan(Qt::Key_Escape);
        tertutup("dialogScan");
        QCOMPARE(u.page->barisNota().size(), 3);
    }

    // Jasa quantity uses a comma decimal and is rounded to one place, so "1,25" is stored as 1.3;
    // a part needs a whole number, so "1,5" is refused. The qty of the error rows is never read.
    void itemManual_data()
    {
        QTest::addColumn<bool>("isJasa");
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("galat");
        QTest::newRow("jasa 1,25 jadi 1,3") << true << "1,25" << 1.3 << "";
        QTest::newRow("jasa huruf") << true << "abc" << 0.0 << "Jumlah jasa (FRT) 0,1 sampai 999,9.";
        QTest::newRow("part 1,5") << false << "1,5" << 0.0 << "Jumlah part bilangan bulat 1 sampai 999.";
        QTest::newRow("part 3") << false << "3" << 3.0 << "";
    }
    // A jasa row clicks no segment, so it relies on the dialog opening with jasa chosen; index 1
    // switches to part. Ctrl+A selects the quantity already in the field so the typed value
    // replaces it.
    void itemManual()
    {
        QFETCH(bool, isJasa);
        QFETCH(QString, jumlah);
        QFETCH(double, qty);
        QFETCH(QString, galat);
        QTest::mouseClick(u.page->findChild<Tbl*>(QStringLiteral("tombolItemManual")), Qt::LeftButton);
        QWidget* d = dialog("dialogItemManual");
        if (!isJasa)
            klikSegmen(d, "manualJenis", 1);
        d->findChild<Isian*>(QStringLiteral("manualNama"))->fokuskan();
        ketik(QStringLiteral("Las knalpot"));
        d->findChild<Isian*>(QStringLiteral("manualHarga"))->fokuskan();
        ketik(QStringLiteral("15.000"));
        d->findChild<Isian*>(QStringLiteral("manualJumlah"))->fokuskan();
        QTest::keyClick(u.fokus(), Qt::Key_A, Qt::ControlModifier);
        ketik(jumlah);
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        // A refused quantity must leave the note empty both while the dialog is open and after Esc
        // closes it.
        if (!galat.isEmpty()) {
            QTRY_VERIFY(teks(d).contains(galat));
            QVERIFY(u.page->barisNota().isEmpty());
            u.tekan(Qt::Key_Escape);
            tertutup("dialogItemManual");
            QVERIFY(u.page->barisNota().isEmpty());
            return;
        }
        tertutup("dialogItemManual");
        QCOMPARE(u.page->barisNota().size(), 1);
        const BarisNota& b = u.page->barisNota().first();
        QVERIFY(b.manual);
        QCOMPARE(b.item.jasa, isJasa);
        QCOMPARE(b.item.nama, QStringLiteral("Las knalpot"));
        // "15.000" was typed with a dot as thousands separator and is stored as 15000.
        QCOMPARE(b.item.harga, 15000);
        QCOMPARE(b.qty, qty);
    }

    // An 80.000 line without the permission is capped at 10%, i.e. Rp 8.000. Typing 12,5 previews
    // 12.5% × 80.000 = 10.000 and a line of 70.000, which Enter refuses; exactly 10% gives 8.000
    // off and a subtotal of 72.000.
    void diskonBarisDibatasiTanpaIzin()
    {
        tanpaIzin(QStringLiteral("kasir.update"));
        tambahManual(false, 80000);
        u.tekan(Qt::CTRL | Qt::Key_D);
        QWidget* d = dialog("dialogDiskonBaris");
        QVERIFY(teks(d).contains(QStringLiteral("Maksimal 10% dari nilai baris untuk akun ini.")));
        ketik(QStringLiteral("12,5"));
        QTRY_VERIFY(teks(d).contains(QStringLiteral("Potongan Rp 10.000 · baris menjadi Rp 70.000")));
        // Height is taken before the error appears, so the later comparison shows the error text
        // did not grow the dialog.
        const int tinggi = uji::tampak::tinggiTertata(d);
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        QTRY_VERIFY(teks(d).contains(QStringLiteral("Tanpa izin Ubah Kasir diskon baris maksimal 10% (Rp 8.000).")));
        // The error takes the room kept for it: the dialog keeps its height.
        QCOMPARE(uji::tampak::tinggiTertata(d), tinggi);
        // After the refusal the line still has no discount type at all.
        QVERIFY(!u.page->barisNota().first().tipeDiskon);
        // 10 % is the cap itself: accepted.
        QTest::keyClick(u.fokus(), Qt::Key_A, Qt::ControlModifier);
        ketik(QStringLiteral("10"));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        tertutup("dialogDiskonBaris");
        QCOMPARE(u.page->barisNota().first().diskon(), 8000);
        QCOMPARE(u.page->state().hitung().subtotal(), 72000);
    }

    // With scope jasa saja the cap is 10% of the 200.000 jasa only, i.e. 20.000; the 50.000 part
    // does not raise it. 11% is refused, and two backspaces clear "11" before 10% is accepted.
    void diskonNotaJasaSajaTanpaIzin()
    {
        tanpaIzin(QStringLiteral("kasir.update"));
        tambahManual(true, 200000);
        tambahManual(false, 50000);
        u.tekan(Qt::Key_F10);
        QWidget* d = dialog("dialogDiskonNota");
        klikSegmen(d, "diskonNotaCakupan", 1);  // Jasa saja
        QTRY_VERIFY(teks(d).contains(
            QStringLiteral("Maksimal 10% (Rp 20.000) untuk akun ini; di atas itu butuh izin Ubah Kasir.")));
        klikSegmen(d, "diskonNotaMode", 0);  // Persen (%)
        d->findChild<Isian*>(QStringLiteral("diskonNotaNilai"))->fokuskan();
        ketik(QStringLiteral("11"));
        const int tinggi = uji::tampak::tinggiTertata(d);
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        QTRY_VERIFY(teks(d).contains(
            QStringLiteral("Tanpa izin Ubah Kasir diskon manual maksimal 10% (Rp 20.000). Minta persetujuan atasan.")));
        QCOMPARE(uji::tampak::tinggiTertata(d), tinggi);
        QVERIFY(!u.page->state().nota().diskon);
        QTest::keyClick(u.fokus(), Qt::Key_Backspace);
        QTest::keyClick(u.fokus(), Qt::Key_Backspace);
        ketik(QStringLiteral("10"));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        tertutup("dialogDiskonNota");
        const auto& dn = u.page->state().nota().diskon;
        QVERIFY(dn);
        QCOMPARE(dn->cakupan, CakupanDiskon::jasa);
        QCOMPARE(u.page->state().hitung().diskonNota, 20000);
    }

    // The typed code " hemat10 " reaches the service as HEMAT10, so spaces are trimmed and letters
    // uppercased before validation; the query also carries a jasa subtotal of 200.000 and a part
    // subtotal of 0.
    void voucher()
    {
        tambahManual(true, 200000);
        u.tekan(Qt::Key_F10);
        QWidget* d = dialog("dialogDiskonNota");
        klikSegmen(d, "diskonNotaJenis", 1);
        QTRY_VERIFY(d->findChild<Isian*>(QStringLiteral("diskonNotaKode"))->isAncestorOf(QApplication::focusWidget()));
        ketik(QStringLiteral("salah"));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        QTRY_VERIFY(teks(d).contains(QStringLiteral("Kode voucher tidak dikenal.")));
        QTest::keyClick(u.fokus(), Qt::Key_A, Qt::ControlModifier);
        ketik(QStringLiteral(" hemat10 "));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        tertutup("dialogDiskonNota");
        const fake::Permintaan* cek = nullptr;
        // The log is held in a local copy, so the pointer cek points into storage that lives until
        // the test ends; the loop keeps the last validate request.
        const auto log = u.server->log();
        for (const fake::Permintaan& p : log)
            if (p.jalur == "/vouchers/validate")
                cek = &p;
        QVERIFY(cek);
        QCOMPARE(cek->kueri, QByteArray("code=HEMAT10&subtotal=200000&subtotal_jasa=200000&subtotal_part=0&split=1"));
        const auto& dn = u.page->state().nota().diskon;
        QVERIFY(dn && dn->kodeVoucher == QStringLiteral("HEMAT10"));
        QCOMPARE(u.page->state().hitung().diskonNota, 20000);
        QVERIFY(teks(u.page.get()).contains(QStringLiteral("Diskon (Voucher HEMAT10)")));
    }

    // Typing 1 in the first row leaves 249.999 unpaid, which disables Terapkan; the added second
    // row takes exactly that 249.999 with the next method, QRIS, and a bank account, and the sale
    // goes out with two payments.
    void campuranDariPanel()
    {
        // 225.225 with the shop's 11 % VAT: a note of 250.000.
        tambahManual(false, 225225);
        QCOMPARE(u.page->state().hitung().total, 250000);
        uji::KasirUji::buangLama();
        QTest::mouseClick(u.page->findChild<Tautan*>(QStringLiteral("tautanCampuran")), Qt::LeftButton);
        QWidget* d = dialog("dialogCampuran");
        QVERIFY(teks(d).contains(QStringLiteral("Pas Rp 250.000")));
        auto* terapkan = d->findChild<Tbl*>(QStringLiteral("campuranTerapkan"));
        QVERIFY(!terapkan->param().mati);
        QCOMPARE(d->findChild<Isian*>(QStringLiteral("campuranJumlah"))->teks(), QStringLiteral("250.000"));
        // One rupiah short: Enter does nothing.
        d->findChild<Isian*>(QStringLiteral("campuranJumlah"))->fokuskan();
        QTest::keyClick(u.fokus(), Qt::Key_A, Qt::ControlModifier);
        ketik(QStringLiteral("1"));
        QTRY_VERIFY(teks(d).contains(QStringLiteral("Kurang Rp 249.999")));
        QVERIFY(d->findChild<Tbl*>(QStringLiteral("campuranTerapkan"))->param().mati);
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        // A short wait gives Enter time to close the dialog if it were going to, so the visibility
        // check that follows means something.
        QTest::qWait(30);
        QVERIFY(d->isVisible());
        // A second row takes what is missing, the next method and its account.
        QTest::mouseClick(d->findChild<Tbl*>(QStringLiteral("campuranTambah")), Qt::LeftButton);
        QTRY_VERIFY(teks(d).contains(QStringLiteral("Pas Rp 250.000")));
        d->findChild<Isian*>(QStringLiteral("campuranJumlah"))->fokuskan();
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        tertutup("dialogCampuran");
        const auto& rows = u.page->state().pilihan().campuran;
        QVERIFY(rows && rows->size() == 2);
        QCOMPARE(rows->at(1).metode, MetodeBayar::qris);
        QCOMPARE(rows->at(0).jumlah, 1);
        QCOMPARE(rows->at(1).jumlah, 249999);
        QVERIFY(rows->at(1).bank);
        QVERIFY(u.bayarAktif());
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        QCOMPARE(u.penjualan().first().json()["payments"].size(), 2u);
    }

    // Opens the mixed-payment dialog directly on a bare host window, without the page: two tempo
    // rows of 100.000 and 150.000 add up to the full 250.000 yet are refused, because only one
    // tempo row is allowed.
    void campuranDuaTempo()
    {
        // The host window must be shown and active so key clicks sent to the focus widget reach
        // the dialog.
        QWidget konteks;
        konteks.resize(900, 700);
        konteks.show();
        konteks.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&konteks));
        BarisBayar tempo;
        tempo.metode = MetodeBayar::tempo;
        tempo.jumlah = 100000;
        BarisBayar tempo2 = tempo;
        tempo2.jumlah = 150000;
        auto tugas = dialog_campuran::tampilkanDialogCampuran(&konteks,
            {.adaPelanggan = true, .baris = QList<BarisBayar>{tempo, tempo2}, .metode = {MetodeBayar::tunai, MetodeBayar::tempo},
                .jumlah = 250000});
        QWidget* d = nullptr;
        QTRY_VERIFY((d = konteks.findChild<QWidget*>(QStringLiteral("dialogCampuran"))) && d->isVisible());
        d->findChild<Isian*>(QStringLiteral("campuranJumlah"))->fokuskan();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(teks(d).contains(QStringLiteral("Tempo cukup satu baris.")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!konteks.findChild<QWidget*>(QStringLiteral("dialogCampuran")));
        // Closing with Esc resolves the dialog's task with an empty result, so nothing is applied.
        QVERIFY(!uji::tunggu(std::move(tugas)));
    }

    // The due days take three digits: twenty typed stop there, and a term
    // past a year is refused with its line.
    void campuranHariTempo()
    {
        QWidget konteks;
        konteks.resize(900, 700);
        konteks.show();
        konteks.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&konteks));
        BarisBayar tempo;
        tempo.metode = MetodeBayar::tempo;
        tempo.jumlah = 250000;
        auto tugas =
            dialog_campuran::tampilkanDialogCampuran(&konteks,
                                                     {.adaPelanggan = true,
                                                      .baris = QList<BarisBayar>{tempo},
                                                      .metode = {MetodeBayar::tunai, MetodeBayar::tempo},
                                                      .jumlah = 250000});
        QWidget* d = nullptr;
        QTRY_VERIFY((d = konteks.findChild<QWidget*>(QStringLiteral("dialogCampuran"))) && d->isVisible());
        auto* hari = d->findChild<Isian*>(QStringLiteral("campuranHariTempo"));
        QVERIFY(hari);
        hari->fokuskan();
        // Keys go to the field's inner editor, because that editor, not the Isian wrapper,
        // receives the typed text.
        QTest::keyClick(hari->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(hari->editor(), QString(20, u'9'));
        QCOMPARE(hari->teks(), QStringLiteral("999"));
        d->findChild<Isian*>(QStringLiteral("campuranJumlah"))->fokuskan();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(teks(d).contains(QStringLiteral("Jatuh tempo 1 sampai 365 hari.")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!konteks.findChild<QWidget*>(QStringLiteral("dialogCampuran")));
        QVERIFY(!uji::tunggu(std::move(tugas)));
    }
};

QTEST_MAIN(TstKasirDialog)
#include "tst_kasir_dialog.moc"
