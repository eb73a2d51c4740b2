// The purchase-order form and the low-stock suggestion as staff meet them,
// inside the shell against the sample service, by real keys and clicks: an
// empty form refused and saved as a draft with the exact body, the live
// totals and the discount field, both pickers and sending, changing a
// draft, a failed save and a double click, the suggestion and the count
// whose stale answer is dropped.
#include "screens/pembelian/po/panel_form_po.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "theme/warna.h"
#include "ui_state/kilasan.h"
#include "utils/jam.h"
#include "utils/json.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "dialog_uji.h"
#include "klik_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using fake::Balasan;

class TstFormPoPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    // The static_cast relies on the factory in buka(), which builds a PembelianPage for
    // Menu::pembelian; any other page type there would make every helper below misbehave.
    PembelianPage* page() { return static_cast<PembelianPage*>(shell->halaman(Menu::pembelian)); }
    // Every check on form, list, detail and flash goes through this one state object, so tests
    // read outcomes from state as well as from widgets.
    PoViewState* s() { return page()->po()->state(); }

    void buka()
    {
        // The page factory gives only the purchase menu a PembelianPage built with a 10 ms option;
        // every other menu falls through to daftar_halaman::buat. The window is shown at 1366 ×
        // 768.
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::pembelian, nullptr,
                                                       [](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::pembelian)
                                                               return new PembelianPage(
                                                                   f, {std::chrono::milliseconds(10)});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        // Waits until the PO list has finished loading and a detail is present, so each test
        // starts from a settled first page with something selected.
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail());
        // Lets pending requests and timers drain so no late answer from the opening load lands
        // inside a test.
        QVERIFY(uji::tungguMenganggur());
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(Qt::Key k)
    {
        // Keys go to whatever holds focus, as a real keyboard would; with nothing focused they go
        // to the page so shortcuts like F4 still reach it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k);
    }
    QString teks(const QString& nama)
    {
        auto* t = qobject_cast<Teks*>(w(nama));
        // An empty string here means either no visible widget of that name or one that is not a
        // Teks.
        return t ? t->teks() : QString();
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        // A flash message marked as an error carries one leading marker character; it is stripped
        // so comparisons use the plain text, and pesanGalat() reports the marker separately.
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    bool pesanGalat() { return Kilasan::adalahGalat(s()->kilasan()->pesan()); }
    QLineEdit* editor(QWidget* kotak)
    {
        auto* k = qobject_cast<KotakIsian*>(kotak);
        // Null when the widget is not a KotakIsian or its editor is not a QLineEdit, which ketik()
        // turns into a test failure.
        return k ? qobject_cast<QLineEdit*>(k->editor()) : nullptr;
    }
    void ketik(QWidget* kotak, const QString& isi)
    {
        QLineEdit* e = editor(kotak);
        QVERIFY(e);
        // Clicking first gives the editor focus the way a user would; Ctrl+A then Backspace
        // empties it so the field ends up holding exactly the typed text, after its own filtering.
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, isi);
    }
    void ketik(const QString& nama, const QString& isi) { ketik(w(nama), isi); }
    QString isiKotak(const QString& nama)
    {
        QLineEdit* e = editor(w(nama));
        // The sentinel keeps a missing editor distinguishable from an empty one in a QCOMPARE
        // message.
        return e ? e->text() : QStringLiteral("<tiada>");
    }
    QList<fake::Permintaan> simpanan()
    {
        QList<fake::Permintaan> out;
        // Only saves count: a POST whose path ends in /purchase-orders (a new order) or any PUT
        // (an existing one); searches and other GETs in the log are ignored.
        for (const fake::Permintaan& p : server->log())
            if ((p.method == "POST" && p.jalur.endsWith("/purchase-orders")) || p.method == "PUT")
                out << p;
        return out;
    }
    Tbl* tombol(const QString& nama) { return qobject_cast<Tbl*>(w(nama)); }
    IsiPencarian* pemilih()
    {
        // Null when no dialog is open, which the tests use to tell that a picker has closed.
        RuteDialog* r = RuteDialog::teratas(shell.get());
        return r ? r->findChild<IsiPencarian*>() : nullptr;
    }
    QList<QWidget*> barisForm()
    {
        QList<QWidget*> out;
        // Hidden rows left over from an earlier layout are skipped, so the index passed to
        // diBaris() matches what the user sees.
        for (QWidget* x : page()->findChildren<QWidget*>(QStringLiteral("barisFormPo")))
            if (x->isVisible())
                out << x;
        return out;
    }
    // The first draft with a supplier, shown (d) and opened in the form by
    // "Ubah Draft".
    void bukaDrafDiForm(DetailPo& d)
    {
        buka();
        // Takes the first draft on the current page that has a supplier; if there is none, nothing
        // is selected and the wait below fails.
        for (const PoRuvo& r : s()->daftar()->baris())
            if (r.status == QLatin1String("draft") && !r.pemasok.isEmpty()) {
                s()->pilih(r.id);
                break;
            }
        QTRY_VERIFY(s()->detail() && s()->detail()->status == QLatin1String("draft") && !s()->memuatDetail());
        // The detail is copied before the form opens so the test can compare the form against the
        // draft as it was.
        d = *s()->detail();
        klik(QStringLiteral("tombolUbahDraft"));
        QTRY_VERIFY(w(QStringLiteral("panelFormPo")));
    }
    QWidget* diBaris(int i, const QString& nama)
    {
        const QList<QWidget*> b = barisForm();
        // Null for an index past the visible rows, so a missing line fails at the cast or editor
        // check instead of crashing.
        return i < b.size() ? b[i]->findChild<QWidget*>(nama) : nullptr;
    }
    bool pemasokMerah()
    {
        QWidget* kotak = w(QStringLiteral("kotakPemasokPo"));
        // Samples the left edge at half height, where the box border is drawn, and treats it as
        // red when the summed channel difference from warna::galat is under 12, allowing for
        // antialiasing.
        const QColor tepi = kotak->grab().toImage().pixelColor(0, kotak->height() / 2);
        const QColor merah = QColor::fromRgba(warna::galat);
        return qAbs(tepi.red() - merah.red()) + qAbs(tepi.green() - merah.green()) +
            qAbs(tepi.blue() - merah.blue()) <
            12;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    // Each test starts signed in against a fresh sample service.
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        // The shell is destroyed before the clock source is reset and the service is shut down, so
        // no widget outlives the objects it talks to.
        shell.reset();
        jam::aturSumber({});
        selesai();
    }

    // F4: the blank form; sending it is refused on the spot, a draft of it
    // is saved with the exact body and then selected on the first page.
    void formKosong()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("panelFormPo")));
        QVERIFY(!w(QStringLiteral("panelDetailPo")));
        QCOMPARE(teks(QStringLiteral("judulFormPo")), QStringLiteral("PO baru"));
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihEtaPo")))->teksTampil(),
                 QStringLiteral("2 hari"));
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihMetodePo")))->teksTampil(),
                 QStringLiteral("Tunai"));
        QVERIFY(uji::tampak::tampil(QStringLiteral("PPN 11% (faktur pajak)")));
        for (const char* nama : {"subtotalFormPo", "pajakFormPo", "totalFormPo"})
            QCOMPARE(teks(QString::fromLatin1(nama)), QStringLiteral("Rp 0"));
        QVERIFY(!w(QStringLiteral("potonganFormPo")));
        // Sending starts out marked as unavailable, yet the click below still reaches the form and
        // produces its own message.
        QVERIFY(tombol(QStringLiteral("tombolKirimPo"))->param().mati);
        QVERIFY(!pemasokMerah());

        server->bersihkanLog();
        klik(QStringLiteral("tombolKirimPo"));
        QTRY_COMPARE(teks(QStringLiteral("galatFormPo")), QStringLiteral("Pilih supplier dulu"));
        QVERIFY(pemasokMerah());
        // A refused send never reaches the service.
        QVERIFY(simpanan().isEmpty());

        // The expected ETA is today's local date plus two days, matching the default "2 hari"
        // choice, read from the same jam clock the form uses.
        const QString eta = jam::sekarang().toLocalTime().date().addDays(2).toString(Qt::ISODate);
        klik(QStringLiteral("tombolSimpanDraftPo"));
        QTRY_COMPARE(simpanan().size(), 1);
        // The body is compared as a whole dump, so key order, the float form of discount and tax
        // (0.0, 11.0), integer shipping, the empty lines array and the draft status all matter.
        QCOMPARE(
            simpanan()[0].json().dump(),
            R"({"eta_date":")" + eta.toStdString() +
                R"(","payment_method":"Tunai","discount_percent":0.0,"tax_percent":11.0,"shipping_cost":0,"note":"","lines":[],"status":"draft"})");
        QTRY_COMPARE(pesan(), QStringLiteral("Draft PO disimpan"));
        QTRY_VERIFY(!s()->form() && s()->detail() && !s()->memuatDetail());
        // After the save the list shows the first page with no status filter, and the new order,
        // the first row, is both selected and shown.
        QCOMPARE(s()->status(), std::optional<QString>());
        QCOMPARE(s()->daftar()->halaman(), 0);
        const qint64 baru = s()->daftar()->baris().first().id;
        QCOMPARE(s()->detail()->id, baru);
        QCOMPARE(s()->daftar()->idTerpilih(), baru);
        QCOMPARE(s()->detail()->status, QStringLiteral("draft"));
    }

    // The picked part's line, typed as the example, with the live totals;
    // the discount keeps digits and marks, and 150 is refused as a draft.
    void totalDanDiskon()
    {
        buka();
        klik(QStringLiteral("tombolPoBaru"));
        QTRY_VERIFY(w(QStringLiteral("panelFormPo")));
        klik(QStringLiteral("tambahBarangPo"));
        QTRY_VERIFY(pemilih() && pemilih()->jumlahItem() > 0);
        QTest::mouseClick(pemilih()->baris().at(0), Qt::LeftButton);
        QTest::mouseClick(pemilih()->findChild<QWidget*>(QStringLiteral("tombol-tutup-pencarian")),
                          Qt::LeftButton);
        QTRY_VERIFY(!pemilih());
        QCOMPARE(barisForm().size(), 1);
        ketik(diBaris(0, QStringLiteral("qtyBarisPo")), QStringLiteral("3"));
        ketik(diBaris(0, QStringLiteral("hargaBarisPo")), QStringLiteral("12500"));
        // The price field groups thousands with dots as it is typed: 12500 reads "12.500".
        QCOMPARE(editor(diBaris(0, QStringLiteral("hargaBarisPo")))->text(), QStringLiteral("12.500"));
        ketik(QStringLiteral("diskonFormPo"), QStringLiteral("10"));
        ketik(QStringLiteral("ongkirFormPo"), QStringLiteral("5000"));
        // 3 × 12.500 gives 37.500; 10 % off that is 3.750; 11 % VAT on 33.750 is 3.712,5, shown as
        // 3.713; 33.750 + 3.713 + 5.000 shipping gives 42.463.
        QCOMPARE(teks(QStringLiteral("subtotalFormPo")), QStringLiteral("Rp 37.500"));
        QCOMPARE(teks(QStringLiteral("potonganFormPo")), QStringLiteral("−Rp 3.750"));
        QCOMPARE(teks(QStringLiteral("pajakFormPo")), QStringLiteral("Rp 3.713"));
        QCOMPARE(teks(QStringLiteral("totalFormPo")), QStringLiteral("Rp 42.463"));
        QCOMPARE(qobject_cast<Teks*>(diBaris(0, QStringLiteral("subtotalBarisPo")))->teks(),
                 QStringLiteral("37.500"));

        // An overlong quantity stops at 99999 and reads as that.
        ketik(diBaris(0, QStringLiteral("qtyBarisPo")), QString(20, u'9'));
        // Twenty nines are cut to the field's maximum, and the state holds the same 99999.
        QCOMPARE(editor(diBaris(0, QStringLiteral("qtyBarisPo")))->text(), QStringLiteral("99999"));
        QCOMPARE(s()->form()->baris.first().qty, 99999);

        // 0 empties the quantity; the line then blocks saving.
        ketik(diBaris(0, QStringLiteral("qtyBarisPo")), QStringLiteral("0"));
        // A zero quantity shows as an empty field and stays invalid until another number is typed.
        QCOMPARE(editor(diBaris(0, QStringLiteral("qtyBarisPo")))->text(), QString());
        ketik(diBaris(0, QStringLiteral("qtyBarisPo")), QStringLiteral("3"));

        ketik(QStringLiteral("diskonFormPo"), QStringLiteral("-2a,5"));
        // The minus sign and the letter are dropped, and the comma stays as the decimal mark, so
        // "-2a,5" becomes 2,5 and the state reads 2.5.
        QCOMPARE(isiKotak(QStringLiteral("diskonFormPo")), QStringLiteral("2,5"));
        QCOMPARE(s()->form()->diskonPersen(), 2.5);
        ketik(QStringLiteral("diskonFormPo"), QStringLiteral("150"));
        QCOMPARE(teks(QStringLiteral("subtotalFormPo")), QStringLiteral("Rp 37.500"));
        // With 150 % the test expects the goods and their VAT to add nothing, leaving only the
        // 5.000 shipping.
        QCOMPARE(teks(QStringLiteral("totalFormPo")), QStringLiteral("Rp 5.000"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolSimpanDraftPo"));
        // The supplier check answers first here, so the over-range discount is never sent and the
        // form stays open.
        QTRY_COMPARE(teks(QStringLiteral("galatFormPo")), QStringLiteral("Pilih supplier dulu"));
        QVERIFY(simpanan().isEmpty());
        QVERIFY(s()->form());
        // F4 from a field replaces the form by a blank one at its supplier.
        tekan(Qt::Key_F4);
        // The new blank form has no lines and no error showing, and focus moves to the supplier
        // box.
        QTRY_VERIFY(s()->form() && s()->form()->baris.isEmpty() && !s()->tampilGalat());
        QVERIFY(w(QStringLiteral("kotakPemasokPo"))->hasFocus());

        // The switch: off gives no VAT; on again 11 %.
        klik(QStringLiteral("saklarPpnPo"));
        // The switch writes the VAT percent straight into the form state: 0 when off, 11 when on
        // again.
        QTRY_COMPARE(s()->form()->pajak, 0.0);
        klik(QStringLiteral("saklarPpnPo"));
        QTRY_COMPARE(s()->form()->pajak, 11.0);
    }

    // The supplier's terms set the method; each pick of a part adds a line
    // or one more; sending posts the supplier and lines and names it.
    void pemilihDanKirim()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("kotakPemasokPo")));
        QTRY_VERIFY(w(QStringLiteral("kotakPemasokPo"))->hasFocus());
        tekan(Qt::Key_Space);
        // At least four suppliers are listed before filtering; typing "sumber" must leave exactly
        // one.
        QTRY_VERIFY(pemilih() && pemilih()->jumlahItem() >= 4);
        QTest::keyClicks(editor(pemilih()->kotakCari()), QStringLiteral("sumber"));
        QTRY_COMPARE(pemilih()->jumlahItem(), 1);
        QTest::mouseClick(pemilih()->baris().at(0), Qt::LeftButton);
        QTRY_VERIFY(!pemilih() && s()->form()->pemasok);
        QCOMPARE(s()->form()->pemasok->nama, QStringLiteral("CV Sumber Jaya Motor"));
        // Picking this supplier changes the payment method from the default "Tunai" to "Tempo",
        // and the label below shows it.
        QCOMPARE(s()->form()->metode, QStringLiteral("Tempo"));
        QCOMPARE(teks(QStringLiteral("metodeFormPo")), QStringLiteral("Metode: Tempo"));

        klik(QStringLiteral("tambahBarangPo"));
        QTRY_VERIFY(pemilih() && pemilih()->jumlahItem() > 0);
        QTest::keyClicks(editor(pemilih()->kotakCari()), QStringLiteral("kampas"));
        // Waits until the last request carried q=kampas, so the rows clicked next come from the
        // filtered search and not the unfiltered first load.
        QTRY_VERIFY(pemilih()->jumlahItem() > 0 && !server->log().isEmpty() &&
                    server->log().last().jalurLengkap().contains("q=kampas"));
        QVERIFY(uji::tungguMenganggur());
        QTRY_VERIFY(pemilih()->jumlahItem() > 0);
        QTest::mouseClick(pemilih()->baris().at(0), Qt::LeftButton);
        QTRY_COMPARE(s()->form()->baris.size(), 1);
        const BarisFormPo awal = s()->form()->baris[0];
        // A new line's quantity is twice the minimum stock less the stock, kept between 1 and
        // 99999: a part with minimum 5 and stock 3 starts at 7.
        QCOMPARE(awal.qty, std::clamp<qint64>(2 * *awal.stokMin - *awal.stok, 1, 99999));
        // Clicking the same row again while the picker is still open adds one to the existing line
        // instead of making a second line.
        QTest::mouseClick(pemilih()->baris().at(0), Qt::LeftButton);
        QTRY_COMPARE(s()->form()->baris[0].qty, awal.qty + 1);
        QTest::mouseClick(pemilih()->findChild<QWidget*>(QStringLiteral("tombol-tutup-pencarian")),
                          Qt::LeftButton);
        QTRY_VERIFY(!pemilih());
        // With a supplier and a valid line, sending is no longer marked unavailable.
        QVERIFY(!tombol(QStringLiteral("tombolKirimPo"))->param().mati);

        server->bersihkanLog();
        klik(QStringLiteral("tombolKirimPo"));
        QTRY_COMPARE(pesan(), QStringLiteral("PO dikirim ke CV Sumber Jaya Motor"));
        QCOMPARE(simpanan().size(), 1);
        const Json b = simpanan()[0].json();
        QCOMPARE(b["supplier_id"].get<int>(), 1);
        QCOMPARE(b["payment_method"].get<std::string>(), "Tempo");
        QCOMPARE(b["lines"].size(), size_t(1));
        QCOMPARE(b["lines"][0]["qty"].get<qint64>(), awal.qty + 1);
        QCOMPARE(b["lines"][0]["cost_price"].get<qint64>(), awal.hargaBeli);
        // A sent order carries no "status" key, unlike the draft body above, which carries
        // "status":"draft".
        QVERIFY(!b.contains("status"));
        QTRY_VERIFY(s()->detail() && s()->detail()->status == QLatin1String("pending"));
    }

    // "Ubah Draft" fills the form from the draft; saving puts it back;
    // "Batal" shows the draft again.
    void ubahDraf()
    {
        DetailPo d;
        bukaDrafDiForm(d);
        // A failed check inside bukaDrafDiForm() returns only from that helper, so the test must
        // stop here itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(teks(QStringLiteral("judulFormPo")), d.kode);
        QCOMPARE(barisForm().size(), d.baris.size());
        // The sample draft's 2.5 % discount is shown with a decimal comma.
        QCOMPARE(isiKotak(QStringLiteral("diskonFormPo")), QStringLiteral("2,5"));
        QCOMPARE(s()->daftar()->idTerpilih(), d.id);
        klik(QStringLiteral("tombolBatalFormPo"));
        QTRY_VERIFY(w(QStringLiteral("panelDetailPo")) && s()->detail() && s()->detail()->id == d.id);

        klik(QStringLiteral("tombolUbahDraft"));
        QTRY_VERIFY(w(QStringLiteral("panelFormPo")));
        ketik(diBaris(0, QStringLiteral("qtyBarisPo")), QStringLiteral("7"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolSimpanDraftPo"));
        QTRY_COMPARE(pesan(), QStringLiteral("Draft PO disimpan"));
        QCOMPARE(simpanan().size(), 1);
        QCOMPARE(simpanan()[0].method, QByteArray("PUT"));
        // An existing draft is saved with PUT to its own path, never as a new POST.
        QCOMPARE(simpanan()[0].jalur, QByteArray("/purchase-orders/") + QByteArray::number(d.id));
        QVERIFY(!simpanan()[0].json().contains("submit"));
        // The detail reloaded after the save reflects the new quantity of 7.
        QTRY_VERIFY(s()->detail() && s()->detail()->id == d.id && s()->detail()->baris[0].qty == 7);
    }

    // A search that finds nothing while "Ubah Draft" is open keeps the
    // selection, the form and its marks; "Batal" then shows the draft.
    void daftarKosongDenganForm()
    {
        DetailPo d;
        bukaDrafDiForm(d);
        if (QTest::currentTestFailed())
            return;
        // A zero quantity makes sending fail with the quantity message, which the search below
        // must not clear.
        ketik(diBaris(0, QStringLiteral("qtyBarisPo")), QStringLiteral("0"));
        klik(QStringLiteral("tombolKirimPo"));
        QTRY_VERIFY(s()->tampilGalat());
        QCOMPARE(teks(QStringLiteral("galatFormPo")), QStringLiteral("Jumlah barang tidak boleh 0"));
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("tidak ada po begini"));
        // The search finds no orders, yet the open form, its error and the selected id all survive
        // the empty list.
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->total() == 0);
        QVERIFY(w(QStringLiteral("panelFormPo")));
        QVERIFY(s()->tampilGalat());
        QCOMPARE(teks(QStringLiteral("galatFormPo")), QStringLiteral("Jumlah barang tidak boleh 0"));
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(d.id));
        klik(QStringLiteral("tombolBatalFormPo"));
        QTRY_VERIFY(w(QStringLiteral("panelDetailPo")) && s()->detail() && s()->detail()->id == d.id &&
                    !s()->memuatDetail());
        // Cancelling shows the draft again without writing anything.
        QVERIFY(simpanan().isEmpty());
    }

    // A refused save leaves the form as it was with the service's message;
    // a double click on "Simpan Draft" sends one request.
    void gagalDanKlikGanda()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("panelFormPo")));
        ketik(QStringLiteral("catatanFormPo"), QStringLiteral("cek"));
        // The next create is answered with a 422 whose message the form must show as an error
        // flash.
        server->skrip("POST", "/purchase-orders",
                      Balasan::galat(422, QStringLiteral("validation_error"),
                                     QStringLiteral("Catatan terlalu pendek.")));
        server->bersihkanLog();
        QWidget* simpan = w(QStringLiteral("tombolSimpanDraftPo"));
        // The second press comes while the first request is still out.
        fake::Gangguan lambat = fake::Gangguan::tunda(400);
        // Only the first create is delayed, by 400 ms, so the second click arrives while that
        // request is still out.
        lambat.kali = 1;
        server->gangguan("POST:/purchase-orders", lambat);
        // Between the two clicks the helper waits until one save is logged; after everything
        // settles there is still only one.
        uji::klikGanda(simpan, [this] { QTRY_COMPARE(simpanan().size(), 1); });
        QTRY_COMPARE(pesan(), QStringLiteral("Catatan terlalu pendek."));
        QVERIFY(pesanGalat());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(simpanan().size(), 1);
        // The form stays open, no longer saving, with the note unchanged.
        QVERIFY(s()->form() && !s()->menyimpan());
        QCOMPARE(s()->form()->catatan, QStringLiteral("cek"));
    }

    // Five low parts, three last bought from Toko A: a draft of those three
    // to the supplier of that name in any case; none low: an error flash.
    void saran()
    {
        buka();
        // Each sample part has stock 0 against a minimum of 4 and a cost of 1000; only its
        // supplier name differs.
        const auto bagian = [](int id, const char* pemasok) {
            return Json{{"id", id},
                        {"sku", "P" + std::to_string(id)},
                        {"name", "Part " + std::to_string(id)},
                        {"unit", "pcs"},
                        {"stock", 0},
                        {"min_stock", 4},
                        {"cost_price", 1000},
                        {"last_supplier", pemasok}};
        };
        Json rows = Json::array();
        // Parts 2, 3 and 5 were last bought from "Toko A"; 1 and 4 from "Toko B".
        for (const auto& [id, p] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "Toko B"}, {2, "Toko A"}, {3, "Toko A"}, {4, "Toko B"}, {5, "Toko A"}})
            rows.push_back(bagian(id, p));
        server->skrip("GET", "/purchase-orders/parts?low=1&page=1",
                      Balasan::data({{"rows", rows}, {"total", 5}}));
        // The supplier search returns "Toko AB" first and "toko a" second; the form must pick id
        // 8, the case-insensitive exact match, not the first row.
        server->skrip(
            "GET", "/purchase-orders/suppliers?q=Toko+A",
            Balasan::data({{"rows",
                            Json::array({Json{{"id", 9}, {"name", "Toko AB"}},
                                         Json{{"id", 8}, {"name", "toko a"}, {"payment_terms", "30"}}})}}));
        server->bersihkanLog();
        klik(QStringLiteral("statStokMinimum"));
        QTRY_COMPARE(pesan(), QStringLiteral("Draft PO ke toko a · 3 barang di bawah minimum"));
        // The suggestion is built from a single /parts request.
        QCOMPARE(jalurTerkirim().filter(QStringLiteral("/parts")).size(), 1);
        QTRY_VERIFY(w(QStringLiteral("panelFormPo")));
        QCOMPARE(barisForm().size(), 3);
        QCOMPARE(s()->form()->pemasok->id, 8);
        // Although the chosen supplier has payment terms of 30, the test expects the method to
        // stay "Tunai".
        QCOMPARE(s()->form()->metode, QStringLiteral("Tunai"));
        QCOMPARE(s()->form()->catatan, QStringLiteral("Dibuat dari saran stok menipis"));
        QCOMPARE(s()->form()->baris[0].partId, 2);
        // The first line is part 2, the lowest id among the three, and the test expects a quantity
        // of 12 for stock 0 against minimum 4.
        QCOMPARE(s()->form()->baris[0].qty, 12);
        // Tab from the note walks the lines' fields before the add row.
        QTest::mouseClick(editor(w(QStringLiteral("catatanFormPo"))), Qt::LeftButton);
        tekan(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor(diBaris(0, QStringLiteral("qtyBarisPo"))));
        tekan(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor(diBaris(0, QStringLiteral("hargaBarisPo"))));
        tekan(Qt::Key_Tab);
        // From the first line's price, Tab moves to the second line's quantity, not to the add
        // row.
        QCOMPARE(QApplication::focusWidget(), editor(diBaris(1, QStringLiteral("qtyBarisPo"))));

        // An empty low-stock answer makes the same button flash an error instead of opening a
        // form.
        server->skrip("GET", "/purchase-orders/parts?low=1&page=1",
                      Balasan::data({{"rows", Json::array()}, {"total", 0}}));
        klik(QStringLiteral("tombolSaranPo"));
        QTRY_COMPARE(pesan(), QStringLiteral("Tidak ada stok di bawah minimum"));
        QVERIFY(pesanGalat());
    }

    // The count's tile; an answer older than the newest is dropped.
    void jumlahRendah()
    {
        buka();
        // The tile text is built from the count in state, e.g. "7 barang".
        QTRY_VERIFY(s()->jumlahRendah() > 0);
        QVERIFY(uji::tampak::tampil(QString::number(s()->jumlahRendah()) + QStringLiteral(" barang")));
        fake::Gangguan tunda = fake::Gangguan::tunda(600);
        tunda.kali = 1;
        // The first /parts request after this is held for 600 ms, so the later request's answer
        // arrives first.
        server->gangguan("/purchase-orders/parts", tunda);
        server->skrip("GET", "/purchase-orders/parts?low=1&page=1",
                      Balasan::data({{"rows", Json::array()}, {"total", 41}}));
        server->skrip("GET", "/purchase-orders/parts?low=1&page=1",
                      Balasan::data({{"rows", Json::array()}, {"total", 2}}));
        s()->muatRendah();
        // One request comes from the opening load and one from the first reload; only then is the
        // second reload started.
        QTRY_COMPARE(server->hitung("GET", "/purchase-orders/parts"), 1 + 1);
        s()->muatRendah();
        QTRY_COMPARE(s()->jumlahRendah(), 2);
        QVERIFY(uji::tungguMenganggur());
        // Once every reply has arrived, the count still reads 2 from the newer request, so the
        // delayed 41 was dropped.
        QCOMPARE(s()->jumlahRendah(), 2);
    }
};

// QTEST_MAIN supplies a QApplication, which the widget tests need.
QTEST_MAIN(TstFormPoPage)
#include "tst_form_po_page.moc"
