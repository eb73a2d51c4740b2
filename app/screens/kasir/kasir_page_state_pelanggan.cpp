// The cashier state's customer: choosing one (or none) and pricing the
// note's part lines anew by the customer's wholesale tiers.
#include "screens/kasir/kasir_page_state.h"

#include "data/kasir_tahan.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {}

std::optional<QString> KasirPageState::tolakPilihPelanggan() const
{
    if (_nota.wo)
        return QStringLiteral("Pelanggan nota ini mengikuti ") + _nota.wo->kode + QStringLiteral(".");
    return std::nullopt;
}

void KasirPageState::pilihPelanggan(std::optional<Pelanggan> pelanggan)
{
    if (terkunci() || _nota.wo)
        return;
    _nota.pelanggan = std::move(pelanggan);
    _notaBerubah();
    muatDp();
    segarkanTingkat();
    muatKatalog();
}

QCoro::Task<void> KasirPageState::segarkanTingkat()
{
    QList<qint64> ids;
    for (const BarisNota& b : std::as_const(_nota.baris))
        if (kasir::bolehHargaUlang(b))
            ids.append(b.item.id);
    if (ids.isEmpty())
        co_return;
    const int urut = ++_urutTingkat;
    const std::optional<qint64> pelangganId =
        _nota.pelanggan ? std::optional<qint64>(_nota.pelanggan->id) : std::nullopt;
    QPointer<KasirPageState> self(this);
    kasir_api::InfoHarga info;
    try {
        info = co_await kasir_api::muatInfoHarga(ids, pelangganId);
    } catch (const std::exception& e) {
        // The lines keep their prices.
        qCWarning(catatan::kasirPelanggan) << "wholesale prices not loaded:" << e.what();
        co_return;
    }
    // A later choice prices the note for its own customer; a sale under
    // way or shown keeps its note.
    if (!self || urut != _urutTingkat || terkunci())
        co_return;
    bool ubah = false;
    for (BarisNota& b : _nota.baris) {
        const auto it = info.find(b.item.id);
        if (it == info.end() || !kasir::bolehHargaUlang(b))
            continue;
        b.item = kasir::itemHargaBaru(b.item, it->second);
        b.sinkronDd();
        ubah = true;
    }
    if (ubah)
        _notaBerubah();
}
