#pragma once
// What the detail panels of the list pages show of a record, decided
// without widgets: which actions an estimate, a booking, a past service or a
// customer offers and their labels, the WhatsApp rule, and the small texts
// that depend on the record. The panels set their widgets from these.
#include "data/booking.h"
#include "data/estimasi.h"
#include "data/riwayat_servis.h"
#include "data/work_order.h"
#include "utils/nada.h"

#include <QString>

#include <optional>
#include <utility>

namespace detail_estimasi {

// The actions the shown estimate offers besides "Cetak", which every one has.
struct Aksi {
    bool kirimWa = false;  // "Kirim WA"
    bool ubahItem = false; // "Ubah item"
    bool batal = false;    // "Batalkan"
    bool putuskan = false; // "Tolak" and "Pelanggan Setuju"
    bool jadiWo = false;   // "Jadikan Work Order"
    bool operator==(const Aksi&) const = default;
};

// From the service's flags; WhatsApp and the item editor need the lines.
Aksi aksi(const EstimasiRuvo& e);
// An estimate goes out by WhatsApp once its lines are in and while the
// customer may still take it: waiting or approved.
bool bisaKirimWa(const EstimasiRuvo& e);
// "Subtotal Rp 100.000 · diskon −Rp 5.000"; none without lines or discount.
std::optional<QString> teksSubtotal(const EstimasiRuvo& e);

} // namespace detail_estimasi

namespace detail_booking {

// Only a scheduled booking has the status buttons, the cancel and the
// hand-over to a work order.
bool adaAksi(const BookingRuvo& b);
// "Batalkan", then "Klik lagi: batalkan" while the cancel is armed.
QString labelBatal(bool siap);
// The booking's time, or "Belum ditentukan".
QString teksJam(const BookingRuvo& b);

} // namespace detail_booking

namespace detail_servis {

// "2 FRT" or "1,5 FRT" for a service line, "2×" for a part.
QString teksQty(const ItemWoRuvo& i);
// "Klaim garansi (ref WO-…): reason" of a warranty claim; none without a reason.
std::optional<QString> teksKlaim(const ServisRiwayat& s, const WoRuvo& wo);
// The service and part sums of the lines.
struct Jumlah {
    qint64 jasa = 0;
    qint64 part = 0;
    bool operator==(const Jumlah&) const = default;
};
Jumlah jumlah(const WoRuvo& wo);
// The links that filter the list on the service's customer or vehicle.
QString labelSaringPelanggan(bool aktif);
QString labelSaringKendaraan(bool aktif);

} // namespace detail_servis

namespace detail_pelanggan {

// The footer of the customer editor.
struct Kaki {
    bool buatWo = false;      // "Buat WO": a saved customer
    bool ubahStatus = false;  // the (de)activate button, for users who may change customers
    QString labelStatus{};    // "Nonaktifkan" or "Aktifkan"
    QString labelBatal{};     // "Batal" for a new customer, else "Reset"
    QString labelSimpan{};    // "Menyimpan…", "Tambahkan" or "Simpan"
    bool simpanRedup = false; // nothing to save, or saving
    bool operator==(const Kaki&) const = default;
};

struct Keadaan {
    bool baru = false;
    std::optional<qint64> id{};
    bool aktif = true;
    bool bolehUbah = false;
    bool menyimpan = false;
    bool kotor = false;
};

Kaki kaki(const Keadaan& k);
// The summary's third cell shows the receivable from one rupiah up, else the status.
bool tampilPiutang(qint64 piutang);
// The tone of a tier badge (the list's and the header's), from the tier's
// name in any case: member, gold or VIP amber; fleet, korporat or
// perusahaan blue; any other grey.
Nada nadaTipe(const QString& namaTipe);

} // namespace detail_pelanggan
