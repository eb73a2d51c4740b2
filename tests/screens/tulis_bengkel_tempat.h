#pragma once
// The same spot pressed again after a lost answer, on the workshop lists
// whose records leave their tab when written: an estimate's decision, cancel
// and conversion, a booking's status, a work order's stage step. The record
// of the drop stays shown and selected with what the service stored, and
// the second press writes nothing to another one (see Fixture::tempatSama);
// the reload showed each stored, so no door names it.
#include "tulis_bengkel_form.h"
#include "tulis_bengkel_wo.h"

namespace uji::tulis::tempat {

// The estimate page on that tab with estimate id shown.
inline void bukaEstimasi(Fixture& f, const QString& tab, qint64 id)
{
    f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::estimasi);
    QTRY_VERIFY(!form::est(f)->daftar()->memuat());
    f.klik(QStringLiteral("tab:") + tab);
    QTRY_VERIFY(!form::est(f)->daftar()->memuat() && form::est(f)->daftar()->barisDari(id) >= 0);
    form::est(f)->pilih(id);
    QTRY_VERIFY(form::est(f)->detail() && form::est(f)->detail()->id == id);
}

// The estimate page still shows estimate id, selected, with that status.
inline bool estimasiTampil(Fixture& f, qint64 id, StatusEstimasi status)
{
    const std::optional<EstimasiRuvo> e = form::est(f)->kini();
    return e && e->id == id && e->status == status && form::est(f)->daftar()->idTerpilih() == id;
}

// A decision on an estimate: the press (a button, then the dialog's button
// when it asks), the status it leaves.
inline BarisTulis barisEstimasi(const char* nama, const QString& tab, qint64 id, const QString& kode,
                                const char* aksi, const QString& tombol, const QString& konfirmasi,
                                StatusEstimasi jadi, const QString& kiriman)
{
    return {nama, "POST", "/estimates/{id}/{aksi}", [=](Fixture& f) {
                return Jalur{.path = "/estimates/" + QByteArray::number(id) + '/' + aksi,
                             .buka = [&f, tab, id] { bukaEstimasi(f, tab, id); },
                             .kirim =
                                 [&f, tombol, konfirmasi] {
                                     f.klik(tombol);
                                     if (!konfirmasi.isEmpty())
                                         wo::klikLabel(konfirmasi);
                                 },
                             .pesan = [&f] { return tanpaTanda(form::est(f)->kilasan()->pesan()); },
                             .tampilTersimpan = [&f, id, jadi] { return estimasiTampil(f, id, jadi); },
                             .kiriman = kiriman + u' ' + kode,
                             .tempat = tombol,
                             .diketahui = true};
            }};
}

// The booking page still shows booking id, selected, with that status.
inline bool bookingTampil(Fixture& f, qint64 id, StatusBooking status)
{
    const std::optional<BookingRuvo> b = form::bk(f)->kini();
    return b && b->id == id && b->status == status && form::bk(f)->daftar()->idTerpilih() == id;
}

// A status change of a scheduled booking of the coming days.
inline BarisTulis barisBooking(const char* nama, const char* aksi, const QString& tombol, bool duaKali,
                               StatusBooking jadi, const QString& kiriman)
{
    return {nama, "POST", "/bookings/{id}/{aksi}", [=](Fixture& f) {
                const fake::BookingSampel b = form::bookingTerjadwal(f);
                return Jalur{.path = "/bookings/" + QByteArray::number(b.id) + '/' + aksi,
                             .buka = [&f, id = b.id] { form::bukaBooking(f, id); },
                             .kirim =
                                 [&f, tombol, duaKali] {
                                     f.klik(tombol);
                                     // The cancel sends on its second click.
                                     if (duaKali)
                                         f.klik(tombol);
                                 },
                             .pesan = [&f] { return form::kilasanBk(f); },
                             .tampilTersimpan = [&f, id = b.id, jadi] { return bookingTampil(f, id, jadi); },
                             .kiriman = kiriman + u' ' + b.kode,
                             .tempat = tombol,
                             .diketahui = true};
            }};
}

inline QList<BarisTulis> barisTempatSama()
{
    const QString est10 = QStringLiteral("EST-2411-0010");
    const QString est12 = QStringLiteral("EST-2411-0012");
    return {
        barisEstimasi("estimasi jadi wo", QStringLiteral("Disetujui"), 910, est10, "convert-wo",
                      QStringLiteral("estimasi-jadi-wo"), {}, StatusEstimasi::jadiWo,
                      QStringLiteral("Jadikan WO")),
        barisEstimasi("estimasi setuju", QStringLiteral("Menunggu"), 912, est12, "approve",
                      QStringLiteral("estimasi-setuju"), {}, StatusEstimasi::disetujui,
                      QStringLiteral("Persetujuan")),
        barisEstimasi("estimasi tolak", QStringLiteral("Menunggu"), 912, est12, "reject",
                      QStringLiteral("estimasi-tolak"), QStringLiteral("Tandai ditolak"),
                      StatusEstimasi::ditolak, QStringLiteral("Penolakan")),
        barisEstimasi("estimasi batal", QStringLiteral("Disetujui"), 910, est10, "cancel",
                      QStringLiteral("estimasi-batal"), QStringLiteral("Batalkan estimasi"),
                      StatusEstimasi::dibatalkan, QStringLiteral("Pembatalan")),
        barisBooking("booking selesai", "done", QStringLiteral("aksi:Selesai"), false, StatusBooking::selesai,
                     QStringLiteral("Selesai")),
        barisBooking("booking tidak hadir", "no-show", QStringLiteral("aksi:Tidak hadir"), false,
                     StatusBooking::tidakHadir, QStringLiteral("Tidak hadir")),
        barisBooking("booking batal", "cancel", QStringLiteral("aksi:Batalkan"), true, StatusBooking::batal,
                     QStringLiteral("Pembatalan")),
        {"wo maju dari tab Dikerjakan", "POST", "/work-orders/{id}/{aksi}",
         [](Fixture& f) {
             return Jalur{.path = "/work-orders/2/advance",
                          .buka =
                              [&f] {
                                  wo::buka(f);
                                  f.klik(QStringLiteral("tab:Dikerjakan"));
                                  QTRY_VERIFY(!wo::s(f)->daftar()->memuat() &&
                                              wo::s(f)->daftar()->idTerpilih() == 2 && wo::tampil(f));
                              },
                          .kirim = [&f] { f.klik(QStringLiteral("aksi:→ Selesai")); },
                          .pesan = [&f] { return wo::kilasan(f); },
                          .tampilTersimpan =
                              [&f] {
                                  const std::optional<WoRuvo> w = wo::s(f)->terpilih();
                                  return w && w->id == 2 && w->tahapWo() == TahapWoRuvo::ready;
                              },
                          .kiriman = QStringLiteral("→ Selesai WO-2412-0032"),
                          .tempat = QStringLiteral("aksi:→ Selesai"),
                          .diketahui = true};
         }},
    };
}

} // namespace uji::tulis::tempat
