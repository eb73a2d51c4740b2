/*
 * Turns the service's login or refresh reply into a TokenPasangan and stores it in the secure
 * storage as compact JSON under kunciToken. It reads the pair back with strict checks. dariJson
 * parses the reply and throws TokenTidakValid; uraiTersimpan parses the stored form, never throws,
 * and a failed parse makes baca delete the value. The device id is kept under its own key and is
 * generated once.
 */
#include "services/penyimpanan_token_aman.h"

#include "data/baca_json.h"
#include "services/penyimpanan_aman.h"
#include "utils/acak.h"

#include <cmath>

TokenTidakValid::TokenTidakValid(const QString& alasan)
    : std::runtime_error(QStringLiteral("Token dari server tidak valid: %1").arg(alasan).toStdString())
{
}

namespace {

// Dates beyond this many milliseconds from the epoch are out of range.
constexpr qint64 batasMs = 8'640'000'000'000'000LL;

QString teksWajib(const Json& data, const char* nama)
{
    if (auto t = baca::teksAtauTiada(data, nama))
        return *t;
    throw TokenTidakValid(QString::fromLatin1(nama));
}

qint64 detikWajib(const Json& data, const char* nama)
{
    const auto it = data.find(nama);
    // Only JSON numbers are accepted; a string such as "3600" is rejected.
    if (it == data.end() || !it->is_number())
        throw TokenTidakValid(QString::fromLatin1(nama));
    // Integers are returned exactly and fractions are truncated toward zero: 3600.7 gives 3600 and
    // -5.9 gives -5. Magnitudes of 10^12 seconds or more are rejected.
    const double d = std::trunc(it->get<double>());
    if (!(std::fabs(d) < 1e12))
        throw TokenTidakValid(QString::fromLatin1(nama));
    if (it->is_number_integer())
        return it->get<qint64>();
    return static_cast<qint64>(d);
}

std::optional<TokenPasangan> uraiTersimpan(const QString& teks)
{
    const auto j = json::urai(teks.toUtf8());
    if (!j || !j->is_object())
        return std::nullopt;
    const auto a = baca::teksAtauTiada(*j, "a");
    const auto r = baca::teksAtauTiada(*j, "r");
    const auto e = j->find("e");
    if (!a || !r)
        return std::nullopt;
    if (e == j->end() || !e->is_number_integer())
        return std::nullopt;
    // An unsigned value above the limit is rejected here, before the signed read below could
    // misread it.
    if (e->is_number_unsigned() && e->get<quint64>() > static_cast<quint64>(batasMs))
        return std::nullopt;
    const qint64 ms = e->get<qint64>();
    if (ms > batasMs || ms < -batasMs)
        return std::nullopt;
    return TokenPasangan{*a, QDateTime::fromMSecsSinceEpoch(ms), *r};
}

} // namespace

TokenPasangan TokenPasangan::dariJson(const Json& data, const QDateTime& diterima)
{
    if (!data.is_object())
        throw TokenTidakValid(QStringLiteral("data"));
    TokenPasangan p;
    p.akses = teksWajib(data, "access_token");
    p.refresh = teksWajib(data, "refresh_token");
    // Example: received at 10:00:00 with expires_in 3600, the pair expires at 10:59:40.
    p.kedaluwarsa = diterima.addSecs(detikWajib(data, "expires_in") - 20);
    return p;
}

Json TokenPasangan::keJson() const
{
    // The expiry is stored to the millisecond, and uraiTersimpan reads it back unchanged.
    return Json{{"a", json::keStd(akses)}, {"e", kedaluwarsa.toMSecsSinceEpoch()}, {"r", json::keStd(refresh)}};
}

namespace api_klien {
QString buatIdPerangkat() { return acak::hex(16); }
} // namespace api_klien

PenyimpananTokenAman::PenyimpananTokenAman(std::shared_ptr<PenyimpananAman> penyimpanan)
    : _penyimpanan(std::move(penyimpanan))
{
}

QCoro::Task<void> PenyimpananTokenAman::simpan(TokenPasangan pasangan)
{
    co_await _penyimpanan->tulis(QString::fromLatin1(kunciToken), QString::fromUtf8(json::keBytes(pasangan.keJson())));
}

QCoro::Task<std::optional<TokenPasangan>> PenyimpananTokenAman::baca()
{
    const auto teks = co_await _penyimpanan->baca(QString::fromLatin1(kunciToken));
    if (!teks)
        co_return std::nullopt;
    auto pasangan = uraiTersimpan(*teks);
    // A stored value that does not parse is deleted before none is returned, so the next baca
    // finds no key. A failure of that deletion propagates.
    if (!pasangan)
        co_await hapus();
    co_return pasangan;
}

QCoro::Task<void> PenyimpananTokenAman::hapus()
{
    co_await _penyimpanan->hapus(QString::fromLatin1(kunciToken));
}

QCoro::Task<QString> PenyimpananTokenAman::idPerangkat()
{
    const QString kunci = QString::fromLatin1(kunciPerangkat);
    const auto ada = co_await _penyimpanan->baca(kunci);
    // An empty stored id counts as missing and is replaced by a newly generated one.
    if (ada && !ada->isEmpty())
        co_return *ada;
    const QString baru = api_klien::buatIdPerangkat();
    co_await _penyimpanan->tulis(kunci, baru);
    co_return baru;
}
