#pragma once
// Secure storage kept in memory, for tests of the code that uses it. It can
// play an unreachable keyring, and it completes after a turn of the event
// loop, as a real keyring does.
#include "services/penyimpanan_aman.h"

#include <QCoroTimer>
#include <QHash>
#include <QTimer>

#include <chrono>

namespace uji {

class PenyimpananMemori final : public PenyimpananAman {
public:
    QHash<QString, QString> isi;
    bool terputus = false;  // true: every operation fails as an unreachable keyring does
    int jumlahHapus = 0;

    QCoro::Task<std::optional<QString>> baca(QString kunci) override
    {
        co_await giliran();
        if (isi.contains(kunci))
            co_return isi.value(kunci);
        co_return std::nullopt;
    }
    QCoro::Task<void> tulis(QString kunci, QString nilai) override
    {
        co_await giliran();
        isi.insert(kunci, nilai);
    }
    QCoro::Task<void> hapus(QString kunci) override
    {
        co_await giliran();
        ++jumlahHapus;
        isi.remove(kunci);
    }

private:
    QCoro::Task<void> giliran()
    {
        QTimer t;
        t.setSingleShot(true);
        t.start(std::chrono::milliseconds(0));
        co_await t;
        if (terputus)
            throw PenyimpananAmanGagal(QStringLiteral("uji: keyring dimatikan"));
    }
};

} // namespace uji
