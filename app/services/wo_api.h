#pragma once
// The work-order service: reads of the board's list, one work order, the
// plate lookup, the print check-lists and the branch's mechanics; the create
// and item-replace writes; and the two hand-over values through which other
// pages pass work orders and bookings on.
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
    bool operator==(const BookingUntukWo&) const = default;
};

// Id of a work order the cashier is to bill; the cashier consumes it.
Nilai<std::optional<qint64>>& woUntukKasir();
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

// POST "/work-orders".
QCoro::Task<HasilBuat> buatWo(PermintaanWoBaru permintaan);
// {"lines": [...]} of a replace of a work order's lines.
Json badanUbahItem(const QList<BarisUbahItemWo>& baris);
// PUT "/work-orders/{id}/items": the lines sent replace the work order's lines.
QCoro::Task<void> ubahItemWo(qint64 id, QList<BarisUbahItemWo> baris);

} // namespace wo_api
