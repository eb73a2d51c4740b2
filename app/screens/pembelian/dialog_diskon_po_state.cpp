/*
 * Holds the supplier-discount dialog's typed amount and reason for one order, checks them against
 * the order's remaining debt, and sends the discount, reporting busy and error through berubah.
 * The view redraws from the state after each berubah; simpan's true result means the request
 * returned without throwing.
 */
#include "screens/pembelian/dialog_diskon_po_state.h"

#include "data/koreksi_po.h"
#include "services/galat_halaman.h"
#include "services/pembelian_api_terima.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QPointer>

IsiDiskonPoState::IsiDiskonPoState(DetailPo po, QObject* parent) : QObject(parent), _po(std::move(po))
{}

void IsiDiskonPoState::aturJumlah(const QString& teks)
{
    // Keeps only the digits and formats them again, so separators or stray characters typed or
    // pasted are dropped before the text is shown back.
    _jumlah = format::angka(format::digit(teks));
    Q_EMIT berubah();
}

void IsiDiskonPoState::aturAlasan(const QString& teks)
{
    // Emits nothing: the reason is only read when simpan checks and sends it.
    _alasan = teks;
}

QCoro::Task<bool> IsiDiskonPoState::simpan()
{
    // A second press while a request is out is ignored.
    if (_sibuk)
        co_return false;
    const qint64 jumlah = format::digit(_jumlah);
    _galat = koreksi_po::galatDiskon(jumlah, _po.sisa, _alasan);
    if (!_galat.isEmpty()) {
        Q_EMIT berubah();
        co_return false;
    }
    _sibuk = true;
    Q_EMIT berubah();
    // The state may be destroyed while the request is awaited; the guard tells afterwards whether
    // its members may still be touched.
    const QPointer<IsiDiskonPoState> diri(this);
    try {
        co_await pembelian_api::diskonSupplierPo(_po.id, _alasan, jumlah,
                                                 format::isoTanggal(jam::sekarang()));
    } catch (...) {
        // The text is built before the guard is checked, since it needs only the exception.
        const QString teks = galat_halaman::teksSimpan(std::current_exception());
        if (!diri)
            co_return false;
        _sibuk = false;
        _galat = teks;
        Q_EMIT berubah();
        co_return false;
    }
    if (diri) {
        _sibuk = false;
        Q_EMIT berubah();
    }
    co_return true;
}
