/*
 * Builds look-ups for a plate's work orders, estimates and bookings over
 * temuan_baru::semuaHalaman, reading every page of the service's search. Each keeps only rows
 * whose normalised plate matches. When a Bacaan is given, each finished read's matching rows are
 * recorded through `tambah`, as id and "code (state)". `muncul` compares the first and last
 * recorded reads, and `kalimatMuncul` turns that into the list sentence. The `dibaca` list is
 * shared by the row filter, which fills it during a read, and `bacaDanCatat`, which clears it
 * first and hands it over after.
 */
#include "ui_state/temuan_bengkel.h"

#include "data/form_wo_baru.h"
#include "services/booking_api.h"
#include "services/estimasi_api.h"
#include "services/wo_api.h"

#include <QSet>
#include <QStringList>

#include <utility>

namespace temuan_bengkel {

// Ids in the last read but not in the first come out in the last read's order. For example, first
// {7, 9} and last {7, 9, 12} give [12]; an empty list means nothing new appeared.
std::optional<QList<Bacaan::Rekaman>> Bacaan::muncul() const
{
    if (_isi->size() < 2 || !*_utuh)
        return std::nullopt;
    QSet<qint64> sebelum;
    for (const Rekaman& r : _isi->constFirst())
        sebelum.insert(r.id);
    QList<Rekaman> baru;
    for (const Rekaman& r : _isi->constLast())
        if (!sebelum.contains(r.id))
            baru.append(r);
    return baru;
}

namespace {

using Rekaman = Bacaan::Rekaman;
using temuan_baru::Calon;
using temuan_baru::Halaman;

// Rows per page of a look-up: the lists' largest.
constexpr int ukuran = 50;

// A record of the plate: what could be the new one, and how the sentence
// names it.
struct Cocok {
    Calon calon;
    QString nama;
};

// Code "K1" with state "S" is named "K1 (S)"; the Calon carries the code's key and the code itself
// as its name.
Cocok cocok(qint64 id, const QString& kode, const QString& keadaan)
{
    return {Calon{id, IngatanTakPasti::Temuan{KunciRekaman::kode(kode), kode}},
            kode + QStringLiteral(" (") + keadaan + u')'};
}

// One read of a look-up; what it saw kept once it came through.
QCoro::Task<temuan_baru::Bacaan> bacaDanCatat(temuan_baru::Cari cari, std::shared_ptr<QList<Rekaman>> dibaca,
                                              std::optional<Bacaan> bacaan,
                                              std::optional<temuan_baru::Bacaan> sebelum)
{
    // Cleared first so a second read records only its own rows, not the previous read's as well.
    dibaca->clear();
    auto tugas = cari(std::move(sebelum));
    temuan_baru::Bacaan hasil = co_await std::move(tugas);
    // If `cari` throws, nothing is recorded; `utuh` goes along so a cut read can be told apart.
    if (bacaan)
        bacaan->tambah(*dibaca, hasil.utuh);
    co_return hasil;
}

template <typename T>
temuan_baru::Cari dicatat(std::function<QCoro::Task<Halaman<T>>(int)> muat,
                          std::function<std::optional<Cocok>(const T&)> pilih, std::optional<Bacaan> bacaan)
{
    // Shared so the row filter and every copy of the returned Cari fill and read the same list.
    auto dibaca = std::make_shared<QList<Rekaman>>();
    std::function<std::optional<Calon>(const T&)> calon = [dibaca,
                                                           pilih](const T& x) -> std::optional<Calon> {
        std::optional<Cocok> c = pilih(x);
        if (!c)
            return std::nullopt;
        // Only rows of the plate are recorded, the same ones offered as candidates.
        dibaca->append(Rekaman{c->calon.id, c->nama});
        return std::move(c->calon);
    };
    // These lists need not come in the order they were stored in (bookings
    // go by the date chosen): every page is read; a plate has few.
    temuan_baru::Cari cari = temuan_baru::semuaHalaman<T>(std::move(muat), std::move(calon));
    return [cari = std::move(cari), dibaca, bacaan](std::optional<temuan_baru::Bacaan> sebelum) {
        return bacaDanCatat(cari, dibaca, bacaan, std::move(sebelum));
    };
}

QCoro::Task<Halaman<WoRuvo>> halamanWo(QString plat, int h)
{
    HalamanWoRuvo hal = co_await wo_api::muatHalamanWo(h, plat, ukuran);
    co_return Halaman<WoRuvo>{std::move(hal.rows), int(hal.total)};
}

QCoro::Task<Halaman<EstimasiRuvo>> halamanEstimasi(QString plat, int h)
{
    HalamanEstimasi hal = co_await estimasi_api::muatHalamanEstimasi(h, plat, std::nullopt, ukuran);
    co_return Halaman<EstimasiRuvo>{std::move(hal.baris), int(hal.total)};
}

QCoro::Task<Halaman<BookingRuvo>> halamanBooking(QString plat, int h)
{
    HalamanBooking hal =
        co_await booking_api::muatHalamanBooking(plat, std::nullopt, std::nullopt, std::nullopt, h, ukuran);
    co_return Halaman<BookingRuvo>{std::move(hal.baris), int(hal.total)};
}

} // namespace

temuan_baru::Cari wo(const QString& plat, std::optional<Bacaan> bacaan)
{
    // The search goes by `namaPlat` and may return other plates. The rows are then matched by
    // exact `normPlat` equality.
    const QString nama = wo_baru::namaPlat(plat);
    return dicatat<WoRuvo>([nama](int h) { return halamanWo(nama, h); },
                           [norm = wo_baru::normPlat(plat)](const WoRuvo& w) -> std::optional<Cocok> {
                               if (wo_baru::normPlat(w.plat) != norm)
                                   return std::nullopt;
                               return cocok(w.id, w.kode, w.tahapWo().label());
                           },
                           std::move(bacaan));
}

temuan_baru::Cari estimasi(const QString& plat, std::optional<Bacaan> bacaan)
{
    const QString nama = wo_baru::namaPlat(plat);
    return dicatat<EstimasiRuvo>(
        [nama](int h) { return halamanEstimasi(nama, h); },
        [norm = wo_baru::normPlat(plat)](const EstimasiRuvo& e) -> std::optional<Cocok> {
            if (wo_baru::normPlat(e.plat) != norm)
                return std::nullopt;
            return cocok(e.id, e.kode, e.status.label());
        },
        std::move(bacaan));
}

temuan_baru::Cari booking(const QString& plat, std::optional<Bacaan> bacaan)
{
    const QString nama = wo_baru::namaPlat(plat);
    return dicatat<BookingRuvo>(
        [nama](int h) { return halamanBooking(nama, h); },
        [norm = wo_baru::normPlat(plat)](const BookingRuvo& b) -> std::optional<Cocok> {
            if (wo_baru::normPlat(b.plat) != norm)
                return std::nullopt;
            return cocok(b.id, b.kode, status_booking::label(b.status));
        },
        std::move(bacaan));
}

// Empty when `muncul` gives none; otherwise it says that nothing new is listed, or names the new
// records joined by commas.
QString kalimatMuncul(const Bacaan& bacaan, const QString& jenis, const QString& plat)
{
    const std::optional<QList<Rekaman>> muncul = bacaan.muncul();
    if (!muncul)
        return {};
    if (muncul->isEmpty())
        return QStringLiteral("Belum ada %1 baru untuk %2 di daftar.").arg(jenis, plat);
    QStringList nama;
    for (const Rekaman& r : *muncul)
        nama << r.nama;
    return QStringLiteral("Di daftar muncul %1 untuk %2.").arg(nama.join(QStringLiteral(", ")), plat);
}

} // namespace temuan_bengkel
