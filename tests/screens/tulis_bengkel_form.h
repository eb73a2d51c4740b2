/*
 * Builds the write rows for the intake form, the estimate page and the booking page. Each row
 * pairs a method and a path pattern with a factory that, given the fixture, returns a Jalur of
 * lambdas: open the screen, send the write, read the page's message, tell whether the stored
 * result shows, and tell whether a resend is still possible. The helpers above the list find the
 * form and page states, fill the intake form, and pick a scheduled sample booking. Every lambda
 * captures the fixture by reference, so a Jalur is usable only while that fixture lives.
 */
#pragma once
// The write rows of the intake form (a new work order from the board, a new
// estimate from the estimate page), the estimate page's decisions and item
// editor, and the booking page's new booking, schedule change and "Selesai".
#include "screens/booking/booking_page.h"
#include "screens/booking/booking_page_state.h"
#include "screens/estimasi/estimasi_page.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/wo/form_wo_baru.h"
#include "screens/wo/form_wo_baru_state.h"

#include "sampel_booking.h"
#include "tulis_bengkel_wo.h"

namespace uji::tulis::form {

// The intake form widget, or null when none is open, since a static_cast of a null pointer stays
// null; callers test it both ways, as in QTRY_VERIFY(formWo(f)) and !formWo(f).
inline FormWoBaru* formWo(Fixture& f)
{
    return static_cast<FormWoBaru*>(f.w(QStringLiteral("formWoBaru")));
}

// The form state's current error, or an empty string both when no form is open and when the state
// holds no error, so a caller cannot tell these two cases apart.
inline QString galatFormWo(Fixture& f)
{
    FormWoBaru* form = formWo(f);
    return form ? form->state()->galat().value_or(QString()) : QString();
}

// Fills the open intake form: a new plate, the customer's name, the
// complaint and one service.
inline void isiFormWo(Fixture& f, const QString& plat)
{
    // Waits for the form, then for its top services and its type list to load, before anything is
    // typed or the service below is clicked.
    QTRY_VERIFY(formWo(f));
    QTRY_VERIFY(!formWo(f)->state()->jasaTeratas().isEmpty() && !formWo(f)->state()->tipe().isEmpty());
    f.ketik(QStringLiteral("isianPlat"), plat);
    f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Pelanggan"));
    f.ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Rem bunyi"));
    // Picks service 101. The form's own error list must then be empty, so the row sends a form the
    // page accepts, and the idle wait lets pending work settle before the caller sends.
    f.klik(QStringLiteral("jasa:101"));
    QTRY_VERIFY(formWo(f)->state()->galatForm().isEmpty());
    QVERIFY(uji::tungguMenganggur());
}

// The estimate page's state, through the shell page shown under Menu::estimasi.
inline EstimasiPageState* est(Fixture& f)
{
    return f.halaman<EstimasiPage>(Menu::estimasi)->state();
}

// The booking page's state, through the shell page shown under Menu::booking.
inline BookingPageState* bk(Fixture& f)
{
    return f.halaman<BookingPage>(Menu::booking)->state();
}

// The booking page's flash message passed through tanpaTanda, the same way the estimate rows read
// theirs.
inline QString kilasanBk(Fixture& f)
{
    return tanpaTanda(bk(f)->kilasan()->pesan());
}

// A scheduled booking of the coming days, as the sample service holds it.
inline fake::BookingSampel bookingTerjadwal(Fixture& f)
{
    // Takes the first scheduled booking dated from today up to six days ahead; the upper bound is
    // exclusive, so one dated exactly seven days out is skipped. Today comes from the clock, so
    // the pick depends on the day the test runs.
    const QDate hariIni = QDate::currentDate();
    for (const fake::BookingSampel& b : f.sampel->bagian<fake::DataBooking>().booking)
        if (b.status == QStringLiteral("scheduled") && b.tanggal >= hariIni && b.tanggal < hariIni.addDays(7))
            return b;
    // With no booking in that window, a default-constructed value is returned.
    return {};
}

// The booking page (scheduled, the coming 7 days), with booking id
// selected when given.
inline void bukaBooking(Fixture& f, int id = 0)
{
    // Logs in as the owner. The wait needs the list both loaded and non-empty, so it times out
    // when nothing is in view.
    f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::booking);
    QTRY_VERIFY(!bk(f)->daftar()->memuat() && !bk(f)->daftar()->baris().isEmpty());
    // An id of 0 skips the selection; otherwise the wait makes kini() name that booking before the
    // caller goes on.
    if (id) {
        bk(f)->pilih(id);
        QTRY_VERIFY(bk(f)->kini() && bk(f)->kini()->id == id);
    }
    QVERIFY(uji::tungguMenganggur());
}

// Looks only in the rows the list has loaded, so nullopt also means the booking has left the
// current tab, which the Selesai row counts as done.
inline std::optional<BookingRuvo> barisBk(Fixture& f, qint64 id)
{
    for (const BookingRuvo& b : bk(f)->daftar()->baris())
        if (b.id == id)
            return b;
    return std::nullopt;
}

// Each entry gives a name, the method, the path pattern with {id} or {aksi} placeholders, and a
// factory run against a live fixture; the path in the returned Jalur is the concrete one.
inline QList<BarisTulis> barisTulisForm()
{
    return {
        {"wo baru", "POST", "/work-orders",
         [](Fixture& f) {
             return Jalur{
                 .path = "/work-orders",
                 .buka =
                     [&f] {
                         // The workshop head opens the board; the list must finish loading before
                         // the new-order button is pressed.
                         f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
                         QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
                         f.klik(QStringLiteral("tombolWoBaru"));
                         isiFormWo(f, QStringLiteral("B 7070 UJI"));
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolSimpanWo")); },
                 // Found stored: the form closes onto the work
                 // order found, selected on the board, which keeps
                 // the form's line naming it.
                 .pesan = [&f] { return wo::kilasan(f); },
                 .tampilTersimpan =
                     [&f] {
                         const std::optional<WoRuvo> w = wo::s(f)->terpilih();
                         // Stored shows when the form is closed, the selected order carries the
                         // new plate, and the board's message ends with the order's code and
                         // Menunggu state, as in "Di daftar muncul <kode> (Menunggu) untuk B 7070
                         // UJI."
                         return !formWo(f) && w && w->plat == QStringLiteral("B 7070 UJI") &&
                             wo::kilasan(f).endsWith(QStringLiteral("Di daftar muncul ") + w->kode +
                                                     QStringLiteral(" (Menunggu) untuk B 7070 UJI."));
                     },
                 .kiriman = QStringLiteral("WO baru B 7070 UJI"),
                 .tanpaUlang = [&f] { return !formWo(f) && !f.w(QStringLiteral("tombolSimpanWo")); },
                 .awalPesan =
                     QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan — cek daftar dulu"),
                 .diketahui = true};
         }},
        {"estimasi baru", "POST", "/estimates",
         [](Fixture& f) {
             return Jalur{.path = "/estimates",
                          .buka =
                              [&f] {
                                  f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::estimasi);
                                  QTRY_VERIFY(!est(f)->daftar()->memuat());
                                  f.klik(QStringLiteral("tombolEstimasiBaru"));
                                  isiFormWo(f, QStringLiteral("B 8181 UJI"));
                              },
                          .kirim =
                              [&f] {
                                  // Sends in two steps, in this order: the Ctrl+S shortcut first,
                                  // then the dialog's save button.
                                  f.tekan(Qt::CTRL | Qt::Key_S);
                                  f.klik(QStringLiteral("tombolSimpanEstimasiDialog"));
                              },
                          // Found stored: the form closes onto the
                          // estimate found, selected on the page, which
                          // keeps the form's line.
                          .pesan = [&f] { return tanpaTanda(est(f)->kilasan()->pesan()); },
                          .tampilTersimpan =
                              [&f] {
                                  const std::optional<EstimasiRuvo> e = est(f)->kini();
                                  // Unlike the work-order row, stored is judged only by the form
                                  // closing and the current estimate's plate, not by the message
                                  // text.
                                  return !formWo(f) && e && e->plat == QStringLiteral("B 8181 UJI");
                              },
                          .kiriman = QStringLiteral("Estimasi baru B 8181 UJI"),
                          .tanpaUlang = [&f] { return !formWo(f); },
                          .awalPesan = QStringLiteral(
                              "Koneksi terputus. Estimasi mungkin sudah tersimpan — cek layar Estimasi dulu"),
                          .diketahui = true};
         }},
        {"estimasi disetujui", "POST", "/estimates/{id}/{aksi}",
         [](Fixture& f) {
             // Approved, EST-2411-0012 leaves the "Menunggu" tab; the retry
             // the page then offers on it (on "Semua": make it a work
             // order) is another write on the estimate and asks.
             const auto disetujui = [&f] {
                 // Approved unless 912 is still listed with another status: once 912 is no longer
                 // among the loaded rows, the lambda returns true.
                 for (const EstimasiRuvo& e : est(f)->daftar()->baris())
                     if (e.id == 912)
                         return e.status == StatusEstimasi::disetujui;
                 return true;
             };
             return Jalur{.path = "/estimates/912/approve",
                          .buka =
                              [&f] {
                                  f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::estimasi);
                                  QTRY_VERIFY(!est(f)->daftar()->memuat());
                                  est(f)->pilih(912);
                                  QTRY_VERIFY(est(f)->detail() && est(f)->detail()->id == 912);
                              },
                          .kirim =
                              [&f] {
                                  // First send: 912 is current and still offers the approve
                                  // button. Any later send switches to the Semua tab, reselects
                                  // 912 and presses the make-work-order button instead.
                                  const std::optional<EstimasiRuvo> kini = est(f)->kini();
                                  if (kini && kini->id == 912 && f.w(QStringLiteral("estimasi-setuju"))) {
                                      f.klik(QStringLiteral("estimasi-setuju"));
                                      return;
                                  }
                                  f.klik(QStringLiteral("tab:Semua"));
                                  QTRY_VERIFY(!est(f)->daftar()->memuat());
                                  est(f)->pilih(912);
                                  QTRY_VERIFY(est(f)->detail() && est(f)->detail()->id == 912);
                                  f.klik(QStringLiteral("estimasi-jadi-wo"));
                              },
                          .pesan = [&f] { return tanpaTanda(est(f)->kilasan()->pesan()); },
                          .tampilTersimpan = disetujui,
                          .kiriman = QStringLiteral("Persetujuan EST-2411-0012"),
                          .diketahui = true};
         }},
        {"estimasi ubah item", "PUT", "/estimates/{id}/items",
         [](Fixture& f) {
             return Jalur{.method = "PUT",
                          .path = "/estimates/912/items",
                          .buka =
                              [&f] {
                                  f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::estimasi);
                                  QTRY_VERIFY(!est(f)->daftar()->memuat());
                                  est(f)->pilih(912);
                                  QTRY_VERIFY(est(f)->detail() && est(f)->detail()->id == 912);
                                  f.klik(QStringLiteral("estimasi-ubah-item"));
                                  StepperQtyKetik* st = nullptr;
                                  // Waits for the stepper keyed "1-101-true-1", then clicks 8
                                  // pixels in from its right edge, on the child there or on the
                                  // stepper itself when there is none, with the point mapped into
                                  // that widget.
                                  QTRY_VERIFY((st = uji::tampak::cari<StepperQtyKetik>(
                                                   QStringLiteral("1-101-true-1"))) != nullptr);
                                  const QPoint titik(st->width() - 8, st->height() / 2);
                                  QWidget* plus = st->childAt(titik) ? st->childAt(titik) : st;
                                  QTest::mouseClick(plus, Qt::LeftButton, {}, plus->mapFrom(st, titik));
                                  // The key turning to "1-101-true-1.1" shows the quantity went
                                  // from 1 to 1.1.
                                  QTRY_VERIFY(uji::tampak::cari(QStringLiteral("1-101-true-1.1")));
                                  // Busi is added after the quantity change, so the saved lines
                                  // carry both edits.
                                  wo::tambahKeEditor(QStringLiteral("Busi"));
                              },
                          .kirim =
                              [] { uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-simpan"))); },
                          .pesan = [&f] { return tanpaTanda(est(f)->kilasan()->pesan()); },
                          // The estimate shows the lines stored, the added
                          // part among them; the editor closed as after its
                          // save.
                          .tampilTersimpan =
                              [&f] {
                                  const std::optional<EstimasiRuvo> e = est(f)->detail();
                                  if (!e || e->id != 912)
                                      return false;
                                  // qFuzzyCompare is used because 1.1 has no exact double value;
                                  // the part is matched by the start of its name, whatever follows
                                  // "Busi".
                                  return qFuzzyCompare(e->item.first().qty, 1.1) &&
                                      std::any_of(e->item.cbegin(), e->item.cend(),
                                                  [](const ItemEstimasi& i) {
                                                      return i.nama.startsWith(QStringLiteral("Busi"));
                                                  });
                              },
                          .kiriman = QStringLiteral("Item EST-2411-0012"),
                          .tanpaUlang = wo::editorTertutup,
                          .diketahui = true};
         }},
        {"booking baru", "POST", "/bookings",
         [](Fixture& f) {
             return Jalur{.path = "/bookings",
                          .buka =
                              [&f] {
                                  // Opens with nothing selected and fills only plate, name and
                                  // phone; the idle wait lets the send start from a settled form.
                                  bukaBooking(f);
                                  f.klik(QStringLiteral("tombolBookingBaru"));
                                  f.ketik(QStringLiteral("isianPlat"), QStringLiteral("B 7171 UJI"));
                                  f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Booking"));
                                  f.ketik(QStringLiteral("isianHp"), QStringLiteral("081299990000"));
                                  QVERIFY(uji::tungguMenganggur());
                              },
                          .kirim = [&f] { f.klik(QStringLiteral("tombolSimpanBooking")); },
                          .pesan = [&f] { return kilasanBk(f); },
                          // The list reloads on the tab a saved booking
                          // shows in; found stored, the form closes onto the
                          // booking found, which the line names.
                          .tampilTersimpan =
                              [&f] {
                                  const std::optional<BookingRuvo> b = bk(f)->kini();
                                  // Same check as the work-order row, here with the Terjadwal
                                  // state: "Di daftar muncul <kode> (Terjadwal) untuk B 7171 UJI."
                                  return !bk(f)->form() && b && b->plat == QStringLiteral("B 7171 UJI") &&
                                      kilasanBk(f).endsWith(QStringLiteral("Di daftar muncul ") + b->kode +
                                                            QStringLiteral(" (Terjadwal) untuk B 7171 UJI."));
                              },
                          .kiriman = QStringLiteral("Booking baru B 7171 UJI"),
                          .tanpaUlang = [&f] { return !bk(f)->form(); },
                          .diketahui = true};
         }},
        {"booking ubah jadwal", "PUT", "/bookings/{id}",
         [](Fixture& f) {
             // The booking is read once, when the factory runs, and its id is captured by value,
             // so the path, the kiriman and the lambdas all name the same booking.
             const fake::BookingSampel b = bookingTerjadwal(f);
             // The kiriman puts the time after a space only when the sample has one: jam "09:00"
             // ends the name with " 09:00)", and an empty jam closes the bracket right after the
             // date.
             return Jalur{
                 .method = "PUT",
                 .path = "/bookings/" + QByteArray::number(b.id),
                 .buka =
                     [&f, id = b.id] {
                         bukaBooking(f, id);
                         f.klik(QStringLiteral("aksi:Ubah jadwal"));
                         // Only the complaint is edited; the stored check looks for this exact
                         // text in the list row.
                         f.ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Rem belakang bunyi keras"));
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolSimpanBooking")); },
                 .pesan = [&f] { return kilasanBk(f); },
                 // Shown stored: the form closes onto the booking,
                 // as after a completed save.
                 .tampilTersimpan =
                     [&f, id = b.id] {
                         const std::optional<BookingRuvo> x = barisBk(f, id);
                         const std::optional<BookingRuvo> kini = bk(f)->kini();
                         // Stored needs the list row to carry the new complaint, the form to be
                         // closed and the same booking to stay current; a row missing from the
                         // list fails this check, unlike in the Selesai row.
                         return x && x->keluhan == QStringLiteral("Rem belakang bunyi keras") &&
                             !bk(f)->form() && kini && kini->id == id;
                     },
                 // Named with the day and time it sends.
                 .kiriman = QStringLiteral("Jadwal ") + b.kode + QStringLiteral(" (") +
                     booking_page::tanggalPanjang(booking_page::tengahMalam(b.tanggal)) +
                     (b.jam.isEmpty() ? QString() : u' ' + b.jam) + u')',
                 .tanpaUlang = [&f] { return !bk(f)->form() && !f.w(QStringLiteral("tombolSimpanBooking")); },
                 .diketahui = true};
         }},
        {"booking selesai", "POST", "/bookings/{id}/{aksi}",
         [](Fixture& f) {
             // A booking no longer scheduled offers no status button: the
             // reload shows it done and nothing can send it again.
             const fake::BookingSampel b = bookingTerjadwal(f);
             // The concrete path ends in done, the action behind the Selesai button.
             return Jalur{.path = "/bookings/" + QByteArray::number(b.id) + "/done",
                          .buka = [&f, id = b.id] { bukaBooking(f, id); },
                          .kirim = [&f] { f.klik(QStringLiteral("aksi:Selesai")); },
                          .pesan = [&f] { return kilasanBk(f); },
                          .tampilTersimpan =
                              [&f, id = b.id] {
                                  const std::optional<BookingRuvo> x = barisBk(f, id);
                                  const std::optional<BookingRuvo> kini = bk(f)->kini();
                                  const bool tombol = kini && kini->id == id && f.w(QStringLiteral("aksi:Selesai"));
                                  // Done shows when the row has left the list or is marked
                                  // selesai, and no Selesai button shows while it is the current
                                  // booking.
                                  return (!x || x->status == StatusBooking::selesai) && !tombol;
                              },
                          .kiriman = QStringLiteral("Selesai ") + b.kode,
                          // Its buttons went with the scheduled state.
                          .tanpaUlang = [] { return true; },
                          .diketahui = true};
         }},
    };
}

} // namespace uji::tulis::form
