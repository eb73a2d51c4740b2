/*
 * Checks the app version against the service and keeps the answer in shared values that other code
 * reads. mulaiPemeriksaanPembaruan starts one check at once and then hands a repeating callback to
 * berkala::mulai. The timer sits in a function-local QPointer, so pewaktuPemeriksaan can hand it
 * out, and it reads null once the timer object is destroyed. Each check takes the base URL,
 * version and key from the shared client's options and reports reachability to koneksi. Only a 200
 * reply whose "data" is an object replaces infoPembaruan.
 */
#include "services/pembaruan.h"

#include "services/api_klien.h"
#include "services/koneksi.h"
#include "services/layanan.h"
#include "services/permintaan_publik.h"
#include "utils/berkala.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace pembaruan {
namespace {

// A function-local static, shared by every caller for the whole run; QPointer turns null by itself
// when the QTimer is deleted.
QPointer<QTimer>& pewaktu()
{
    static QPointer<QTimer> t;
    return t;
}

constexpr std::chrono::milliseconds batasCek = 8s;

} // namespace

Nilai<std::optional<InfoPembaruan>>& infoPembaruan()
{
    static Nilai<std::optional<InfoPembaruan>> n;
    return n;
}

Nilai<std::optional<QString>>& versiSpandukDitutup()
{
    static Nilai<std::optional<QString>> n;
    return n;
}

void mulaiPemeriksaanPembaruan(std::chrono::milliseconds interval)
{
    // The first check is started before the timer is set up, so it does not wait a whole interval.
    cekPembaruan();
    berkala::mulai(pewaktu(), interval, [] { cekPembaruan(); });
}

QTimer* pewaktuPemeriksaan()
{
    return pewaktu();
}

QCoro::Task<void> cekPembaruan()
{
    ApiKlien* k = layanan::klien();
    // Without a client the check ends here, and the connection monitor is told nothing.
    if (!k)
        co_return;
    // A copy of the options, so the values stay fixed for the whole request.
    const ApiKlien::Opsi opsi = k->opsi();
    BalasanMentah b;
    try {
        permintaan_publik::Header h;
        h.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
        h.append({QByteArrayLiteral("X-App-Version"), opsi.versiAplikasi.toUtf8()});
        h.append({QByteArrayLiteral("X-App-Key"), opsi.appKey.toUtf8()});
        b = co_await permintaan_publik::ambil(opsi.baseUrl + QStringLiteral("/app-version"), h, batasCek);
    } catch (const std::exception& e) {
        qCWarning(catatan::pembaruan) << "cek versi tanpa jawaban:" << e.what();
        koneksi::catatHubungan(false);
        co_return;
    }
    // Any reply counts as reachable, even one whose status is not 200.
    koneksi::catatHubungan(true);
    if (b.status != 200)
        co_return;
    // Unparsable JSON, a non-object body or a missing or non-object "data" all leave the last info
    // in place.
    const auto isi = json::urai(b.badan);
    if (!isi || !isi->is_object())
        co_return;
    const auto data = isi->find("data");
    if (data == isi->end() || !data->is_object())
        co_return;
    infoPembaruan().atur(InfoPembaruan::dariJson(*data));
}

} // namespace pembaruan
