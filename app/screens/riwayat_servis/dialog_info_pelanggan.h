#pragma once
// The customer card of the service history: a read-only look at one
// customer (identity, contact, counters, vehicles with their reminders and
// the five latest services), loaded afresh every time it opens. Its two
// actions, narrowing the history to the customer and opening the customer
// on the customers page, are the opener's, run after the card closed.
#include "screens/riwayat_servis/info_pelanggan_state.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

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

// Shows the card over konteks's window; completes when it closes. The
// chosen action runs after closing.
QCoro::Task<void> tampilkanInfoPelanggan(QWidget* konteks, QString hp, qint64 pelangganId,
    std::optional<qint64> kendaraanId, QString nama, std::function<void()> saatBuka, std::function<void()> saatSaring);

} // namespace dialog_info_pelanggan
