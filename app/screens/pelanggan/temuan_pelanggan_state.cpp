/*
 * Builds the look-ups that find a stored customer by phone or a stored vehicle by plate, reading
 * the service's search in pages of 50. Each factory pairs a loader, which asks for one page for a
 * search word, with a candidate test that keeps only rows whose normalised key equals the wanted
 * one, and picks the listing order Cari walks. The display names built here are what each
 * candidate carries.
 */
#include "screens/pelanggan/temuan_pelanggan_state.h"

#include "data/form_booking.h"
#include "services/pelanggan_api.h"
#include "ui_state/kunci_rekaman.h"
#include "utils/telepon.h"

namespace temuan_pelanggan {

namespace {

// Rows per page of a look-up.
constexpr int ukuranHalaman = 50;

QCoro::Task<temuan_baru::Halaman<PelangganRuvo>> muatPelanggan(QString kata, int halaman)
{
    pelanggan_api::OpsiPelanggan o;
    o.kata = kata;
    o.halaman = halaman;
    HalamanPelanggan h = co_await pelanggan_api::muatPelanggan(ukuranHalaman, o);
    // The service's 64-bit total is narrowed to int for the generic page type.
    co_return temuan_baru::Halaman<PelangganRuvo>{std::move(h.baris), int(h.total)};
}

QCoro::Task<temuan_baru::Halaman<KendaraanRuvo>> muatKendaraan(QString kata, int halaman)
{
    pelanggan_api::OpsiKendaraan o;
    o.kata = kata;
    o.halaman = halaman;
    HalamanKendaraan h = co_await pelanggan_api::muatKendaraan(ukuranHalaman, o);
    co_return temuan_baru::Halaman<KendaraanRuvo>{std::move(h.baris), int(h.total)};
}

} // namespace

QString namaPelanggan(const PelangganRuvo& p)
{
    return QStringLiteral("%1 (%2)").arg(p.nama.trimmed(), telepon::hpTampil(p.telepon));
}

QString namaKendaraan(const KendaraanRuvo& k, qint64 pemilik)
{
    // A vehicle of pemilik, or one without an owner name, shows its plate alone.
    if (k.pemilikId == pemilik || k.pemilik.trimmed().isEmpty())
        return k.plat.trimmed();
    return QStringLiteral("%1 milik %2").arg(k.plat.trimmed(), k.pemilik.trimmed());
}

Cari<PelangganRuvo> pelanggan(const QString& telepon)
{
    const KunciRekaman kunci = KunciRekaman::hp(telepon);
    // The service finds a phone by its digits, however it was typed.
    QString digit;
    for (const QChar c : telepon)
        if (c.isDigit())
            digit += c;
    // The search asks by digits, but a row counts only when its phone's hp key equals the wanted
    // one, so partial digit matches among the results are skipped.
    return Cari<PelangganRuvo>([digit](int h) { return muatPelanggan(digit, h); },
                               [kunci](const PelangganRuvo& p) -> std::optional<temuan_baru::Calon> {
                                   if (KunciRekaman::hp(p.telepon) != kunci)
                                       return std::nullopt;
                                   return temuan_baru::Calon{p.id, {kunci, namaPelanggan(p)}};
                               },
                               // Listed newest first (the search's sort "terbaru").
                               Cari<PelangganRuvo>::Urutan::terbaruDulu);
}

Cari<KendaraanRuvo> kendaraan(const QString& plat, qint64 pemilik)
{
    // Plates are compared in platRapat form, so differences in spacing still match; the search
    // itself gets the trimmed plate as typed.
    const QString rapat = platRapat(plat);
    return Cari<KendaraanRuvo>(
        [kata = plat.trimmed()](int h) { return muatKendaraan(kata, h); },
        [rapat, pemilik](const KendaraanRuvo& k) -> std::optional<temuan_baru::Calon> {
            if (platRapat(k.plat) != rapat)
                return std::nullopt;
            return temuan_baru::Calon{k.id, {KunciRekaman::plat(k.plat), namaKendaraan(k, pemilik)}};
        },
        // Listed by when their service is due.
        Cari<KendaraanRuvo>::Urutan::lain);
}

} // namespace temuan_pelanggan
