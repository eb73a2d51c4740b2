// The purchasing page as staff meet it, inside the shell against the sample
// service, driven by real keys and clicks: the first load and the detail,
// the status tabs by F6 and the open-orders tile, the two-way switch and a
// user who may only record direct purchases, a long supplier name (cut with
// its tooltip in the list, whole in the view), the list's date labels, a
// draft's and a cancelled order's panel, cancelling on a second click, and
// printing on A4, and paying the supplier (the body sent, the low-balance
// question, a double click, amounts refused before sending).
#include "data/form_po.h"
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/po/daftar_po.h"
#include "screens/pembelian/po/panel_detail_po.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/pembelian_page_state.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/kerangka_halaman.h"
#include "screens/shell/shell.h"
#include "services/pengaturan_cetak.h"
#include "theme/warna.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "utils/json.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/teks_potong.h"
#include "widgets/tombol.h"

#include "antrean_cups.h"
#include "dialog_uji.h"
#include "klik_uji.h"
#include "layanan_sampel.h"
#include "sampel_belanja.h"
#include "sampel_po.h"
#include "sampel_stok.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolTip>

// The fixture is also the sample service: its members (server, sampel, mulai, mulaiMasuk, selesai,
// hitung, jalurTerkirim) are called without a prefix. init opens a session for each test and
// cleanup ends it, so each test begins from the untouched sample.
class TstPembelianPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // Only cetak creates the print queue. Cleanup drops it after the shell so the next test starts
    // without one.
    std::unique_ptr<uji::AntreanCups> antrean;

    // The cast relies on buka's factory, which builds a PembelianPage for Menu::pembelian.
    PembelianPage* page() { return static_cast<PembelianPage*>(shell->halaman(Menu::pembelian)); }
    // Holds only while the order view exists. After the switch moves to direct purchases, or for a
    // user without order rights, po() is null.
    PoViewState* s() { return page()->po()->state(); }

    // Opens the shell on the purchasing menu at 1366×768 as the given user, the owner by default.
    void buka(const PenggunaContoh& u = uji::pemilik())
    {
        // A local page factory stands in so the purchasing page gets its 10 ms option. Every other
        // menu still comes from daftar_halaman::buat.
        shell = uji::tampilkan(std::make_unique<Shell>(u, Menu::pembelian, nullptr,
                                                       [](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::pembelian)
                                                               return new PembelianPage(
                                                                   f, {std::chrono::milliseconds(10)});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        // The wait runs only when the order view exists. The first list load has then finished and
        // a detail is shown, so every order test starts from a selected first order. A
        // direct-purchases-only user skips it.
        if (page()->po())
            QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail());
    }

    // Keeps the order requests in the order they were sent, so last() is the newest list or detail
    // request. Account reads under /purchase-orders/accounts stay in and are filtered by callers
    // where they matter.
    QStringList poTerkirim()
    {
        QStringList out;
        for (const QString& j : jalurTerkirim())
            // The low-stock count is asked beside every load.
            if (j.contains(QStringLiteral("/purchase-orders")) && !j.contains(QStringLiteral("/purchase-orders/parts")))
                out << j;
        return out;
    }
    // Searches the whole shell, not just the page, so dialogs and panels placed anywhere in the
    // shell are found by name too.
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(Qt::Key k)
    {
        // Keys go where a user's would: to the focused widget, or to the page when nothing has
        // focus. The arrows and F6 therefore travel the page's own key handling.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k);
    }
    QString pesan()
    {
        // A flash that is an error carries one leading marker character. mid(1) drops it so tests
        // compare the message text alone, and Kilasan::adalahGalat still tells the two kinds
        // apart.
        const QString p = s()->kilasan()->pesan();
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    QString teksDi(const QString& nama)
    {
        // Tries Paragraf first, then Teks. A missing or other widget yields an empty string, so a
        // compare fails instead of crashing.
        if (auto* p = qobject_cast<Paragraf*>(w(nama)))
            return p->teks();
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QString();
    }
    // Returns the first row with that status, or null. Callers copy the id before anything that
    // might reload the list.
    const PoRuvo* baris(const QString& status)
    {
        for (const PoRuvo& r : s()->daftar()->baris())
            if (r.status == status)
                return &r;
        return nullptr;
    }
    // Selects the first row of that status by arrow keys.
    void pilih(const QString& status)
    {
        // Fails the test with the status as message when the list has no row of it.
        const PoRuvo* r = baris(status);
        QVERIFY2(r, qPrintable(status));
        const qint64 id = r->id;
        const int i = s()->daftar()->barisDari(id);
        // Pressing Up once per row always reaches the top, whatever is selected now; then i Downs
        // reach the target. With 7 rows and the target at index 3, that is 7 Ups and 3 Downs.
        for (int k = 0; k < s()->daftar()->jumlahBaris(); ++k)
            tekan(Qt::Key_Up);
        for (int k = 0; k < i; ++k)
            tekan(Qt::Key_Down);
        // Waits until the chosen order's detail has arrived, not just until the selection moved.
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
    }
    // The partly received order with its accounts loaded and the form shown.
    void bukaBayar()
    {
        buka();
        pilih(QStringLiteral("partial"));
        // The payment form appears only once the accounts have loaded, so both are awaited before
        // any typing.
        QTRY_VERIFY(s()->akun() && w(QStringLiteral("tombolBayarPo")));
        // The payment tests need at least one rupiah still owed.
        QVERIFY(s()->detail()->sisa >= 1);
    }
    QList<fake::Permintaan> kirimanBayar()
    {
        // Only POSTs ending in /payments count, in log order. Index 0 is the first attempt and
        // index 1 the confirmed retry.
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur.endsWith("/payments"))
                out << p;
        return out;
    }
    QLineEdit* editor(const QString& nama)
    {
        // Null when the name is not a KotakIsian or its editor is not a QLineEdit.
        auto* k = qobject_cast<KotakIsian*>(w(nama));
        return k ? qobject_cast<QLineEdit*>(k->editor()) : nullptr;
    }
    // Types into a field as a user does: click, select all, the keys.
    void ketik(const QString& nama, const QString& teks)
    {
        QLineEdit* e = editor(nama);
        QVERIFY(e);
        QTest::mouseClick(e, Qt::LeftButton);
        // Ctrl+A selects what the field holds, so the keys replace it rather than append.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        // Backspace on the selection leaves the field empty. nominalBayar's first row then expects
        // the field to show "0".
        if (teks.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, teks);
    }
    // The delete/cancel button's label is how the tests see whether it is armed: "Hapus Draft" or
    // "Batalkan PO" at rest, "Klik lagi untuk membatalkan" once armed.
    QString labelHapus() { return static_cast<Tbl*>(w(QStringLiteral("tombolHapusBatalPo")))->param().label; }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    // Each test signs in with 1. hanyaBelanjaLangsung ends that session and starts its own with
    // 41.
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        // The shell goes first, while the service it talks to still exists.
        shell.reset();
        antrean.reset();
        // Clears the forced print settings so a printer chosen in cetak does not reach later
        // tests.
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        selesai();
    }

    void bukaMemuatDaftarLaluDetail()
    {
        buka();
        const QStringList k = poTerkirim();
        // On failure the message lists every path sent, not just the order ones.
        QVERIFY2(k.size() >= 2, qPrintable(jalurTerkirim().join(u'\n')));
        const qint64 pertama = s()->daftar()->baris().first().id;
        // The list's first page of 25 comes first, then the detail of its first row, with no other
        // order request between.
        QCOMPARE(k[0], QStringLiteral("GET /purchase-orders?page=1&page_size=25"));
        QCOMPARE(k[1], QStringLiteral("GET /purchase-orders/%1").arg(pertama));
        QCOMPARE(s()->detail()->id, pertama);
        // The footer counts every order and values only the active ones.
        QCOMPARE(s()->daftar()->total(), 7);
        QVERIFY(
            teksDi(QStringLiteral("ringkasanPo")).startsWith(QStringLiteral("7 PO · Nilai halaman ini Rp ")));
    }

    void tabDanTile()
    {
        // Each F6 press must both change the state's status and send a list request ending in that
        // status.
        buka();
        // From "Semua" F6 walks the tabs; after "Batal" comes "Semua".
        const QStringList status{"draft", "pending", "partial", "received", "cancelled"};
        for (const QString& st : status) {
            tekan(Qt::Key_F6);
            QTRY_COMPARE(s()->status(), std::optional<QString>(st));
            QTRY_VERIFY(poTerkirim().last().endsWith(QStringLiteral("status=") + st));
        }
        tekan(Qt::Key_F6);
        QTRY_COMPARE(s()->status(), std::optional<QString>());
        // Back on "Semua" the request carries no status parameter at all.
        QTRY_COMPARE(poTerkirim().last(), QStringLiteral("GET /purchase-orders?page=1&page_size=25"));
        // "PO terbuka" counts the partly received too, yet filters on ordered ones.
        QTRY_VERIFY(!s()->daftar()->memuat());
        // The tile shows 3 while its filter lists 2 rows. The difference is the partly received
        // orders the tile also counts.
        QCOMPARE(s()->jumlahTerbuka(), 3);
        klik(QStringLiteral("statPoTerbuka"));
        QTRY_COMPARE(poTerkirim().last(),
                     QStringLiteral("GET /purchase-orders?page=1&page_size=25&status=pending"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(s()->daftar()->jumlahBaris(), 2);
    }

    // A page past the last one (the orders shrank) moves to the last page
    // and loads it.
    void halamanLewatAkhir()
    {
        buka();
        // The log is cleared so the two requests below are the only order requests in it.
        server->bersihkanLog();
        // Pages are counted from 0, so page 3 is sent as page=4. With 7 orders and 25 per page
        // only page=1 exists, so the page falls back to 0 and page=1 is fetched.
        s()->daftar()->aturHalaman(3);
        QTRY_VERIFY(!s()->daftar()->memuat() && poTerkirim().size() == 2);
        QCOMPARE(poTerkirim(), QStringList({QStringLiteral("GET /purchase-orders?page=4&page_size=25"),
                                            QStringLiteral("GET /purchase-orders?page=1&page_size=25")}));
        QCOMPARE(s()->daftar()->halaman(), 0);
        // All 7 orders land on that page.
        QCOMPARE(s()->daftar()->jumlahBaris(), 7);
    }

    void sakelarMembuangTampilan()
    {
        buka();
        auto* sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QVERIFY(sakelar);
        // An owner sees both segments: orders and direct purchases.
        QCOMPARE(sakelar->segmen().size(), size_t(2));
        // The second segment drops the order view entirely, so po() becomes null rather than
        // hidden.
        QTest::mouseClick(sakelar->segmen().at(1), Qt::LeftButton);
        QTRY_VERIFY(!page()->po());
        QTRY_VERIFY(page()->belanja() && w(QStringLiteral("daftarBelanja")));
        // Back again: a fresh view that loads from its first page.
        server->bersihkanLog();
        // The switch is looked up again after the change rather than reusing the earlier pointer.
        sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QTest::mouseClick(sakelar->segmen().at(0), Qt::LeftButton);
        QTRY_VERIFY(page()->po());
        QTRY_VERIFY(s()->detail());
        QStringList daftar = poTerkirim();
        // The payment block's account reads also match /purchase-orders and may come first. They
        // are removed so the first remaining request must be the list's page 1.
        daftar.removeIf([](const QString& j) { return j.contains(QStringLiteral("/accounts")); });
        QCOMPARE(daftar.first(), QStringLiteral("GET /purchase-orders?page=1&page_size=25"));
    }

    void hanyaBelanjaLangsung()
    {
        // Restarts the session so this user's own sign-in applies.
        selesai();
        mulaiMasuk(41);
        // A user holding only the direct-purchase read permission gets one segment and no order
        // view.
        buka(uji::pengguna(QStringLiteral("Staf Belanja"), {QStringLiteral("pembelian-langsung.read")}));
        QVERIFY(!page()->po());
        QVERIFY(page()->state()->belanja());
        auto* sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QVERIFY(sakelar);
        QCOMPARE(sakelar->segmen().size(), size_t(1));
        QTRY_VERIFY(page()->belanja() && w(QStringLiteral("daftarBelanja")));
        // Waiting until idle first means a late order request would still be caught by the empty
        // check.
        QVERIFY(uji::tungguMenganggur());
        QVERIFY2(poTerkirim().isEmpty(), qPrintable(poTerkirim().join(u'\n')));
        // Reading only: the service refuses the posting of a draft, and the
        // detail shows its message as the action's error.
        BelanjaViewState* b = page()->belanja()->state();
        QTRY_VERIFY(b->detail());
        // Picks the first draft in the direct-purchase list.
        for (const BelanjaRuvo& r : b->daftar()->baris())
            if (r.status == QLatin1String("draft")) {
                b->pilih(r.id);
                break;
            }
        QTRY_VERIFY(b->detail() && b->detail()->draf());
        klik(QStringLiteral("tombolPosting"));
        // The refusal comes from the service, not from the client, and is shown as the action's
        // error.
        QTRY_COMPARE(b->galatAksi(), QStringLiteral("Akses ditolak."));
        QCOMPARE(uji::teksTerlihat(page(), QStringLiteral("galatAksiBelanja")), QStringLiteral("Akses ditolak."));
        QTRY_VERIFY(!b->sibuk());
        // After the refusal the draft stays a draft, and the view is no longer busy.
        QVERIFY(b->detail()->draf());
    }

    // A supplier's name too long for the list is cut on one line, its whole
    // text the cell's tooltip; the order view shows it whole.
    void pemasokPanjang()
    {
        const QString nama =
            QStringLiteral("CV Sumber Jaya Motor Sejahtera Abadi Sentosa Suku Cadang Resmi Nusantara");
        // Every order with a supplier gets the long name before the page opens, so the first load
        // already carries it.
        for (fake::PoSampel& p : sampel->bagian<fake::DataPo>().daftar)
            if (!p.pemasok.isEmpty())
                p.pemasok = nama;
        buka();
        pilih(QStringLiteral("partial"));
        QListView* v = shell->findChild<DaftarPo*>()->tampilan();
        const QRect r = v->visualRect(v->model()->index(s()->daftar()->barisDari(s()->detail()->id), 0));
        // The supplier's line: past the padding, the number and the date.
        const QPoint titik(r.left() + 10 + 100 + 6 + 52 + 6 + 20, r.top() + 10);
        // A ToolTip help event sent straight to the viewport asks for the cell's tooltip without
        // moving the mouse.
        QHelpEvent tanya(QEvent::ToolTip, titik, v->viewport()->mapToGlobal(titik));
        QApplication::sendEvent(v->viewport(), &tanya);
        QTRY_COMPARE(QToolTip::text(), nama);
        QToolTip::hideText();

        QStringList potong;
        // Records every text cut while painting. The scope guard removes the listener even when a
        // QVERIFY below returns early.
        teks_potong::dengarkan([&](const QWidget*, const QString& t, double, double) { potong << t; });
        const auto berhenti = qScopeGuard([] { teks_potong::dengarkan({}); });
        QWidget* info = w(QStringLiteral("infoSupplier"));
        // The last Teks in the supplier info holds the name, whole.
        QCOMPARE(info->findChildren<Teks*>().last()->teks(), nama);
        // Grabbing both paints them now, so any cut reported through the listener during that
        // painting is recorded before the check.
        v->viewport()->grab();
        info->parentWidget()->grab();
        QVERIFY2(potong.isEmpty(), qPrintable(potong.join(u'|')));
    }

    void labelTanggalDaftar()
    {
        buka();
        // The partly received order is due in exactly a week and still owed.
        const PoRuvo* sebagian = baris(QStringLiteral("partial"));
        QVERIFY(sebagian && sebagian->sisa >= 1);
        const auto jt = s()->jt(sebagian->jatuhTempoTanggal());
        QVERIFY(jt);
        QCOMPARE(jt->teks, QStringLiteral("JT ") + format::tglRingkas(sebagian->jatuhTempoTanggal()));
        // The label reads "JT" with the short date, in the warning tone.
        QCOMPARE(jt->nada, Nada::peringatan);
        // Arriving today: "hari ini" while ordered, "—" once received.
        const PoRuvo* dipesan = nullptr;
        // Keeps the last ordered row whose arrival is today.
        for (const PoRuvo& r : s()->daftar()->baris())
            if (r.status == QLatin1String("pending") && s()->selisihHari(*r.etaTanggal()) == 0)
                dipesan = &r;
        QVERIFY(dipesan);
        QCOMPARE(s()->tiba(*dipesan).teks, QStringLiteral("hari ini"));
        const PoRuvo* selesai = baris(QStringLiteral("received"));
        // The received sample order also arrives today, yet its label is the dash rather than
        // "hari ini".
        QCOMPARE(s()->selisihHari(*selesai->etaTanggal()), 0);
        QCOMPARE(s()->tiba(*selesai).teks, QStringLiteral("—"));
    }

    // Every line of the sample orders and direct purchases names a part of
    // the stock sample by its id, with that part's name (and an order's,
    // its code): plain, with generated ones, with the long values.
    void sampelMemakaiBarangStok_data()
    {
        // The rows run the sample plain, with 25 generated orders and direct purchases, and with
        // the long values.
        QTest::addColumn<int>("tambahan");
        QTest::addColumn<bool>("panjang");
        QTest::newRow("biasa") << 0 << false;
        QTest::newRow("tambahan") << 25 << false;
        QTest::newRow("panjang") << 0 << true;
    }
    void sampelMemakaiBarangStok()
    {
        QFETCH(int, tambahan);
        QFETCH(bool, panjang);
        selesai();
        // The session is rebuilt with these options, replacing the one init started.
        mulai(fake::OpsiSampel{.poTambahan = tambahan, .belanjaTambahan = tambahan, .nilaiPanjang = panjang});
        const fake::DataStok& stok = sampel->bagian<fake::DataStok>();
        int baris = 0;
        for (const fake::PoSampel& po : sampel->bagian<fake::DataPo>().daftar)
            for (const fake::BarisPoSampel& b : po.baris) {
                // Each order line's part must exist in the stock sample with the same name and
                // sku. The failure message names the order code and the line.
                const fake::PartStokSampel* part = stok.cariPart(b.partId);
                const QString di = po.kode + QStringLiteral(": ") + b.nama;
                QVERIFY2(part, qPrintable(di));
                QVERIFY2(part->nama == b.nama && part->sku == b.sku,
                         qPrintable(di + QStringLiteral(" / ") + part->nama));
                ++baris;
            }
        // More than 10 order lines, so the check is not passing on an almost empty sample.
        QVERIFY(baris > 10);
        // And every catalogue line of the sample direct purchases.
        int belanja = 0;
        for (const fake::BelanjaSampel& b : sampel->bagian<fake::DataBelanja>().daftar)
            for (const fake::BarisBelanjaSampel& l : b.baris) {
                // Manual lines name no catalogue part and are skipped.
                if (l.manual)
                    continue;
                // A line without a part id counts as a missing part.
                const fake::PartStokSampel* part = l.partId ? stok.cariPart(*l.partId) : nullptr;
                const QString di = b.kode + QStringLiteral(": ") + l.nama;
                QVERIFY2(part && part->nama == l.nama, qPrintable(di));
                ++belanja;
            }
        QVERIFY(belanja >= 4);
    }

    // The draft with a supplier sent from its form keeps its parts: the
    // ordered order lists the lines the draft showed.
    void kirimDrafTetapBarangnya()
    {
        buka();
        const PoRuvo* draf = nullptr;
        for (const PoRuvo& r : s()->daftar()->baris())
            if (r.status == QLatin1String("draft") && !r.pemasok.isEmpty())
                draf = &r;
        QVERIFY(draf);
        const qint64 id = draf->id;
        // Selected through the state, not by keys.
        s()->pilih(id);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
        QStringList sebelum;
        for (const BarisPo& b : s()->detail()->baris)
            sebelum << b.sku + u' ' + b.nama;
        QVERIFY(!sebelum.isEmpty());
        klik(QStringLiteral("tombolUbahDraft"));
        QTRY_VERIFY(s()->form() && w(QStringLiteral("tombolKirimPo")));
        // Waiting a double-click interval keeps this click from pairing with the earlier one.
        QTest::qWait(QApplication::doubleClickInterval());
        klik(QStringLiteral("tombolKirimPo"));
        QTRY_VERIFY(!s()->form() && s()->detail() && s()->detail()->id == id &&
                    s()->detail()->status == QLatin1String("pending"));
        QStringList sesudah;
        for (const BarisPo& b : s()->detail()->baris)
            sesudah << b.sku + u' ' + b.nama;
        // Same lines, same order, after the draft became an ordered order.
        QCOMPARE(sesudah, sebelum);
    }

    void drafDanBatal()
    {
        buka();
        pilih(QStringLiteral("draft"));
        // A draft's quantity column is headed "PESAN"; the other statuses shown below use
        // "DITERIMA".
        QCOMPARE(teksDi(QStringLiteral("judulQtyPo")), QStringLiteral("PESAN"));
        // Neither a draft nor a cancelled order offers printing or payment.
        QVERIFY(!w(QStringLiteral("tombolCetakPo")));
        QVERIFY(!w(QStringLiteral("blokBayarPo")));
        QCOMPARE(labelHapus(), QStringLiteral("Hapus Draft"));
        // Its total follows the form's rule, not "grand_total".
        QCOMPARE(teksDi(QStringLiteral("totalPo")), format::rp(form_po::totalDraf(*s()->detail())));
        QVERIFY(w(QStringLiteral("tombolUbahDraft")));

        pilih(QStringLiteral("cancelled"));
        QCOMPARE(teksDi(QStringLiteral("judulQtyPo")), QStringLiteral("DITERIMA"));
        QVERIFY(!w(QStringLiteral("tombolCetakPo")));
        QVERIFY(!w(QStringLiteral("blokBayarPo")));
        auto* total = qobject_cast<Teks*>(w(QStringLiteral("totalPo")));
        // A cancelled order's total is drawn struck out.
        QVERIFY(total->gaya().font.strikeOut());
        QList<QWidget*> log;
        // Only visible log rows count; hidden ones may remain from earlier details.
        for (QWidget* x : page()->findChildren<QWidget*>(QStringLiteral("barisLogPo")))
            if (x->isVisible())
                log << x;
        QVERIFY(!log.isEmpty());
        const auto teksLog = log.last()->findChildren<Teks*>();
        QVERIFY(std::any_of(teksLog.begin(), teksLog.end(),
                            [](Teks* t) { return t->teks() == QLatin1String("PO dibatalkan"); }));

        pilih(QStringLiteral("partial"));
        QCOMPARE(teksDi(QStringLiteral("judulQtyPo")), QStringLiteral("DITERIMA"));
        // A partly received order offers both printing and the payment block.
        QVERIFY(w(QStringLiteral("tombolCetakPo")) && w(QStringLiteral("blokBayarPo")));
        QVERIFY(teksDi(QStringLiteral("rencanaPo")).startsWith(QStringLiteral("dari rencana PO Rp ")));
    }

    void batalkanDuaKlik()
    {
        buka();
        pilih(QStringLiteral("pending"));
        // A copy, since the detail is replaced when the service answers.
        const DetailPo d = *s()->detail();
        QCOMPARE(labelHapus(), QStringLiteral("Batalkan PO"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolHapusBatalPo"));
        // The first click only arms the button; its label asks for a second click.
        QTRY_COMPARE(labelHapus(), QStringLiteral("Klik lagi untuk membatalkan"));
        // Waiting until idle lets any late request land before the log is checked.
        QVERIFY(uji::tungguMenganggur());
        // Arming sends nothing (the payment block's account list may still
        // be arriving: a read, not the cancellation).
        for (const fake::Permintaan& p : server->log())
            QVERIFY2(p.method != "POST", p.jalur.constData());
        // Another order in between disarms.
        tekan(Qt::Key_Down);
        // Down moves to another order, which disarms.
        QTRY_VERIFY(s()->detail() && s()->detail()->id != d.id);
        // Coming back by arrows finds the button at rest and konfirmHapus false.
        pilih(QStringLiteral("pending"));
        QCOMPARE(s()->detail()->id, d.id);
        QCOMPARE(labelHapus(), QStringLiteral("Batalkan PO"));
        QVERIFY(!s()->konfirmHapus());
        // Two clicks: one request, then the order as the service has it.
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_VERIFY(s()->konfirmHapus());
        server->bersihkanLog();
        // Waiting longer than the double-click interval keeps the second click from being read as
        // a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        klik(QStringLiteral("tombolHapusBatalPo"));
        // The flash names the order by code.
        QTRY_COMPARE(pesan(), d.kode + QStringLiteral(" dibatalkan"));
        QTRY_VERIFY(s()->detail() && s()->detail()->status == QLatin1String("cancelled") &&
                    !s()->memproses());
        // Exactly one cancel request, and every POST sent carries an empty JSON object as body.
        QCOMPARE(hitung("POST", QStringLiteral("/purchase-orders/%1/cancel").arg(d.id).toUtf8()), 1);
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST")
                QCOMPARE(p.badan, QByteArray("{}"));
        // Once cancelled, the order has no delete or cancel button.
        QVERIFY(!w(QStringLiteral("tombolHapusBatalPo")));
    }

    void hapusDrafGagalDiPanel()
    {
        buka();
        pilih(QStringLiteral("draft"));
        const qint64 id = s()->detail()->id;
        // The first delete of this draft is answered with 422 and the message the panel must show.
        server->skrip("POST", QStringLiteral("/purchase-orders/%1/delete-draft").arg(id).toUtf8(),
                      fake::Balasan::galat(422, QStringLiteral("invalid_status"),
                                           QStringLiteral("Draft sudah dikirim.")));
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_VERIFY(s()->konfirmHapus());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatAksiPo")), QStringLiteral("Draft sudah dikirim."));
        // After the failure the button is back at rest, and the same draft stays selected.
        QCOMPARE(labelHapus(), QStringLiteral("Hapus Draft"));
        QCOMPARE(s()->detail()->id, id);
        // Then it goes: the flash, and the first row is selected again.
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_VERIFY(s()->konfirmHapus());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Read before deleting, as the detail then moves to another order.
        const QString kode = s()->detail()->kode;
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_COMPARE(pesan(), QStringLiteral("Draft ") + kode + QStringLiteral(" dihapus"));
        QTRY_VERIFY(s()->detail() && s()->detail()->id != id && !s()->memproses());
        // The deleted draft has left the list.
        QCOMPARE(s()->daftar()->barisDari(id), -1);
    }

    // "Bayar" clicked once or twice (the question may come up between the
    // clicks), then the question answered by a click or by Enter.
    void bayarSaldoKurang_data()
    {
        QTest::addColumn<bool>("tetap");
        // 1 is a plain click, 2 a double click, 3 a double click whose second click waits until
        // the question is up.
        QTest::addColumn<int>("klikBayar"); // 1, 2, or 3: twice with the question between
        QTest::addColumn<bool>("enter");
        QTest::newRow("Tetap bayar: dikirim lagi") << true << 1 << false;
        QTest::newRow("Kembali: tidak ada lagi") << false << 1 << false;
        QTest::newRow("Enter setelah klik ganda") << true << 2 << true;
        QTest::newRow("Enter, tanya di antara klik") << true << 3 << true;
    }
    void bayarSaldoKurang()
    {
        QFETCH(bool, tetap);
        QFETCH(int, klikBayar);
        QFETCH(bool, enter);
        bukaBayar();
        // A copy of the debt before paying, as the detail reloads afterwards.
        const DetailPo d = *s()->detail();
        // Nothing typed: the whole debt from the first cash account.
        QCOMPARE(editor(QStringLiteral("nominalBayarPo"))->text(), format::angka(d.sisa));
        QCOMPARE(s()->akunId(), std::optional<qint64>(1));
        QCOMPARE(teksDi(QStringLiteral("statusLunasPo")), QStringLiteral("Belum lunas"));
        QCOMPARE(teksDi(QStringLiteral("sisaHutangPo")), format::rp(d.sisa));
        // Its movements: a payment, a refund with its note, a supplier discount.
        QStringList gerak;
        // Only visible movement rows count. Their second and third Teks hold the account and the
        // amount.
        for (QWidget* x : page()->findChildren<QWidget*>(QStringLiteral("barisBayarPo")))
            if (x->isVisible()) {
                const auto t = x->findChildren<Teks*>();
                gerak << t.at(1)->teks() + QStringLiteral(" | ") + t.at(2)->teks();
            }
        QCOMPARE(
            gerak,
            QStringList({QStringLiteral("BCA Operasional | 2.000.000"), QStringLiteral("Kas Toko | +50.000"),
                         QStringLiteral("Diskon supplier · Diskon supplier | 100.000")}));
        // The refund's note has its own widget.
        QVERIFY(w(QStringLiteral("catatanKembaliPo")));
        // Due in a week: its date twice.
        const QString jt = format::tglRingkas(d.jatuhTempoTanggal());
        QCOMPARE(teksDi(QStringLiteral("jatuhTempoPo")), jt + QStringLiteral(" · ") + jt);
        QVERIFY(w(QStringLiteral("tombolDiskonPo")) && w(QStringLiteral("tombolKembalikanPo")));
        const QByteArray jalur = QStringLiteral("/purchase-orders/%1/payments").arg(d.id).toUtf8();
        // The first payment is answered with 409 low_balance, which raises the question.
        server->skrip("POST", jalur,
                      fake::Balasan::galat(409, QStringLiteral("low_balance"),
                                           QStringLiteral("Saldo Kas Toko tidak cukup.")));
        server->bersihkanLog();
        if (klikBayar == 1) {
            klik(QStringLiteral("tombolBayarPo"));
        } else {
            // On screen, where the pointer reaches it.
            QWidget* bayar = w(QStringLiteral("tombolBayarPo"));
            // Scrolls the nearest scroll area so the button lies under the pointer that klikGanda
            // uses.
            for (QWidget* a = bayar->parentWidget(); a; a = a->parentWidget())
                if (auto* gulir = qobject_cast<QScrollArea*>(a)) {
                    gulir->ensureWidgetVisible(bayar);
                    break;
                }
            // The wait keeps the double click from pairing with any earlier click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            // The callback runs between the two clicks. For 3 it holds the second click until the
            // question is on screen.
            uji::klikGanda(bayar, [klikBayar] {
                if (klikBayar == 3)
                    QVERIFY(QTest::qWaitFor(
                        [] { return uji::tampak::cari(QStringLiteral("tombol-konfirmasi")); }));
            });
        }
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Saldo akun kurang")));
        QCOMPARE(uji::tampak::cari<Paragraf>(QStringLiteral("pesan-konfirmasi"))->teks(),
                 QStringLiteral("Saldo Kas Toko tidak cukup."));
        auto* ya = uji::tampak::cari<Tbl>(QStringLiteral("tombol-konfirmasi"));
        // The question's confirm button reads "Tetap bayar".
        QCOMPARE(ya->param().label, QStringLiteral("Tetap bayar"));
        // While the question is open the payment still counts as in progress.
        QVERIFY(s()->membayar());
        // Full debt, paid today in ISO date form, from account 1.
        Json badan{{"amount", d.sisa},
                   {"paid_at", json::keStd(QDate::currentDate().toString(Qt::ISODate))},
                   {"account_id", 1}};
        // A double click still sends one request before the question.
        QCOMPARE(kirimanBayar().size(), 1);
        QCOMPARE(json::keBytes(kirimanBayar()[0].json()), json::keBytes(badan));
        // Enter answers with the default button, expected here to be "Tetap bayar".
        if (enter)
            tekan(Qt::Key_Return);
        else
            uji::tampak::klik(tetap ? static_cast<QWidget*>(ya)
                                    : uji::tampak::cari(QStringLiteral("tombol-kembali")));
        if (!tetap) {
            // Going back ends the payment with no second request and no error shown, and the form
            // stays.
            QTRY_VERIFY(!s()->membayar() && !s()->memproses());
            QVERIFY(uji::tungguMenganggur());
            QCOMPARE(kirimanBayar().size(), 1);
            QVERIFY(s()->galatAksi().isEmpty());
            QVERIFY(!w(QStringLiteral("galatAksiPo")));
            QVERIFY(w(QStringLiteral("tombolBayarPo")));
            return;
        }
        QTRY_COMPARE(pesan(),
                     QStringLiteral("Bayar ") + format::rp(d.sisa) + QStringLiteral(" ke ") + d.namaPemasok);
        QTRY_VERIFY(!s()->memproses() && s()->detail() && s()->detail()->sisa == 0);
        // The retry repeats the first body with confirm_low_balance set to true.
        badan["confirm_low_balance"] = true;
        QCOMPARE(kirimanBayar().size(), 2);
        QCOMPARE(json::keBytes(kirimanBayar()[1].json()), json::keBytes(badan));
        // Paid off: "Lunas", no due row and no form; the balances reloaded.
        QTRY_COMPARE(teksDi(QStringLiteral("statusLunasPo")), QStringLiteral("Lunas"));
        QCOMPARE(teksDi(QStringLiteral("sisaHutangPo")), QStringLiteral("Rp 0"));
        QVERIFY(!w(QStringLiteral("tombolBayarPo")) && !w(QStringLiteral("jatuhTempoPo")));
        // The account balances are fetched again after paying.
        QTRY_VERIFY(hitung("GET", "/purchase-orders/accounts") >= 1);
    }

    void nominalBayar_data()
    {
        QTest::addColumn<QString>("ketikan");
        QTest::addColumn<QString>("tampil");
        QTest::addColumn<QString>("galat");
        // Emptied, the field shows "0", and paying is refused before sending.
        QTest::newRow("dikosongkan: 0")
            << QString() << QStringLiteral("0") << QStringLiteral("Isi nominal pembayaran");
        // SISA+1 is replaced at run time by one rupiah more than the debt.
        QTest::newRow("satu rupiah di atas sisa")
            << QStringLiteral("SISA+1") << QString() << QStringLiteral("Nominal melebihi sisa hutang (");
        // The letter is refused while typing, so "15a0000" shows "150.000".
        QTest::newRow("sebagian, huruf ditolak")
            << QStringLiteral("15a0000") << QStringLiteral("150.000") << QString();
    }
    void nominalBayar()
    {
        QFETCH(QString, ketikan);
        QFETCH(QString, tampil);
        QFETCH(QString, galat);
        bukaBayar();
        const DetailPo d = *s()->detail();
        // The row's text is built from the debt. With sisa 150000, 150001 is typed, "150.001"
        // shown, and the error ends with the debt in rupiah and "). Kurangi nominalnya."
        if (ketikan == QLatin1String("SISA+1")) {
            ketikan = QString::number(d.sisa + 1);
            tampil = format::angka(d.sisa + 1);
            galat += format::rp(d.sisa) + QStringLiteral("). Kurangi nominalnya.");
        }
        ketik(QStringLiteral("nominalBayarPo"), ketikan);
        QTRY_COMPARE(editor(QStringLiteral("nominalBayarPo"))->text(), tampil);
        // Only a successful row adds a note, so only its body carries "note".
        if (galat.isEmpty())
            ketik(QStringLiteral("catatanBayarPo"), QStringLiteral("DP pertama"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolBayarPo"));
        // A refused amount shows its error in the panel and sends nothing.
        if (!galat.isEmpty()) {
            QTRY_COMPARE(teksDi(QStringLiteral("galatAksiPo")), galat);
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(kirimanBayar().isEmpty());
            return;
        }
        // Turns the shown amount back into a number: "150.000" gives 150000.
        const qint64 jumlah = format::digit(tampil);
        QTRY_COMPARE(pesan(),
                     QStringLiteral("Bayar ") + format::rp(jumlah) + QStringLiteral(" ke ") + d.namaPemasok);
        QTRY_VERIFY(!s()->memproses() && s()->detail()->sisa == d.sisa - jumlah);
        QCOMPARE(kirimanBayar().size(), 1);
        // No account is chosen here, so account 1 stays in the body.
        const Json badan{{"amount", jumlah},
                         {"paid_at", json::keStd(QDate::currentDate().toString(Qt::ISODate))},
                         {"account_id", 1},
                         {"note", "DP pertama"}};
        QCOMPARE(json::keBytes(kirimanBayar()[0].json()), json::keBytes(badan));
        // The typed texts are gone: the field offers the new debt again.
        QTRY_COMPARE(editor(QStringLiteral("nominalBayarPo"))->text(), format::angka(d.sisa - jumlah));
        QCOMPARE(editor(QStringLiteral("catatanBayarPo"))->text(), QString());
        // One more payment in the detail than before.
        QCOMPARE(s()->detail()->pembayaran.size(), d.pembayaran.size() + 1);
    }

    void bayarKlikGanda()
    {
        bukaBayar();
        const DetailPo d = *s()->detail();
        ketik(QStringLiteral("nominalBayarPo"), QStringLiteral("100000"));
        // The state holds the amount formatted with thousand dots.
        QTRY_COMPARE(s()->nominal(), QStringLiteral("100.000"));
        server->bersihkanLog();
        // The button scrolled into sight, as a user would.
        QWidget* bayar = w(QStringLiteral("tombolBayarPo"));
        // Every scroll area up the chain is asked to show the button, not just the nearest one.
        for (QWidget* x = bayar; x; x = x->parentWidget())
            if (auto* gulir = qobject_cast<QScrollArea*>(x))
                gulir->ensureWidgetVisible(bayar);
        // Lets the scrolling take effect before the click positions are taken.
        QCoreApplication::processEvents();
        // The first click's payment and reload come in before the second.
        uji::klikGanda(bayar, [&] {
            QTRY_VERIFY(!s()->memproses() && s()->detail() && s()->detail()->sisa == d.sisa - 100000 &&
                        w(QStringLiteral("tombolBayarPo")));
        });
        QVERIFY(uji::tungguMenganggur());
        // The second click sends nothing, even though the button is back.
        QCOMPARE(kirimanBayar().size(), 1);
        QCOMPARE(kirimanBayar()[0].json()["amount"].get<qint64>(), qint64(100000));
        QCOMPARE(s()->detail()->sisa, d.sisa - 100000);
    }

    // An arrow that lands on the order already shown selects it again: its
    // detail reloads, and what was typed or armed for it goes, as does an
    // open form.
    void panahPilihLagi_data()
    {
        // Each row pairs a tab with the state to set up on its first order.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("keadaan");
        QTest::newRow("nominal bayar") << "Sebagian" << "bayar";
        QTest::newRow("penerimaan") << "Sebagian" << "terima";
        QTest::newRow("hapus siap") << "Draft" << "hapus";
        QTest::newRow("form PO") << "Draft" << "form";
    }
    void panahPilihLagi()
    {
        QFETCH(QString, tab);
        QFETCH(QString, keadaan);
        buka();
        klik(QStringLiteral("tab:") + tab);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->jumlahBaris() > 0);
        // Keys go to the order view's page frame directly, not to the focused widget.
        QWidget* kerangka = page()->po()->findChild<KerangkaHalaman*>();
        QVERIFY(kerangka);
        // The selection is not on this tab: Up takes the first row.
        QTest::keyClick(kerangka, Qt::Key_Up);
        const qint64 id = s()->daftar()->idBaris(0);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
        // Each branch leaves one thing pending for the order: a typed amount, receiving started,
        // delete armed, or the form opened by F4.
        if (keadaan == QLatin1String("bayar")) {
            QTRY_VERIFY(s()->akun() && w(QStringLiteral("tombolBayarPo")));
            ketik(QStringLiteral("nominalBayarPo"), QStringLiteral("50000"));
            QTRY_VERIFY(!s()->nominal().isEmpty());
        } else if (keadaan == QLatin1String("terima")) {
            klik(QStringLiteral("tombolTerimaBarang"));
            QTRY_VERIFY(s()->menerima());
        } else if (keadaan == QLatin1String("hapus")) {
            klik(QStringLiteral("tombolHapusBatalPo"));
            QTRY_VERIFY(s()->konfirmHapus());
        } else {
            QTest::keyClick(kerangka, Qt::Key_F4);
            QTRY_VERIFY(s()->form() && w(QStringLiteral("panelFormPo")));
        }
        const QByteArray jalur = "/purchase-orders/" + QByteArray::number(id);
        // Detail loads of this order so far. The second Up must add exactly one.
        const int dimuat = hitung("GET", jalur);
        // The first row is already selected, yet Up selects it again.
        QTest::keyClick(kerangka, Qt::Key_Up);
        QTRY_COMPARE(hitung("GET", jalur), dimuat + 1);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
        // The selection stays on the same order, and every pending state is gone.
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(id));
        QVERIFY(s()->nominal().isEmpty());
        QVERIFY(!s()->menerima());
        QVERIFY(!s()->konfirmHapus());
        QVERIFY(!s()->form());
        QVERIFY(w(QStringLiteral("panelDetailPo")));
    }

    void cetak_data()
    {
        QTest::addColumn<bool>("ada");
        // One row prints to a real queue; the other names a printer that does not exist and
        // expects a red flash.
        QTest::newRow("ke antrean") << true;
        QTest::newRow("printer tidak ada: merah") << false;
    }
    void cetak()
    {
        QFETCH(bool, ada);
        UJI_PERLU_CUPS();
        // A temporary queue; the print settings for purchase orders are forced to it, or to the
        // missing printer.
        antrean = std::make_unique<uji::AntreanCups>();
        QVERIFY(antrean->siapkan());
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::po);
        a.printer = ada ? antrean->nama() : QStringLiteral("Printer Tidak Ada");
        PetaPengaturanCetak peta;
        peta[JenisCetak::po] = a;
        pengaturan_cetak::pengaturanCetak().aturPaksa(peta);
        buka();
        pilih(QStringLiteral("partial"));
        const QString kode = s()->detail()->kode;
        klik(QStringLiteral("tombolCetakPo"));
        // The sending flash is set at once, before the job finishes.
        QCOMPARE(pesan(), QStringLiteral("Mengirim PO ke printer…"));
        // Printing may take long, so the wait allows up to 20 s and reports the flash on failure.
        QTRY_VERIFY2_WITH_TIMEOUT(!pesan().startsWith(QStringLiteral("Mengirim")) && !s()->mencetak(),
                                  qPrintable(pesan()), 20000);
        // The flash is an error exactly when the printer is missing, and in both cases it stays
        // for 5000 ms.
        QCOMPARE(Kilasan::adalahGalat(s()->kilasan()->pesan()), !ada);
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 5000);
        if (!ada) {
            QVERIFY2(pesan().contains(QStringLiteral("tidak ditemukan")), qPrintable(pesan()));
            return;
        }
        // The queue must hold one finished job named after the order's code, its data a PDF.
        QVERIFY(antrean->tungguSelesai(1));
        QCOMPARE(antrean->atributJobTerakhir("job-name"), QStringLiteral("PO ") + kode);
        QVERIFY(antrean->data().contains("%PDF"));
    }
};

UJI_MAIN_CUPS(TstPembelianPage, QApplication)
#include "tst_pembelian_page.moc"
