#pragma once
// What the customer card of the service history loads, without widgets: one
// customer with the vehicles and the five latest services, loaded afresh
// every time the card opens.
#include "data/pelanggan.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class InfoPelangganState : public QObject {
    Q_OBJECT
public:
    struct Permintaan {
        qint64 pelangganId = 0;
        QString nama;
        QString hp;
        std::optional<qint64> kendaraanId;
    };
    explicit InfoPelangganState(Permintaan p, QObject* parent = nullptr);

    const Permintaan& permintaan() const { return _p; }
    // The phone's digits, or the name when it has none.
    static QString teksCari(const QString& hp, const QString& nama);

    const std::optional<PelangganRuvo>& pelanggan() const { return _pelanggan; }
    const QList<KendaraanRuvo>& kendaraan() const { return _kendaraan; }
    const QList<RiwayatServisRuvo>& riwayat() const { return _riwayat; }
    bool memuat() const { return _memuat; }
    const std::optional<QString>& galat() const { return _galat; }

    // Looks the customer up, then loads the vehicles and the services side
    // by side; berubah() once it ended.
    QCoro::Task<void> muat();

Q_SIGNALS:
    void berubah();

private:
    Permintaan _p;
    std::optional<PelangganRuvo> _pelanggan;
    QList<KendaraanRuvo> _kendaraan;
    QList<RiwayatServisRuvo> _riwayat;
    bool _memuat = true;
    std::optional<QString> _galat;
};
