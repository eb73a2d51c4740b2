/*
 * Builds the write rows of the work-order board tests: each row pairs an HTTP method and path
 * pattern with a factory that, given a Fixture, returns a Jalur of lambdas that open the board,
 * press the control, read the flash message and tell whether the stored result is shown. The
 * helpers above the rows find widgets by object name or by label, fill the board's dialogs, and
 * wait for loads to settle before anything is pressed. Every lambda captures the Fixture by
 * reference, so the fixture must outlive the rows it built. Where the retry must write something
 * different, a counter held in a shared_ptr carries over from one press to the next.
 */
#pragma once
// The write rows of the work-order board: a stage step, the cancel, a line's
// tick, the complaint, the kilometres and the item editor, each pressed by the
// workshop head on WO-2412-0032 (id 2, "Dikerjakan", one service line "Servis
// CVT").
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/wo_api.h"
#include "ui_state/kilasan.h"
#include "widgets/stepper.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "sampel_kasir.h"
#include "uji_tulis.h"

namespace uji::tulis::wo {

// The board's state object, read through the page the shell holds for Menu::workOrder; every
// helper below goes through it, so the shell must already be open on the board.
inline WoPageState* s(Fixture& f)
{
    return f.halaman<WoPage>(Menu::workOrder)->state();
}

// The board's flash message with its marks stripped by tanpaTanda, the form the pesan lambdas hand
// back for comparison with each row's kiriman.
inline QString kilasan(Fixture& f)
{
    return tanpaTanda(s(f)->kilasan()->pesan());
}

// The shown button with that label (dialogs' buttons carry no name).
inline Tbl* tombolBerlabel(const QString& label)
{
    // Scans every widget of the application and returns the first visible Tbl whose label matches;
    // hidden buttons left by closed dialogs are skipped, and with two shown matches the one
    // allWidgets lists first wins.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<Tbl*>(w); t && t->isVisible() && t->param().label == label)
            return t;
    // No shown match gives nullptr, which klikLabel keeps retrying on.
    return nullptr;
}

inline void klikLabel(const QString& label)
{
    Tbl* t = nullptr;
    // QTRY_VERIFY2 repeats the search until it finds the button or times out, so a dialog still
    // opening is waited for; on timeout the label is printed and this function returns before the
    // click.
    QTRY_VERIFY2((t = tombolBerlabel(label)) != nullptr, qPrintable(label));
    uji::tampak::klik(t);
}

// The board with WO-2412-0032 selected and its full record shown, no load
// running.
inline void buka(Fixture& f)
{
    // Logs in as the workshop head and lands straight on the board.
    f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
    // The list must have finished loading and hold rows, or pilih(2) would select nothing.
    QTRY_VERIFY(!s(f)->daftar()->memuat() && !s(f)->daftarWo().isEmpty());
    s(f)->pilih(2);
    // The full record arrives after the selection, so this waits until the detail is that of id 2.
    QTRY_VERIFY(s(f)->detail() && s(f)->detail()->id == 2);
    // Waiting for idle keeps a load still running from overlapping the press that follows.
    QVERIFY(uji::tungguMenganggur());
}

inline std::optional<WoRuvo> tampil(Fixture& f)
{
    const std::optional<WoRuvo> d = s(f)->detail();
    // Only the detail of id 2 counts; any other record, or none, gives nullopt, so checks built on
    // it read false.
    return d && d->id == 2 ? d : std::nullopt;
}

// Types into the one-line or multi-line text dialog and saves it.
inline void isiDialogTeks(const QString& teks)
{
    KotakIsian* isian = nullptr;
    // Waits for the text dialog's field to appear before typing.
    QTRY_VERIFY((isian = uji::tampak::cari<KotakIsian>(QStringLiteral("ubah-teks-isian"))) != nullptr);
    isian->fokuskan();
    // Ctrl+A selects the field's current text so the typed text replaces it instead of being
    // appended to the old value.
    QTest::keyClick(isian->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(isian->editor(), teks);
    // The dialog's save button has no object name, so it is found by its label.
    klikLabel(QStringLiteral("Simpan"));
}

// Whether the open item editor marks a line "Baru".
inline bool editorAdaBaru()
{
    // Without the editor's list there are no Teks to search, and the answer is false.
    QWidget* daftar = uji::tampak::cari(QStringLiteral("daftar-item"));
    const QList<Teks*> teks = daftar ? daftar->findChildren<Teks*>() : QList<Teks*>{};
    return std::any_of(teks.cbegin(), teks.cend(), [](const Teks* t) {
        // A line counts only while its text is visible and contains the marker.
        return t->isVisible() && t->teks().contains(QStringLiteral("Baru"));
    });
}

// Adds the catalog's first item found for `teks` to the open item editor: a
// line marked "Baru".
inline void tambahKeEditor(const QString& teks)
{
    // QVERIFY leaves this function at once if the search field is missing, so nothing is typed
    // into a null pointer.
    auto* isian = uji::tampak::cari<KotakIsian>(QStringLiteral("cari-item"));
    QVERIFY(isian);
    isian->fokuskan();
    QTest::keyClicks(isian->editor(), teks);
    // The catalog answers asynchronously; the first result widget is awaited before it is clicked.
    QTRY_VERIFY(uji::tampak::cari(QStringLiteral("hasil-0")));
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("hasil-0")));
    // The pick is only done once the editor shows a new line for it.
    QTRY_VERIFY(editorAdaBaru());
}

// The open item editor reads as the service holds its lines: none marked
// "Baru", and nothing to save.
inline bool editorTersimpan()
{
    // Open editor, disabled save button (param().mati) and no new line; a closed editor reads
    // false here, unlike in editorTertutup.
    auto* simpan = uji::tampak::cari<Tbl>(QStringLiteral("item-simpan"));
    return uji::tampak::cari(QStringLiteral("daftar-item")) && simpan && simpan->param().mati &&
        !editorAdaBaru();
}

// The item editor closed (as after its save), its line said by the page.
inline bool editorTertutup()
{
    // True once both the list and its save button are gone, as after the editor's own save.
    return !uji::tampak::cari(QStringLiteral("daftar-item")) &&
        !uji::tampak::cari(QStringLiteral("item-simpan"));
}

// Picks a mechanic in the open mechanic dialog.
inline void pilihMekanik(const QString& nama)
{
    QWidget* m = nullptr;
    // Each mechanic in the dialog is a widget named with the prefix and the mechanic's name; it is
    // awaited, and the name printed if it never comes.
    QTRY_VERIFY2((m = uji::tampak::cari(QStringLiteral("mekanik:") + nama)) != nullptr, qPrintable(nama));
    uji::tampak::klik(m);
}

// Fills the open reason dialog and sends it.
inline void isiAlasan(const QString& alasan)
{
    KotakIsian* isian = nullptr;
    // The reason dialog opens after the press that asks for it, so its field is awaited first.
    QTRY_VERIFY((isian = uji::tampak::cari<KotakIsian>(QStringLiteral("alasan-isian"))) != nullptr);
    isian->fokuskan();
    QTest::keyClicks(isian->editor(), alasan);
    // The reason goes out only through the dialog's send control.
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("alasan-kirim")));
}

// The board with work order id selected and its full record shown.
inline void bukaWo(Fixture& f, qint64 id)
{
    // The same steps as buka, for any work order id.
    f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
    QTRY_VERIFY(!s(f)->daftar()->memuat() && !s(f)->daftarWo().isEmpty());
    s(f)->pilih(id);
    QTRY_VERIFY(s(f)->detail() && s(f)->detail()->id == id);
    QVERIFY(uji::tungguMenganggur());
}

inline std::optional<WoRuvo> tampilWo(Fixture& f, qint64 id)
{
    // As tampil, for the given id.
    const std::optional<WoRuvo> d = s(f)->detail();
    return d && d->id == id ? d : std::nullopt;
}

// The stage steps, the claim, the cancel, the mechanic and the note: each
// known stored once the reload shows it.
inline QList<BarisTulis> barisTulisWoAksi()
{
    // Rows for stage steps, the mechanic, the note, the claim and the cancel.
    return {
        {"wo mulai kerja", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // WO-2412-0035 waits, Joko assigned: the step (its answer lost).
             // Pressed again the work order is being worked on: "Tunggu
             // Part" is a step of the same kind and asks. (Without a
             // mechanic: jalan::mekanikLaluMulai.)
             return Jalur{
                 .path = "/work-orders/5/advance",
                 .buka =
                     [&f] {
                         // The fake's sample is changed before the page loads, so the first load
                         // of work order 5 already shows Joko assigned.
                         for (fake::WoSampel& w : f.sampel->bagian<fake::DataKasir>().antrean)
                             if (w.id == 5)
                                 w.mekanik = QStringLiteral("Joko");
                         bukaWo(f, 5);
                     },
                 .kirim =
                     [&f] {
                         // The same kirim serves the first press and the retry: before the reload
                         // the start button is shown; after it the order is being worked on, so
                         // the hold button, with its reason, is pressed instead.
                         if (f.w(QStringLiteral("aksi:Mulai Kerja"))) {
                             f.klik(QStringLiteral("aksi:Mulai Kerja"));
                         } else {
                             f.klik(QStringLiteral("aksi:Tunggu Part"));
                             isiAlasan(QStringLiteral("Kampas rem"));
                         }
                     },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan =
                     [&f] { return tampilWo(f, 5) && tampilWo(f, 5)->tahapWo() == TahapWoRuvo::work; },
                 .kiriman = QStringLiteral("Mulai Kerja WO-2412-0035"),
                 .diketahui = true};
         }},
        {"wo tunggu part", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // First press holds with a reason; once held, the board offers the step back to being
             // worked on, which the retry presses.
             return Jalur{
                 .path = "/work-orders/2/hold",
                 .buka = [&f] { buka(f); },
                 .kirim =
                     [&f] {
                         if (f.w(QStringLiteral("aksi:Tunggu Part"))) {
                             f.klik(QStringLiteral("aksi:Tunggu Part"));
                             isiAlasan(QStringLiteral("Belt CVT"));
                         } else {
                             f.klik(QStringLiteral("aksi:→ Dikerjakan"));
                         }
                     },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan = [&f] { return tampil(f) && tampil(f)->tahapWo() == TahapWoRuvo::hold; },
                 .kiriman = QStringLiteral("Tunggu Part WO-2412-0032"),
                 .diketahui = true};
         }},
        {"wo ganti mekanik", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // Pressed again it moves the work order to another mechanic:
             // another change of the same kind, which asks.
             auto kali = std::make_shared<int>(0);
             // The counter sits in a shared_ptr so it survives copies of the Jalur: press 1 picks
             // Joko, press 2 picks Slamet, and the stored check wants Joko, the first press's
             // choice.
             return Jalur{.path = "/work-orders/2/assign-mechanic",
                          .buka = [&f] { buka(f); },
                          .kirim =
                              [&f, kali] {
                                  f.klik(QStringLiteral("wo-ganti-mekanik"));
                                  pilihMekanik(++*kali == 1 ? QStringLiteral("Joko")
                                                            : QStringLiteral("Slamet"));
                              },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f] { return tampil(f) && tampil(f)->mekanikNama == QStringLiteral("Joko"); },
                          .kiriman = QStringLiteral("Mekanik WO-2412-0032 (Joko)"),
                          .diketahui = true};
         }},
        {"wo catatan", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // True only when exactly one note with that text is shown, so a second copy written
             // by a resend also reads false.
             const auto tercatat = [&f] {
                 if (!tampil(f))
                     return false;
                 const QList<CatatanWoRuvo>& c = tampil(f)->catatan;
                 return std::count_if(c.cbegin(), c.cend(), [](const CatatanWoRuvo& x) {
                            return x.teks == QStringLiteral("Belt CVT aus");
                        }) == 1;
             };
             return Jalur{.path = "/work-orders/2/notes",
                          .buka = [&f] { buka(f); },
                          .kirim =
                              [&f] {
                                  // The note is typed into the board's field and sent with Return.
                                  f.ketik(QStringLiteral("isianCatatan"), QStringLiteral("Belt CVT aus"));
                                  f.tekan(Qt::Key_Return);
                              },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan = tercatat,
                          .kiriman = QStringLiteral("Catatan WO-2412-0032"),
                          .diketahui = true};
         }},
        {"wo selesaikan klaim", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // A finished claim offers no finish: nothing can send it again.
             return Jalur{
                 .path = "/work-orders/6/finish-warranty",
                 .buka = [&f] { bukaWo(f, 6); },
                 .kirim =
                     [&f] {
                         // The two clicks are spaced by more than the double-click interval, so
                         // the second reaches the button as a separate press rather than as half
                         // of a double click.
                         f.klik(QStringLiteral("wo-selesai-klaim"));
                         QTest::qWait(QApplication::doubleClickInterval() + 50);
                         f.klik(QStringLiteral("wo-selesai-klaim"));
                     },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan = [&f] { return tampilWo(f, 6) && tampilWo(f, 6)->garansiSelesai; },
                 .kiriman = QStringLiteral("Penyelesaian klaim WO-2412-0036"),
                 .tanpaUlang = [&f] { return !f.w(QStringLiteral("wo-selesai-klaim")); },
                 .diketahui = true};
         }},
        {"wo batalkan", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // The cancelled work order stays shown off the active list; what
             // it offers then is not this row's concern.
             return Jalur{.path = "/work-orders/2/cancel",
                          .buka = [&f] { buka(f); },
                          .kirim =
                              [&f] {
                                  // The cancel asks for a reason before it sends.
                                  f.klik(QStringLiteral("aksi:Batalkan"));
                                  isiAlasan(QStringLiteral("Pelanggan batal"));
                              },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f] { return tampil(f) && tampil(f)->tahapWo() == TahapWoRuvo::cancelled; },
                          .kiriman = QStringLiteral("Pembatalan WO-2412-0032"),
                          .tanpaUlang = [] { return true; },
                          .diketahui = true};
         }},
    };
}

// Rows for the stage step, the cancel, a line's tick, the complaint, the kilometres and the item
// editor.
inline QList<BarisTulis> barisTulisWo()
{
    return {
        {"wo maju ke Selesai", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // The same button after the reload reads "→ Dikerjakan": pressed
             // again it asks, and a "Kembali" leaves the work order finished.
             return Jalur{.path = "/work-orders/2/advance",
                          .buka = [&f] { buka(f); },
                          .kirim =
                              [&f] {
                                  // Before the reload the button reads → Selesai; after the step
                                  // is stored it reads → Dikerjakan, and the retry presses that
                                  // one.
                                  if (f.w(QStringLiteral("aksi:→ Selesai")))
                                      f.klik(QStringLiteral("aksi:→ Selesai"));
                                  else
                                      f.klik(QStringLiteral("aksi:→ Dikerjakan"));
                              },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f] {
                                  // The ready stage alone is not enough: the step-back button must
                                  // also be shown.
                                  return tampil(f) && tampil(f)->tahapWo() == TahapWoRuvo::ready &&
                                         f.w(QStringLiteral("aksi:→ Dikerjakan"));
                              },
                          .kiriman = QStringLiteral("→ Selesai WO-2412-0032"),
                          .diketahui = true};
         }},
        {"wo batalkan", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             // The cancelled work order leaves the board's tabs and stays
             // shown as the service holds it, "Batal", with nothing left to
             // cancel or change: no line to tick (a click on one sends
             // nothing), no note to write.
             const QString jasa = QStringLiteral("jasa:Servis CVT");
             return Jalur{.path = "/work-orders/2/cancel",
                          .buka = [&f] { buka(f); },
                          .kirim =
                              [&f] {
                                  f.klik(QStringLiteral("aksi:Batalkan"));
                                  // The reason dialog filled inline, as isiAlasan does, with a
                                  // longer reason.
                                  KotakIsian* isian = nullptr;
                                  QTRY_VERIFY((isian = uji::tampak::cari<KotakIsian>(
                                                   QStringLiteral("alasan-isian"))) != nullptr);
                                  isian->fokuskan();
                                  QTest::keyClicks(isian->editor(), QStringLiteral("Pelanggan membatalkan"));
                                  uji::tampak::klik(uji::tampak::cari(QStringLiteral("alasan-kirim")));
                              },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f] {
                                  // Both the loaded detail and the list's selected entry must be
                                  // id 2 and cancelled.
                                  const std::optional<WoRuvo> wo = s(f)->terpilih();
                                  return tampil(f) && tampil(f)->tahapWo() == TahapWoRuvo::cancelled && wo &&
                                      wo->id == 2 && wo->tahapWo() == TahapWoRuvo::cancelled;
                              },
                          .kiriman = QStringLiteral("Pembatalan WO-2412-0032"),
                          .tanpaUlang =
                              [&f, jasa] {
                                  // The service line must still be shown to be clicked; without it
                                  // the check fails.
                                  QWidget* baris = f.w(jasa);
                                  if (!baris)
                                      return false;
                                  // Counts every logged request that is not a GET, that is, every
                                  // write the board sent.
                                  const auto kiriman = [&f] {
                                      const QList<fake::Permintaan> log = f.server->log();
                                      return std::count_if(
                                          log.cbegin(), log.cend(),
                                          [](const fake::Permintaan& p) { return p.method != "GET"; });
                                  };
                                  // Writes before the click on the line, compared after it to show
                                  // the click sent nothing.
                                  const auto sebelum = kiriman();
                                  QTest::mouseClick(baris, Qt::LeftButton, {}, baris->rect().center());
                                  // QVERIFY returns from the function it is in, and this lambda
                                  // must return bool, so the check runs inside an immediately
                                  // called void lambda; a failure still marks the test failed.
                                  [] { QVERIFY(uji::tungguMenganggur()); }();
                                  // Nothing left to change: no cancel, no mechanic change, no item
                                  // link, no note field, and no new write.
                                  return !f.w(QStringLiteral("aksi:Batalkan")) &&
                                      !f.w(QStringLiteral("wo-ganti-mekanik")) &&
                                      !f.w(QStringLiteral("tautan:Ubah item")) &&
                                      !f.w(QStringLiteral("isianCatatan")) && kiriman() == sebelum;
                              },
                          .diketahui = true};
         }},
        {"wo centang baris", "POST", "/work-orders/{id}/items/{baris}/toggle",
         [](Fixture& f) {
             // Reads work order 2 straight from the service, blocking until it answers, so the row
             // knows the real id and name of its first service line; it relies on that line
             // existing.
             const WoRuvo wo = uji::tunggu(wo_api::muatDetailWo(2));
             const ItemWoRuvo baris = wo.pekerjaan().first();
             // Looks the line up by id in the shown detail; with no detail or no such line it
             // reads false.
             const auto selesai = [&f, id = baris.id] {
                 if (tampil(f))
                     for (const ItemWoRuvo& i : tampil(f)->item)
                         if (i.id == id)
                             return i.selesai;
                 return false;
             };
             // The item id goes into the path, so a line with id 7 gives
             // /work-orders/2/items/7/toggle.
             return Jalur{.path = QStringLiteral("/work-orders/2/items/%1/toggle").arg(baris.id).toUtf8(),
                          .buka = [&f] { buka(f); },
                          .kirim = [&f, nama = baris.nama] { f.klik(QStringLiteral("jasa:") + nama); },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan = selesai,
                          .kiriman =
                              QStringLiteral("Centang ") + baris.nama + QStringLiteral(" (WO-2412-0032)"),
                          .diketahui = true};
         }},
        {"wo ubah keluhan", "PUT", "/work-orders/{id}/complaint",
         [](Fixture& f) {
             // The retry writes another text: a different write on the same
             // work order, which asks too.
             auto kali = std::make_shared<int>(0);
             return Jalur{
                 .method = "PUT",
                 .path = "/work-orders/2/complaint",
                 .buka = [&f] { buka(f); },
                 .kirim =
                     [&f, kali] {
                         f.klik(QStringLiteral("tautan:Ubah keluhan"));
                         // The counter makes each press write a new text: the first sends "CVT
                         // bergetar 1", the retry "CVT bergetar 2", and only the first is expected
                         // stored.
                         isiDialogTeks(QStringLiteral("CVT bergetar ") + QString::number(++*kali));
                     },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan =
                     [&f] { return tampil(f) && tampil(f)->keluhan == QStringLiteral("CVT bergetar 1"); },
                 .kiriman = QStringLiteral("Keluhan WO-2412-0032"),
                 .diketahui = true};
         }},
        {"wo ubah kilometer", "PUT", "/work-orders/{id}/odometer",
         [](Fixture& f) {
             // Shared like the other counters, so it counts presses across Jalur copies.
             auto kali = std::make_shared<int>(0);
             return Jalur{.method = "PUT",
                          .path = "/work-orders/2/odometer",
                          .buka = [&f] { buka(f); },
                          .kirim =
                              [&f, kali] {
                                  f.klik(QStringLiteral("tautan:Ubah km"));
                                  // 30000 + 1 gives 30001 on the first press and 30002 on the
                                  // retry; the stored check wants 30001, written 30.001 in
                                  // kiriman.
                                  isiDialogTeks(QString::number(30000 + ++*kali));
                              },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan = [&f] { return tampil(f) && tampil(f)->odometer == 30001; },
                          .kiriman = QStringLiteral("Kilometer WO-2412-0032 (30.001)"),
                          .diketahui = true};
         }},
        {"wo ubah item", "PUT", "/work-orders/{id}/items",
         [](Fixture& f) {
             // The board behind the editor reloads and shows the lines
             // stored: the editor closes as after its save, nothing left to
             // save again, and the board keeps its line.
             return Jalur{.method = "PUT",
                          .path = "/work-orders/2/items",
                          .buka =
                              [&f] {
                                  buka(f);
                                  // The stepper's object name is the first line's id, the literal
                                  // suffix, then the quantity it shows.
                                  const QString kunci = QString::number(tampil(f)->item.first().id) +
                                                        QStringLiteral("-102-true-");
                                  f.klik(QStringLiteral("tautan:Ubah item"));
                                  StepperQtyKetik* st = nullptr;
                                  // The stepper showing quantity 1 is awaited after the editor
                                  // opens.
                                  QTRY_VERIFY((st = uji::tampak::cari<StepperQtyKetik>(kunci + u'1')) != nullptr);
                                  // The plus at the stepper's right end.
                                  const QPoint titik(st->width() - 8, st->height() / 2);
                                  // The child under a point 8 pixels from the right edge at half
                                  // height takes the click; with no child there, the stepper
                                  // itself does, and mapFrom moves the point into the clicked
                                  // widget's coordinates.
                                  QWidget* plus = st->childAt(titik) ? st->childAt(titik) : st;
                                  QTest::mouseClick(plus, Qt::LeftButton, {}, plus->mapFrom(st, titik));
                                  // The stepper now named with 1.1 shows the plus stepped the
                                  // quantity from 1 to 1.1.
                                  QTRY_VERIFY(uji::tampak::cari(kunci + QStringLiteral("1.1")));
                                  // A new catalog line is added, so the save carries two lines.
                                  tambahKeEditor(QStringLiteral("Busi"));
                              },
                          .kirim =
                              [] { uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-simpan"))); },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f] {
                                  // Two lines stored and the first at 1.1, compared with
                                  // qFuzzyCompare since the quantity is floating point.
                                  return tampil(f) && tampil(f)->item.size() == 2 &&
                                      qFuzzyCompare(tampil(f)->item.first().qty, 1.1);
                              },
                          .kiriman = QStringLiteral("Item WO-2412-0032"),
                          .tanpaUlang = editorTertutup,
                          .diketahui = true};
         }},
    };
}

} // namespace uji::tulis::wo
