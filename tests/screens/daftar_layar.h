/*
 * Builds the list of screens that the screen-text test opens. Each Layar pairs a row name with
 * steps that drive a Panggung: logging in, pressing keys, clicking named widgets and calling page
 * state directly. The helpers in layar open common starting points, such as a filled cashier note,
 * the work-order board on a given code and the owner's purchasing views. Their extra checks append
 * readable findings to p.temuan instead of failing, so one row can report several problems. QTest
 * macros inside helpers are wrapped in immediately called void lambdas, because those macros
 * return from the function they sit in.
 */
#pragma once
// Every page and dialog of the app, each opened on the stage with the
// sample data the way staff reach it, in the states that show the most
// text. tst_teks_utuh opens each row at 1280 × 720 and at 1366 × 768 and
// checks the window (teks_utuh.h) after the row has run, and wherever the
// row calls p.periksa(...) on its way (a dialog over the page, a second
// state of the same page).
//
// A new page or dialog joins by adding a row to semuaLayar(): a name and
// the steps that open it. Pages of the menu join by themselves (the
// "halaman:" rows open every entry); add a row for each dialog and each
// state of a page that shows texts the first view does not.
#include "data/menu.h"
#include "screens/booking/booking_page.h"
#include "screens/booking/booking_page_state.h"
#include "screens/estimasi/estimasi_page.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/kasir/kasir_page.h"
#include "screens/label/dialog_cetak_label.h"
#include "screens/login/login_screen.h"
#include "screens/opname/opname_page.h"
#include "screens/opname/model_hitung_opname.h"
#include "screens/opname/opname_page_state.h"
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/belanja/form_belanja_state.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/pembelian_page_state.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "screens/riwayat_servis/riwayat_servis_page.h"
#include "screens/shell/tanya_pergi.h"
#include "screens/shift/dialog_riwayat_shift.h"
#include "screens/shift/dialog_shift.h"
#include "screens/stok/stok_page.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/jenis_tulisan.h"
#include "screens/stok/stok_page_state.h"
#include "screens/tema/dialog_tema.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "screens/wo/daftar_wo.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/form_wo_baru.h"
#include "screens/wo/form_wo_baru_state.h"
#include "screens/wo/wo_page_state.h"
#include "services/cetak_label.h"
#include "services/stok_api.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/format_isian.h"
#include "widgets/bar_status.h"
#include "widgets/isian.h"
#include "widgets/pilih_tanggal.h"
#include "widgets/segmen.h"

#include "klik_uji.h"
#include "panggung.h"
#include "sampel_booking.h"
#include "sampel_cabang.h"
#include "sampel_kasir.h"

#include <QCoroSignal>
#include <QDate>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QListWidget>
#include <QScrollArea>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>

namespace uji {

// One row of the list: nama labels the row and its findings, and buka runs its steps on the stage
// it is given.
struct Layar {
    QString nama;
    std::function<void(Panggung&)> buka;
};

namespace layar {

// The one password that the cashier logins in these rows use.
inline const QString sandiKasir = QStringLiteral("kasir123");

// Starts a dialog's task and lets it run on (the stage closes it with the window).
template <typename T>
void jalankan(Panggung& p, QCoro::Task<T> tugas)
{
    // QCoro::connect takes the task, with the window as context and a callback that ignores any
    // result. The helper therefore returns without awaiting the task, while the dialog stays open.
    QCoro::connect(std::move(tugas), p.jendela.get(), [](auto&&...) {});
    p.dialog();
}

// The cashier page of the afternoon cashier with a note of three lines.
inline KasirPage* kasirBerisi(Panggung& p)
{
    // Logs in as kasir2 straight onto the cashier page.
    p.masuk(QStringLiteral("kasir2"), sandiKasir, Menu::kasir);
    auto* page = p.halaman<KasirPage>(Menu::kasir);
    // Waits until the page exists and its catalog has stopped loading before the first code is
    // typed. The lambda is needed because QTRY_VERIFY returns on failure, which a function
    // returning a pointer cannot do bare.
    [&] { QTRY_VERIFY(page && !page->memuatKatalog()); }();
    for (const char* kode : {"JS-SRV-MTR", "KMP-VARIO-DP", "OLI-MPX2-08"}) {
        // The note's size is taken before each code, so the wait below sees that this code, not an
        // earlier one, added a line.
        const auto n = page->barisNota().size();
        p.tekan(Qt::Key_F2);
        // In the long-values pass, the code typed is lengthened with fake::kodePanjang.
        p.ketik(p.panjang ? fake::kodePanjang(QString::fromLatin1(kode)) : QString::fromLatin1(kode));
        p.tekan(Qt::Key_Return);
        // Each code must have added its line before the next code is typed.
        [&] { QTRY_VERIFY(page->barisNota().size() > n); }();
    }
    p.tunggu();
    return page;
}

// Clicks segment i of the named segmented control.
inline void klikSegmen(Panggung& p, const QString& nama, int i)
{
    auto* s = p.cari<SegmenDasar>(nama);
    [&] { QVERIFY2(s, qPrintable(nama)); }();
    // QVERIFY2 above only leaves its lambda, so a missing control has to be handled here.
    if (!s)
        return;
    // Waits until segment i has been laid out with a width, so the click lands on it. The index i
    // is not range-checked here.
    [&] { QTRY_VERIFY(s->segmen().at(size_t(i))->width() > 0); }();
    QTest::mouseClick(s->segmen().at(size_t(i)), Qt::LeftButton);
    p.tunggu();
}

// The work-order board of the workshop head with the work order of that
// code selected.
inline WoPage* papanDibuka(Panggung& p, const QString& kode);

inline WoPage* papan(Panggung& p, const QString& kode)
{
    // papanDibuka is declared ahead of this function, so papan can call it before its body
    // appears.
    p.masuk(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
    return papanDibuka(p, kode);
}

// The board of the workshop head logged in already, as papan.
inline WoPage* papanDibuka(Panggung& p, const QString& kode)
{
    auto* page = p.halaman<WoPage>(Menu::workOrder);
    // Waits for the list to stop loading and for some detail to be shown before any row is chosen.
    [&] { QTRY_VERIFY(page && !page->state()->daftar()->memuat() && page->state()->detail()); }();
    // An empty code leaves the selection as the board came up; formWo relies on this.
    if (kode.isEmpty())
        return page;
    ModelDaftar<WoRuvo>* m = page->daftar()->model();
    // The scan stops at the first row with the code. If none matches, baris stays -1 and the Down
    // loop below runs zero times.
    int baris = -1;
    for (int i = 0; i < m->rowCount() && baris < 0; ++i)
        if (m->baris(i).kode == kode)
            baris = i;
    [&] { QVERIFY2(baris >= 0, qPrintable(kode)); }();
    // One Up, then one Down per row index. The steps count on the Up leaving the selection on the
    // first row.
    p.tekan(Qt::Key_Up);
    for (int i = 0; i < baris; ++i)
        p.tekan(Qt::Key_Down);
    // The helper is done only when the shown detail is the requested code.
    [&] { QTRY_VERIFY(page->state()->detail() && page->state()->detail()->kode == kode); }();
    p.tunggu();
    return page;
}

// The names of the shown widgets whose name starts with awal.
inline QStringList nama(Panggung& p, const QString& awal)
{
    QStringList out;
    // Only visible widgets count, in findChildren order, and each name is listed once even if
    // several widgets share it.
    for (const QWidget* w : p.jendela->findChildren<QWidget*>())
        if (w->isVisible() && w->objectName().startsWith(awal) && !out.contains(w->objectName()))
            out << w->objectName();
    return out;
}

// The intake form over the board, a registered plate typed in.
// The store keeper on the package tab with the first package and its
// components shown.
inline void paketStok(Panggung& p)
{
    p.masuk(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
    // After the login, the first F6 shows the service list (as the stok:gudang row checks), and
    // the second goes on to the next tab.
    p.tunggu(300);
    p.tekan(Qt::Key_F6);
    p.tunggu(300);
    p.tekan(Qt::Key_F6);
    p.cari(QStringLiteral("barisIsiPaket"));
}

// Every shown amount field of that name shows its amount whole: where the
// layout gives the room, the largest amount a field takes fits (with the
// long values). A figure past it (a debt of thirteen digits put in as the
// default payment) is cut with its "…" and tooltip, which the check sees.
inline void angkaUtuh(Panggung& p, const QString& langkah, const QString& nama)
{
    int ada = 0;
    for (const KotakIsian* k : p.jendela->findChildren<KotakIsian*>(nama)) {
        if (!k->isVisible())
            continue;
        ++ada;
        // A field is flagged only when it is cut and its value is within the limit that
        // BatasAngka::lewat checks. A cut value past that limit is accepted.
        if (k->terpotong() && !BatasAngka::lewat(k->teks()))
            p.temuan << langkah + QStringLiteral(": amount cut: \"%1\" (%2 px) in #%3")
                                      .arg(k->teks())
                                      .arg(k->width())
                                      .arg(nama);
    }
    // Having no visible field of that name at all is itself a finding, so a renamed field cannot
    // pass silently.
    if (ada == 0)
        p.temuan << langkah + QStringLiteral(": no shown field #") + nama;
}

// The lines of the direct-purchase form: each name keeps a readable width
// (its first ten letters), and an amount cut for room shows its whole value
// on hover.
inline void barisBelanjaTerbaca(Panggung& p, const QString& langkah)
{
    int ada = 0;
    for (const QWidget* b : p.jendela->findChildren<QWidget*>(QStringLiteral("barisBelanja"))) {
        if (!b->isVisible())
            continue;
        ++ada;
        // Each line must hold both named children; a line missing one is reported and skipped.
        const auto* nama = b->findChild<Teks*>(QStringLiteral("nama"));
        auto* jumlah = b->findChild<Teks*>(QStringLiteral("jumlahBelanja"));
        if (!nama || !jumlah) {
            p.temuan << langkah + QStringLiteral(": a line without its name or amount");
            continue;
        }
        // The width that the first ten characters need in the name's style. A shorter name needs
        // its whole width.
        const double perlu = Teks::lebarTeks(nama->teks().left(10), nama->gaya());
        // Half a pixel of slack for rounding between the measured text and the integer contents
        // rectangle.
        if (nama->contentsRect().width() + 0.5 < perlu)
            p.temuan << langkah +
                    QStringLiteral(": name \"%1\" in %2 px").arg(nama->teks()).arg(nama->width());
        // An amount that fits its contents needs no tooltip check.
        if (Teks::lebarTeks(jumlah->teks(), jumlah->gaya()) <= jumlah->contentsRect().width())
            continue;
        // Sends a tooltip help event at the amount's centre, in local and global coordinates, as a
        // hover would.
        QHelpEvent e(QEvent::ToolTip, jumlah->rect().center(), jumlah->mapToGlobal(jumlah->rect().center()));
        QApplication::sendEvent(jumlah, &e);
        // Waits up to one second for a tooltip, which must show the amount's full text exactly.
        if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000) ||
            QToolTip::text() != jumlah->teks())
            p.temuan << langkah +
                    QStringLiteral(": amount \"%1\" cut without its whole on hover").arg(jumlah->teks());
        // The tooltip is hidden after each line, so the next line's wait starts without one open.
        QToolTip::hideText();
    }
    // Having no visible line at all is reported.
    if (ada == 0)
        p.temuan << langkah + QStringLiteral(": no line shown");
}

// The item editor over a page: a catalog line added (its long name and
// price with the long values), checked; then a save whose answer is lost,
// so the editor shows its longest error beside a list of the same height.
inline void editorItem(Panggung& p, const QByteArray& pathSimpan)
{
    // Checks the editor as it opens, before any line is added.
    p.periksa(QStringLiteral("editor"));
    auto* cari = p.cari<KotakIsian>(QStringLiteral("cari-item"));
    [&] { QVERIFY(cari); }();
    // The QVERIFY above only leaves its lambda; without the field there is nothing to type into.
    if (!cari)
        return;
    QTest::mouseClick(cari->editor(), Qt::LeftButton);
    QTest::keyClicks(cari->editor(), QStringLiteral("busi"));
    // The first search result must exist before Down and Return pick it.
    [&] { QVERIFY(p.cari(QStringLiteral("hasil-0"))); }();
    QTest::keyClick(cari->editor(), Qt::Key_Down);
    QTest::keyClick(cari->editor(), Qt::Key_Return);
    p.tunggu(200);
    p.periksa(QStringLiteral("item katalog"));
    // The first two lines show whole in the list (the check allows a list
    // squeezed under its lines: it scrolls).
    auto* daftar = p.cari<QScrollArea>(QStringLiteral("daftar-item"));
    // Collects the visible direct children of the list's content whose names start with "baris-"
    // and orders them top to bottom. It then requires that the first two lie wholly inside the
    // viewport, mapping each into viewport coordinates; fewer than two lines fails.
    const auto duaBarisUtuh = [daftar] {
        QList<QWidget*> baris;
        for (QWidget* b : daftar->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (b->isVisible() && b->objectName().startsWith(QLatin1String("baris-")))
                baris << b;
        std::sort(baris.begin(), baris.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        const QRect terlihat = daftar->viewport()->rect();
        return baris.size() >= 2 && std::all_of(baris.cbegin(), baris.cbegin() + 2, [&](QWidget* b) {
                   return terlihat.contains(QRect(b->mapTo(daftar->viewport(), QPoint()), b->size()));
               });
    };
    [&] {
        // daftar is checked before duaBarisUtuh runs, because the lambda dereferences it and a
        // failed QVERIFY returns first.
        QVERIFY(daftar);
        QVERIFY(duaBarisUtuh());
    }();
    // The list's height before the save, for comparison once the error appears; 0 when the list
    // was not found.
    const int tinggiDaftar = daftar ? daftar->height() : 0;
    // The save's PUT to this path is scripted to lose its answer.
    p.server->skrip("PUT", pathSimpan, fake::Balasan::terputus());
    p.klik(QStringLiteral("item-simpan"));
    Teks* galat = p.cari<Teks>(QStringLiteral("galat-item"));
    [&] {
        QVERIFY(galat);
        // Waits for the error's lost-answer sentence.
        QTRY_VERIFY(galat->teks().contains(QStringLiteral("Periksa dulu sebelum mengirim lagi")));
    }();
    p.tunggu(200);
    // The message takes room of its own: the line list keeps its height.
    [&] {
        QVERIFY(daftar);
        // The error must not take its room from the list.
        QCOMPARE(daftar->height(), tinggiDaftar);
        QVERIFY(duaBarisUtuh());
    }();
}

inline void formWo(Panggung& p)
{
    // An empty code gives the board as it loads, with no row chosen.
    papan(p, {});
    // F4 opens the intake form over the board.
    p.tekan(Qt::Key_F4);
    p.dialog();
    p.klik(QStringLiteral("isianPlat"));
    // Types a registered plate, then allows 300 ms for the form to react.
    p.ketik(QStringLiteral("B 3456 KJT"));
    p.tunggu(300);
}

// The intake form's missing name, complaint and service filled, until the
// form has nothing to mark.
inline void lengkapiFormWo(Panggung& p, FormWoBaruState* s)
{
    // Fills only the fields that galatForm names, so a form that already carries a name or
    // complaint is left as it is.
    if (s->galatForm().contains(QStringLiteral("Nama"))) {
        p.klik(QStringLiteral("isianNama"));
        p.ketik(QStringLiteral("Uji Layar"));
    }
    if (s->galatForm().contains(QStringLiteral("Keluhan"))) {
        p.klik(QStringLiteral("isianKeluhan"));
        p.ketik(QStringLiteral("Rem bunyi"));
    }
    // jasaTeratas must not be empty here; both callers wait for it first.
    if (s->isi().jasaDipilih.isEmpty())
        p.klik(QStringLiteral("jasa:") + s->jasaTeratas().first());
    // A bare QTRY in a void function, so a failure simply ends the helper.
    QTRY_VERIFY2(s->galatForm().isEmpty(), qPrintable(s->galatForm().join(u',')));
}

// The owner's purchasing page on its purchase orders, the first one shown.
inline PoViewState* poPemilik(Panggung& p)
{
    p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pembelian);
    auto* page = p.halaman<PembelianPage>(Menu::pembelian);
    // Waits for the purchasing page, its purchase-order view and a shown detail.
    [&] { QTRY_VERIFY(page && page->po() && page->po()->state()->detail()); }();
    // Returns nullptr when the page or its view is missing, so callers can stop.
    return page && page->po() ? page->po()->state() : nullptr;
}

// The owner's purchasing page on its direct purchases, the first one shown.
inline BelanjaViewState* belanjaPemilik(Panggung& p)
{
    p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pembelian);
    auto* page = p.halaman<PembelianPage>(Menu::pembelian);
    // The order view appearing shows that the page has loaded. The switch to direct purchases is
    // then made through the page state, not by a click.
    [&] { QTRY_VERIFY(page && page->po()); }();
    if (!page)
        return nullptr;
    page->state()->aturBelanja(true);
    [&] { QTRY_VERIFY(page->belanja() && page->belanja()->state()->detail()); }();
    // Returns nullptr when the direct-purchase view is missing.
    return page->belanja() ? page->belanja()->state() : nullptr;
}

// The owner's direct purchases, the draft at a seller whose name starts
// with `toko` opened in the form for a change.
inline BelanjaViewState* formDrafBelanja(Panggung& p, const char* toko)
{
    BelanjaViewState* s = belanjaPemilik(p);
    if (!s)
        return nullptr;
    // Waits for the accounts to load before a draft is opened.
    [&] { QTRY_VERIFY(!s->akun().isEmpty()); }();
    // Every matching draft is selected and opened in turn, so with several matches the last one
    // stays open. With no match, the wait below fails.
    for (const BelanjaRuvo& r : s->daftar()->baris())
        if (r.status == QLatin1String("draft") && r.toko.startsWith(QLatin1String(toko))) {
            s->pilih(r.id);
            [&] { QTRY_VERIFY(s->detail() && s->detail()->id == r.id); }();
            // The form opens from a copy of the shown detail.
            s->bukaForm(BelanjaViewState::SumberForm{*s->detail(), false});
        }
    [&] { QTRY_VERIFY(s->formTerbuka()); }();
    return s;
}

// The page's lost-answer line in the status bar on one row: the key hints
// make room for it. Not with the long values, whose longer names may need a
// second row (and whose sums some saves refuse before sending).
inline void kakiSatuBaris(Panggung& p, const QString& langkah)
{
    p.tunggu(100);
    // Skipped in the long-values pass, for the reasons given above.
    if (p.panjang)
        return;
    const BarStatus* bar = nullptr;
    // Keeps the last visible status bar that shows the lost-answer sentence.
    for (const BarStatus* b : p.jendela->findChildren<BarStatus*>())
        if (b->isVisible() && b->pesanTampil().contains(QStringLiteral("mungkin sudah tersimpan")))
            bar = b;
    if (!bar) {
        p.temuan << langkah + QStringLiteral(": no lost-answer line in the status bar");
        return;
    }
    // A visible text that carries the bar's whole message and is at least two line heights tall
    // counts as wrapped.
    for (const Teks* t : bar->findChildren<Teks*>())
        if (t->isVisible() && t->teks() == bar->pesanTampil() &&
            t->height() >= 2 * Teks::tinggiBaris(t->gaya()))
            p.temuan << langkah +
                    QStringLiteral(": the status bar's line over two rows: \"%1\"").arg(t->teks());
}

// A control stands on the tool row's line, beside the search field, not on
// a line of filters that wrapped under it.
inline void sebarisCari(Panggung& p, const QString& cari, const QString& nama)
{
    const QWidget* c = p.cari(cari);
    const QWidget* w = p.cari(nama);
    // A missing widget is not reported here.
    if (!c || !w)
        return;
    // Both centres are mapped into window coordinates, so widgets with different parents can be
    // compared.
    const int y = c->mapTo(p.jendela.get(), c->rect().center()).y();
    const int yw = w->mapTo(p.jendela.get(), w->rect().center()).y();
    // Centres more than 2 px apart vertically count as different lines.
    if (std::abs(y - yw) > 2)
        p.temuan << QStringLiteral("#%1 off the tool row: its middle at y %2, the search's at %3")
                        .arg(nama)
                        .arg(yw)
                        .arg(y);
}

// The named widget's text keeps its left margin: no ink in its first
// `tepi` pixels (a picture of it, its background taken from its top left).
inline void tepiKiri(Panggung& p, const QString& langkah, const QString& nama, int tepi)
{
    QWidget* w = p.cari(nama);
    if (!w) {
        p.temuan << langkah + QStringLiteral(": no shown #") + nama;
        return;
    }
    const QImage gambar = w->grab().toImage();
    // The picture is in device pixels, so the margin scales by the ratio: 12 px at a ratio of 2
    // scans 24 columns.
    const qreal dpr = gambar.devicePixelRatio();
    // The top-left pixel stands for the background.
    const QRgb latar = gambar.pixel(0, 0);
    // Scans column by column from the left edge, never past the image's width.
    for (int x = 0; x < int(tepi * dpr) && x < gambar.width(); ++x)
        for (int y = 0; y < gambar.height(); ++y)
            if (gambar.pixel(x, y) != latar) {
                // Reports the first column with ink, in logical pixels, then stops.
                p.temuan << langkah + QStringLiteral(": #%1 paints at x %2, inside its %3 px margin")
                                          .arg(nama)
                                          .arg(x / dpr)
                                          .arg(tepi);
                return;
            }
}

} // namespace layar

inline QList<Layar> semuaLayar()
{
    using namespace layar;
    // Rows come in order: every menu page, five report steps, then the fixed list. Each menu row
    // captures its own Menu by value.
    QList<Layar> daftar;
    // Every page of the menu as the owner first sees it.
    for (Menu m : Menu::semua())
        daftar.append({QStringLiteral("halaman:") + m.nama(), [m](Panggung& p) {
                           p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), m);
                           p.tunggu(200);
                       }});
    // Every report of the reports page after the summary, reached by the arrows.
    for (int turun = 1; turun <= 5; ++turun)
        daftar.append({QStringLiteral("laporan:%1").arg(turun), [turun](Panggung& p) {
                           // Steps 1 to 5 go downward from the summary, waiting 200 ms after each.
                           // The summary itself is covered by the halaman row for the reports
                           // menu.
                           p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::laporan);
                           for (int i = 0; i < turun; ++i) {
                               p.tekan(Qt::Key_Down);
                               p.tunggu(200);
                           }
                       }});
    daftar += QList<Layar>{
        {QStringLiteral("login"),
            [](Panggung& p) {
                // No login here: the login screen on its own, checked before the failed attempt.
                p.mulaiSeperti();
                p.tampilkan(std::make_unique<LoginScreen>());
                p.tunggu(200);
                p.periksa(QStringLiteral("awal"));
                // A login whose answer was lost: the card's longest error
                // (a login writes none of the shop's data, so it is a plain
                // lost connection).
                p.server->skrip("POST", "/auth/login", fake::Balasan::terputus());
                p.klik(QStringLiteral("isian-identitas"));
                p.ketik(QStringLiteral("pemilik"));
                p.klik(QStringLiteral("isian-sandi"));
                p.ketik(QStringLiteral("pemilik123"));
                p.tekan(Qt::Key_Return);
                // The row ends only after the error's lost-connection sentence is shown.
                Teks* galat = p.cari<Teks>(QStringLiteral("teks-galat"));
                [&] {
                    QVERIFY(galat);
                    QTRY_VERIFY(galat->teks().startsWith(QStringLiteral("Koneksi terputus sebelum server menjawab.")));
                }();
                p.tunggu(200);
            }},
        {QStringLiteral("kasir:nota+voucher+antrean"),
            [](Panggung& p) {
                kasirBerisi(p);
                // F10 opens the note discount dialog; segment 1 then takes the typed voucher.
                p.tekan(Qt::Key_F10);
                p.dialog();
                p.periksa(QStringLiteral("diskon nota"));
                klikSegmen(p, QStringLiteral("diskonNotaJenis"), 1);
                p.ketik(QStringLiteral("HEMAT10"));
                p.tekan(Qt::Key_Return);
                p.tunggu(200);
            }},
        {QStringLiteral("kasir:scan"),
            [](Panggung& p) {
                kasirBerisi(p);
                p.tekan(Qt::Key_F1);
                p.dialog();
            }},
        {QStringLiteral("kasir:nota-tersimpan"),
            [](Panggung& p) {
                // No note lines here: the saved-notes list opened on an empty note.
                p.masuk(QStringLiteral("kasir2"), sandiKasir, Menu::kasir);
                p.tekan(Qt::Key_F3);
                p.dialog();
                p.tunggu(200);
            }},
        {QStringLiteral("kasir:pelanggan"),
            [](Panggung& p) {
                kasirBerisi(p);
                p.tekan(Qt::Key_F4);
                p.dialog();
                p.tunggu(200);
            }},
        {QStringLiteral("kasir:item-manual"),
            [](Panggung& p) {
                kasirBerisi(p);
                p.klik(QStringLiteral("tombolItemManual"));
                p.dialog();
            }},
        {QStringLiteral("kasir:diskon-baris"),
            [](Panggung& p) {
                kasirBerisi(p);
                p.tekan(Qt::CTRL | Qt::Key_D);
                p.dialog();
            }},
        {QStringLiteral("kasir:campuran"),
            [](Panggung& p) {
                kasirBerisi(p);
                p.klik(QStringLiteral("tautanCampuran"));
                p.dialog();
            }},
        {QStringLiteral("kasir:printer-struk"),
            [](Panggung& p) {
                kasirBerisi(p);
                p.klik(QStringLiteral("statusPrinter"));
                p.dialog();
                p.tunggu(300);
            }},
        {QStringLiteral("kasir:terjual"),
            [](Panggung& p) {
                kasirBerisi(p);
                // F6 and then F12, before the finish box is looked up.
                p.tekan(Qt::Key_F6);
                p.tekan(Qt::Key_F12);
                p.cari(QStringLiteral("kotakSelesai"));
                p.tunggu(300);
            }},
        // A sale whose answer is lost: the locked note's line and Esc's
        // question; then the shell built again for the same user, as after
        // a new login, with the note back and its longer line.
        {QStringLiteral("kasir:jual-belum-jelas"),
            [](Panggung& p) {
                KasirPage* page = kasirBerisi(p);
                // Every POST to /sales loses its answer.
                p.server->gangguan("POST:/sales", fake::Gangguan::terputus());
                p.tekan(Qt::Key_F12);
                // The sale must be uncertain, and payment must have ended, before the locked state
                // is checked.
                [&] { QTRY_VERIFY(page->state().jualTakPasti() && !page->state().membayar()); }();
                p.periksa(QStringLiteral("terkunci"));
                // Copies the active user, which must exist after the login above.
                const PenggunaContoh u = *layanan::penggunaAktif().nilai();
                // A new shell for the same user and menu; the page is then looked up again from
                // it.
                p.tampilkan(std::make_unique<Shell>(u, Menu::kasir));
                page = p.halaman<KasirPage>(Menu::kasir);
                // The uncertain sale must carry over to the new shell's page.
                [&] { QTRY_VERIFY(page && page->state().jualTakPasti()); }();
                p.periksa(QStringLiteral("masuk lagi"));
                // Esc asks its question over the locked note.
                p.tekan(Qt::Key_Escape);
                p.dialog();
            }},
        {QStringLiteral("stok:gudang"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
                p.tunggu(300);
                // Segment 1 of the stock filter shows the critical parts.
                klikSegmen(p, QStringLiteral("segmenStok"), 1);
                p.tunggu(300);
                p.periksa(QStringLiteral("sparepart kritis"));
                // F6 steps to the services, then again to the next tab.
                p.tekan(Qt::Key_F6);
                p.tunggu(300);
                p.periksa(QStringLiteral("jasa"));
                p.tekan(Qt::Key_F6);
                p.tunggu(300);
            }},
        {QStringLiteral("stok:part"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
                p.tunggu(300);
                p.periksa(QStringLiteral("barang terpilih"));
                // Both price fields of the selected part must show their amounts whole.
                angkaUtuh(p, QStringLiteral("barang terpilih"), QStringLiteral("isianHargaModal"));
                angkaUtuh(p, QStringLiteral("barang terpilih"), QStringLiteral("isianHargaJual"));
                // Segment 1 of the adjustment, with 999 typed, past the part's stock.
                klikSegmen(p, QStringLiteral("segmenAdj"), 1);
                p.klik(QStringLiteral("isianQtyAdj"));
                p.ketik(QStringLiteral("999"));
                p.periksa(QStringLiteral("melebihi stok"));
                // F4 starts a new part, and Ctrl+S saves it blank so its marks show.
                p.tekan(Qt::Key_F4);
                p.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
                p.tunggu(300);
                p.periksa(QStringLiteral("barang baru"));
                // A reset, then the branch prices dialog with one tier added and saved.
                p.klik(QStringLiteral("tombolResetStok"));
                p.tunggu(300);
                p.klik(QStringLiteral("tombolAturCabang"));
                p.dialog();
                p.klik(QStringLiteral("tautanTambahTingkat"));
                p.klik(QStringLiteral("tombolSimpanHargaCabang"));
                p.tunggu(300);
            }},
        {QStringLiteral("stok:jasa"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
                p.tunggu(300);
                p.tekan(Qt::Key_F6);
                p.tunggu(500);
                p.periksa(QStringLiteral("jasa terpilih"));
                // A new service saved blank, which is refused.
                p.tekan(Qt::Key_F4);
                p.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
                p.tunggu(300);
                p.periksa(QStringLiteral("jasa baru ditolak"));
            }},
        {QStringLiteral("stok:jasa-di-luar-daftar"),
            [](Panggung& p) {
                // A service kept in the detail while a search leaves it out
                // of the list: its status is not known, the footer says both.
                p.masuk(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
                p.tunggu(300);
                p.tekan(Qt::Key_F6);
                p.tunggu(500);
                // F2 moves to the search; the term matches nothing, with 600 ms for the search to
                // settle.
                p.tekan(Qt::Key_F2);
                p.ketik(QStringLiteral("zzzz"));
                p.tunggu(600);
            }},
        {QStringLiteral("stok:kaki-belum-jelas"),
            [](Panggung& p) {
                // The store keeper (with "+ Barang Baru"): the tool row's
                // buttons on its line; a part's save whose answer was lost.
                p.masuk(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
                p.tunggu(300);
                // Both buttons must sit on the search field's line.
                sebarisCari(p, QStringLiteral("cariStok"), QStringLiteral("tombolCetakLabel"));
                sebarisCari(p, QStringLiteral("cariStok"), QStringLiteral("tombolPenerimaan"));
                // The part's save loses its answer. " Baru" is appended to the name so there is a
                // change to save.
                p.server->gangguan("PUT:/master/parts/{id}", fake::Gangguan::terputus());
                p.klik(QStringLiteral("isianNamaPart"));
                p.ketik(QStringLiteral(" Baru"));
                p.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
                p.tunggu(300);
                kakiSatuBaris(p, QStringLiteral("simpan belum jelas"));
            }},
        {QStringLiteral("stok:kilasan-panjang"),
            [](Panggung& p) {
                // A long success message in the status bar beside the hints.
                p.masuk(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
                auto* page = p.halaman<StokPage>(Menu::stok);
                [&] { QVERIFY(page); }();
                if (!page)
                    return;
                // The long message is flashed through the page state, not by an action.
                page->state()->kilasan()->kilas(
                    QStringLiteral("Ditambahkan: Kampas Rem Depan Innova Reborn Original Bendix Suku Cadang Resmi"));
                p.tunggu(100);
            }},
        {QStringLiteral("stok:paket"),
            [](Panggung& p) {
                paketStok(p);
                p.periksa(QStringLiteral("paket terpilih"));
                // The delete button is clicked once, leaving it armed.
                p.klik(QStringLiteral("paket-hapus"));
                p.tunggu(300);
            }},
        {QStringLiteral("stok:paket-ubah"),
            [](Panggung& p) {
                paketStok(p);
                p.klik(QStringLiteral("paket-ubah"));
                p.dialog();
                p.klik(QStringLiteral("paket-mobil"));
                // A large value typed into the paket-mobil field of the edit dialog.
                p.ketik(QStringLiteral("999999"));
                p.tunggu(300);
            }},
        {QStringLiteral("stok:paket-tarif"),
            [](Panggung& p) {
                paketStok(p);
                p.klik(QStringLiteral("paket-tarif-cabang"));
                p.dialog();
                // The branch tariff dialog, with 900000 typed into one branch's field.
                p.klik(QStringLiteral("tarif-paket-ov-mobil-j101"));
                p.ketik(QStringLiteral("900000"));
                p.tunggu(300);
            }},
        {QStringLiteral("stok:cabang"),
            [](Panggung& p) {
                // Starts bare, so the sample data can change before the login.
                p.mulaiSeperti();
                // The sample's DataCabang is changed before the login, so the shell starts from
                // it.
                p.sampel->bagian<fake::DataCabang>().aktif.insert(31, 2);
                const PenggunaContoh u = layanan::selesaiMasuk(
                    p.masukSebagai(QStringLiteral("gudang"), QStringLiteral("gudang123")));
                // The store keeper's user, placed on another branch, where the master data shows
                // as locked.
                p.tampilkan(std::make_unique<Shell>(u.denganCabang(QStringLiteral("Cabang Depok"), false), Menu::stok));
                p.tunggu(300);
                p.periksa(QStringLiteral("data utama terkunci"));
                p.klik(QStringLiteral("tombolAturCabang"));
                p.dialog();
                p.tunggu(300);
            }},
        {QStringLiteral("wo:garansi"),
            [](Panggung& p) {
                papan(p, QStringLiteral("WO-2412-0036"));
                p.periksa(QStringLiteral("klaim terbuka"));
                // The first click arms the claim's finish, checked as "klaim siap"; the second
                // click goes on with it.
                p.klik(QStringLiteral("wo-selesai-klaim"));
                p.periksa(QStringLiteral("klaim siap"));
                p.klik(QStringLiteral("wo-selesai-klaim"));
                p.tunggu(300);
            }},
        {QStringLiteral("wo:menunggu-part"), [](Panggung& p) { papan(p, QStringLiteral("WO-2412-0034")); }},
        {QStringLiteral("wo:mekanik"),
            [](Panggung& p) {
                papan(p, QStringLiteral("WO-2412-0036"));
                p.klik(QStringLiteral("wo-ganti-mekanik"));
                p.dialog();
            }},
        {QStringLiteral("wo:ubah-km"),
            [](Panggung& p) {
                papan(p, QStringLiteral("WO-2412-0034"));
                p.klik(QStringLiteral("tautan:Ubah km"));
                p.dialog();
            }},
        {QStringLiteral("wo:ubah-keluhan"),
            [](Panggung& p) {
                papan(p, QStringLiteral("WO-2412-0034"));
                p.klik(QStringLiteral("tautan:Ubah keluhan"));
                p.dialog();
            }},
        {QStringLiteral("wo:tunggu-part"),
            [](Panggung& p) {
                papan(p, QStringLiteral("WO-2412-0032"));
                p.klik(QStringLiteral("aksi:Tunggu Part"));
                p.dialog();
            }},
        {QStringLiteral("wo:batalkan"),
            [](Panggung& p) {
                papan(p, QStringLiteral("WO-2412-0032"));
                p.klik(QStringLiteral("aksi:Batalkan"));
                p.dialog();
            }},
        {QStringLiteral("wo:ubah-item"),
            [](Panggung& p) {
                papan(p, QStringLiteral("WO-2412-0032"));
                p.klik(QStringLiteral("tautan:Ubah item"));
                p.dialog();
                p.tunggu(200);
                // The lost save goes to this fixed path, which must match the path the editor
                // sends.
                editorItem(p, "/work-orders/2/items");
            }},
        {QStringLiteral("wo:ubah-item-manual"),
            [](Panggung& p) {
                // A manual line already done: its note under the name
                // ("Item manual · Sudah selesai — …") beside the amounts.
                p.mulaiSeperti();
                // Before the login, a done manual line is added to the sample's entry for that
                // order, so the board loads the order with it.
                for (fake::WoSampel& w : p.sampel->bagian<fake::DataKasir>().antrean)
                    if (w.kode == QLatin1String("WO-2412-0032"))
                        w.items.push_back(Json{{"id", 990},
                                               {"type", "jasa"},
                                               {"name", "Pembersihan ruang bakar dan injektor"},
                                               {"price", 250000},
                                               {"qty", 1},
                                               {"discount", 0},
                                               {"done", true}});
                // Logs in through the sample directly and opens the board on the shell already
                // shown, hence papanDibuka rather than papan.
                const PenggunaContoh u =
                    layanan::selesaiMasuk(p.masukSebagai(QStringLiteral("kepala"), QStringLiteral("kepala123")));
                p.tampilkan(std::make_unique<Shell>(u, Menu::workOrder));
                papanDibuka(p, QStringLiteral("WO-2412-0032"));
                p.klik(QStringLiteral("tautan:Ubah item"));
                p.dialog();
                p.tunggu(200);
            }},
        {QStringLiteral("estimasi:ubah-item"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::estimasi);
                auto* page = p.halaman<EstimasiPage>(Menu::estimasi);
                [&] { QTRY_VERIFY(page && page->state()->detail()); }();
                if (!page || !page->state()->detail())
                    return;
                // The path carries the shown estimate's id, so the lost save targets that
                // estimate.
                const QByteArray path = "/estimates/" + QByteArray::number(page->state()->detail()->id) + "/items";
                p.klik(QStringLiteral("estimasi-ubah-item"));
                p.dialog();
                p.tunggu(200);
                editorItem(p, path);
            }},
        {QStringLiteral("booking:ubah-jadwal"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::booking);
                p.tunggu(300);
                p.klik(QStringLiteral("aksi:Ubah jadwal"));
                Teks* tetap = p.cari<Teks>(QStringLiteral("kendaraanTetap"));
                // The second sentence on a line of its own, however wide.
                [&] {
                    QVERIFY(tetap);
                    // The floor keeps a fractional line height from demanding more than two whole
                    // lines.
                    QVERIFY(tetap->heightForWidth(4000) >= 2 * std::floor(Teks::tinggiBaris(tetap->gaya())));
                }();
                p.tunggu(200);
            }},
        {QStringLiteral("booking:wo-mungkin-ada"),
            [](Panggung& p) {
                // The intake form of a booking saved with its answer lost
                // (the work order not found: unknown) and closed: the
                // booking's detail says its work order may already exist.
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::booking);
                auto* page = p.halaman<BookingPage>(Menu::booking);
                // Finds the sample booking with that plate, copied so its id outlives the loop.
                std::optional<fake::BookingSampel> b;
                for (const fake::BookingSampel& x : p.sampel->bagian<fake::DataBooking>().booking)
                    if (x.plat == QLatin1String("B 9001 SNM"))
                        b = x;
                [&] { QVERIFY(page && b); }();
                if (!page || !b)
                    return;
                // Selected through the state, then waited on until it is current.
                page->state()->pilih(b->id);
                [&] { QTRY_VERIFY(page->state()->kini() && page->state()->kini()->id == b->id); }();
                p.tunggu();
                p.klik(QStringLiteral("aksi:Buat Work Order"));
                auto* form = p.cari<FormWoBaru>(QStringLiteral("formWoBaru"));
                [&] { QVERIFY(form); }();
                if (!form)
                    return;
                FormWoBaruState* s = form->state();
                // The booked car binds first: its kind's catalogue follows.
                [&] { QTRY_VERIFY(s->kendaraanDipakai()); }();
                [&] { QTRY_VERIFY(!s->jasaTeratas().isEmpty() && !s->tipe().isEmpty()); }();
                p.tunggu();
                // The missing fields are filled so the save goes out.
                lengkapiFormWo(p, s);
                // Dropped before the service stored it.
                p.server->skrip("POST", "/work-orders", fake::Balasan::terputus());
                // Puts focus in the form's name field before Ctrl+S.
                p.klik(QStringLiteral("isianNama"));
                p.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
                [&] {
                    // Waits for the form's lost-answer sentence.
                    QTRY_VERIFY(s->galat().value_or(QString()).contains(QStringLiteral("mungkin sudah tersimpan")));
                }();
                p.tunggu();
                // Esc closes the form. The booking page is then opened again and must show the
                // same booking.
                p.tekan(Qt::Key_Escape);
                p.tunggu();
                p.shell()->buka(Menu::booking);
                [&] { QTRY_VERIFY(page->state()->kini() && page->state()->kini()->id == b->id); }();
                // The booking's detail now carries the may-exist text.
                [&] { QTRY_VERIFY(!page->state()->teksWoMungkinAda(*page->state()->kini()).isEmpty()); }();
                p.tunggu(200);
            }},
        {QStringLiteral("wo:form-baru"),
            [](Panggung& p) {
                formWo(p);
                p.periksa(QStringLiteral("kendaraan terdaftar"));
                // The warranty switch turns the form into a claim.
                p.klik(QStringLiteral("saklarGaransi"));
                p.periksa(QStringLiteral("klaim garansi"));
                p.klik(QStringLiteral("cariPart"));
                // One letter opens the part search popup. Return picks the highlighted part, and
                // Esc follows.
                p.ketik(QStringLiteral("o"));
                p.tunggu(300);
                p.periksa(QStringLiteral("popup sparepart"));
                p.tekan(Qt::Key_Return);
                p.tekan(Qt::Key_Escape);
                p.tunggu(200);
            }},
        {QStringLiteral("wo:form-belum-jelas"),
            [](Panggung& p) {
                // A new work order saved with its answer lost: the form's
                // line keeps the form's side margin.
                formWo(p);
                auto* form = p.cari<FormWoBaru>(QStringLiteral("formWoBaru"));
                [&] { QVERIFY(form); }();
                if (!form)
                    return;
                FormWoBaruState* s = form->state();
                // The services must be loaded before lengkapiFormWo can pick one.
                [&] { QTRY_VERIFY(!s->jasaTeratas().isEmpty()); }();
                lengkapiFormWo(p, s);
                // Dropped before it is stored: the board behind keeps its rows.
                p.server->skrip("POST", "/work-orders", fake::Balasan::terputus());
                p.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
                [&] {
                    QTRY_VERIFY(s->galat().value_or(QString()).contains(QStringLiteral("mungkin sudah tersimpan")));
                }();
                p.tunggu(200);
                // The first 12 px of the error line must stay free of ink.
                tepiKiri(p, QStringLiteral("simpan belum jelas"), QStringLiteral("galatForm"), 12);
            }},
        {QStringLiteral("wo:form-estimasi"),
            [](Panggung& p) {
                formWo(p);
                p.klik(QStringLiteral("tombolSebagaiEstimasi"));
                p.dialog();
            }},
        {QStringLiteral("riwayat-servis:info-pelanggan"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::riwayatServis);
                auto* page = p.halaman<RiwayatServisPage>(Menu::riwayatServis);
                p.tunggu(200);
                // Opens the customer info through the page; the page pointer is used unchecked
                // here.
                page->bukaInfoPelanggan();
                p.dialog();
                p.tunggu(200);
            }},
        {QStringLiteral("riwayat:piutang-30-hari"),
            [](Panggung& p) {
                // The credit tab's count and a month-long range.
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::riwayat);
                p.tunggu(200);
                p.tekan(Qt::Key_F6);
                p.tekan(Qt::Key_F6);
                // Segment 4 of the period control gives the month-long range.
                klikSegmen(p, QStringLiteral("segmenPeriode"), 4);
                p.tunggu(200);
            }},
        {QStringLiteral("riwayat:kotak-batal"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::riwayat);
                p.tunggu(200);
                p.klik(QStringLiteral("riwayat-batalkan"));
                p.tunggu(100);
            }},
        {QStringLiteral("riwayat:terima+retur"),
            [](Panggung& p) {
                // A credit note's receive box with the account list, then
                // its return dialog with a line returned.
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::riwayat);
                p.tunggu(200);
                p.tekan(Qt::Key_F6);
                p.tekan(Qt::Key_F6);
                p.tunggu(300);
                klikSegmen(p, QStringLiteral("metodeTerima"), 1);
                p.periksa(QStringLiteral("terima-qris"));
                p.klik(QStringLiteral("riwayat-retur"));
                // A bare QVERIFY here ends the row's steps if no dialog came.
                QWidget* dialog = p.dialog();
                QVERIFY(dialog);
                // Steps the first visible return stepper up once, then stops.
                for (QWidget* q : dialog->findChildren<QWidget*>())
                    if (q->objectName().startsWith(QStringLiteral("retur-qty-")) && q->isVisible()) {
                        klikStepper(q, true);
                        break;
                    }
                p.tunggu(200);
            }},
        {QStringLiteral("pelanggan:kendaraan+baru"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pelanggan);
                p.tunggu(200);
                // F6 moves to the vehicles, which are checked; F4 then starts a new one.
                p.tekan(Qt::Key_F6);
                p.tunggu(300);
                p.periksa(QStringLiteral("kendaraan"));
                p.tekan(Qt::Key_F4);
                p.tunggu(200);
            }},
        {QStringLiteral("bar:tema"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("kasir2"), sandiKasir, Menu::kasir);
                jalankan(p, dialog_tema::tampilkanDialogTema(p.jendela.get()));
            }},
        // Kept writes: the line under the top bar, the leave question and
        // the list, with a long state sentence, a sale and one known stored.
        {QStringLiteral("bar:kiriman-belum-jelas"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("kasir2"), sandiKasir, Menu::riwayat);
                // Writes go to the app-wide memory, so the shell's line and dialogs show them.
                IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
                IngatanTakPasti::Catatan wo;
                // An uncertain new work order, given a long sentence naming its candidates and no
                // Temuan.
                wo.jenis = jenis_tulisan::woBaru;
                wo.baru = true;
                wo.kiriman = QStringLiteral("WO baru B 3456 KJT");
                wo.kunci = {KunciRekaman::plat(QStringLiteral("B 3456 KJT"))};
                ingatan.catat(wo);
                ingatan.aturPutusan(wo, IngatanTakPasti::Putusan::belumJelas,
                                    QStringLiteral("Di daftar ada WO untuk B 3456 KJT: WO-2412-3981 (Menunggu), "
                                                   "WO-2412-0036 (Menunggu), WO-2412-0031 (Selesai)."),
                                    std::nullopt);
                IngatanTakPasti::Catatan po;
                po.jenis = jenis_tulisan::poBaru;
                po.baru = true;
                po.kiriman = QStringLiteral("Draft PO ke CV Sumber Jaya Motor (12 barang, Rp 123.456.789.012)");
                po.kunci = {KunciRekaman::pemasok(1)};
                ingatan.catat(po);
                // A new order marked as stored, given no sentence and a Temuan holding its key and
                // code.
                ingatan.aturPutusan(po, IngatanTakPasti::Putusan::tersimpan, {},
                                    IngatanTakPasti::Temuan{KunciRekaman::kode(QStringLiteral("PO-2612-0008")),
                                                            QStringLiteral("PO-2612-0008")});
                // A sale is recorded too, with an empty JSON payload.
                ingatan.catatPenjualan(QStringLiteral("uji-layar"), QStringLiteral("Penjualan 12 item, Rp 123.456.789"),
                                       Json::object());
                p.tunggu(200);
                p.periksa(QStringLiteral("garis"));
                // The leave question for closing the shift is started and left open; its list
                // button then opens the list.
                jalankan(p, tanya_pergi::boleh(p.jendela.get(), tanya_tak_pasti::Pergi::tutupShift));
                p.periksa(QStringLiteral("tanya"));
                p.klik(QStringLiteral("tombol-lihat-daftar"));
                p.dialog();
            }},
        {QStringLiteral("bar:riwayat-shift"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("kasir2"), sandiKasir, Menu::kasir);
                jalankan(p, dialog_riwayat_shift::tampilkanDialogRiwayatShift(p.jendela.get()));
                p.tunggu(200);
                p.periksa(QStringLiteral("halaman pertama"));
                // Loads the next page of the shift history.
                p.klik(QStringLiteral("riwayat-shift-lagi"));
                p.tunggu(200);
            }},
        {QStringLiteral("bar:tutup-shift"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("kasir2"), sandiKasir, Menu::kasir);
                jalankan(p, dialog_shift::tampilkanDialogTutupShift(p.jendela.get()));
                p.tunggu(200);
                // A counted amount is typed before the check.
                p.ketik(QStringLiteral("1955000"));
                p.periksa(QStringLiteral("hitung"));
                // The denominations link, then one denomination.
                p.klik(QStringLiteral("tutup-shift-tautan-pecahan"));
                p.klik(QStringLiteral("pecahan-100000"));
                p.periksa(QStringLiteral("pecahan"));
                // The close button is clicked twice; the result box is looked up afterwards.
                p.klik(QStringLiteral("tutup-shift-tutup"));
                p.klik(QStringLiteral("tutup-shift-tutup"));
                p.cari(QStringLiteral("tutup-shift-hasil"));
                p.tunggu(200);
            }},
        {QStringLiteral("pengaturan:dokumen+kertas+mode"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pengaturan);
                p.tunggu(300);
                // The preview sheets are a picture of the paper at a small
                // scale: their lines follow the paper's own rules (the
                // print layouts' tests), not the screen's.
                p.abaikan = {QStringLiteral("lembarThermal"), QStringLiteral("lembarDm"), QStringLiteral("lembarA4")};
                // Every document, on every paper it takes, in both modes.
                for (const QString& d : nama(p, QStringLiteral("dokumen-"))) {
                    // The documents, and the papers each one offers, are read from the widgets
                    // shown at that moment, so the paper list follows the document just clicked.
                    p.klik(d);
                    for (const QString& k : nama(p, QStringLiteral("kertas-"))) {
                        p.klik(k);
                        p.periksa(d + QLatin1Char('/') + k);
                        // The mode control shows only for some papers: the exact name "mode" must
                        // be among the shown names.
                        if (!nama(p, QStringLiteral("mode")).contains(QStringLiteral("mode")))
                            continue;
                        // Segment 1 and then 0, so each paper ends back on segment 0.
                        for (int i : {1, 0}) {
                            klikSegmen(p, QStringLiteral("mode"), i);
                            p.periksa(d + QLatin1Char('/') + k + QStringLiteral("/mode ") + QString::number(i));
                        }
                    }
                }
            }},
        {QStringLiteral("uang-muka:form"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::uangMuka);
                p.tunggu(200);
                // F4 opens the form, and Return submits it blank to get "lengkapi".
                p.tekan(Qt::Key_F4);
                p.tunggu();
                p.tekan(Qt::Key_Return);
                p.periksa(QStringLiteral("lengkapi"));
                // Space opens the work-order picker; Down and Return choose an order.
                p.tekan(Qt::Key_Space);
                p.dialog();
                p.periksa(QStringLiteral("pilih work order"));
                p.tekan(Qt::Key_Down);
                p.tekan(Qt::Key_Return);
                p.tunggu(200);
                p.klik(QStringLiteral("isian-jumlah"));
                p.ketik(QStringLiteral("1500000"));
                // Segment 2 of the method, then two steps right in the account frame.
                klikSegmen(p, QStringLiteral("segmenMetode"), 2);
                p.klik(QStringLiteral("bingkaiRekening"));
                p.tekan(Qt::Key_Right);
                p.tekan(Qt::Key_Right);
                p.periksa(QStringLiteral("qris"));
                // Segment 2 of the purpose, set last.
                klikSegmen(p, QStringLiteral("segmenUntuk"), 2);
                p.tunggu(200);
            }},
        {QStringLiteral("uang-muka:kembalikan"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::uangMuka);
                p.tunggu(200);
                // The returned tab is checked, then the held tab is shown again for the return
                // dialog.
                p.klik(QStringLiteral("tab:Dikembalikan"));
                p.tunggu(200);
                p.periksa(QStringLiteral("dikembalikan"));
                p.klik(QStringLiteral("tab:Dipegang"));
                p.tunggu(200);
                p.klik(QStringLiteral("tombolKembalikanDp"));
                p.dialog();
            }},
        {QStringLiteral("pengeluaran:form"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pengeluaran);
                p.tunggu(200);
                p.tekan(Qt::Key_F4);
                p.tunggu();
                p.tekan(Qt::Key_Return);
                p.periksa(QStringLiteral("lengkapi"));
                // One step right, then an amount larger than the balance.
                p.tekan(Qt::Key_Right);
                p.klik(QStringLiteral("isian-jumlah"));
                p.ketik(QStringLiteral("999999999"));
                p.periksa(QStringLiteral("melebihi saldo"));
                // A description is typed, then Ctrl+S opens the dialog.
                p.klik(QStringLiteral("isianKeterangan"));
                p.ketik(QStringLiteral("Renovasi atap bengkel"));
                p.tekan(Qt::CTRL | Qt::Key_S);
                p.dialog();
            }},
        {QStringLiteral("pengeluaran:otomatis"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pengeluaran);
                p.tunggu(200);
                p.klik(QStringLiteral("tab:Semua"));
                p.tunggu(200);
                // The fifth row of the sample is made by the system.
                for (int i = 0; i < 4; ++i)
                    p.tekan(Qt::Key_Down);
                p.tunggu();
            }},
        {QStringLiteral("stok:cetak-label"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::stok);
                // QR code: the longest hint; then each language with its
                // own options.
                uji::tunggu(cetak_label::simpanPengaturanLabel(PengaturanLabel{}.salin({.jenisKode = JenisKode::qr})));
                // Up to three parts found with "kampas".
                QList<PartRuvo> part = uji::tunggu(stok_api::muatStok(QStringLiteral("kampas"), 3)).baris;
                jalankan(p, dialog_cetak_label::tampilkanDialogCetakLabel(p.jendela.get(), part));
                p.tunggu(300);
                // Check i is named after the language at index i; Down and Return then move the
                // picker on. This counts on Down reaching the next language in
                // BahasaLabel::semua() order. The last switch is left for the row's final check.
                for (int i = 0; i < 3; ++i) {
                    p.periksa(BahasaLabel::semua()[size_t(i)].nama());
                    p.klik(QStringLiteral("label-bahasa"));
                    p.tekan(Qt::Key_Down);
                    p.tekan(Qt::Key_Return);
                    p.tunggu(100);
                }
            }},
        {QStringLiteral("stok:cetak-label-kosong"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::stok);
                // An empty part list.
                jalankan(p, dialog_cetak_label::tampilkanDialogCetakLabel(p.jendela.get(), {}));
                p.tunggu(300);
            }},
        {QStringLiteral("opname:editor"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::opname);
                auto* page = p.halaman<OpnamePage>(Menu::opname);
                // A draft with held stock, then the part picker over it.
                page->state()->buka(3);
                [&] { QTRY_VERIFY(page->state()->editor()); }();
                p.tunggu(200);
                p.periksa(QStringLiteral("draf"));
                // F4 opens the part picker over the draft; Esc closes it again.
                p.tekan(Qt::Key_F4);
                p.dialog();
                p.tunggu(300);
                p.periksa(QStringLiteral("tambah sparepart"));
                p.tekan(Qt::Key_Escape);
                p.tunggu(100);
                // A posted session, read only.
                page->state()->kembali();
                page->state()->buka(1);
                // A posted session shows an editor with no draft.
                [&] { QTRY_VERIFY(page->state()->editor() && !page->state()->draf()); }();
                p.tunggu(200);
            }},
        {QStringLiteral("opname:hitungan-terbesar"),
            [](Panggung& p) {
                // A draft whose every row counts to the largest total: the
                // counts, TOTAL and SELISIH with their thousands marks.
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::opname);
                auto* page = p.halaman<OpnamePage>(Menu::opname);
                page->state()->buka(3);
                [&] { QTRY_VERIFY(page->state()->editor() && !page->state()->baris().isEmpty()); }();
                // Each row's physical count is set so that, with its held stock added when
                // hitungRak is set, the row totals bulat::jumlahMaks. The check below expects this
                // for the first row.
                for (int i = 0; i < page->state()->baris().size(); ++i) {
                    const BarisOpname& b = page->state()->baris().at(i);
                    page->state()->setFisik(i, bulat::jumlahMaks - (b.hitungRak ? b.tertahan : 0));
                }
                p.tunggu(200);
                const BarisOpname& b = page->state()->baris().first();
                [&] {
                    QCOMPARE(b.totalHitung(), std::optional<qint64>(bulat::jumlahMaks));
                    // The difference prints with a plus sign and thousands marks: jumlahMaks less
                    // the system count.
                    QCOMPARE(ModelHitungOpname::teksSelisih(b.selisih()),
                             u'+' + format::angka(bulat::jumlahMaks - b.sistem));
                }();
            }},
        {QStringLiteral("transfer:jumlah-terbesar"),
            [](Panggung& p) {
                // The detail's counts with their thousands marks, the lines
                // of the largest count in the long pass.
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::transferStok);
                auto* page = p.halaman<TransferStokPage>(Menu::transferStok);
                [&] { QTRY_VERIFY(page->state()->detail() && !page->state()->detail()->baris.isEmpty()); }();
                p.tunggu(200);
                // A copy of the shown detail, taken after the wait.
                const DetailTransferStok d = *page->state()->detail();
                QStringList tampak;
                // Every visible text in the window, to match against the formatted counts.
                for (const Teks* t : p.jendela->findChildren<Teks*>())
                    if (t->isVisible())
                        tampak << t->teks();
                [&] {
                    // Only the long pass puts the largest count on the first line.
                    if (p.panjang)
                        QCOMPARE(d.baris.first().qty, bulat::jumlahMaks);
                    // The total must read as the count plus " unit", and each line as "× " plus
                    // its count, both with thousands marks.
                    QVERIFY2(tampak.contains(format::angka(d.totalQty()) + QStringLiteral(" unit")),
                             qPrintable(tampak.join(u'|')));
                    for (const BarisTransfer& b : d.baris)
                        QVERIFY2(tampak.contains(QStringLiteral("× ") + format::angka(b.qty)),
                                 qPrintable(tampak.join(u'|')));
                }();
            }},
        {QStringLiteral("transfer:form"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::transferStok);
                auto* page = p.halaman<TransferStokPage>(Menu::transferStok);
                [&] { QTRY_VERIFY(page->state()->detail()); }();
                // The incoming transfer's receive question.
                p.klik(QStringLiteral("tombolTerimaBarang"));
                p.dialog();
                p.periksa(QStringLiteral("terima"));
                p.tekan(Qt::Key_Escape);
                p.tunggu(100);
                // A new transfer with two lines, one above its free stock,
                // refused with what is missing.
                p.tekan(Qt::Key_F4);
                // At least two search results must exist before two lines are added.
                [&] { QTRY_VERIFY(page->state()->hasilBarang().size() >= 2); }();
                page->state()->tambahPart(page->state()->hasilBarang().at(0));
                page->state()->tambahPart(page->state()->hasilBarang().at(1));
                // The second line gets a quantity of 999, past its free stock, and the transfer is
                // then sent.
                page->state()->aturQty(1, QStringLiteral("999"));
                page->state()->kirim();
                p.tunggu(200);
            }},
        {QStringLiteral("transfer:kaki-belum-jelas"),
            [](Panggung& p) {
                // The incoming transfer's receipt whose answer was lost.
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::transferStok);
                auto* page = p.halaman<TransferStokPage>(Menu::transferStok);
                [&] { QTRY_VERIFY(page->state()->detail()); }();
                // The receipt POST loses its answer.
                p.server->gangguan("POST:/stock-transfers/{id}/receive", fake::Gangguan::terputus());
                p.klik(QStringLiteral("tombolTerimaBarang"));
                p.dialog();
                // The confirm button in the dialog sends the receipt.
                p.klik(QStringLiteral("tombol-konfirmasi"));
                p.tunggu(300);
                kakiSatuBaris(p, QStringLiteral("terima belum jelas"));
            }},
        {QStringLiteral("kasbank:transfer+form"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::kasBank);
                auto* page = p.halaman<KasBankPage>(Menu::kasBank);
                KasBankPageState* s = page->state();
                // Waits for both lists to load.
                [&] { QTRY_VERIFY(!s->transfer()->memuat() && !s->mutasi()->memuat()); }();
                // The transfer tab on a cancelled transfer, then a posted
                // one's cancellation question.
                p.tekan(Qt::Key_F6);
                // Each cancelled transfer is selected in turn, so the last one stays selected.
                for (const TransferRuvo& t : s->transfer()->baris())
                    if (t.batal())
                        s->pilih(t.id);
                p.tunggu(200);
                p.periksa(QStringLiteral("transfer batal"));
                // Likewise, the last posted transfer with an admin fee ends up selected.
                for (const TransferRuvo& t : s->transfer()->baris())
                    if (!t.batal() && t.biayaAdmin > 0)
                        s->pilih(t.id);
                p.tunggu(100);
                p.klik(QStringLiteral("tombolBatalkanTransferKas"));
                p.dialog();
                p.periksa(QStringLiteral("batalkan transfer"));
                p.tekan(Qt::Key_Escape);
                p.tunggu(100);
                // A form with the first bank (the longest labels) on both
                // sides, refused with what is missing.
                p.tekan(Qt::Key_F4);
                [&] { QTRY_VERIFY(s->form() && s->form()->dari); }();
                // The open list of accounts: every balance whole.
                p.klik(QStringLiteral("pilihDariAkun"));
                QListWidget* akun = nullptr;
                [&] {
                    // The popup's list is found and kept in akun inside the condition.
                    QTRY_VERIFY(Panggung::popup() && (akun = Panggung::popup()->findChild<QListWidget*>()));
                    for (int i = 0; i < akun->count(); ++i) {
                        const QString t = akun->item(i)->text();
                        // The balance text, from its last "saldo Rp " onwards.
                        const QString saldo = t.mid(t.lastIndexOf(QStringLiteral("saldo Rp ")));
                        // The item text as the list would elide it to its visual width less 16 px.
                        // It must still end with the whole balance, so elision never eats into the
                        // amount.
                        const QString tampil =
                            QFontMetricsF(akun->item(i)->font())
                                .elidedText(t, akun->textElideMode(),
                                            akun->visualItemRect(akun->item(i)).width() - 16);
                        QVERIFY2(t.contains(QStringLiteral("saldo Rp ")) && tampil.endsWith(saldo),
                                 qPrintable(tampil));
                    }
                }();
                p.periksa(QStringLiteral("daftar akun"));
                p.tekan(Qt::Key_Escape);
                p.tunggu(100);
                // The same account on both sides, a large amount and a fee, so the save is
                // refused.
                s->ubahForm([](KasBankPageState::FormTransfer& f) {
                    f.dari = f.ke;
                    f.jumlah = 999999999;
                    f.biayaAdmin = 6500;
                });
                s->simpan();
                p.tunggu(200);
            }},
        {QStringLiteral("kasbank:kaki-belum-jelas"),
            [](Panggung& p) {
                // A transfer's cancellation whose answer was lost.
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::kasBank);
                auto* page = p.halaman<KasBankPage>(Menu::kasBank);
                KasBankPageState* s = page->state();
                p.tekan(Qt::Key_F6);
                [&] { QTRY_VERIFY(!s->transfer()->memuat() && !s->transfer()->baris().isEmpty()); }();
                // Selects the first transfer that is not cancelled.
                for (const TransferRuvo& t : s->transfer()->baris())
                    if (!t.batal()) {
                        s->pilih(t.id);
                        break;
                    }
                p.tunggu(100);
                // The void POST loses its answer.
                p.server->gangguan("POST:/account-transfers/{id}/void", fake::Gangguan::terputus());
                p.klik(QStringLiteral("tombolBatalkanTransferKas"));
                p.dialog();
                // A reason is typed and sent with Return.
                p.ketik(QStringLiteral("salah akun"));
                p.tekan(Qt::Key_Return);
                p.tunggu(300);
                kakiSatuBaris(p, QStringLiteral("batal belum jelas"));
            }},
        {QStringLiteral("pembelian:po"),
            [](Panggung& p) {
                PoViewState* s = poPemilik(p);
                if (!s)
                    return;
                // Selects the first order with that status and waits for its detail; with none,
                // nothing changes.
                const auto pilih = [&](const char* status) {
                    for (const PoRuvo& r : s->daftar()->baris())
                        if (r.status == QLatin1String(status)) {
                            s->pilih(r.id);
                            [&] { QTRY_VERIFY(s->detail() && s->detail()->id == r.id); }();
                            return;
                        }
                };
                // A partly received order: facts, lines, totals, the
                // payment block and the log.
                pilih("partial");
                [&] { QTRY_VERIFY(s->akun() && !s->akun()->isEmpty()); }();
                p.periksa(QStringLiteral("sebagian"));
                // The payment amount field must show its amount whole.
                angkaUtuh(p, QStringLiteral("sebagian"), QStringLiteral("nominalBayarPo"));
                // An ordered one with its cancel button armed.
                pilih("pending");
                // One click arms the cancel, checked as "batal siap".
                p.klik(QStringLiteral("tombolHapusBatalPo"));
                p.periksa(QStringLiteral("batal siap"));
                // A draft, armed for deleting.
                pilih("draft");
                // The draft's delete is armed and left for the row's final check.
                p.klik(QStringLiteral("tombolHapusBatalPo"));
            }},
        {QStringLiteral("pembelian:po-kaki-belum-jelas"),
            [](Panggung& p) {
                // A draft's change whose answer was lost: its line in the
                // status bar under the form.
                PoViewState* s = poPemilik(p);
                if (!s)
                    return;
                // Selects the first draft that has a supplier.
                for (const PoRuvo& r : s->daftar()->baris())
                    if (r.status == QLatin1String("draft") && !r.pemasok.isEmpty()) {
                        s->pilih(r.id);
                        break;
                    }
                [&] { QTRY_VERIFY(s->detail() && s->detail()->status == QLatin1String("draft")); }();
                p.klik(QStringLiteral("tombolUbahDraft"));
                [&] { QTRY_VERIFY(s->form()); }();
                p.tunggu(200);
                // The draft's PUT loses its answer.
                p.server->gangguan("PUT:/purchase-orders/{id}", fake::Gangguan::terputus());
                p.klik(QStringLiteral("tombolSimpanDraftPo"));
                p.tunggu(300);
                kakiSatuBaris(p, QStringLiteral("simpan belum jelas"));
            }},
        {QStringLiteral("pembelian:po-terima"),
            [](Panggung& p) {
                PoViewState* s = poPemilik(p);
                if (!s)
                    return;
                // The last partly received order is the one selected.
                for (const PoRuvo& r : s->daftar()->baris())
                    if (r.status == QLatin1String("partial"))
                        s->pilih(r.id);
                [&] { QTRY_VERIFY(s->detail() && s->detail()->status == QLatin1String("partial")); }();
                [&] { QTRY_VERIFY(s->akun() && !s->akun()->isEmpty()); }();
                // The receipt block with a short line, so the choice of the
                // rest shows too.
                p.klik(QStringLiteral("tombolTerimaBarang"));
                // The first line with more than one unit left to receive gets one less than what
                // is left. For example, 10 ordered and 3 received gives 6 typed, leaving 1 short.
                for (const BarisPo& b : s->detail()->baris)
                    if (b.qty - b.diterima > 1) {
                        s->aturQtyTerima(b.idPart, QString::number(b.qty - b.diterima - 1));
                        break;
                    }
                // With a line short, the choice for the rest is set to "tutup".
                s->aturTindakSelisih(QStringLiteral("tutup"));
                p.periksa(QStringLiteral("terima"));
                // The receipt is cancelled, then the refund dialog is submitted so it is refused.
                p.klik(QStringLiteral("tombolBatalTerima"));
                // The refund dialog, refused for its reason.
                p.klik(QStringLiteral("tombolKembalikanPo"));
                p.dialog();
                p.tunggu(200);
                p.klik(QStringLiteral("tombolKembalikanUangPo"));
                p.periksa(QStringLiteral("uang kembali"));
                p.tekan(Qt::Key_Escape);
                p.tunggu(100);
                // The discount dialog, refused for its amount.
                p.klik(QStringLiteral("tombolDiskonPo"));
                p.dialog();
                p.klik(QStringLiteral("tombolCatatDiskonPo"));
            }},
        {QStringLiteral("pembelian:form-po"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pembelian);
                auto* page = p.halaman<PembelianPage>(Menu::pembelian);
                [&] { QTRY_VERIFY(page->po() && page->po()->state()->detail()); }();
                PoViewState* s = page->po()->state();
                // A blank form, then a long one refused for a zero quantity
                // and a discount over 100 %, with its marks and message.
                s->poBaru();
                p.periksa(QStringLiteral("form kosong"));
                FormPo f;
                // A long supplier name, with phone and terms.
                f.pemasok = PemasokRuvo{1, QStringLiteral("CV Sumber Jaya Motor Sejahtera Abadi Sentosa"),
                                        QStringLiteral("0218765432"), QStringLiteral("30 hari")};
                f.metode = QStringLiteral("Transfer Bank");
                f.etaHari = 45;
                // A discount of "150", past 100 %.
                f.diskon = QStringLiteral("150");
                f.ongkir = 1250000;
                f.catatan = QStringLiteral("Kirim sebelum jam 10 pagi, hubungi gudang belakang");
                // Three lines with long names and codes; the third has no value in its last two
                // fields.
                f.baris = {{14, QStringLiteral("Kampas Rem Depan Innova Reborn Original Bendix"),
                            QStringLiteral("KMP-INV-DP-ORIGINAL"), QStringLiteral("set"), 0, 310000, 2, 3},
                           {1, QStringLiteral("Oli Mesin 10W-40 1L"), QStringLiteral("OLI-1040"),
                            QStringLiteral("botol"), 24, 52000, 30, 6},
                           {3, QStringLiteral("Busi Iridium"), QStringLiteral("BSI-IR2"), QStringLiteral("pcs"),
                            99999, 9999999, std::nullopt, std::nullopt}};
                // Long codes, prices and stocks beside the code.
                if (p.panjang)
                    for (BarisFormPo& b : f.baris) {
                        b.sku = fake::kodePanjang(b.sku);
                        // Prices under one million are raised a millionfold, so 310000 becomes
                        // 310000000000. Only lines that have a stock get 999000000.
                        if (b.hargaBeli < 1'000'000)
                            b.hargaBeli *= 1'000'000;
                        if (b.stok)
                            b.stok = 999'000'000;
                    }
                if (p.panjang)
                    f.ongkir = BatasAngka::maksUang;
                s->poBaru(f);
                // Saved with false, so it is refused and shows its marks.
                s->simpanForm(false);
                p.tunggu();
                angkaUtuh(p, QStringLiteral("akhir"), QStringLiteral("ongkirFormPo"));
                // A code beside its stock keeps its share of the line.
                int berdua = 0;
                // Looks at each shown code that has a shown figure in the same parent.
                for (Teks* kode : p.jendela->findChildren<Teks*>(QStringLiteral("meta"))) {
                    auto* angka = kode->parentWidget()->findChild<Teks*>(QStringLiteral("metaAngka"));
                    if (!kode->isVisible() || !angka || !angka->isVisible())
                        continue;
                    ++berdua;
                    const int utuh = int(std::ceil(Teks::lebarTeks(kode->teks(), kode->gaya())));
                    // The code must get its full width or half the pair less 4 px, whichever is
                    // less. For example, a code of 120 px and a figure of 80 px give 96 px.
                    const int separuh = (kode->width() + angka->width()) / 2 - 4;
                    [&] { QVERIFY2(kode->width() >= std::min(utuh, separuh), qPrintable(kode->teks())); }();
                }
                // At least one such pair must be shown.
                [&] { QVERIFY(berdua > 0); }();
            }},
        {QStringLiteral("pembelian:belanja"),
            [](Panggung& p) {
                BelanjaViewState* s = belanjaPemilik(p);
                if (!s)
                    return;
                // Selects the first purchase with that status and a seller name starting with
                // toko; with none, nothing changes.
                const auto pilih = [&](const char* status, const char* toko) {
                    for (const BelanjaRuvo& r : s->daftar()->baris())
                        if (r.status == QLatin1String(status) && r.toko.startsWith(QLatin1String(toko))) {
                            s->pilih(r.id);
                            [&] { QTRY_VERIFY(s->detail() && s->detail()->id == r.id); }();
                            return;
                        }
                };
                // Out of pocket, approved: the amber note.
                pilih("posted", "SPBU");
                p.periksa(QStringLiteral("talangan"));
                // A draft without proofs, armed for deleting.
                pilih("draft", "Warung");
                // One click arms the delete.
                p.klik(QStringLiteral("tombolHapusDraf"));
                p.periksa(QStringLiteral("hapus siap"));
                // The stock draft with its proof and three lines.
                pilih("draft", "Toko Sparepart");
            }},
        {QStringLiteral("pembelian:belanja-kaki-belum-jelas"),
            [](Panggung& p) {
                BelanjaViewState* s = belanjaPemilik(p);
                if (!s)
                    return;
                for (const BelanjaRuvo& r : s->daftar()->baris())
                    if (r.status == QLatin1String("draft")) {
                        s->pilih(r.id);
                        break;
                    }
                [&] { QTRY_VERIFY(s->detail() && s->detail()->status == QLatin1String("draft")); }();
                // The draft's delete POST loses its answer.
                p.server->gangguan("POST:/direct-purchases/{id}/delete-draft", fake::Gangguan::terputus());
                // The first click arms the delete; the second sends it.
                p.klik(QStringLiteral("tombolHapusDraf"));
                p.tunggu(500);
                p.klik(QStringLiteral("tombolHapusDraf"));
                p.tunggu(300);
                kakiSatuBaris(p, QStringLiteral("hapus belum jelas"));
            }},
        {QStringLiteral("pembelian:belanja-form"),
            [](Panggung& p) {
                // The stock draft in the form: its lines, proof and totals,
                // with a pending file beside the saved proof.
                BelanjaViewState* s = formDrafBelanja(p, "Toko Sparepart");
                if (!s)
                    return;
                // A pending ten-byte file beside the saved proof.
                s->form()->tambahBerkas(QStringLiteral("nota-bengkel-maret-2025-halaman-2.pdf"), QByteArray(10, 'x'));
                // Shipping is set to the largest money value in the long pass, and to 15000
                // otherwise.
                s->form()->aturOngkir(p.panjang ? format::angka(BatasAngka::maksUang) : QStringLiteral("15000"));
                if (p.panjang) {
                    // In the long pass, the first line's quantity and price grow as well.
                    s->form()->aturQty(0, QStringLiteral("123456"));
                    s->form()->aturHarga(0, QStringLiteral("123456789012"));
                }
                // A rounding of 500.
                s->form()->aturPembulatan(QStringLiteral("500"));
                p.periksa(QStringLiteral("ubah draf"));
                // Each amount field must show whole, then the lines are checked for readable
                // names.
                for (const char* nama : {"qtyBelanja", "hargaBelanja", "isianOngkir"})
                    angkaUtuh(p, QStringLiteral("ubah draf"), QString::fromLatin1(nama));
                barisBelanjaTerbaca(p, QStringLiteral("ubah draf"));
                // A blank form refused, out of pocket.
                p.tekan(Qt::Key_F4);
                // F4 gives a blank form, set as paid out of pocket and saved so it is refused.
                s->form()->aturSumber(QStringLiteral("pribadi"));
                p.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
            }},
        {QStringLiteral("pembelian:belanja-bukti-tertinggal"),
            [](Panggung& p) {
                // A draft's change stored under a lost answer, its proof
                // not sent: the form says what is left.
                BelanjaViewState* s = formDrafBelanja(p, "Warung");
                if (!s)
                    return;
                // A lost answer with kali set to 1, on the PUT for this draft's id; the form must
                // have an id at this point.
                fake::Gangguan putus = fake::Gangguan::terputus();
                putus.kali = 1;
                p.server->gangguan("PUT:/direct-purchases/" + QByteArray::number(*s->form()->form()->id), putus);
                s->form()->aturCatatan(QStringLiteral("Makan siang tim, lembur stok opname"));
                s->form()->tambahBerkas(QStringLiteral("nota-bengkel-maret-2025-halaman-2.pdf"), QByteArray(10, 'x'));
                p.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
                // Waits until the form has only the proof left to send.
                [&] { QTRY_VERIFY(s->form()->hanyaBukti()); }();
                p.tunggu(200);
            }},
        {QStringLiteral("pilih-tanggal"),
            [](Panggung& p) {
                p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::booking);
                const QDate hari = QDate::currentDate();
                // Today's date, with a range from 30 days back to 60 days ahead.
                jalankan(p, pilih_tanggal::pilihTanggal(p.jendela.get(), hari, hari.addDays(-30), hari.addDays(60)));
            }},
    };
    return daftar;
}

} // namespace uji
