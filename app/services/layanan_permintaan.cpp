// The small session-related requests of the session service: the shop, the
// cash session at login, reachability and the profit signal.
#include "services/layanan.h"

#include "data/baca_json.h"
#include "services/preferensi.h"
#include "utils/bulat.h"
#include "utils/catatan.h"

#include <QPointer>

#include <cmath>

namespace layanan {
namespace {

// The same key infoPerangkat reads, so the name saved here shows on the login panel.
const QString kunciNamaToko = QStringLiteral("zr_nama_toko");

// A value of the wrong type is logged and read as absent.
std::optional<QString> teksPref(Preferensi& pref, const QString& kunci)
{
    try {
        return pref.teks(kunci);
    } catch (const PreferensiTipeSalah& e) {
        qCWarning(catatan::preferensi) << "Unreadable preference" << kunci << ":" << catatan::sebab(e);
        return std::nullopt;
    }
}

// An amount sent as a number or as a numeric text.
std::optional<double> angka(const Json& v)
{
    // Example: 12500 and " 12500.5 " both give numbers; "abc", null or an object give none.
    if (v.is_number())
        return v.get<double>();
    if (v.is_string()) {
        bool ok = false;
        const double d = json::keQ(v.get<std::string>()).trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

std::optional<ShiftTerakhir> bacaShiftTerakhir(const Json& data)
{
    if (!data.is_object())
        return std::nullopt;
    const Json* baris = baca::anggota(data, "rows");
    // Only the page's first row is read, and it is taken as the last closed session.
    if (!baris || !baris->is_array() || baris->empty() || !baris->front().is_object())
        return std::nullopt;
    const Json& r = baris->front();
    const Json* kas = baca::anggota(r, "closing_cash");
    const std::optional<double> nilai = kas ? angka(*kas) : std::nullopt;
    // Missing, non-numeric, NaN or infinite closing cash drops the whole result instead of
    // suggesting a wrong amount.
    if (!nilai || !std::isfinite(*nilai))
        return std::nullopt;
    ShiftTerakhir s;
    // Converted to whole rupiah by bulat::utuh.
    s.kasPenutupan = bulat::utuh(*nilai);
    if (const auto t = baca::teksAtauTiada(r, "closed_at")) {
        // An unparsable closed_at leaves waktuTutup empty but keeps the amount; a valid one is
        // shown in local time.
        const QDateTime waktu = QDateTime::fromString(*t, Qt::ISODateWithMs);
        if (waktu.isValid())
            s.waktuTutup = waktu.toLocalTime();
    }
    return s;
}

} // namespace

QCoro::Task<void> muatToko(ApiKlien* klien, Preferensi* pref)
{
    QPointer<ApiKlien> k = klien;
    // A null client takes the same fallback path as a failed request.
    bool gagal = !k;
    Json data;
    if (k) {
        try {
            // Only ApiException is caught; any other failure reaches the caller.
            data = co_await k->ambil(QStringLiteral("/shop"));
        } catch (const ApiException& e) {
            // The name stored at the last success stands in.
            qCWarning(catatan::sesi) << "Loading the shop failed:" << e.teks();
            gagal = true;
        }
    }
    if (gagal) {
        // When no name is stored, the current namaTokoAktif is kept.
        if (const auto tersimpan = teksPref(*pref, kunciNamaToko))
            namaTokoAktif().atur(*tersimpan);
        co_return;
    }
    // Set even when the field is absent, so a shop without a category clears an earlier one.
    kategoriBengkelAktif().atur(baca::teksAtauTiada(data, "workshop_category"));
    const QString nama = baca::teksAtauTiada(data, "name").value_or(QString()).trimmed();
    // A blank name keeps both the stored name and the shown one.
    if (!nama.isEmpty()) {
        pref->simpanTeks(kunciNamaToko, nama);
        namaTokoAktif().atur(nama);
    }
}

QCoro::Task<void> bukaShiftKas(qint64 kasAwal)
{
    Json badan = Json::object();
    // kasAwal goes out as a JSON integer.
    badan["opening_cash"] = kasAwal;
    co_await klienWajib().ambil(QStringLiteral("/cash-sessions/open"), QStringLiteral("POST"), std::move(badan));
}

QCoro::Task<std::optional<ShiftTerakhir>> shiftTerakhir()
{
    QPointer<ApiKlien> k = klien();
    if (!k)
        co_return std::nullopt;
    try {
        // A reply without a usable row yields none through bacaShiftTerakhir, not an exception.
        co_return bacaShiftTerakhir(co_await k->ambil(QStringLiteral("/cash-sessions?page=1")));
    } catch (const ApiException& e) {
        // The login then suggests no closing cash.
        qCWarning(catatan::sesi) << "Loading the last cash session failed:" << e.teks();
    }
    co_return std::nullopt;
}

QCoro::Task<bool> serverTerjangkau()
{
    QPointer<ApiKlien> k = klien();
    if (!k)
        co_return false;
    try {
        co_await k->ambilPublik(QStringLiteral("/app-version"));
        co_return true;
    } catch (const ApiException& e) {
        // Example: 404 or 500 gives true, since the service replied; status 0 gives false.
        co_return e.status != 0;  // the service answered, whatever it said
    } catch (const std::exception& e) {
        qCWarning(catatan::api) << "The reachability check failed:" << catatan::sebab(e);
    }
    co_return false;
}

QCoro::Task<std::optional<bool>> sinyalUntung()
{
    QPointer<ApiKlien> k = klien();
    if (!k)
        co_return std::nullopt;
    try {
        const Json data = co_await k->ambil(QStringLiteral("/settings/theme-profit-signal"));
        // Every failure, including a reply of the wrong shape, yields none.
        co_return baca::bendera(data, "is_profit");
    } catch (const std::exception& e) {
        qCWarning(catatan::tema) << "Loading the profit signal failed:" << catatan::sebab(e);
    }
    co_return std::nullopt;
}

} // namespace layanan
