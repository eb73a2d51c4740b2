/*
 * Sends a supplier discount on one order. simpan() turns the grouped amount text back into a
 * number and lets koreksi_po::tolakDiskon check it against the order's remaining balance and the
 * reason. When the check passes, it hands a request task and a description of what gets recorded
 * to the shared sender in IsiKoreksiPoState.
 */
#include "screens/pembelian/po/dialog_diskon_po_state.h"

#include "data/koreksi_po.h"
#include "services/pembelian_api_terima.h"
#include "utils/format.h"
#include "utils/jam.h"

IsiDiskonPoState::IsiDiskonPoState(DetailPo po, kirim_koreksi_po::Kirim kirim, QObject* parent)
    : IsiKoreksiPoState(std::move(po), std::move(kirim), parent)
{}

QCoro::Task<bool> IsiDiskonPoState::simpan()
{
    // A second press while a request runs returns false at once, so at most one discount request
    // is in flight per dialog.
    if (sibuk())
        co_return false;
    // _jumlah holds the amount as shown, grouped; format::digit reads it back to its number before
    // it is checked and sent.
    const qint64 jumlah = format::digit(_jumlah);
    if (_tolak(koreksi_po::tolakDiskon(jumlah, _po.sisa, _alasan)))
        co_return false;
    // The lambda captures the id, reason and amount by value, so the task does not read this state
    // when the sender runs it. The date is taken inside the body, when the task runs.
    const kirim_koreksi_po::Tugas tugas = [id = _po.id, alasan = _alasan, jumlah] {
        return pembelian_api::diskonSupplierPo(id, alasan, jumlah, format::isoTanggal(jam::sekarang()));
    };
    // Named before the call: a braced temporary handed to a coroutine is
    // destroyed twice by GCC 12.
    kirim_koreksi_po::Koreksi koreksi{.kiriman = QStringLiteral("Diskon supplier ") + format::rp(jumlah) +
                                          QStringLiteral(" untuk ") + _po.kode,
                                      .diskon = true,
                                      .jumlah = jumlah};
    co_return co_await _kirimKoreksi(tugas, std::move(koreksi));
}
