#pragma once
// What the sales-history tests share: the sample day and its note on
// credit.
#include "utils/json.h"

#include <QDateTime>

namespace uji::riwayat {

// The sample day the history tests run on.
inline const QDateTime kini(QDate(2026, 3, 10), QTime(14, 0));

// Today's note of a part (60 000 × 2) and a service (40 000), 160 000 of
// which 100 000 went on credit and `sisa` is still owed; no phone.
inline Json notaPiutang(qint64 sisa)
{
    Json n =
        Json::parse(R"({"id":501,"code":"INV-2603-0501","created_at":"2026-03-10T06:30:00Z","status":"paid",
        "cashier":"Rina","customer":"Budi Santoso","plate_number":"B 4512 KJT","vehicle":"Honda Vario 125",
        "items":[{"id":50101,"type":"part","name":"Kampas Rem Depan Vario 125","price":60000,"qty":2},
                 {"id":50102,"type":"jasa","name":"Servis Rem","price":40000,"qty":1}],
        "subtotal_jasa":40000,"subtotal_part":120000,"total":160000,
        "payments":[{"method":"cash","amount":60000,"tendered":100000,"change":40000},
                    {"method":"tempo","amount":100000}]})");
    n["receivable_outstanding"] = sisa;
    return n;
}

} // namespace uji::riwayat
