/*
 * Loads the shop's name, address and phone from the cashier service. Any std::exception is turned
 * into a logged empty result. A second call falls back to the active shop name.
 */
#include "services/identitas_toko.h"

#include "services/kasir_api.h"
#include "services/layanan.h"
#include "utils/catatan.h"

#include <exception>

namespace {
}

namespace identitas_toko {

QCoro::Task<std::optional<IdentitasToko>> muat()
{
    try {
        const TokoKasir toko = co_await kasir_api::muatTokoKasir();
        co_return IdentitasToko{toko.nama, toko.alamat, toko.telepon};
    } catch (const std::exception& e) {
        qCWarning(catatan::cetak) << "Identitas toko tidak termuat, dokumen dicetak tanpa alamat:" << e.what();
    }
    co_return std::nullopt;
}

QCoro::Task<IdentitasToko> muatAtauAktif()
{
    const std::optional<IdentitasToko> toko = co_await muat();
    // On failure only the name is filled, from layanan::namaTokoAktif; the address and phone stay
    // empty.
    co_return toko.value_or(IdentitasToko{layanan::namaTokoAktif().nilai(), {}, {}});
}

} // namespace identitas_toko
