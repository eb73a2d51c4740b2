#pragma once
// Stock transfers between branches as the service sends them.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The state of a transfer: sent, received or cancelled.
class StatusTransfer {
public:
    enum Nilai { sent, received, cancelled };
    constexpr StatusTransfer(Nilai n = sent) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    // The wire code: "sent", "received", "cancelled".
    QString kode() const;
    // "Dikirim", "Diterima", "Dibatalkan".
    QString label() const;
    // The status with exactly that code; any other text gives sent.
    static StatusTransfer dariKode(const QString& kode);

private:
    Nilai _n;
};

// One line of a transfer.
struct BarisTransfer {
    qint64 qty = 0;
    QString sku;
    QString nama;

    static BarisTransfer dariJson(const Json& j);
    bool operator==(const BarisTransfer&) const = default;
};

// One transfer with its lines.
struct DetailTransferStok {
    qint64 id = 0;
    QString kode;
    QString dariCabang;
    QString keCabang;
    StatusTransfer status;
    std::optional<QString> dibuatOleh;
    std::optional<QDateTime> dibuat;
    std::optional<QDateTime> diterima;
    QList<BarisTransfer> baris;
    bool bisaTerima = false;
    bool bisaBatal = false;

    // Missing members never fail; GalatBaca when "items" is neither null nor
    // a list of objects.
    static DetailTransferStok dariJson(const Json& j);
    // The sum of the lines' quantities.
    qint64 totalQty() const;
};
