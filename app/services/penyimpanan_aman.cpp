/*
 * Adapts qtkeychain to the PenyimpananAman interface. Each of Keyring's three operations builds
 * one job for its key and runs it to its end through jalankan. It then maps the job's error code
 * to a value, to nothing, or to a PenyimpananAmanGagal thrown by gagal. Entries are filed under
 * the service name given to keyring().
 */
#include "services/penyimpanan_aman.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

// what() becomes pesanUmum() followed by the detail in brackets, for example the keychain job's
// own error string.
PenyimpananAmanGagal::PenyimpananAmanGagal(const QString& detail)
    : std::runtime_error((pesanUmum() + QStringLiteral(" (") + detail + QStringLiteral(")")).toStdString())
{
}

QString PenyimpananAmanGagal::pesanUmum()
{
    return QStringLiteral("Penyimpanan aman (keyring sistem) tidak bisa dijangkau. "
                          "Pastikan keyring desktop berjalan dan tidak terkunci, lalu coba lagi.");
}

namespace {

// One job of qtkeychain, run to its end. Jobs are owned here (no auto
// delete) so that their result can be read after they finish.
template <typename JobT>
QCoro::Task<std::unique_ptr<JobT>> jalankan(std::unique_ptr<JobT> job)
{
    job->setAutoDelete(false);
    // With the insecure fallback off, qtkeychain does not keep the value outside the keyring when
    // no keyring answers; the job fails instead.
    job->setInsecureFallback(false);
    auto selesai = qCoro(static_cast<QKeychain::Job*>(job.get()), &QKeychain::Job::finished);
    job->start();
    co_await std::move(selesai);
    co_return std::move(job);
}

[[noreturn]] void gagal(const QKeychain::Job& job)
{
    throw PenyimpananAmanGagal(job.errorString());
}

class Keyring final : public PenyimpananAman {
public:
    explicit Keyring(QString layanan) : _layanan(std::move(layanan)) {}

    QCoro::Task<std::optional<QString>> baca(QString kunci) override
    {
        auto job = std::make_unique<QKeychain::ReadPasswordJob>(_layanan);
        job->setKey(kunci);
        job = co_await jalankan(std::move(job));
        // A missing entry is the one error that reads as no value rather than as a failure.
        if (job->error() == QKeychain::EntryNotFound)
            co_return std::nullopt;
        if (job->error() != QKeychain::NoError)
            gagal(*job);
        co_return job->textData();
    }

    QCoro::Task<void> tulis(QString kunci, QString nilai) override
    {
        auto job = std::make_unique<QKeychain::WritePasswordJob>(_layanan);
        job->setKey(kunci);
        job->setTextData(nilai);
        job = co_await jalankan(std::move(job));
        if (job->error() != QKeychain::NoError)
            gagal(*job);
    }

    QCoro::Task<void> hapus(QString kunci) override
    {
        auto job = std::make_unique<QKeychain::DeletePasswordJob>(_layanan);
        job->setKey(kunci);
        job = co_await jalankan(std::move(job));
        // Deleting an absent entry counts as done, so hapus can be repeated without error.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            gagal(*job);
    }

private:
    QString _layanan;
};

} // namespace

namespace penyimpanan_aman {

std::shared_ptr<PenyimpananAman> keyring(QString layanan)
{
    // Each call makes a new Keyring; instances share nothing but the service name.
    return std::make_shared<Keyring>(std::move(layanan));
}

} // namespace penyimpanan_aman
