#pragma once
// The service history's one request: a page of past services with filters.
#include "data/riwayat_servis.h"

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <optional>

namespace riwayat_servis_api {

struct OpsiServis {
    QString kata{};
    bool garansi = false;
    std::optional<qint64> pelangganId{};
    std::optional<qint64> mekanikId{};
    bool rinci = true;  // each service's lines and notes
    std::optional<QDate> dari{};
    std::optional<QDate> sampai{};
};

QString jalurHalamanServis(int halaman, std::optional<qint64> kendaraanId, std::optional<QString> tahap, int ukuran,
    const OpsiServis& o);

QCoro::Task<HalamanServis> muatHalamanServis(int halaman, std::optional<qint64> kendaraanId,
    std::optional<QString> tahap, int ukuran, OpsiServis opsi = {});

} // namespace riwayat_servis_api
