#pragma once
// The work-order service: reads of the board's list, one work order, the
// plate lookup, the print check-lists and the branch's mechanics; the create
// and item-replace writes; and the two hand-over values through which other
// pages pass work orders and bookings on.
#include "data/form_wo_baru.h"
#include "data/ubah_item_wo.h"
#include "data/wo_baru.h"
#include "data/work_order.h"
#include "utils/nilai.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace wo_api {

// A booking handed to the work-order board to start an intake form from.
struct BookingUntukWo {
    qint64 id = 0;
    QString keluhan;
    QString plat;
    // Its code ("BK-2612-0006"), named when its completion goes wrong.
    QString kode{};
    // The sender number the intake form takes for its saves (the one the
    // booking page asked under before handing it over); 0: the form's own.
    quint64 asal = 0;
    bool operator==(const BookingUntukWo&) const = default;
};

// Id of a work order the cashier is to bill; the cashier consumes it.
Nilai<std::optional<qint64>>& woUntukKasir();
// Id of a work order the board is to show selected (one just made from an
// estimate); the board consumes it.
Nilai<std::optional<qint64>>& woUntukDipilih();
// A booking the board opens an intake form for; the board consumes it.
Nilai<std::optional<BookingUntukWo>>& woBaruDariBooking();

// "/work-orders?page=…&page_size=…" then "q" (trimmed, when not blank),
// "stage" and "mechanic_id" when given.
QString jalurHalamanWo(qint64 halaman, const QString& cari, qint64 ukuran,
                       std::optional<QString> tahap = std::nullopt,
                       std::optional<qint64> mekanikId = std::nullopt);
// "/vehicles/lookup?q=" and the trimmed text.
QString jalurCariKendaraan(const QString& teks);
// Never fails: two empty lists for anything but an object of lists.
ChecklistCetak bacaChecklist(const Json& data);

// Pages count from 1.
QCoro::Task<HalamanWoRuvo> muatHalamanWo(qint64 halaman, QString cari, qint64 ukuran,
                                         std::optional<QString> tahap = std::nullopt,
                                         std::optional<qint64> mekanikId = std::nullopt);
QCoro::Task<WoRuvo> muatDetailWo(qint64 id);
QCoro::Task<QList<KendaraanDitemukan>> cariKendaraan(QString teks);
// Never fails.
QCoro::Task<ChecklistCetak> muatChecklistCetak();
QCoro::Task<QList<MekanikRuvo>> muatMekanik();
// GET "/customer-tiers" and "/symptoms", in the service's order.
QCoro::Task<QList<TipePelangganRuvo>> muatTipePelanggan();
QCoro::Task<QList<GejalaRuvo>> muatGejala();

// POST "/work-orders".
QCoro::Task<HasilBuat> buatWo(PermintaanWoBaru permintaan);
// {"lines": [...]} of a replace of a work order's lines.
Json badanUbahItem(const QList<BarisUbahItemWo>& baris);
// PUT "/work-orders/{id}/items": the lines sent replace the work order's lines.
QCoro::Task<void> ubahItemWo(qint64 id, QList<BarisUbahItemWo> baris);


// ---- Stage actions: POST "/work-orders/{id}/<action>" ----
// POST "/work-orders/{id}/<aksi>" with the body, or an empty object.
QCoro::Task<void> kirimAksi(qint64 id, QString aksi, std::optional<Json> badan = std::nullopt);
QCoro::Task<void> majuTahapWo(qint64 id);
// Assigns the mechanic first when the work order has none (failing with
// "Pilih mekanik dulu." before sending anything when no id is given), then
// advances it. A work order that has a mechanic only advances.
QCoro::Task<void> mulaiKerjaWo(WoRuvo wo, std::optional<qint64> mekanikId);
// An empty reason is sent as "Menunggu part".
QCoro::Task<void> tungguPartWo(qint64 id, QString alasan);
QCoro::Task<void> batalkanWo(qint64 id, QString alasan);
QCoro::Task<void> tugaskanMekanikWo(qint64 id, qint64 mekanikId);
// The expense booked for the claim, rounded; 0 when the reply has none.
QCoro::Task<qint64> selesaikanKlaimGaransiWo(qint64 id);
// Flips a line's done tick: POST "/work-orders/{id}/items/{line}/toggle".
QCoro::Task<void> centangItemWo(qint64 id, qint64 idBaris);
// A mechanic note, trimmed: POST "/work-orders/{id}/notes".
QCoro::Task<void> kirimCatatanWo(qint64 id, QString teks);

// ---- Edits: PUT "/work-orders/{id}/<field>" ----
// The complaint, trimmed (an empty one is sent empty).
QCoro::Task<void> ubahKeluhanWo(qint64 id, QString teks);
QCoro::Task<void> ubahOdometerWo(qint64 id, qint64 km);

} // namespace wo_api
