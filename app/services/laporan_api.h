#pragma once
// The report service: the sales summary, the sales per item, the mechanics'
// month, the income statement, the receivable aging and the cash sessions. Failures of the client and replies of the
// wrong shape (GalatBaca) reach the caller unchanged.
#include "data/laporan.h"

#include <QCoroTask>
#include <QString>

namespace laporan_api {

// "/reports/summary?range=<code>".
QString jalurRingkasan(const RentangLap& r);
// "/reports/item-sales?date_from=…&date_to=…".
QString jalurItemJual(const RentangLap& r);
// "/reports/mechanic-performance?month=2025-03".
QString jalurKinerjaMekanik(const QString& bulan);
// "/reports/income-statement?date_from=…&date_to=…".
QString jalurLabaRugi(const RentangLap& r);

QCoro::Task<RingkasanLap> muatRingkasanLap(RentangLap r);
QCoro::Task<RincianItemLap> muatItemJual(RentangLap r);
QCoro::Task<KinerjaMekanikLap> muatKinerjaMekanik(QString bulan);
QCoro::Task<LabaRugiLap> muatLabaRugi(RentangLap r);

// "/reports/cash-sessions?date_from=…&date_to=…&page=1&page_size=50": only
// the first 50 sessions are ever asked for.
QString jalurKasSetoran(const RentangLap& r);

// "/reports/ap-ar-aging": today's open receivables, whatever the period.
QCoro::Task<UmurPiutangLap> muatUmurPiutang();
QCoro::Task<KasSetoranLap> muatKasSetoran(RentangLap r);

} // namespace laporan_api
