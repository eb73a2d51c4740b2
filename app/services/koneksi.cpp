/*
 * Tracks whether the service answers. catatHubungan stamps the time of the last answer and sets
 * the lost flag, and pingServer probes the public "/app-version" endpoint and records its outcome.
 * The periodic check started by mulaiPemantauanKoneksi pings only while the flag is set or the
 * last answer is at least one interval old. The time, the flag and the timer live in
 * function-local statics that every call shares.
 */
#include "services/koneksi.h"

#include "services/permintaan_publik.h"
#include "utils/berkala.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace koneksi {
namespace {

QDateTime& terakhir()
{
    // Starting the clock at first use means a fresh start counts as a recent answer until an
    // interval has passed.
    static QDateTime t = jam::sekarang();
    return t;
}

QPointer<QTimer>& pewaktu()
{
    static QPointer<QTimer> t;
    return t;
}

constexpr std::chrono::milliseconds batasPing = 6s;

} // namespace

Nilai<bool>& koneksiTerputus()
{
    static Nilai<bool> n(false);
    return n;
}

QDateTime terakhirBerhasil() { return terakhir(); }

void catatHubungan(bool terjawab)
{
    if (terjawab)
        terakhir() = jam::sekarang();
    // A failure leaves the last-answer time untouched, so its age keeps growing; success clears
    // the flag.
    koneksiTerputus().atur(!terjawab);
}

QCoro::Task<bool> pingServer()
{
    const QString dasar = permintaan_publik::baseUrl();
    if (dasar.isEmpty())
        co_return false;
    try {
        permintaan_publik::Header h;
        h.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
        // Any exception from the request counts as no answer.
        co_await permintaan_publik::ambil(dasar + QStringLiteral("/app-version"), h, batasPing);
    } catch (const std::exception& e) {
        qCWarning(catatan::koneksi) << "ping tanpa jawaban:" << e.what();
        catatHubungan(false);
        co_return false;
    }
    catatHubungan(true);
    co_return true;
}

void mulaiPemantauanKoneksi(std::chrono::milliseconds interval)
{
    berkala::mulai(pewaktu(), interval, [interval] {
        // Recent answers of other requests show the service alive.
        const qint64 sejak = terakhir().msecsTo(jam::sekarang());
        // Example: with a 20 s interval, a clear flag and a last answer 12 s ago, this tick skips
        // the ping. At 20 s or more, or while the flag is set, it pings. The ping's task is
        // started here, not awaited.
        if (koneksiTerputus().nilai() || sejak >= interval.count())
            pingServer();
    });
    pingServer();
}

void hentikanPemantauanKoneksi() { berkala::hentikan(pewaktu()); }

QTimer* pewaktuPemantauan() { return pewaktu(); }

} // namespace koneksi
