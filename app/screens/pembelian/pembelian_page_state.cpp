/*
 * Reads the user's two read keys once, at construction, and keeps which view is chosen, refusing a
 * choice the user may not open.
 */
#include "screens/pembelian/pembelian_page_state.h"

#include "data/akses.h"

PembelianPageState::PembelianPageState(const std::optional<PenggunaContoh>& pengguna, QObject* parent)
    : QObject(parent)
{
    // Without a user both keys stay false, and so does _belanja.
    if (pengguna) {
        _bolehPo = akses::aksesDiizinkan(*pengguna, {QStringLiteral("purchase-order.read")});
        _bolehBelanja = akses::aksesDiizinkan(*pengguna, {QStringLiteral("pembelian-langsung.read")});
    }
    // Starts on direct purchases only when purchase orders are not allowed and direct purchases
    // are.
    _belanja = !_bolehPo && _bolehBelanja;
}

void PembelianPageState::aturBelanja(bool belanja)
{
    // An unchanged choice or a forbidden view emits nothing, so the page does not rebuild its
    // view.
    if (belanja == _belanja || (belanja ? !_bolehBelanja : !_bolehPo))
        return;
    _belanja = belanja;
    Q_EMIT tampilanBerubah();
}
