// Writes without a request id on the purchasing and money pages, each with
// its answer lost once (the service stores, then drops the connection),
// inside the shell against the sample service, driven by real clicks and
// keys: the page shows what was stored and says it may already be stored;
// the retry the screen invites asks first, names what was sent, and the
// user's "Kembali" leaves exactly one stored record on screen.
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/pengeluaran/pengeluaran_page.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// One value per write under test; siapkan, kirim, kabar and cekTersimpan each switch on it, and
// jawabanHilang_data gives every value one row. A new value needs a case in each of those
// switches; kabar otherwise falls through to an empty string, and cekTersimpan would check
// nothing.
enum class Tulis {
    bayarPo,
    terimaPo,
    diskonPo,
    kembaliPo,
    batalPo,
    postingBelanja,
    hapusDrafBelanja,
    pengeluaran,
    transferKas,
    uangMuka
};

// Checked both in the page's report right after the lost answer and in the confirmation question
// of the retry.
const QString mungkin = QStringLiteral("mungkin sudah tersimpan");

} // namespace

// Lets QTest::addColumn<Tulis> and QFETCH carry the enum as row data.
Q_DECLARE_METATYPE(Tulis)

class TstJawabanHilang : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // Taken by bukaPo once the partial order is loaded; cekTersimpan derives the expected
    // remaining debt from its sisa. It is only filled for the order writes, so only their cases
    // read it.
    std::optional<DetailPo> awal; // the order before the write
    // Set by siapkan for batalPo to the id of the pending order picked; tanpaUlang checks the
    // detail still shows that order.
    qint64 awalPo = 0; // the order cancelled
    // Id of the draft direct purchase picked in siapkan; tanpaUlang and cekTersimpan use it to
    // find (or miss) that draft in the list.
    qint64 awalBelanja = 0; // the direct purchase written

    // The cast assumes the shell's page for m is a P; the accessors below pair each menu with its
    // page type.
    template <typename P> P* page(Menu m) { return static_cast<P*>(shell->halaman(m)); }
    PoViewState* po() { return page<PembelianPage>(Menu::pembelian)->po()->state(); }
    BelanjaViewState* bl() { return page<PembelianPage>(Menu::pembelian)->belanja()->state(); }
    PengeluaranPageState* keluar() { return page<PengeluaranPage>(Menu::pengeluaran)->state(); }
    KasBankPageState* kas() { return page<KasBankPage>(Menu::kasBank)->state(); }
    UangMukaPageState* dp() { return page<UangMukaPage>(Menu::uangMuka)->state(); }

    // Opens the shell as the owner user on a 1366×768 screen, with pages built by
    // daftar_halaman::buat. A failing QVERIFY here only returns from this helper, so callers check
    // QTest::currentTestFailed afterwards.
    void buka(Menu m)
    {
        shell = uji::tampilkan(
            std::make_unique<Shell>(uji::pemilik(), m, nullptr,
                                    [](Menu x, FokusHalaman* f) { return daftar_halaman::buat(x, f); }),
            {1366, 768});
        QVERIFY(shell);
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    // A control's two clicks: the first arms it.
    void duaKlik(const QString& nama)
    {
        klik(nama);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        klik(nama);
    }
    // Sends the key to whatever has focus, or to the shell when nothing does, so keyboard
    // shortcuts still reach the window.
    void tekan(int k, Qt::KeyboardModifiers m = {})
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shell.get(), Qt::Key(k),
                        m);
    }
    // Needs a focused widget; used right after Tab moves focus into the next field.
    void ketik(const QString& t) { QTest::keyClicks(QApplication::focusWidget(), t); }
    QString teks(const QString& nama) { return uji::teksTerlihat(shell.get(), nama); }
    // Types into a field as a user does: click, select all, the keys.
    void isi(const QString& nama, const QString& t)
    {
        auto* k = qobject_cast<KotakIsian*>(w(nama));
        QVERIFY2(k, qPrintable(nama));
        auto* e = qobject_cast<QLineEdit*>(k->editor());
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, t);
    }
    static QString tanpaTanda(const QString& p) { return Kilasan::adalahGalat(p) ? p.mid(1) : p; }
    // The write's requests the service received (and stored).
    int tertulis(const QByteArray& akhir)
    {
        int n = 0;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur.endsWith(akhir))
                ++n;
        return n;
    }

    // ---- The purchase order ----
    void bukaPo()
    {
        buka(Menu::pembelian);
        QTRY_VERIFY(!po()->daftar()->memuat() && po()->detail());
        for (const PoRuvo& r : po()->daftar()->baris())
            if (r.status == QLatin1String("partial"))
                po()->pilih(r.id);
        QTRY_VERIFY(po()->detail() && po()->detail()->status == QLatin1String("partial") &&
                    !po()->memuatDetail());
        QTRY_VERIFY(po()->akun() && !po()->akun()->isEmpty());
        awal = po()->detail();
        // Keeps the 500000 payment within the debt, so cekTersimpan's expected remainder stays
        // non-negative.
        QVERIFY(awal->sisa >= 500000);
    }
    // Returns null when no line of the shown order has that part id.
    const BarisPo* barisPo(qint64 idPart)
    {
        for (const BarisPo& b : po()->detail()->baris)
            if (b.idPart == idPart)
                return &b;
        return nullptr;
    }
    // A correction dialog of the order: opened, amount and reason typed, sent.
    void isiDialog(const QString& buka, const QString& dialog, const QString& jumlah, const QString& alasan,
                   const QString& catat)
    {
        klik(buka);
        QTRY_VERIFY(w(dialog));
        if (dialog == QLatin1String("isiKembalikanPo")) // its accounts come first
            QTRY_VERIFY(w(QStringLiteral("pilihAkunKembaliPo")));
        isi(jumlah,
            dialog == QLatin1String("isiDiskonPo") ? QStringLiteral("25000") : QStringLiteral("100000"));
        isi(alasan, QStringLiteral("potongan harga"));
        klik(catat);
    }

    // Opens the page and fills what the write sends.
    void siapkan(Tulis t)
    {
        switch (t) {
        case Tulis::bayarPo:
            bukaPo();
            QTRY_VERIFY(w(QStringLiteral("tombolBayarPo")));
            isi(QStringLiteral("nominalBayarPo"), QStringLiteral("500000"));
            break;
        case Tulis::terimaPo:
            bukaPo();
            QVERIFY(barisPo(1) && barisPo(1)->qty == 10 && barisPo(1)->diterima == 4);
            klik(QStringLiteral("tombolTerimaBarang"));
            QTRY_VERIFY(w(QStringLiteral("blokTerimaPo")));
            isi(QStringLiteral("qtyTerima:1"), QStringLiteral("5"));
            break;
        case Tulis::diskonPo:
        case Tulis::kembaliPo:
            bukaPo();
            QTRY_VERIFY(w(QStringLiteral("tombolDiskonPo")) && w(QStringLiteral("tombolKembalikanPo")));
            break;
        case Tulis::batalPo:
            buka(Menu::pembelian);
            QTRY_VERIFY(!po()->daftar()->memuat() && po()->detail());
            // Like bukaPo, the last pending order in the list is the one cancelled.
            for (const PoRuvo& r : po()->daftar()->baris())
                if (r.status == QLatin1String("pending"))
                    awalPo = r.id;
            QVERIFY(awalPo > 0);
            po()->pilih(awalPo);
            QTRY_VERIFY(po()->detail() && po()->detail()->id == awalPo && !po()->memuatDetail());
            QTRY_VERIFY(w(QStringLiteral("tombolHapusBatalPo")));
            break;
        case Tulis::postingBelanja:
        case Tulis::hapusDrafBelanja: {
            buka(Menu::pembelian);
            QTRY_VERIFY(page<PembelianPage>(Menu::pembelian)->po());
            auto* sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
            QVERIFY(sakelar);
            // Segment index 1 switches the purchasing page from orders to direct purchases.
            QTest::mouseClick(sakelar->segmen().at(1), Qt::LeftButton);
            QTRY_VERIFY(page<PembelianPage>(Menu::pembelian)->belanja());
            QTRY_VERIFY(!bl()->daftar()->memuat() && bl()->detail());
            for (const BelanjaRuvo& r : bl()->daftar()->baris())
                if (r.toko == QLatin1String("Warung Bu Tini") && r.status == QLatin1String("draft"))
                    bl()->pilih(r.id);
            QTRY_VERIFY(bl()->detail() && bl()->detail()->toko == QLatin1String("Warung Bu Tini") &&
                        bl()->detail()->draf() && !bl()->memuatDetail());
            QTRY_VERIFY(w(QStringLiteral("tombolPosting")));
            awalBelanja = bl()->detail()->id;
            break;
        }
        case Tulis::pengeluaran:
            buka(Menu::pengeluaran);
            QTRY_VERIFY(!keluar()->daftar()->memuat());
            // The key sequence follows the expense form's focus order: F4 opens it on the category
            // frame, Right changes the category, two Tabs reach the amount, one more reaches the
            // description.
            tekan(Qt::Key_F4);
            QTRY_VERIFY(w(QStringLiteral("bingkaiKategori")) &&
                        w(QStringLiteral("bingkaiKategori"))->hasFocus());
            QTRY_VERIFY(keluar()->form()->akunId);
            tekan(Qt::Key_Right);
            tekan(Qt::Key_Tab);
            tekan(Qt::Key_Tab);
            ketik(QStringLiteral("15000"));
            tekan(Qt::Key_Tab);
            ketik(QStringLiteral("Galon air minum"));
            break;
        case Tulis::transferKas:
            buka(Menu::kasBank);
            QTRY_VERIFY(!kas()->mutasi()->memuat() && !kas()->transfer()->memuat());
            tekan(Qt::Key_F4);
            QTRY_VERIFY(kas()->form() && kas()->form()->dari && kas()->form()->ke);
            isi(QStringLiteral("isianJumlahTransfer"), QStringLiteral("50000"));
            break;
        case Tulis::uangMuka:
            buka(Menu::uangMuka);
            QTRY_VERIFY(!dp()->daftar()->memuat());
            tekan(Qt::Key_F4);
            QTRY_VERIFY(w(QStringLiteral("kotakPilihWo")) && w(QStringLiteral("kotakPilihWo"))->hasFocus());
            // Shift+Tab goes back from the work-order box to the "for" frame; two Rights change
            // that choice to the one showing the depositor field.
            tekan(Qt::Key_Tab, Qt::ShiftModifier);
            QTRY_VERIFY(w(QStringLiteral("bingkaiUntuk"))->hasFocus());
            tekan(Qt::Key_Right);
            tekan(Qt::Key_Right);
            QTRY_VERIFY(w(QStringLiteral("isianPenitip")));
            isi(QStringLiteral("isianPenitip"), QStringLiteral("Bu Wulan"));
            tekan(Qt::Key_Tab);
            ketik(QStringLiteral("75000"));
            break;
        }
    }
    // The press that sends the write, the same for the retry.
    void kirim(Tulis t)
    {
        switch (t) {
        case Tulis::bayarPo:
            klik(QStringLiteral("tombolBayarPo"));
            break;
        case Tulis::terimaPo:
            klik(QStringLiteral("tombolSimpanPenerimaan"));
            break;
        case Tulis::diskonPo:
            isiDialog(QStringLiteral("tombolDiskonPo"), QStringLiteral("isiDiskonPo"),
                      QStringLiteral("jumlahDiskonPo"), QStringLiteral("alasanDiskonPo"),
                      QStringLiteral("tombolCatatDiskonPo"));
            break;
        case Tulis::kembaliPo:
            isiDialog(QStringLiteral("tombolKembalikanPo"), QStringLiteral("isiKembalikanPo"),
                      QStringLiteral("jumlahKembaliPo"), QStringLiteral("alasanKembaliPo"),
                      QStringLiteral("tombolKembalikanUangPo"));
            break;
        case Tulis::batalPo:
            duaKlik(QStringLiteral("tombolHapusBatalPo"));
            break;
        case Tulis::postingBelanja:
            klik(QStringLiteral("tombolPosting"));
            break;
        case Tulis::hapusDrafBelanja:
            duaKlik(QStringLiteral("tombolHapusDraf"));
            break;
        case Tulis::pengeluaran:
        case Tulis::transferKas:
            // Ctrl+S saves both the expense form and the transfer form; the deposit form sends on
            // Return.
            tekan(Qt::Key_S, Qt::ControlModifier);
            break;
        case Tulis::uangMuka:
            tekan(Qt::Key_Return);
            break;
        }
    }
    // What the page says about the write.
    QString kabar(Tulis t)
    {
        switch (t) {
        case Tulis::bayarPo:
        case Tulis::terimaPo:
        case Tulis::diskonPo:
        case Tulis::kembaliPo:
        case Tulis::batalPo:
            return teks(QStringLiteral("galatAksiPo"));
        case Tulis::postingBelanja:
            return bl()->galatAksi();
        // The deleted draft takes its detail and error line with it, so only the flash still
        // carries the message.
        case Tulis::hapusDrafBelanja: // its line leaves with the draft: the flash
            return tanpaTanda(bl()->kilasan()->pesan());
        case Tulis::pengeluaran:
            return tanpaTanda(keluar()->kilasan()->pesan());
        case Tulis::transferKas:
            return tanpaTanda(kas()->kilasan()->pesan());
        case Tulis::uangMuka:
            return tanpaTanda(dp()->kilasan()->pesan());
        }
        return QString();
    }
    // Nothing on screen offers the write again.
    bool tanpaUlang(Tulis t)
    {
        if (t == Tulis::batalPo)
            return po()->detail()->id == awalPo && !w(QStringLiteral("tombolHapusBatalPo"));
        if (t == Tulis::postingBelanja)
            return bl()->detail()->id == awalBelanja && !w(QStringLiteral("tombolPosting"));
        // The deleted draft left the list; another purchase is shown.
        return bl()->daftar()->barisDari(awalBelanja) < 0 && bl()->detail() &&
            bl()->detail()->id != awalBelanja;
    }
    // The screen shows the write stored once.
    void cekTersimpan(Tulis t)
    {
        switch (t) {
        case Tulis::bayarPo:
            QTRY_COMPARE(teks(QStringLiteral("sisaHutangPo")), format::rp(awal->sisa - 500000));
            break;
        case Tulis::terimaPo:
            QTRY_VERIFY(barisPo(1) && barisPo(1)->diterima == 9);
            break;
        case Tulis::diskonPo:
            QTRY_COMPARE(teks(QStringLiteral("sisaHutangPo")), format::rp(awal->sisa - 25000));
            break;
        case Tulis::kembaliPo: // money back from the supplier: the debt grows again
            QTRY_COMPARE(teks(QStringLiteral("sisaHutangPo")), format::rp(awal->sisa + 100000));
            break;
        case Tulis::batalPo:
            QTRY_VERIFY(po()->detail() && po()->detail()->status == QLatin1String("cancelled"));
            break;
        case Tulis::postingBelanja:
            QTRY_VERIFY(bl()->detail() && !bl()->detail()->draf());
            break;
        case Tulis::hapusDrafBelanja:
            QTRY_COMPARE(bl()->daftar()->barisDari(awalBelanja), -1);
            break;
        case Tulis::pengeluaran: {
            // Counting matching rows rather than testing presence catches a duplicate stored by
            // the retry.
            int n = 0;
            for (const PengeluaranRuvo& p : keluar()->daftar()->baris())
                n += p.keterangan == QLatin1String("Galon air minum") && p.jumlah == 15000;
            QCOMPARE(n, 1);
            QVERIFY(keluar()->form()); // the input stays
            break;
        }
        case Tulis::transferKas: {
            int n = 0;
            for (const TransferRuvo& r : kas()->transfer()->baris())
                n += r.jumlah == 50000;
            QCOMPARE(n, 1);
            QVERIFY(kas()->form());
            break;
        }
        case Tulis::uangMuka: {
            int n = 0;
            for (const DpRuvo& r : dp()->daftar()->baris())
                n += r.atasNama == QLatin1String("Bu Wulan");
            QCOMPARE(n, 1);
            QVERIFY(dp()->form());
            break;
        }
        }
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    // The shell goes first, then the per-row ids are zeroed, so the next row starts without a
    // previous order or purchase.
    void cleanup()
    {
        shell.reset();
        awal.reset();
        awalPo = awalBelanja = 0;
        selesai();
    }

    // One row per write: its path pattern as registered with the service, and how the invited
    // retry ends.
    void jawabanHilang_data()
    {
        QTest::addColumn<Tulis>("tulis");
        QTest::addColumn<QByteArray>("pola"); // the write's path
        // How the retry ends: the question names the write; or the page
        // refuses it itself; or (both empty) the screen offers no retry.
        QTest::addColumn<QString>("kiriman");
        QTest::addColumn<QString>("tolakLokal");
        QTest::newRow("bayar hutang PO Rp 500.000")
            << Tulis::bayarPo << QByteArray("/purchase-orders/{id}/payments")
            << QStringLiteral("Pembayaran Rp 500.000 ke ") << QString();
        // 5 of 6 left are stored: the retry of 5 exceeds the 1 left.
        QTest::newRow("terima 5 unit") << Tulis::terimaPo << QByteArray("/goods-receipts/receive")
                                       << QString() << QStringLiteral("Jumlah terima melebihi sisa pesanan");
        QTest::newRow("uang kembali Rp 100.000")
            << Tulis::kembaliPo << QByteArray("/purchase-orders/{id}/payments/{bayar}/refund")
            << QStringLiteral("Uang kembali Rp 100.000 dari ") << QString();
        QTest::newRow("diskon supplier Rp 25.000")
            << Tulis::diskonPo << QByteArray("/purchase-orders/{id}/supplier-discount")
            << QStringLiteral("Diskon supplier Rp 25.000 untuk ") << QString();
        // Shown stored, the control is gone: no retry is offered.
        QTest::newRow("batalkan PO") << Tulis::batalPo << QByteArray("/purchase-orders/{id}/cancel")
                                     << QString() << QString();
        QTest::newRow("hapus draf belanja")
            << Tulis::hapusDrafBelanja << QByteArray("/direct-purchases/{id}/delete-draft") << QString()
            << QString();
        QTest::newRow("posting belanja")
            << Tulis::postingBelanja << QByteArray("/direct-purchases/{id}/post") << QString() << QString();
        QTest::newRow("pengeluaran Rp 15.000") << Tulis::pengeluaran << QByteArray("/expenses")
                                               << QStringLiteral("Pengeluaran Rp 15.000") << QString();
        QTest::newRow("transfer kas Rp 50.000") << Tulis::transferKas << QByteArray("/account-transfers")
                                                << QStringLiteral("Transfer Rp 50.000 dari ") << QString();
        QTest::newRow("uang muka Rp 75.000")
            << Tulis::uangMuka << QByteArray("/deposits")
            << QStringLiteral("Uang muka Rp 75.000 untuk Bu Wulan") << QString();
    }
    void jawabanHilang()
    {
        QFETCH(Tulis, tulis);
        QFETCH(QByteArray, pola);
        QFETCH(QString, kiriman);
        QFETCH(QString, tolakLokal);
        // The tail after the last slash, e.g. "/purchase-orders/{id}/payments/{bayar}/refund"
        // gives "/refund", so a refund is never counted as a payment.
        const QByteArray akhir = pola.mid(pola.lastIndexOf('/'));
        siapkan(tulis);
        if (QTest::currentTestFailed())
            return;
        // The page must be idle before the log is cleared and the fault set, so the fault hits the
        // write itself.
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        // Only the first matching request loses its answer; the reload and any retry then go
        // through normally.
        putus.kali = 1;
        server->gangguan(pola, putus);

        kirim(tulis);
        QTRY_VERIFY2(kabar(tulis).contains(mungkin), qPrintable(kabar(tulis)));
        // A lost answer must not be reported as the plain no-connection failure.
        QVERIFY(!kabar(tulis).contains(QStringLiteral("Tidak ada koneksi")));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(tertulis(akhir), 1);
        cekTersimpan(tulis);

        // The retry as the screen invites it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        if (kiriman.isEmpty() && tolakLokal.isEmpty()) {
            QVERIFY(tanpaUlang(tulis));
            return;
        }
        kirim(tulis);
        if (!kiriman.isEmpty()) {
            // While the question is shown nothing new is sent: the count stays 1, and "Kembali"
            // declines.
            QTRY_VERIFY(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
            const QString tanya = uji::tampak::cari<Paragraf>(QStringLiteral("pesan-konfirmasi"))->teks();
            QVERIFY2(tanya.startsWith(kiriman) && tanya.contains(mungkin), qPrintable(tanya));
            QCOMPARE(tertulis(akhir), 1);
            uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
            QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        } else {
            // A local refusal sends nothing; the page reports it in the same place as the lost
            // answer.
            QTRY_COMPARE(kabar(tulis), tolakLokal);
        }
        QVERIFY(uji::tungguMenganggur());
        // After the declined or refused retry, the service still holds one record and the screen
        // still shows it.
        QCOMPARE(tertulis(akhir), 1);
        cekTersimpan(tulis);
        if (tulis == Tulis::diskonPo || tulis == Tulis::kembaliPo) {
            // The dialog of the declined retry stays open with its input
            // (its "Batal" may sit where "Kembali" was: a new click).
            const bool diskon = tulis == Tulis::diskonPo;
            // The declined retry leaves no error text in the dialog, and its cancel button then
            // closes it.
            QCOMPARE(teks(diskon ? QStringLiteral("galatDiskonPo") : QStringLiteral("galatKembaliPo")),
                     QString());
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            klik(diskon ? QStringLiteral("tombolBatalDiskonPo") : QStringLiteral("tombolBatalKembaliPo"));
            QTRY_VERIFY(!w(diskon ? QStringLiteral("isiDiskonPo") : QStringLiteral("isiKembalikanPo")));
        }
    }
};

QTEST_MAIN(TstJawabanHilang)
#include "tst_jawaban_hilang.moc"
