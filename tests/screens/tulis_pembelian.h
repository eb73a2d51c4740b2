/*
 * Builds the table of write cases for the purchase-order, direct-purchase, expense, deposit and
 * cash-and-bank screens: every entry pairs a label, an HTTP method and a path pattern with a
 * factory that turns a Fixture into a Jalur. The helpers near the top reach each page's state
 * through the Fixture and drive the UI as a user would, pausing between presses so no two of them
 * merge into a double click. Inside a Jalur, the hooks share the records they capture through
 * shared_ptr, so the snapshot buka takes is the one sesudahBuka and the later checks read. Hooks
 * that use the Fixture hold it by reference, so it must outlive the Jalur. barisTulisPembelian
 * joins the three lists in order: orders, direct purchases, then money.
 */
#pragma once
// The write rows of purchase orders, goods receipts, direct purchases, expenses, deposits, cash and bank.
#include "data/kas_bank_aturan.h"
#include "data/koreksi_po.h"
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/pembelian/belanja/baris_berkas.h"
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/belanja/form_belanja_state.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/pengeluaran/pengeluaran_page.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"

#include "uji_tulis.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <memory>

namespace uji::tulis {

namespace beli {

// Nothing here is cached: every call asks f.halaman again for the purchases page. A caller that
// keeps the result across a new bukaShell keeps what the earlier call gave.
inline PembelianPage* halamanBeli(Fixture& f)
{
    return f.halaman<PembelianPage>(Menu::pembelian);
}
// Goes through halamanBeli and then po(), so the page and its order view must both exist; bukaPo
// waits for both before any caller reads this.
inline PoViewState* po(Fixture& f)
{
    return halamanBeli(f)->po()->state();
}
// Same chain for the belanja() view, which exists only after bukaBelanja switches the purchases
// segment to it.
inline BelanjaViewState* bl(Fixture& f)
{
    return halamanBeli(f)->belanja()->state();
}
// This and the two accessors after it each ask for a different menu's page, and this file calls
// them only after bukaShell opened that menu.
inline PengeluaranPageState* keluar(Fixture& f)
{
    return f.halaman<PengeluaranPage>(Menu::pengeluaran)->state();
}
inline KasBankPageState* kas(Fixture& f)
{
    return f.halaman<KasBankPage>(Menu::kasBank)->state();
}
inline UangMukaPageState* dp(Fixture& f)
{
    return f.halaman<UangMukaPage>(Menu::uangMuka)->state();
}

// A press after this is no part of a double click begun before.
inline void jeda()
{
    // Waits the platform's double-click interval plus a 50 ms margin, for example 450 ms for a 400
    // ms interval, so the next press starts a fresh click sequence.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}
// A control's two clicks: the first arms it.
inline void duaKlik(Fixture& f, const QString& nama)
{
    // The first pause keeps an earlier press from pairing with this click. The second keeps the
    // arming click and the confirming click from being read as one double click.
    jeda();
    f.klik(nama);
    jeda();
    f.klik(nama);
}
inline QString teks(Fixture& f, const QString& nama)
{
    // Reads the text through uji::teksTerlihat on the shell; the checks compare it exactly with
    // strings built by format::rp, so any extra wording would fail them.
    return uji::teksTerlihat(f.shell.data(), nama);
}
inline QString kilas(Kilasan* k)
{
    // The pesan hooks that read a flash return this text, with tanpaTanda applied to the message.
    return tanpaTanda(k->pesan());
}
// Types into a field inside a row (its text selected first, so it replaces).
inline void ketikDi(QWidget* kotak, const QString& t)
{
    // qobject_cast yields null for a null pointer or for any widget that is not a KotakIsian.
    // QVERIFY then fails and returns from this function before fokuskan is reached.
    auto* k = qobject_cast<KotakIsian*>(kotak);
    QVERIFY(k);
    k->fokuskan();
    // Ctrl+A selects all of the editor's text, so the keyClicks that follow replace it. A quantity
    // field holding 3 that is given "8" ends as 8, not 38.
    QTest::keyClick(k->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(k->editor(), t);
}

// Clicks the row of record id in the named list, as the user does, once
// the list shows it (a reload started by a filter may still be on its way).
inline void klikBarisDaftar(Fixture& f, const QString& nama, qint64 id)
{
    // Rescans on every call because a reload may still be under way. The result is the view plus
    // the first row in column 0 whose PeranId equals id, or an invalid index when no row matches.
    // The view is null when the name is not an item view.
    const auto baris = [&]() -> std::pair<QAbstractItemView*, QModelIndex> {
        auto* d = qobject_cast<QAbstractItemView*>(f.w(nama));
        if (!d)
            return {nullptr, {}};
        QAbstractItemModel* m = d->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            const QModelIndex x = m->index(i, 0);
            if (x.data(ModelDaftarDasar::PeranId).toLongLong() == id)
                return {d, x};
        }
        return {d, {}};
    };
    // Polls until the row shows up; on timeout the message names the list and the id that never
    // appeared.
    QTRY_VERIFY2(baris().second.isValid(),
                 qPrintable(nama + QStringLiteral(" tanpa baris ") + QString::number(id)));
    // Calls baris again instead of keeping the polled pair, so the index comes from the model as
    // it stands at the moment of the click.
    const auto [d, x] = baris();
    // scrollTo comes first so that visualRect gives an on-screen rectangle; the click lands on its
    // center in viewport coordinates.
    d->scrollTo(x);
    QTest::mouseClick(d->viewport(), Qt::LeftButton, {}, d->visualRect(x).center());
}
// No question or line names a record by its key.
inline bool tanpaKunci(const QString& teks)
{
    // Static, so the pattern compiles once. It matches any listed prefix directly followed by a
    // colon: text holding "dp-baru:7" returns false, while "dp-baru" with no colon passes.
    static const QRegularExpression kunci(
        QStringLiteral("(po-baru|belanja-baru|transfer|transfer-baru|transfer-stok-baru|pengeluaran-baru|dp-baru):"));
    return !teks.contains(kunci);
}

// A proof file on disk, for the proof dialog the pages are given.
inline QString berkasBukti(const QString& nama)
{
    // Places the file in the temp directory under a fixed prefix plus nama. The attachment names
    // the checks expect later are that prefixed name.
    const QString jalur = QDir::temp().filePath(QStringLiteral("ovra-uji-") + nama);
    QFile berkas(jalur);
    // When the open fails nothing is written, yet the path is still returned. When it succeeds,
    // 2048 bytes of 'z' make the file non-empty.
    if (berkas.open(QIODevice::WriteOnly))
        berkas.write(QByteArray(2048, 'z'));
    return jalur;
}
inline QCoro::Task<std::optional<QString>> jawabBerkas(QString jalur)
{
    // Completes at once with the given path, so a page handed this as its file picker gets that
    // file without any dialog.
    co_return jalur;
}

// ---- Purchase orders ----

inline void bukaPo(Fixture& f)
{
    // Opens the shell as uji::pemilik on the purchases menu. It then waits for the page and its
    // order view, and after that for the list to finish loading with a detail shown, so the
    // helpers that follow read settled state.
    f.bukaShell(uji::pemilik(), Menu::pembelian);
    QTRY_VERIFY(halamanBeli(f) && halamanBeli(f)->po());
    QTRY_VERIFY(!po(f)->daftar()->memuat() && po(f)->detail());
}
// The first listed order in that status, shown.
inline void pilihPo(Fixture& f, const QString& status, bool berpemasok = false)
{
    qint64 id = 0;
    // Takes the first row in list order with that status. With berpemasok, rows whose supplier
    // name is empty are skipped.
    for (const PoRuvo& r : po(f)->daftar()->baris())
        if (r.status == status && (!berpemasok || !r.pemasok.isEmpty())) {
            id = r.id;
            break;
        }
    // When nothing matches, id stays 0 and the test fails with the status as its message.
    QVERIFY2(id > 0, qPrintable(status));
    po(f)->pilih(id);
    // Waits until the shown detail is the chosen id and its load has ended, so a snapshot taken
    // right after describes that order.
    QTRY_VERIFY(po(f)->detail() && po(f)->detail()->id == id && !po(f)->memuatDetail());
}
// The purchase orders with F6 pressed `tab` times (1 "Draft", 2
// "Dipesan"), and its first order of that status clicked in the list.
inline void bukaTabPo(Fixture& f, int tab, const QString& status, bool berpemasok = false)
{
    bukaPo(f);
    // Each F6 press moves one status tab along; the rows below use 3 for "partial", beyond the two
    // tabs the comment names.
    for (int i = 0; i < tab; ++i)
        f.tekan(Qt::Key_F6);
    QTRY_VERIFY(po(f)->status() == status && !po(f)->daftar()->memuat());
    // A second wait for a non-empty list, because pilihPo fails outright on an empty one.
    QTRY_VERIFY(po(f)->daftar()->jumlahBaris() > 0);
    pilihPo(f, status, berpemasok);
}
inline const BarisPo* barisPo(Fixture& f, qint64 idPart)
{
    // Returns a pointer into the shown detail's lines, which goes stale once that detail is
    // replaced, so the checks call this again each time. Returns null when no line carries that
    // part id.
    for (const BarisPo& b : po(f)->detail()->baris)
        if (b.idPart == idPart)
            return &b;
    return nullptr;
}
inline QList<QWidget*> barisFormPo(Fixture& f)
{
    QList<QWidget*> out;
    // Counts only visible rows named barisFormPo under the purchases page, so rows of a hidden
    // form are left out.
    for (QWidget* x : halamanBeli(f)->findChildren<QWidget*>(QStringLiteral("barisFormPo")))
        if (x->isVisible())
            out << x;
    return out;
}
inline IsiPencarian* pemilih(Fixture& f)
{
    // Returns null when no routed dialog is open. That lets callers wait for the picker to open,
    // or to close, with the same call.
    RuteDialog* r = RuteDialog::teratas(f.shell.data());
    return r ? r->findChild<IsiPencarian*>() : nullptr;
}
// The first part the picker offers, then the picker closed.
inline void ambilBarangPertama(Fixture& f)
{
    // Needs the picker open with at least one item. It clicks row 0, closes the picker with its
    // close button and waits until no picker is left.
    QTRY_VERIFY(pemilih(f) && pemilih(f)->jumlahItem() > 0);
    QTest::mouseClick(pemilih(f)->baris().at(0), Qt::LeftButton);
    QTest::mouseClick(pemilih(f)->findChild<QWidget*>(QStringLiteral("tombol-tutup-pencarian")),
                      Qt::LeftButton);
    QTRY_VERIFY(!pemilih(f));
}
// What a save of the open order form sends, in the page's words (a saved
// draft by its code alone: "Draft PO-2612-0006 ke …", sent "PO-2612-0006
// ke …").
inline QString kirimanFormPo(Fixture& f, bool kirim = false)
{
    // Dereferences form(), so an order form must be open when this runs.
    const FormPo& x = *po(f)->form();
    // Four cases. A saved form that is sent gives just its code; a saved draft gives "Draft " plus
    // the code. An unsaved form gives "PO" when sent, or "Draft PO" otherwise.
    QString s = x.id ? (kirim ? x.kode : QStringLiteral("Draft ") + x.kode)
                     : (kirim ? QStringLiteral("PO") : QStringLiteral("Draft PO"));
    if (x.pemasok)
        s += QStringLiteral(" ke ") + x.pemasok->nama;
    // Appends the line count and format::rp of the computed total. An unsaved draft to supplier X
    // with one line reads "Draft PO ke X (1 barang, ", then the formatted total and a closing
    // parenthesis.
    return s + QStringLiteral(" (") + QString::number(x.baris.size()) + QStringLiteral(" barang, ") +
        format::rp(x.hitung().total) + u')';
}
// The partial order, whose remaining debt the money writes change.
struct Po {
    // A snapshot of the order's detail taken before the write. The checks compare the debt against
    // its sisa, and sesudahBuka names its supplier and code from it.
    std::optional<DetailPo> awal;
    // A copy of awal's id, used to build the request paths.
    qint64 id = 0;
};
inline void bukaSebagian(Fixture& f, Po& p)
{
    bukaPo(f);
    pilihPo(f, QStringLiteral("partial"));
    // Waits for a non-empty account list, so the payment and refund controls have accounts to draw
    // on.
    QTRY_VERIFY(po(f)->akun() && !po(f)->akun()->isEmpty());
    p.awal = po(f)->detail();
    p.id = p.awal->id;
    // The order must owe at least 500,000, the largest amount any row here takes off the remaining
    // debt.
    QVERIFY(p.awal->sisa >= 500000);
}
inline QByteArray jalurPo(qint64 id, const char* akhir)
{
    // jalurPo(42, "/cancel") gives "/purchase-orders/42/cancel"; an empty tail gives the order's
    // own path, which the PUT rows use.
    return QByteArray("/purchase-orders/") + QByteArray::number(id) + akhir;
}
// A correction dialog of the order: opened, amount and reason typed, sent.
inline void isiDialogPo(Fixture& f, const QString& buka, const QString& dialog, const QString& jumlah,
                        const QString& nilai, const QString& alasan, const QString& catat)
{
    // The pause keeps the opening click from pairing with whatever was pressed just before it.
    jeda();
    f.klik(buka);
    QTRY_VERIFY(f.w(dialog));
    // Only the refund dialog is made to wait for pilihAkunKembaliPo; the other dialogs are typed
    // into as soon as they appear.
    if (dialog == QLatin1String("isiKembalikanPo")) // its accounts come first
        QTRY_VERIFY(f.w(QStringLiteral("pilihAkunKembaliPo")));
    f.ketik(jumlah, nilai);
    // The reason text is the same for every dialog this helper fills; only the amount differs.
    f.ketik(alasan, QStringLiteral("potongan harga"));
    f.klik(catat);
}

// F4, then CV Sumber Jaya Motor picked by keys and the first part added.
inline void isiPoBaru(Fixture& f)
{
    // F4 opens a new order form whose supplier box must hold focus, because the Space that follows
    // is aimed at that box.
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(f.w(QStringLiteral("kotakPemasokPo")) && f.w(QStringLiteral("kotakPemasokPo"))->hasFocus());
    f.tekan(Qt::Key_Space);
    QTRY_VERIFY(pemilih(f) && pemilih(f)->jumlahItem() > 0);
    // Typing "sumber" into the picker's search must narrow it to exactly one supplier, so that row
    // 0 is CV Sumber Jaya Motor when it is clicked.
    QTest::keyClicks(pemilih(f)->kotakCari()->editor(), QStringLiteral("sumber"));
    QTRY_COMPARE(pemilih(f)->jumlahItem(), 1);
    QTest::mouseClick(pemilih(f)->baris().at(0), Qt::LeftButton);
    // Waits for the picker to close and the form to hold a supplier before any part is added.
    QTRY_VERIFY(!pemilih(f) && po(f)->form()->pemasok);
    f.klik(QStringLiteral("tambahBarangPo"));
    ambilBarangPertama(f);
    // The form must end with exactly one line: the first part the picker offered.
    QCOMPARE(po(f)->form()->baris.size(), 1);
}

inline QList<BarisTulis> barisPo()
{
    // Every factory call makes new shared state, so two Jalur built from the same row share no
    // snapshots.
    return {
        {"PO baru sebagai draft", "POST", "/purchase-orders",
         [](Fixture& f) {
             // Shared so that buka can store the count before the save and tampilTersimpan can
             // read it later from its own copied lambda.
             auto awal = std::make_shared<int>(0);
             // Counts the listed drafts to that supplier. With 2 such drafts before the save, the
             // check below wants 3 afterwards, which rules out a double save or no save at all.
             const auto sama = [&f]() {
                 int n = 0;
                 for (const PoRuvo& r : po(f)->daftar()->baris())
                     n += r.status == QLatin1String("draft") &&
                         r.pemasok == QLatin1String("CV Sumber Jaya Motor");
                 return n;
             };
             return Jalur{
                 .path = "/purchase-orders",
                 .buka =
                     [&f, awal, sama] {
                         bukaPo(f);
                         *awal = sama();
                         isiPoBaru(f);
                     },
                 .kirim =
                     [&f] {
                         jeda();
                         f.klik(QStringLiteral("tombolSimpanDraftPo"));
                     },
                 .pesan = [&f] { return kilas(po(f)->kilasan()); },
                 // The list shows the stored draft once, and the form
                 // closed onto it as after the save.
                 .tampilTersimpan =
                     [&f, awal, sama] {
                         const std::optional<DetailPo>& d = po(f)->detail();
                         // All of these must hold together: the form closed, exactly one more
                         // matching draft, and the shown detail a draft of that supplier that is
                         // also the list's selection.
                         return !po(f)->form() && sama() == *awal + 1 && d &&
                             d->status == QLatin1String("draft") &&
                             d->namaPemasok == QLatin1String("CV Sumber Jaya Motor") &&
                             po(f)->daftar()->idTerpilih() == d->id;
                     },
                 .sesudahBuka = [&f](Jalur& j) { j.kiriman = kirimanFormPo(f); },
                 // Nothing offers the same save again.
                 .tanpaUlang = [&f] { return !po(f)->form() && !f.w(QStringLiteral("tombolSimpanDraftPo")); },
                 .diketahui = true};
         }},
        {"ubah draft PO", "PUT", "/purchase-orders/{id}",
         [](Fixture& f) {
             // A shared snapshot of the chosen draft's list row; baris looks the row up again by
             // p->id on every call.
             auto p = std::make_shared<PoRuvo>();
             const auto baris = [&f, p]() -> const PoRuvo* {
                 // Returns a pointer into the list's rows, valid until the next reload, or null
                 // when the id is no longer listed.
                 const int i = po(f)->daftar()->barisDari(p->id);
                 return i < 0 ? nullptr : &po(f)->daftar()->baris().at(i);
             };
             return Jalur{
                 .method = "PUT",
                 .buka =
                     [&f, p, baris] {
                         bukaPo(f);
                         pilihPo(f, QStringLiteral("draft"), true);
                         // The id is set first because baris() finds the row by it; the next steps
                         // then replace the whole snapshot with that row.
                         p->id = po(f)->detail()->id;
                         QVERIFY(baris());
                         *p = *baris();
                         f.klik(QStringLiteral("tombolUbahDraft"));
                         QTRY_VERIFY(po(f)->form() && !barisFormPo(f).isEmpty());
                         // Adds 5 to the first line's quantity, so the form's total moves away
                         // from the stored one.
                         ketikDi(barisFormPo(f).at(0)->findChild<QWidget*>(QStringLiteral("qtyBarisPo")),
                                 QString::number(po(f)->form()->baris.at(0).qty + 5));
                         // Stops here if the total did not change, since an unchanged total would
                         // let the stored-total check pass without any save.
                         QVERIFY(po(f)->form()->hitung().total != p->totalAkhir);
                     },
                 .kirim =
                     [&f] {
                         jeda();
                         f.klik(QStringLiteral("tombolSimpanDraftPo"));
                     },
                 .pesan = [&f] { return kilas(po(f)->kilasan()); },
                 // The draft's list row carries the stored total, and the
                 // form closed onto the draft as after the save.
                 .tampilTersimpan =
                     [&f, baris, p] {
                         // The saved change shows as a listed total different from the snapshot's,
                         // together with the form closed and the same draft shown.
                         return baris() && baris()->totalAkhir != p->totalAkhir && !po(f)->form() &&
                             po(f)->detail() && po(f)->detail()->id == p->id;
                     },
                 .sesudahBuka =
                     [&f, p](Jalur& j) {
                         // The PUT goes to the draft's own path, whose id is known only after buka
                         // picked the draft.
                         j.path = jalurPo(p->id, "");
                         j.kiriman = kirimanFormPo(f);
                     },
                 .tanpaUlang = [&f] { return !po(f)->form() && !f.w(QStringLiteral("tombolSimpanDraftPo")); },
                 .diketahui = true};
         }},
        {"hapus draft PO", "POST", "/purchase-orders/{id}/delete-draft",
         [](Fixture& f) {
             // A copy of the draft's detail, because after the delete the page no longer shows it
             // and sesudahBuka still needs its id and code.
             auto d = std::make_shared<DetailPo>();
             return Jalur{.buka =
                              [&f, d] {
                                  bukaPo(f);
                                  pilihPo(f, QStringLiteral("draft"));
                                  *d = *po(f)->detail();
                                  // The delete control must be there before kirim arms and
                                  // confirms it with two separate clicks.
                                  QTRY_VERIFY(f.w(QStringLiteral("tombolHapusBatalPo")));
                              },
                          .kirim = [&f] { duaKlik(f, QStringLiteral("tombolHapusBatalPo")); },
                          // Its line leaves with the draft: the flash.
                          .pesan = [&f] { return kilas(po(f)->kilasan()); },
                          .tampilTersimpan = [&f, d] { return po(f)->daftar()->barisDari(d->id) < 0; },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  // The path and the description both come from the copy: the
                                  // order's id goes in the path, its code after "Penghapusan draft
                                  // ".
                                  j.path = jalurPo(d->id, "/delete-draft");
                                  j.kiriman = QStringLiteral("Penghapusan draft ") + d->kode;
                              },
                          // Another order is shown: nothing offers the delete again.
                          .tanpaUlang = [&f, d] { return !po(f)->detail() || po(f)->detail()->id != d->id; },
                          .diketahui = true};
         }},
        {"bayar hutang PO Rp 500.000", "POST", "/purchase-orders/{id}/payments",
         [](Fixture& f) {
             // Filled by bukaSebagian with the partial order's snapshot and id.
             auto p = std::make_shared<Po>();
             return Jalur{.buka =
                              [&f, p] {
                                  bukaSebagian(f, *p);
                                  QTRY_VERIFY(f.w(QStringLiteral("tombolBayarPo")));
                                  // The amount is typed before kirim, so kirim is just the paced
                                  // click on the pay control.
                                  f.ketik(QStringLiteral("nominalBayarPo"), QStringLiteral("500000"));
                              },
                          .kirim =
                              [&f] {
                                  jeda();
                                  f.klik(QStringLiteral("tombolBayarPo"));
                              },
                          .pesan = [&f] { return teks(f, QStringLiteral("galatAksiPo")); },
                          .tampilTersimpan =
                              [&f, p] {
                                  // A debt of 1,200,000 before the payment must read
                                  // format::rp(700,000) after it; any other text leaves the check
                                  // false.
                                  return teks(f, QStringLiteral("sisaHutangPo")) ==
                                      format::rp(p->awal->sisa - 500000);
                              },
                          .sesudahBuka =
                              [p](Jalur& j) {
                                  j.path = jalurPo(p->id, "/payments");
                                  // Builds the description from the snapshot: the amount, the
                                  // supplier's name and the order's code.
                                  j.kiriman = QStringLiteral("Pembayaran Rp 500.000 ke ") +
                                      p->awal->namaPemasok + QStringLiteral(" untuk ") + p->awal->kode;
                              },
                          .diketahui = true};
         }},
        {"terima 5 unit", "POST", "/goods-receipts/receive",
         [](Fixture& f) {
             auto p = std::make_shared<Po>();
             return Jalur{
                 .path = "/goods-receipts/receive",
                 .buka =
                     [&f, p] {
                         bukaSebagian(f, *p);
                         // Part 2 must have 10 ordered and 4 received. Receiving 5 then makes 9,
                         // which tampilTersimpan waits for, and leaves 1 outstanding, which
                         // tanpaUlang relies on.
                         QVERIFY(barisPo(f, 2) && barisPo(f, 2)->qty == 10 && barisPo(f, 2)->diterima == 4);
                         f.klik(QStringLiteral("tombolTerimaBarang"));
                         QTRY_VERIFY(f.w(QStringLiteral("blokTerimaPo")));
                         // Receipt fields are named per part id, so this one is part 2's quantity.
                         f.ketik(QStringLiteral("qtyTerima:2"), QStringLiteral("5"));
                     },
                 .kirim =
                     [&f] {
                         jeda();
                         f.klik(QStringLiteral("tombolSimpanPenerimaan"));
                     },
                 .pesan = [&f] { return teks(f, QStringLiteral("galatAksiPo")); },
                 .tampilTersimpan = [&f] { return barisPo(f, 2) && barisPo(f, 2)->diterima == 9; },
                 .sesudahBuka =
                     [p](Jalur& j) { j.kiriman = QStringLiteral("Penerimaan 5 unit dari ") + p->awal->kode; },
                 // As after a receipt the block left receipt mode. A new
                 // receipt of 5 is refused by the page (1 is left); of 1 it
                 // asks first, naming the lost one, and is declined.
                 .tanpaUlang =
                     [&f, p] {
                         // Returns false at once if the block is still in receipt mode, or if no
                         // receipt is offered any more.
                         if (f.w(QStringLiteral("blokTerimaPo")) || !f.w(QStringLiteral("tombolTerimaBarang")))
                             return false;
                         jeda();
                         f.klik(QStringLiteral("tombolTerimaBarang"));
                         // qWaitFor returns false on timeout. Each step below returns false
                         // instead of failing the test, so the hook just reports whether the whole
                         // sequence held.
                         if (!QTest::qWaitFor([&f] { return f.w(QStringLiteral("qtyTerima:2")) != nullptr; }))
                             return false;
                         f.ketik(QStringLiteral("qtyTerima:2"), QStringLiteral("5"));
                         jeda();
                         f.klik(QStringLiteral("tombolSimpanPenerimaan"));
                         // With 1 unit left, asking for 5 must bring up exactly this error text,
                         // not a request.
                         if (!QTest::qWaitFor([&f] {
                                 return teks(f, QStringLiteral("galatAksiPo")) ==
                                     QLatin1String("Jumlah terima melebihi sisa pesanan");
                             }))
                             return false;
                         // Next it asks for 1, which the page accepts but asks about before
                         // anything is sent.
                         f.ketik(QStringLiteral("qtyTerima:2"), QStringLiteral("1"));
                         jeda();
                         f.klik(QStringLiteral("tombolSimpanPenerimaan"));
                         Paragraf* tanya = nullptr;
                         if (!QTest::qWaitFor([&tanya] { return (tanya = Fixture::pertanyaan()) != nullptr; }))
                             return false;
                         // The question must begin with the earlier receipt's words and the order
                         // code, followed by the shared mungkin text.
                         const bool benar = tanya->teks().startsWith(QStringLiteral("Penerimaan 5 unit dari ") +
                                                                     p->awal->kode + u' ' + mungkin);
                         // tombol-kembali declines the question. The result is true only when the
                         // question also closes and its text matched.
                         uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
                         return QTest::qWaitFor([] { return !Fixture::pertanyaan(); }) && benar;
                     },
                 .diketahui = true};
         }},
        {"uang kembali Rp 100.000", "POST", "/purchase-orders/{id}/payments/{bayar}/refund",
         [](Fixture& f) {
             // Filled by bukaSebagian; sesudahBuka reads both the snapshot's payments and its
             // supplier from it.
             auto p = std::make_shared<Po>();
             return Jalur{
                 .buka =
                     [&f, p] {
                         bukaSebagian(f, *p);
                         // The refund control must be offered before kirim opens its dialog
                         // through isiDialogPo.
                         QTRY_VERIFY(f.w(QStringLiteral("tombolKembalikanPo")));
                     },
                 .kirim =
                     [&f] {
                         isiDialogPo(f, QStringLiteral("tombolKembalikanPo"),
                                     QStringLiteral("isiKembalikanPo"), QStringLiteral("jumlahKembaliPo"),
                                     QStringLiteral("100000"), QStringLiteral("alasanKembaliPo"),
                                     QStringLiteral("tombolKembalikanUangPo"));
                     },
                 .pesan = [&f] { return teks(f, QStringLiteral("galatAksiPo")); },
                 // Money back from the supplier: the debt grows again.
                 .tampilTersimpan =
                     [&f, p] {
                         // Money comes back from the supplier, so a debt of 1,200,000 must read
                         // format::rp(1,300,000) afterwards.
                         return teks(f, QStringLiteral("sisaHutangPo")) == format::rp(p->awal->sisa + 100000);
                     },
                 .sesudahBuka =
                     [p](Jalur& j) {
                         // The dialog offers the order's first payment that may be refunded.
                         const QList<BayarPo> bisa = koreksi_po::bisaKembali(*p->awal);
                         // With no refundable payment the id is 0 and the path carries 0;
                         // otherwise it is the first one koreksi_po::bisaKembali returns.
                         const qint64 bayar = bisa.isEmpty() ? 0 : bisa.first().id;
                         // Order 42 with payment 9 gives "/purchase-orders/42/payments/9/refund".
                         j.path = jalurPo(p->id, "/payments/") + QByteArray::number(bayar) + "/refund";
                         j.kiriman = QStringLiteral("Uang kembali Rp 100.000 dari ") + p->awal->namaPemasok +
                             QStringLiteral(" untuk ") + p->awal->kode;
                     },
                 .diketahui = true};
         }},
        {"diskon supplier Rp 25.000", "POST", "/purchase-orders/{id}/supplier-discount",
         [](Fixture& f) {
             // The same partial order as the payment rows; the discount is taken off its
             // snapshot's debt.
             auto p = std::make_shared<Po>();
             return Jalur{
                 .buka =
                     [&f, p] {
                         bukaSebagian(f, *p);
                         QTRY_VERIFY(f.w(QStringLiteral("tombolDiskonPo")));
                     },
                 .kirim =
                     [&f] {
                         isiDialogPo(f, QStringLiteral("tombolDiskonPo"), QStringLiteral("isiDiskonPo"),
                                     QStringLiteral("jumlahDiskonPo"), QStringLiteral("25000"),
                                     QStringLiteral("alasanDiskonPo"), QStringLiteral("tombolCatatDiskonPo"));
                     },
                 .pesan = [&f] { return teks(f, QStringLiteral("galatAksiPo")); },
                 .tampilTersimpan =
                     [&f, p] {
                         // A 25,000 discount takes a debt of 600,000 down to 575,000 in the shown
                         // text.
                         return teks(f, QStringLiteral("sisaHutangPo")) == format::rp(p->awal->sisa - 25000);
                     },
                 .sesudahBuka =
                     [p](Jalur& j) {
                         j.path = jalurPo(p->id, "/supplier-discount");
                         j.kiriman = QStringLiteral("Diskon supplier Rp 25.000 untuk ") + p->awal->kode;
                     },
                 .diketahui = true};
         }},
        {"batalkan PO", "POST", "/purchase-orders/{id}/cancel",
         [](Fixture& f) {
             // A copy of the pending order, so the path and description still have its id and code
             // after the status changes.
             auto d = std::make_shared<DetailPo>();
             return Jalur{.buka =
                              [&f, d] {
                                  bukaPo(f);
                                  pilihPo(f, QStringLiteral("pending"));
                                  *d = *po(f)->detail();
                                  QTRY_VERIFY(f.w(QStringLiteral("tombolHapusBatalPo")));
                              },
                          .kirim = [&f] { duaKlik(f, QStringLiteral("tombolHapusBatalPo")); },
                          .pesan = [&f] { return teks(f, QStringLiteral("galatAksiPo")); },
                          .tampilTersimpan =
                              [&f, d] {
                                  // The order stays shown under the same id, now with status
                                  // "cancelled".
                                  return po(f)->detail() && po(f)->detail()->id == d->id &&
                                      po(f)->detail()->status == QLatin1String("cancelled");
                              },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  j.path = jalurPo(d->id, "/cancel");
                                  j.kiriman = QStringLiteral("Pembatalan ") + d->kode;
                              },
                          // Shown cancelled, the control is gone.
                          .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolHapusBatalPo")); },
                          .diketahui = true};
         }},
        // The rows below press in a status tab the write takes the order out
        // of: the order stays shown, and its spot pressed again reaches no
        // other order.
        {"batalkan PO di tab Dipesan", "POST", "/purchase-orders/{id}/cancel",
         [](Fixture& f) {
             // Tab 2 lists pending orders, and bukaTabPo picks the first of them.
             auto d = std::make_shared<DetailPo>();
             return Jalur{.buka =
                              [&f, d] {
                                  bukaTabPo(f, 2, QStringLiteral("pending"));
                                  *d = *po(f)->detail();
                                  QTRY_VERIFY(f.w(QStringLiteral("tombolHapusBatalPo")));
                              },
                          .kirim = [&f] { duaKlik(f, QStringLiteral("tombolHapusBatalPo")); },
                          .pesan = [&f] { return teks(f, QStringLiteral("galatAksiPo")); },
                          .tampilTersimpan =
                              [&f, d] {
                                  // The tab's list no longer holds the order, yet it stays the
                                  // selection and is shown cancelled, so pressing the same spot
                                  // again finds no other order.
                                  return po(f)->detail() && po(f)->detail()->id == d->id &&
                                      po(f)->detail()->status == QLatin1String("cancelled") &&
                                      po(f)->daftar()->barisDari(d->id) < 0 &&
                                      po(f)->daftar()->idTerpilih() == d->id;
                              },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  j.path = jalurPo(d->id, "/cancel");
                                  j.kiriman = QStringLiteral("Pembatalan ") + d->kode;
                              },
                          .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolHapusBatalPo")); },
                          .tempat = QStringLiteral("tombolHapusBatalPo"),
                          .diketahui = true};
         }},
        // Everything left received: the order leaves "Sebagian", the only
        // one there, and stays shown as received with the receipt's line.
        {"terima semua sisa di tab Sebagian", "POST", "/goods-receipts/receive",
         [](Fixture& f) {
             // Filled before the receipt, while the detail still shows the quantities left to
             // receive.
             auto d = std::make_shared<DetailPo>();
             return Jalur{.path = "/goods-receipts/receive",
                          .buka =
                              [&f, d] {
                                  bukaTabPo(f, 3, QStringLiteral("partial"));
                                  // Exactly one partial order must exist, so once it is received
                                  // the tab's list is empty.
                                  QCOMPARE(po(f)->daftar()->jumlahBaris(), 1);
                                  *d = *po(f)->detail();
                                  f.klik(QStringLiteral("tombolTerimaBarang"));
                                  QTRY_VERIFY(f.w(QStringLiteral("blokTerimaPo")));
                                  // The link fills in every remaining quantity before kirim saves.
                                  f.klik(QStringLiteral("tautanTerimaSemuaSisa"));
                              },
                          .kirim =
                              [&f] {
                                  jeda();
                                  f.klik(QStringLiteral("tombolSimpanPenerimaan"));
                              },
                          .pesan = [&f] { return teks(f, QStringLiteral("galatAksiPo")); },
                          .tampilTersimpan =
                              [&f, d] {
                                  // The order is shown received, is missing from this tab's list
                                  // but still selected, shows its total and has no empty-panel
                                  // text.
                                  return po(f)->detail() && po(f)->detail()->id == d->id &&
                                      po(f)->detail()->status == QLatin1String("received") &&
                                      po(f)->daftar()->barisDari(d->id) < 0 &&
                                      po(f)->daftar()->idTerpilih() == d->id &&
                                      f.w(QStringLiteral("totalPo")) &&
                                      !f.w(QStringLiteral("teksKosongDetailPo"));
                              },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  // Sums ordered minus received over the snapshot's lines: lines
                                  // at 10/9 and 3/1 give 1 + 2 = 3 units.
                                  qint64 sisa = 0;
                                  for (const BarisPo& b : d->baris)
                                      sisa += b.qty - b.diterima;
                                  j.kiriman = QStringLiteral("Penerimaan ") + format::angka(sisa) +
                                      QStringLiteral(" unit dari ") + d->kode;
                              },
                          // Received in full: nothing offers a receipt again.
                          .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolTerimaBarang")); },
                          .tempat = QStringLiteral("tombolSimpanPenerimaan"),
                          .diketahui = true};
         }},
        {"hapus draft PO di tab Draft", "POST", "/purchase-orders/{id}/delete-draft",
         [](Fixture& f) {
             // A copy of the draft, since nothing shows it after the delete.
             auto d = std::make_shared<DetailPo>();
             return Jalur{.buka =
                              [&f, d] {
                                  // Tab 1 lists drafts, and the first one is shown.
                                  bukaTabPo(f, 1, QStringLiteral("draft"));
                                  *d = *po(f)->detail();
                                  QTRY_VERIFY(f.w(QStringLiteral("tombolHapusBatalPo")));
                              },
                          .kirim = [&f] { duaKlik(f, QStringLiteral("tombolHapusBatalPo")); },
                          .pesan = [&f] { return kilas(po(f)->kilasan()); },
                          // Gone, and no other draft shown in its place.
                          .tampilTersimpan =
                              [&f, d] { return po(f)->daftar()->barisDari(d->id) < 0 && !po(f)->detail(); },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  // Path and description come from the copy, as in the other draft
                                  // delete.
                                  j.path = jalurPo(d->id, "/delete-draft");
                                  j.kiriman = QStringLiteral("Penghapusan draft ") + d->kode;
                              },
                          .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolHapusBatalPo")); },
                          .tempat = QStringLiteral("tombolHapusBatalPo"),
                          .diketahui = true};
         }},
        // The draft's form sends the order: once it is ordered the form
        // closes and the panel shows the ordered order, in the draft tab too.
        {"kirim draft PO di tab Draft", "PUT", "/purchase-orders/{id}",
         [](Fixture& f) {
             // A copy of the draft, used to recognise the same order afterwards by its id.
             auto d = std::make_shared<DetailPo>();
             return Jalur{.method = "PUT",
                          .buka =
                              [&f, d] {
                                  // With berpemasok set, the first draft with a non-empty supplier
                                  // name is picked.
                                  bukaTabPo(f, 1, QStringLiteral("draft"), true);
                                  *d = *po(f)->detail();
                                  f.klik(QStringLiteral("tombolUbahDraft"));
                                  QTRY_VERIFY(po(f)->form() && f.w(QStringLiteral("tombolKirimPo")));
                              },
                          .kirim =
                              [&f] {
                                  jeda();
                                  f.klik(QStringLiteral("tombolKirimPo"));
                              },
                          .pesan = [&f] { return kilas(po(f)->kilasan()); },
                          .tampilTersimpan =
                              [&f, d] {
                                  // The form and its panel are gone, and the same order is shown
                                  // with status "pending".
                                  return !po(f)->form() && !f.w(QStringLiteral("panelFormPo")) &&
                                      po(f)->detail() && po(f)->detail()->id == d->id &&
                                      po(f)->detail()->status == QLatin1String("pending");
                              },
                          .sesudahBuka =
                              [&f, d](Jalur& j) {
                                  j.path = jalurPo(d->id, "");
                                  // With kirim true, the description starts from the code with no
                                  // "Draft " in front.
                                  j.kiriman = kirimanFormPo(f, true);
                              },
                          .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolKirimPo")); },
                          .tempat = QStringLiteral("tombolKirimPo"),
                          .diketahui = true};
         }},
    };
}

// ---- Direct purchases ----

// The direct-purchase view; its proof dialog answers `bukti` (none: the
// platform's).
inline void bukaBelanja(Fixture& f, std::optional<QString> bukti = std::nullopt)
{
    // tundaCari is set to 10 ms for the page this shell builds.
    PembelianPage::Opsi opsi{.tundaCari = std::chrono::milliseconds(10)};
    if (bukti)
        opsi.pilihBerkas = [jalur = *bukti] { return jawabBerkas(jalur); };
    // The page factory builds the purchases page with these options and leaves every other menu to
    // daftar_halaman::buat.
    f.bukaShell(uji::pemilik(), Menu::pembelian, [opsi](Menu m, FokusHalaman* fk) -> QWidget* {
        if (m == Menu::pembelian)
            return new PembelianPage(fk, opsi);
        return daftar_halaman::buat(m, fk);
    });
    QTRY_VERIFY(halamanBeli(f) && halamanBeli(f)->po());
    auto* sakelar = qobject_cast<SegmenDasar*>(f.w(QStringLiteral("sakelarPembelian")));
    QVERIFY(sakelar);
    // Segment 1 of the purchases switch opens the direct-purchase view.
    QTest::mouseClick(sakelar->segmen().at(1), Qt::LeftButton);
    QTRY_VERIFY(halamanBeli(f)->belanja());
    // Waits for a loaded list, a shown detail and a non-empty account list before any row starts
    // typing.
    QTRY_VERIFY(!bl(f)->daftar()->memuat() && bl(f)->detail() && !bl(f)->akun().isEmpty());
}
// The seller's draft, shown.
inline void pilihDrafWarung(Fixture& f)
{
    // Calls pilih for every matching draft, so the last listed match is the one left shown. The
    // wait then checks it is that seller's draft and fully loaded.
    for (const BelanjaRuvo& r : bl(f)->daftar()->baris())
        if (r.toko == QLatin1String("Warung Bu Tini") && r.status == QLatin1String("draft"))
            bl(f)->pilih(r.id);
    QTRY_VERIFY(bl(f)->detail() && bl(f)->detail()->toko == QLatin1String("Warung Bu Tini") &&
                bl(f)->detail()->draf() && !bl(f)->memuatDetail());
}
inline QByteArray jalurBelanja(qint64 id, const char* akhir)
{
    return QByteArray("/direct-purchases/") + QByteArray::number(id) + akhir;
}
// Returns a pointer into the list's rows, valid until the next reload, or null when the id is not
// listed.
inline const BelanjaRuvo* barisBelanja(Fixture& f, qint64 id)
{
    const int i = bl(f)->daftar()->barisDari(id);
    return i < 0 ? nullptr : &bl(f)->daftar()->baris().at(i);
}
// A new purchase with a part from the picker (and a pending proof), typed
// into the form F4 opens.
inline void isiBelanjaBaru(Fixture& f, const QString& toko, bool bukti = true)
{
    // F4 opens the purchase form; typing waits for its seller field.
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(bl(f)->formTerbuka() && f.w(QStringLiteral("isianToko")));
    f.ketik(QStringLiteral("isianToko"), toko);
    f.klik(QStringLiteral("tambahSparepart"));
    IsiPencarian* p = nullptr;
    // The picker is found by its object name and must offer at least one item.
    QTRY_VERIFY((p = uji::tampak::cari<IsiPencarian>(QStringLiteral("isi-pencarian"))) &&
                p->jumlahItem() > 0);
    // uji::tungguMenganggur must report true before row 0 is clicked.
    QVERIFY(uji::tungguMenganggur());
    QTest::mouseClick(p->baris().at(0), Qt::LeftButton);
    // The click must add exactly one line to the form.
    QTRY_COMPARE(bl(f)->form()->form()->baris.size(), 1);
    QTest::mouseClick(p->findChild<QWidget*>(QStringLiteral("tombol-tutup-pencarian")), Qt::LeftButton);
    QTRY_VERIFY(!uji::tampak::cari<IsiPencarian>(QStringLiteral("isi-pencarian")));
    // Without a proof the form stays with its one line and nothing pending.
    if (!bukti)
        return;
    f.klik(QStringLiteral("lampirkanBukti"));
    // The attach click is answered by the picker bukaBelanja set up, and must leave exactly one
    // pending file.
    QTRY_COMPARE(bl(f)->form()->form()->berkasTunda.size(), 1);
}
inline QString kirimanBelanja(Fixture& f)
{
    // Dereferences the open form, so the form must still be open.
    const FormBelanja& x = *bl(f)->form()->form();
    // An edit of a saved draft at seller X reads "Perubahan draf belanja di X (" plus format::rp
    // of the total and ")". A new one starts "Draf belanja", and an empty seller drops the " di "
    // part.
    return (x.id ? QStringLiteral("Perubahan draf belanja") : QStringLiteral("Draf belanja")) +
        (x.toko.isEmpty() ? QString() : QStringLiteral(" di ") + x.toko) + QStringLiteral(" (") +
        format::rp(x.total()) + u')';
}

// The form of a draft the reload after a drop showed stored while its
// pending proof was not sent: it says so and its one press reads "Unggah
// Bukti".
inline bool sisaBuktiDiForm(Fixture& f)
{
    // All must hold: a saved form (id set) with one pending file, a save button labelled "Unggah
    // Bukti", and the note naming the draft's code and the file.
    const std::optional<FormBelanja>& x = bl(f)->form()->form();
    auto* simpan = qobject_cast<Tbl*>(f.w(QStringLiteral("tombolSimpanDraf")));
    return x && x->id && x->berkasTunda.size() == 1 && simpan &&
        simpan->param().label == QLatin1String("Unggah Bukti") &&
        teks(f, QStringLiteral("sisaBuktiForm")) ==
        QStringLiteral("Draf %1 tersimpan. Bukti belum terunggah: %2.")
            .arg(x->kode, x->berkasTunda.at(0).nama);
}
// That draft shown with its proof, the form closed.
inline bool buktiSampai(Fixture& f, qint64 id, const QString& bukti)
{
    // The form is closed, the shown detail is that draft, and one of its attachments carries the
    // proof's name.
    const std::optional<DetailBelanja>& d = bl(f)->detail();
    return !bl(f)->formTerbuka() && d && d->id == id &&
        std::any_of(d->lampiran.cbegin(), d->lampiran.cend(),
                    [&bukti](const LampiranBelanja& l) { return l.nama == bukti; });
}
// The proof of that form was never sent; leaving the form asks (declined:
// it stays), and its one press sends the proof alone: the form closes onto
// the draft, which holds it. True when all of that held.
inline bool kirimSisaBukti(Fixture& f)
{
    // Returns false unless the form is in the leftover-proof state sisaBuktiDiForm describes.
    if (!sisaBuktiDiForm(f))
        return false;
    // A copy, because the form closes before the last check still needs its id and file name.
    const FormBelanja x = *bl(f)->form()->form();

    const QByteArray unggah = jalurBelanja(*x.id, "/attachments");
    // No upload to the draft's attachment path may have been counted yet, so the single one
    // counted at the end comes from this press.
    if (f.hitung("POST", unggah) != 0)
        return false;
    // The doors name it too: it goes with the page.
    const auto pintu = [] {
        // Asks tanya_tak_pasti what leaving the app would warn about, and returns an empty string
        // when there is no warning.
        const auto t = tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar);
        return t ? t->pesan : QString();
    };
    const QString tertahan =
        QStringLiteral("Bukti nota %1 untuk %2 belum dikirim").arg(x.berkasTunda.at(0).nama, x.kode);
    // The warning must name the file and the draft; otherwise the message is logged and the hook
    // returns false.
    if (!pintu().contains(tertahan)) {
        qWarning() << "pintu:" << pintu();
        return false;
    }
    jeda();
    // Cancelling the form must raise a question whose text names the pending file and the draft's
    // code exactly.
    f.klik(QStringLiteral("tombolBatalForm"));
    Paragraf* tanya = nullptr;
    if (!QTest::qWaitFor([&tanya] { return (tanya = Fixture::pertanyaan()) != nullptr; }))
        return false;
    const bool ditanya = tanya->teks() ==
        QStringLiteral("Bukti %1 belum terunggah ke %2. Tutup form tanpa "
                       "mengunggahnya?")
            .arg(x.berkasTunda.at(0).nama, x.kode);
    // tombol-kembali declines, so the form must stay open and still be in the leftover-proof
    // state.
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
    if (!QTest::qWaitFor([] { return !Fixture::pertanyaan(); }) || !ditanya || !sisaBuktiDiForm(f))
        return false;
    jeda();
    // The one press sends only the proof. The hook waits until the proof is shown on the closed
    // draft, the app is idle, exactly one upload was counted and the leave warning no longer names
    // the file.
    f.klik(QStringLiteral("tombolSimpanDraf"));
    return QTest::qWaitFor([&] { return buktiSampai(f, *x.id, x.berkasTunda.at(0).nama); }) &&
        uji::tungguMenganggur() && f.hitung("POST", unggah) == 1 && !pintu().contains(tertahan);
}

// The seller's draft changed in its form (two more of its first line),
// with a proof picked (`bukti`) or without; the reload shows the change
// stored: without a proof the form closes onto the draft as after the
// save, with one it stays with only the proof left (kirimSisaBukti).
inline Jalur ubahDrafBelanja(Fixture& f, bool bukti)
{
    // awal is the draft's list row before the edit; total is the form's total after the quantity
    // change.
    struct Draf {
        BelanjaRuvo awal;
        qint64 total = 0;
    };
    auto d = std::make_shared<Draf>();
    // berkasBukti prefixes this name, which is why the arrival check adds the prefix.
    const QString nama = QStringLiteral("nota ubah.jpg");
    return Jalur{.method = "PUT",
                 .buka =
                     [&f, d, bukti, nama] {
                         if (bukti)
                             bukaBelanja(f, berkasBukti(nama));
                         else
                             bukaBelanja(f);
                         pilihDrafWarung(f);
                         // Snapshot of the list row before anything is edited, so its id and old
                         // total stay known.
                         d->awal = *barisBelanja(f, bl(f)->detail()->id);
                         f.klik(QStringLiteral("tombolUbahDraf"));
                         QTRY_VERIFY(bl(f)->formTerbuka() && f.w(QStringLiteral("qtyBelanja")));
                         // Adds 2 to the first line's quantity, so the total moves.
                         ketikDi(f.w(QStringLiteral("qtyBelanja")),
                                 QString::number(bl(f)->form()->form()->baris.at(0).qty + 2));
                         d->total = bl(f)->form()->form()->total();
                         // The new total must differ from the listed one, or the stored-total
                         // check would prove nothing.
                         QVERIFY(d->total != d->awal.total);
                         if (bukti) {
                             f.klik(QStringLiteral("lampirkanBukti"));
                             QTRY_COMPARE(bl(f)->form()->form()->berkasTunda.size(), 1);
                         }
                     },
                 .kirim = [&f] { f.tekan(Qt::ControlModifier | Qt::Key_S); },
                 .pesan = [&f] { return kilas(bl(f)->kilasan()); },
                 .tampilTersimpan =
                     [&f, d, bukti, nama] {
                         // In both variants the list row must carry the new total; otherwise the
                         // check is false.
                         const BelanjaRuvo* r = barisBelanja(f, d->awal.id);
                         if (!r || r->total != d->total)
                             return false;
                         // With a proof, either state counts: the leftover-proof form on this
                         // draft, or the proof already on the shown draft.
                         if (bukti)
                             return (sisaBuktiDiForm(f) && bl(f)->form()->form()->id == d->awal.id) ||
                                 buktiSampai(f, d->awal.id, QStringLiteral("ovra-uji-") + nama);
                         return !bl(f)->formTerbuka() && bl(f)->detail() &&
                             bl(f)->detail()->id == d->awal.id && bl(f)->detail()->total == d->total;
                     },
                 .sesudahBuka =
                     [&f, d](Jalur& j) {
                         j.path = jalurBelanja(d->awal.id, "");
                         j.kiriman = kirimanBelanja(f);
                     },
                 // Nothing offers the same change again; a proof left goes
                 // alone.
                 .tanpaUlang =
                     [&f, bukti] {
                         // With a proof, the no-repeat check is the whole leftover-proof sequence
                         // of kirimSisaBukti.
                         if (bukti)
                             return kirimSisaBukti(f);
                         return !bl(f)->formTerbuka() && !f.w(QStringLiteral("tombolSimpanDraf"));
                     },
                 .diketahui = true};
}

inline QList<BarisTulis> barisBelanja()
{
    return {
        {"belanja baru dengan bukti", "POST", "/direct-purchases",
         [](Fixture& f) {
             // Counts the list rows for that seller; after the save exactly one must exist.
             const auto tersimpan = [&f] {
                 int n = 0;
                 for (const BelanjaRuvo& r : bl(f)->daftar()->baris())
                     n += r.toko == QLatin1String("Toko Onderdil Jaya");
                 return n;
             };
             return Jalur{.path = "/direct-purchases",
                          .buka =
                              [&f] {
                                  // The picker answers with the prefixed file berkasBukti wrote,
                                  // so isiBelanjaBaru leaves one pending proof.
                                  bukaBelanja(f, berkasBukti(QStringLiteral("nota jaya.jpg")));
                                  isiBelanjaBaru(f, QStringLiteral("Toko Onderdil Jaya"));
                              },
                          .kirim = [&f] { f.tekan(Qt::ControlModifier | Qt::Key_S); },
                          .pesan = [&f] { return kilas(bl(f)->kilasan()); },
                          // Listed once; the form is the draft found, with
                          // only its proof left, until that goes up.
                          .tampilTersimpan =
                              [&f, tersimpan] {
                                  // Takes the last listed row for that seller; with the count at 1
                                  // that is the only one.
                                  qint64 id = 0;
                                  for (const BelanjaRuvo& r : bl(f)->daftar()->baris())
                                      if (r.toko == QLatin1String("Toko Onderdil Jaya"))
                                          id = r.id;
                                  // One listed row, and either the leftover-proof form of that
                                  // draft or the proof already on it.
                                  return tersimpan() == 1 &&
                                      ((sisaBuktiDiForm(f) && bl(f)->form()->form()->id == id) ||
                                       buktiSampai(f, id, QStringLiteral("ovra-uji-nota jaya.jpg")));
                              },
                          .sesudahBuka = [&f](Jalur& j) { j.kiriman = kirimanBelanja(f); },
                          .tanpaUlang = [&f] { return kirimSisaBukti(f); },
                          .diketahui = true};
         }},
        {"ubah draf belanja", "PUT", "/direct-purchases/{id}",
         [](Fixture& f) { return ubahDrafBelanja(f, false); }},
        // Two requests, the change then its proof: the change's answer lost,
        // the proof is not sent; the change is judged by the reload.
        {"ubah draf belanja dengan bukti", "PUT", "/direct-purchases/{id}",
         [](Fixture& f) { return ubahDrafBelanja(f, true); }},
        {"posting belanja", "POST", "/direct-purchases/{id}/post",
         [](Fixture& f) {
             // A copy of the draft's detail, whose id, code and total name the request after
             // posting.
             auto d = std::make_shared<DetailBelanja>();
             return Jalur{.buka =
                              [&f, d] {
                                  bukaBelanja(f);
                                  pilihDrafWarung(f);
                                  *d = *bl(f)->detail();
                                  // The posting control must be offered before kirim clicks it.
                                  QTRY_VERIFY(f.w(QStringLiteral("tombolPosting")));
                              },
                          .kirim =
                              [&f] {
                                  jeda();
                                  f.klik(QStringLiteral("tombolPosting"));
                              },
                          .pesan = [&f] { return bl(f)->galatAksi(); },
                          // Listed posted (shown so, until a copy's form
                          // takes the panel).
                          .tampilTersimpan =
                              [&f, d] {
                                  // The list row must show "posted", and the panel shows either a
                                  // form (the copy's) or the same purchase no longer as a draft.
                                  const BelanjaRuvo* r = barisBelanja(f, d->id);
                                  return r && r->status == QLatin1String("posted") &&
                                      (bl(f)->formTerbuka() ||
                                       (bl(f)->detail() && bl(f)->detail()->id == d->id &&
                                        !bl(f)->detail()->draf()));
                              },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  // The description reads "Posting " plus the code and format::rp
                                  // of the snapshot's total in parentheses.
                                  j.path = jalurBelanja(d->id, "/post");
                                  j.kiriman = QStringLiteral("Posting ") + d->kode + QStringLiteral(" (") +
                                      format::rp(d->total) + u')';
                              },
                          .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolPosting")); },
                          // "Catat lagi (duplikat)" stands there now: it opens
                          // the copy's form, asking nothing.
                          .tempat = QStringLiteral("tombolPosting"),
                          // The copy's form is open: no copy went (its save
                          // asks first, see salinanSesudahPostingHilang).
                          .lainTidakTersentuh =
                              [&f, d] {
                                  // The open form's asal must equal the posted code, and no POST
                                  // to /direct-purchases may have been counted.
                                  return bl(f)->formTerbuka() && bl(f)->form()->form()->asal == d->kode &&
                                      f.hitung("POST", "/direct-purchases") == 0;
                              },
                          .diketahui = true};
         }},
        {"hapus draf belanja", "POST", "/direct-purchases/{id}/delete-draft",
         [](Fixture& f) {
             // A copy, since the draft is gone once the delete succeeds.
             auto d = std::make_shared<DetailBelanja>();
             return Jalur{.buka =
                              [&f, d] {
                                  bukaBelanja(f);
                                  pilihDrafWarung(f);
                                  *d = *bl(f)->detail();
                              },
                          .kirim = [&f] { duaKlik(f, QStringLiteral("tombolHapusDraf")); },
                          // Its line leaves with the draft: the flash.
                          .pesan = [&f] { return kilas(bl(f)->kilasan()); },
                          .tampilTersimpan = [&f, d] { return bl(f)->daftar()->barisDari(d->id) < 0; },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  // Path and description come from the copy: id in the path, code
                                  // after "Penghapusan draf ".
                                  j.path = jalurBelanja(d->id, "/delete-draft");
                                  j.kiriman = QStringLiteral("Penghapusan draf ") + d->kode;
                              },
                          .tanpaUlang = [&f, d] { return !bl(f)->detail() || bl(f)->detail()->id != d->id; },
                          .diketahui = true};
         }},
        {"lampirkan bukti belanja", "POST", "/direct-purchases/{id}/attachments",
         [](Fixture& f) {
             // A copy taken before the upload; the check wants exactly one more attachment than it
             // holds.
             auto d = std::make_shared<DetailBelanja>();
             return Jalur{.buka =
                              [&f, d] {
                                  // The picker answers with the prefixed proof file, so the attach
                                  // link needs no dialog.
                                  bukaBelanja(f, berkasBukti(QStringLiteral("nota warung.jpg")));
                                  pilihDrafWarung(f);
                                  *d = *bl(f)->detail();
                              },
                          .kirim =
                              [&f] {
                                  jeda();
                                  f.klik(QStringLiteral("tautanLampirkan"));
                              },
                          .pesan = [&f] { return kilas(bl(f)->kilasan()); },
                          .tampilTersimpan =
                              [&f, d] {
                                  // The same purchase is shown with its attachment count one
                                  // higher than the snapshot's.
                                  return bl(f)->detail() && bl(f)->detail()->id == d->id &&
                                      bl(f)->detail()->lampiran.size() == d->lampiran.size() + 1;
                              },
                          .kiriman = QStringLiteral("Bukti ovra-uji-nota warung.jpg"),
                          .sesudahBuka = [d](Jalur& j) { j.path = jalurBelanja(d->id, "/attachments"); },
                          .diketahui = true};
         }},
        {"hapus bukti belanja", "POST", "/direct-purchases/{id}/attachments/{lampiran}/remove",
         [](Fixture& f) {
             auto d = std::make_shared<DetailBelanja>();
             // Finds the visible BarisBerkas carrying the prefixed proof name, or null; it is
             // called again on every use.
             const auto barisBukti = [&f]() -> BarisBerkas* {
                 for (BarisBerkas* b :
                      halamanBeli(f)->findChildren<BarisBerkas*>(QStringLiteral("barisBerkas")))
                     if (b->isVisible() && b->nama() == QLatin1String("ovra-uji-nota hapus.jpg"))
                         return b;
                 return nullptr;
             };
             return Jalur{
                 .buka =
                     [&f, d, barisBukti] {
                         bukaBelanja(f, berkasBukti(QStringLiteral("nota hapus.jpg")));
                         pilihDrafWarung(f);
                         // buka attaches its own proof first so there is one to remove, and it
                         // waits for the count to go up by one.
                         const qsizetype ada = bl(f)->detail()->lampiran.size();
                         f.klik(QStringLiteral("tautanLampirkan"));
                         QTRY_VERIFY(bl(f)->detail() && bl(f)->detail()->lampiran.size() == ada + 1);
                         QTRY_VERIFY(barisBukti());
                         *d = *bl(f)->detail();
                     },
                 .kirim =
                     [barisBukti] {
                         jeda();
                         // Relies on buka having waited for the row, since barisBukti returns null
                         // once the proof is gone.
                         QTest::mouseClick(barisBukti()->tandaHapus(), Qt::LeftButton);
                     },
                 .pesan = [&f] { return kilas(bl(f)->kilasan()); },
                 .tampilTersimpan =
                     [&f, d] {
                         // The snapshot was taken after the attach, so one fewer than it holds is
                         // the count before buka added the proof.
                         return bl(f)->detail() && bl(f)->detail()->lampiran.size() == d->lampiran.size() - 1;
                     },
                 .kiriman = QStringLiteral("Penghapusan bukti ovra-uji-nota hapus.jpg"),
                 .sesudahBuka =
                     [d](Jalur& j) {
                         // Takes the id of the attachment with the proof's name, keeping the last
                         // match; 0 when none is there.
                         qint64 id = 0;
                         for (const LampiranBelanja& l : d->lampiran)
                             if (l.nama == QLatin1String("ovra-uji-nota hapus.jpg"))
                                 id = l.id;
                         j.path = jalurBelanja(d->id, "/attachments/") + QByteArray::number(id) + "/remove";
                     },
                 // The proof left the list: nothing offers its removal again.
                 .tanpaUlang = [barisBukti] { return !barisBukti(); },
                 .diketahui = true};
         }},
    };
}

// ---- Expenses, deposits, cash and bank ----

inline void bukaPengeluaran(Fixture& f)
{
    // Opens the expense menu as uji::pemilik and waits for a loaded list, a shown expense,
    // accounts and categories.
    f.bukaShell(uji::pemilik(), Menu::pengeluaran);
    QTRY_VERIFY(!keluar(f)->daftar()->memuat() && keluar(f)->kini());
    QTRY_VERIFY(!keluar(f)->akun().isEmpty() && !keluar(f)->kategori().isEmpty());
}
// The first expense staff may change, shown.
inline void pilihPengeluaranBiasa(Fixture& f)
{
    // Tries rows in list order, showing each one, until the change control appears; with no such
    // row the test fails.
    for (const PengeluaranRuvo& p : keluar(f)->daftar()->baris()) {
        keluar(f)->pilih(p.id);
        // A timeout here returns from the helper, leaving the rest of the rows untried.
        QTRY_VERIFY(keluar(f)->kini() && keluar(f)->kini()->id == p.id);
        if (f.w(QStringLiteral("keluar-ubah")))
            return;
    }
    QFAIL("tanpa pengeluaran yang bisa diubah");
}
// Counts rows whose description and amount both match; the checks want exactly 1.
inline int jumlahPengeluaran(Fixture& f, const QString& keterangan, qint64 jumlah)
{
    int n = 0;
    for (const PengeluaranRuvo& p : keluar(f)->daftar()->baris())
        n += p.keterangan == keterangan && p.jumlah == jumlah;
    return n;
}

// What a save of the open form sends, as the list names its kind.
inline QString kirimanTransfer(Fixture& f, const QString& rp)
{
    // Looks up the form's source and target among the transfer accounts.
    const AkunKas* a = kas_bank_aturan::cariAkun(kas(f)->akunTransfer(), kas(f)->form()->dari);
    const AkunKas* b = kas_bank_aturan::cariAkun(kas(f)->akunTransfer(), kas(f)->form()->ke);
    // When either account is missing, the result is an empty string.
    if (!a || !b)
        return {};
    // kas_bank_aturan::jenis chooses the kind word from the two accounts' cash flags; the amount
    // and both names follow it.
    return kas_bank_aturan::jenis(a->tunai, b->tunai) + u' ' + rp + QStringLiteral(" dari ") + a->nama +
        QStringLiteral(" ke ") + b->nama;
}
inline QList<BarisTulis> barisUang()
{
    return {
        {"pengeluaran Rp 15.000", "POST", "/expenses",
         [](Fixture& f) {
             return Jalur{
                 .path = "/expenses",
                 .buka =
                     [&f] {
                         bukaPengeluaran(f);
                         f.tekan(Qt::Key_F4);
                         // F4 must put focus on the category frame, because the keys that follow
                         // depend on where focus starts.
                         QTRY_VERIFY(f.w(QStringLiteral("bingkaiKategori")) &&
                                     f.w(QStringLiteral("bingkaiKategori"))->hasFocus());
                         // Waits until the form has an account, so the saved description can name
                         // it.
                         QTRY_VERIFY(keluar(f)->form()->akunId);
                         // Right, then two Tabs, follow the form's focus order to the amount;
                         // keyClicks types into whatever widget holds focus.
                         f.tekan(Qt::Key_Right);
                         f.tekan(Qt::Key_Tab);
                         f.tekan(Qt::Key_Tab);
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15000"));
                         f.tekan(Qt::Key_Tab);
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Galon air minum"));
                     },
                 .kirim = [&f] { f.tekan(Qt::ControlModifier | Qt::Key_S); },
                 .pesan = [&f] { return kilas(keluar(f)->kilasan()); },
                 // Listed once; the form closed onto it as after the save.
                 .tampilTersimpan =
                     [&f] {
                         // Exactly one such expense is listed, the form is closed, and the shown
                         // expense has the typed description.
                         return jumlahPengeluaran(f, QStringLiteral("Galon air minum"), 15000) == 1 &&
                             !keluar(f)->form() && keluar(f)->kini() &&
                             keluar(f)->kini()->keterangan == QLatin1String("Galon air minum");
                     },
                 .sesudahBuka =
                     [&f](Jalur& j) {
                         // Builds the description from the form: the amount, then the category
                         // name when one matches, then the account name when found.
                         const FormKeluar& x = *keluar(f)->form();
                         j.kiriman = QStringLiteral("Pengeluaran Rp 15.000");
                         for (const KategoriBiaya& k : keluar(f)->kategori())
                             if (x.kategoriId == k.id)
                                 j.kiriman += QStringLiteral(" (") + k.nama + u')';
                         if (const AkunKeluar* a = pengeluaran::cariAkun(keluar(f)->akun(), x.akunId))
                             j.kiriman += QStringLiteral(" dari ") + a->nama;
                     },
                 .tanpaUlang = [&f] { return !keluar(f)->form() && !f.w(QStringLiteral("keluar-simpan")); },
                 .diketahui = true};
         }},
        {"ubah pengeluaran ke Rp 17.500", "PUT", "/expenses/{id}",
         [](Fixture& f) {
             // A shared snapshot of the chosen expense; baris finds its row again by id on every
             // call.
             auto p = std::make_shared<PengeluaranRuvo>();
             const auto baris = [&f, p]() -> const PengeluaranRuvo* {
                 const int i = keluar(f)->daftar()->barisDari(p->id);
                 return i < 0 ? nullptr : &keluar(f)->daftar()->baris().at(i);
             };
             return Jalur{
                 .method = "PUT",
                 .buka =
                     [&f, p] {
                         bukaPengeluaran(f);
                         pilihPengeluaranBiasa(f);
                         *p = *keluar(f)->kini();
                         // The expense must not already be 17,500, or the change would prove
                         // nothing.
                         QVERIFY(p->jumlah != 17500);
                         f.klik(QStringLiteral("keluar-ubah"));
                         QTRY_VERIFY(keluar(f)->form() && f.w(QStringLiteral("isian-jumlah")));
                         f.ketik(QStringLiteral("isian-jumlah"), QStringLiteral("17500"));
                         // The form's value must parse to 17500 after typing.
                         QCOMPARE(keluar(f)->form()->jumlah, 17500);
                     },
                 .kirim = [&f] { f.tekan(Qt::ControlModifier | Qt::Key_S); },
                 .pesan = [&f] { return kilas(keluar(f)->kilasan()); },
                 .tampilTersimpan =
                     [&f, baris, p] {
                         // The list row shows 17,500, the form is closed and the same expense is
                         // shown.
                         return baris() && baris()->jumlah == 17500 && !keluar(f)->form() &&
                             keluar(f)->kini() && keluar(f)->kini()->id == p->id;
                     },
                 .sesudahBuka =
                     [&f, p](Jalur& j) {
                         const FormKeluar& x = *keluar(f)->form();
                         // The PUT path ends in the expense's id, taken in buka.
                         j.path = QByteArray("/expenses/") + QByteArray::number(p->id);
                         j.kiriman = QStringLiteral("Perubahan pengeluaran Rp 17.500");
                         for (const KategoriBiaya& k : keluar(f)->kategori())
                             if (x.kategoriId == k.id)
                                 j.kiriman += QStringLiteral(" (") + k.nama + u')';
                         if (const AkunKeluar* a = pengeluaran::cariAkun(keluar(f)->akun(), x.akunId))
                             j.kiriman += QStringLiteral(" dari ") + a->nama;
                     },
                 .tanpaUlang = [&f] { return !keluar(f)->form() && !f.w(QStringLiteral("keluar-simpan")); },
                 .diketahui = true};
         }},
        {"hapus pengeluaran", "DELETE", "/expenses/{id}",
         [](Fixture& f) {
             // A copy of the shown expense, used for path and description after it is gone.
             auto p = std::make_shared<PengeluaranRuvo>();
             return Jalur{
                 .method = "DELETE",
                 .buka =
                     [&f, p] {
                         bukaPengeluaran(f);
                         pilihPengeluaranBiasa(f);
                         *p = *keluar(f)->kini();
                         // The delete control must be there before kirim arms and confirms it.
                         QVERIFY(f.w(QStringLiteral("keluar-hapus")));
                     },
                 .kirim = [&f] { duaKlik(f, QStringLiteral("keluar-hapus")); },
                 .pesan = [&f] { return kilas(keluar(f)->kilasan()); },
                 // The row left the list.
                 .tampilTersimpan = [&f, p] { return keluar(f)->daftar()->barisDari(p->id) < 0; },
                 .sesudahBuka =
                     [p](Jalur& j) {
                         j.path = QByteArray("/expenses/") + QByteArray::number(p->id);
                         // The description reads the amount via format::rp and the category in
                         // parentheses.
                         j.kiriman = QStringLiteral("Penghapusan pengeluaran ") + format::rp(p->jumlah) +
                             QStringLiteral(" (") + p->kategori + u')';
                     },
                 .tanpaUlang = [&f, p] { return !keluar(f)->kini() || keluar(f)->kini()->id != p->id; },
                 .diketahui = true};
         }},
        {"uang muka Rp 75.000", "POST", "/deposits",
         [](Fixture& f) {
             return Jalur{.path = "/deposits",
                          .buka =
                              [&f] {
                                  // Opens the deposit menu and waits for its list to finish
                                  // loading.
                                  f.bukaShell(uji::pemilik(), Menu::uangMuka);
                                  QTRY_VERIFY(!dp(f)->daftar()->memuat());
                                  f.tekan(Qt::Key_F4);
                                  QTRY_VERIFY(f.w(QStringLiteral("kotakPilihWo")) &&
                                              f.w(QStringLiteral("kotakPilihWo"))->hasFocus());
                                  // From the focused order box, Shift+Tab goes back to the frame
                                  // above it, and two Rights move its choice so the field typed
                                  // into next appears.
                                  f.tekan(Qt::ShiftModifier | Qt::Key_Tab);
                                  QTRY_VERIFY(f.w(QStringLiteral("bingkaiUntuk"))->hasFocus());
                                  f.tekan(Qt::Key_Right);
                                  f.tekan(Qt::Key_Right);
                                  QTRY_VERIFY(f.w(QStringLiteral("isianPenitip")));
                                  f.ketik(QStringLiteral("isianPenitip"), QStringLiteral("Bu Wulan"));
                                  f.tekan(Qt::Key_Tab);
                                  // After Tab the amount is typed into whatever widget holds
                                  // focus.
                                  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("75000"));
                              },
                          .kirim = [&f] { f.tekan(Qt::Key_Return); },
                          .pesan = [&f] { return kilas(dp(f)->kilasan()); },
                          // Listed once; the form closed onto it.
                          .tampilTersimpan =
                              [&f] {
                                  // Exactly one deposit under that name, the form closed, and that
                                  // deposit shown.
                                  int n = 0;
                                  for (const DpRuvo& r : dp(f)->daftar()->baris())
                                      n += r.atasNama == QLatin1String("Bu Wulan");
                                  return n == 1 && !dp(f)->form() && dp(f)->kini() &&
                                      dp(f)->kini()->atasNama == QLatin1String("Bu Wulan");
                              },
                          .kiriman = QStringLiteral("Uang muka Rp 75.000 untuk Bu Wulan"),
                          .tanpaUlang =
                              [&f] { return !dp(f)->form() && !f.w(QStringLiteral("tombolSimpanDp")); },
                          .diketahui = true};
         }},
        {"kembalikan uang muka", "POST", "/deposits/{id}/refund",
         [](Fixture& f) {
             // A copy of the deposit shown on open, which is the one refunded.
             auto d = std::make_shared<DpRuvo>();
             return Jalur{.buka =
                              [&f, d] {
                                  f.bukaShell(uji::pemilik(), Menu::uangMuka);
                                  QTRY_VERIFY(!dp(f)->daftar()->memuat() && dp(f)->kini());
                                  *d = *dp(f)->kini();
                                  QTRY_VERIFY(f.w(QStringLiteral("tombolKembalikanDp")));
                              },
                          .kirim =
                              [&f] {
                                  jeda();
                                  f.klik(QStringLiteral("tombolKembalikanDp"));
                                  // The refund asks for a reason; typing goes to the focused
                                  // reason field and Return submits it.
                                  QTRY_VERIFY(f.w(QStringLiteral("alasan-isian")));
                                  QTest::keyClicks(QApplication::focusWidget(),
                                                   QStringLiteral("batal servis"));
                                  f.tekan(Qt::Key_Return);
                              },
                          .pesan = [&f] { return kilas(dp(f)->kilasan()); },
                          // It left the deposits held: it stays shown, from every
                          // state, no longer held.
                          .tampilTersimpan =
                              [&f, d] {
                                  // No status filter is set, the same deposit is shown, and its
                                  // status is no longer StatusDp::dipegang.
                                  return !dp(f)->status() && dp(f)->kini() && dp(f)->kini()->id == d->id &&
                                      dp(f)->kini()->status != StatusDp::dipegang;
                              },
                          .sesudahBuka =
                              [d](Jalur& j) {
                                  // The path carries the deposit's id; the description gives its
                                  // code and format::rp of its amount.
                                  j.path = QByteArray("/deposits/") + QByteArray::number(d->id) + "/refund";
                                  j.kiriman = QStringLiteral("Pengembalian ") + d->kode +
                                      QStringLiteral(" (") + format::rp(d->jumlah) + u')';
                              },
                          .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolKembalikanDp")); },
                          .tempat = QStringLiteral("tombolKembalikanDp"),
                          .diketahui = true};
         }},
        {"transfer kas Rp 50.000", "POST", "/account-transfers",
         [](Fixture& f) {
             return Jalur{
                 .path = "/account-transfers",
                 .buka =
                     [&f] {
                         // Opens cash and bank and waits until both the movement list and the
                         // transfer list have loaded.
                         f.bukaShell(uji::pemilik(), Menu::kasBank);
                         QTRY_VERIFY(!kas(f)->mutasi()->memuat() && !kas(f)->transfer()->memuat());
                         f.tekan(Qt::Key_F4);
                         // F4's form must come with both accounts already set, since only the
                         // amount is typed.
                         QTRY_VERIFY(kas(f)->form() && kas(f)->form()->dari && kas(f)->form()->ke);
                         f.ketik(QStringLiteral("isianJumlahTransfer"), QStringLiteral("50000"));
                     },
                 .kirim = [&f] { f.tekan(Qt::ControlModifier | Qt::Key_S); },
                 .pesan = [&f] { return kilas(kas(f)->kilasan()); },
                 // Listed once; the form closed onto it.
                 .tampilTersimpan =
                     [&f] {
                         // Exactly one transfer of 50,000, the form closed, and a transfer of that
                         // amount shown.
                         int n = 0;
                         for (const TransferRuvo& r : kas(f)->transfer()->baris())
                             n += r.jumlah == 50000;
                         return n == 1 && !kas(f)->form() && kas(f)->kini() &&
                             kas(f)->kini()->jumlah == 50000;
                     },
                 // Named as the list names its kind ("Setoran" from the drawer).
                 .sesudahBuka =
                     [&f](Jalur& j) { j.kiriman = kirimanTransfer(f, QStringLiteral("Rp 50.000")); },
                 .tanpaUlang =
                     [&f] { return !kas(f)->form() && !f.w(QStringLiteral("tombolSimpanTransfer")); },
                 .diketahui = true};
         }},
        {"batalkan transfer kas", "POST", "/account-transfers/{id}/void",
         [](Fixture& f) {
             // The transfer to void, filled in buka.
             auto t = std::make_shared<TransferRuvo>();
             return Jalur{
                 .buka =
                     [&f, t] {
                         f.bukaShell(uji::pemilik(), Menu::kasBank);
                         QTRY_VERIFY(!kas(f)->mutasi()->memuat());
                         f.klik(QStringLiteral("tab:Setoran & Transfer"));
                         QTRY_VERIFY(!kas(f)->transfer()->memuat() && kas(f)->kini());
                         // Keeps the first transfer in the list that is not cancelled; once t->id
                         // is set, later rows are ignored.
                         for (const TransferRuvo& r : kas(f)->transfer()->baris())
                             if (!r.batal() && !t->id)
                                 *t = r;
                         // Fails when every listed transfer is already cancelled.
                         QVERIFY(t->id > 0);
                         kas(f)->pilih(t->id);
                         QTRY_VERIFY(f.w(QStringLiteral("tombolBatalkanTransferKas")));
                     },
                 .kirim =
                     [&f] {
                         jeda();
                         f.klik(QStringLiteral("tombolBatalkanTransferKas"));
                         QTRY_VERIFY(f.w(QStringLiteral("alasan-isian")));
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah akun"));
                         f.tekan(Qt::Key_Return);
                     },
                 .pesan = [&f] { return kilas(kas(f)->kilasan()); },
                 .tampilTersimpan =
                     [&f, t] {
                         // The same transfer is shown, now cancelled.
                         return kas(f)->kini() && kas(f)->kini()->id == t->id && kas(f)->kini()->batal();
                     },
                 .sesudahBuka =
                     [t](Jalur& j) {
                         // Path and description come from the copy; the name is
                         // KasBankPageState::namaTransfer of it.
                         j.path = QByteArray("/account-transfers/") + QByteArray::number(t->id) + "/void";
                         j.kiriman = QStringLiteral("Pembatalan ") + KasBankPageState::namaTransfer(*t) +
                             QStringLiteral(" (") + format::rp(t->jumlah) + u')';
                     },
                 .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolBatalkanTransferKas")); },
                 .diketahui = true};
         }},
        // Under "Berhasil" the cancelled transfer leaves the filter: it stays
        // shown and selected, cancelled, and its spot pressed again reaches
        // no other transfer.
        {"batalkan transfer kas di tab Berhasil", "POST", "/account-transfers/{id}/void",
         [](Fixture& f) {
             // The transfer selected in the filtered tab before the void.
             auto t = std::make_shared<TransferRuvo>();
             return Jalur{
                 .buka =
                     [&f, t] {
                         f.bukaShell(uji::pemilik(), Menu::kasBank);
                         QTRY_VERIFY(!kas(f)->mutasi()->memuat());
                         f.klik(QStringLiteral("tab:Setoran & Transfer"));
                         QTRY_VERIFY(!kas(f)->transfer()->memuat() && kas(f)->kini());
                         // The chip must set status "posted" and the reload must end before a row
                         // is picked.
                         f.klik(QStringLiteral("chipStatus:Berhasil"));
                         QTRY_VERIFY(kas(f)->status() == QLatin1String("posted") && !kas(f)->transfer()->memuat());
                         // More than one row is needed, so another transfer is present where the
                         // voided one stood.
                         QVERIFY(kas(f)->transfer()->jumlahBaris() > 1);
                         *t = kas(f)->transfer()->baris().at(0);
                         // Selects by a real click on the row, after waiting for it to be listed.
                         klikBarisDaftar(f, QStringLiteral("daftarTransferKas"), t->id);
                         QTRY_VERIFY(kas(f)->kini() && kas(f)->kini()->id == t->id &&
                                     f.w(QStringLiteral("tombolBatalkanTransferKas")));
                     },
                 .kirim =
                     [&f] {
                         jeda();
                         f.klik(QStringLiteral("tombolBatalkanTransferKas"));
                         QTRY_VERIFY(f.w(QStringLiteral("alasan-isian")));
                         QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah akun"));
                         f.tekan(Qt::Key_Return);
                     },
                 .pesan = [&f] { return kilas(kas(f)->kilasan()); },
                 .tampilTersimpan =
                     [&f, t] {
                         // It stays selected and shown as cancelled with its title, even though
                         // the filtered list dropped it.
                         return kas(f)->transfer()->idTerpilih() == t->id && kas(f)->kini() &&
                             kas(f)->kini()->id == t->id && kas(f)->kini()->batal() &&
                             kas(f)->transfer()->barisDari(t->id) < 0 &&
                             teks(f, QStringLiteral("judulTransferKas")) == KasBankPageState::namaTransfer(*t);
                     },
                 .sesudahBuka =
                     [t](Jalur& j) {
                         j.path = QByteArray("/account-transfers/") + QByteArray::number(t->id) + "/void";
                         j.kiriman = QStringLiteral("Pembatalan ") + KasBankPageState::namaTransfer(*t) +
                             QStringLiteral(" (") + format::rp(t->jumlah) + u')';
                     },
                 .tanpaUlang = [&f] { return !f.w(QStringLiteral("tombolBatalkanTransferKas")); },
                 .tempat = QStringLiteral("tombolBatalkanTransferKas"),
                 .diketahui = true};
         }},
    };
}

} // namespace beli

// Orders first, then direct purchases, then the money rows.
inline QList<BarisTulis> barisTulisPembelian()
{
    return beli::barisPo() + beli::barisBelanja() + beli::barisUang();
}

} // namespace uji::tulis
