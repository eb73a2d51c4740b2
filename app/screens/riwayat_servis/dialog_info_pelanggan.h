#pragma once
// The customer card of the service history: a read-only look at one
// customer (identity, contact, counters, vehicles with their reminders and
// the five latest services), loaded afresh every time it opens. Its two
// actions, narrowing the history to the customer and opening the customer
// on the customers page, are the opener's, run after the card closed.
#include "data/pelanggan.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

// What the card loads, without widgets.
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

    std::optional<PelangganRuvo> _pelanggan;
    QList<KendaraanRuvo> _kendaraan;
    QList<RiwayatServisRuvo> _riwayat;
    bool _memuat = true;
    std::optional<QString> _galat;

    QCoro::Task<void> _muat();

Q_SIGNALS:
    void berubah();

private:
    Permintaan _p;
};

class IsiInfoPelanggan : public QWidget {
    Q_OBJECT
public:
    enum Aksi { saring = 1, buka = 2 };
    explicit IsiInfoPelanggan(InfoPelangganState::Permintaan p, QWidget* parent = nullptr);
    InfoPelangganState* state() const { return _s; }

private:
    void _segarkan();
    QWidget* _kartu();

    InfoPelangganState* _s;
    QVBoxLayout* _badanL = nullptr;
    QWidget* _badan = nullptr;
    QWidget* _tombol = nullptr;
    QVBoxLayout* _tata = nullptr;
};

namespace dialog_info_pelanggan {

// "05/03/2025", or "—".
QString _tgl(const std::optional<QDateTime>& t);

// Shows the card over konteks's window; completes when it closes. The
// chosen action runs after closing.
QCoro::Task<void> tampilkanInfoPelanggan(QWidget* konteks, QString hp, qint64 pelangganId,
    std::optional<qint64> kendaraanId, QString nama, std::function<void()> saatBuka, std::function<void()> saatSaring);

} // namespace dialog_info_pelanggan
