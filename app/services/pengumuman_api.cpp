/*
 * Keeps the announcement list and the set of dismissed announcement keys as shared values. The
 * list is refreshed from the public endpoint on a timer, and dismissed announcements are filtered
 * out for display. Dismissals are kept in the preference store under one key.
 */
#include "services/pengumuman_api.h"

#include "services/layanan.h"
#include "services/preferensi.h"
#include "utils/berkala.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace pengumuman_api {
namespace {

const QString kunciDitutup = QStringLiteral("pengumuman_ditutup");

// Held through a QPointer, so it reads as null once the timer object is deleted.
QPointer<QTimer>& pewaktu()
{
    static QPointer<QTimer> t;
    return t;
}

void muatDitutup()
{
    try {
        // A missing entry means nothing was dismissed; a read failure is logged and the current
        // set stays.
        const QStringList d = Preferensi::instance().daftarTeks(kunciDitutup).value_or(QStringList{});
        pengumumanDitutup().atur(QSet<QString>(d.begin(), d.end()));
    } catch (const std::exception& e) {
        qCWarning(catatan::pengumuman) << "daftar pengumuman yang ditutup tak terbaca:" << e.what();
    }
}

} // namespace

Nilai<QList<Pengumuman>>& daftarPengumuman()
{
    static Nilai<QList<Pengumuman>> n;
    return n;
}

Nilai<QSet<QString>>& pengumumanDitutup()
{
    static Nilai<QSet<QString>> n;
    return n;
}

void mulaiPemantauanPengumuman(std::chrono::milliseconds interval)
{
    muatDitutup();
    // One fetch right away, then one per interval.
    muatPengumuman();
    berkala::mulai(pewaktu(), interval, [] { muatPengumuman(); });
}

void hentikanPemantauanPengumuman()
{
    berkala::hentikan(pewaktu());
    // Stopping empties the list but keeps the dismissed set.
    daftarPengumuman().atur({});
}

QTimer* pewaktuPemantauan()
{
    return pewaktu();
}

QCoro::Task<void> muatPengumuman()
{
    QPointer<ApiKlien> k = layanan::klien();
    // Without a client there is no fetch, and the list stays as it is.
    if (!k)
        co_return;
    QList<Pengumuman> baru;
    try {
        const Json data = co_await k->ambilPublik(QStringLiteral("/announcements"));
        // A reply that is not an array leaves the list unchanged; entries that are not objects are
        // skipped.
        if (!data.is_array())
            co_return;
        for (const Json& e : data)
            if (e.is_object())
                baru.append(Pengumuman::dariJson(e));
    } catch (const std::exception& e) {
        // Fetch failures are silent: the banner keeps what it shows.
        qCWarning(catatan::pengumuman) << "pengumuman tidak dimuat:" << e.what();
        co_return;
    }
    daftarPengumuman().atur(baru);
}

QList<Pengumuman> pengumumanTampil()
{
    QList<Pengumuman> hasil;
    for (const Pengumuman& p : daftarPengumuman().nilai())
        if (!pengumumanDitutup().nilai().contains(p.kunci()))
            hasil.append(p);
    return hasil;
}

void tutupPengumuman(const Pengumuman& p)
{
    QSet<QString> ditutup = pengumumanDitutup().nilai();
    ditutup.insert(p.kunci());
    // The dismissal shows at once. The whole set is then saved, and a failed save is only logged,
    // so the dismissal still holds for this run.
    pengumumanDitutup().atur(ditutup);
    const QStringList daftar(ditutup.begin(), ditutup.end());
    if (!Preferensi::instance().simpanDaftarTeks(kunciDitutup, daftar))
        qCWarning(catatan::pengumuman) << "daftar pengumuman yang ditutup tak tersimpan";
}

} // namespace pengumuman_api
