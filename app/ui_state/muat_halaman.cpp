/*
 * Keeps a page load's state in _b, a loading flag and an error text, and calls the change callback
 * when a failure or a missing client ends the load.
 */
#include "ui_state/muat_halaman.h"

MuatHalaman::MuatHalaman(Bidang bidang, const QLoggingCategory& (*kategori)(), std::function<void()> berubah,
                         QString tanpaJawaban)
    : _b(bidang), _kategori(kategori), _berubah(std::move(berubah)), _tanpaJawaban(std::move(tanpaJawaban))
{}

void MuatHalaman::selesai()
{
    _b.galat.reset();
    // selesai does not call _berubah, unlike tanpaKlien and _gagal.
    _b.memuat = false;
}

void MuatHalaman::tanpaKlien()
{
    _b.memuat = false;
    _berubah();
}

void MuatHalaman::_gagal(std::exception_ptr e, bool diam)
{
    const QString teks = galat_halaman::teks(e, _tanpaJawaban);
    // A silent reload failing while no load shows is only logged; the page keeps its content.
    if (diam && !_b.memuat) {
        qCWarning(_kategori) << "muat ulang diam gagal:" << teks;
        return;
    }
    _b.galat = teks;
    _b.memuat = false;
    _berubah();
}

namespace muat_halaman {

int jumlahHalaman(qint64 total, int ukuran, int maks)
{
    // Rounds up: total 45, ukuran 20 gives (45+19)/20 = 3. Total 0 gives 1, and the count is
    // capped at maks.
    return static_cast<int>(std::clamp<qint64>((total + ukuran - 1) / ukuran, 1, maks));
}

std::optional<int> halamanTerakhirBila(int halaman, qint64 total, int ukuran, int maks)
{
    const int jumlah = jumlahHalaman(total, ukuran, maks);
    // For example, page 5 with 3 pages gives 2; a page in range gives none.
    if (halaman > jumlah - 1)
        return jumlah - 1;
    return std::nullopt;
}

} // namespace muat_halaman
