#include "screens/pembelian/po/dialog_diskon_po_state.h"

#include "data/koreksi_po.h"
#include "services/pembelian_api_terima.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QPointer>

IsiDiskonPoState::IsiDiskonPoState(DetailPo po, kirim_koreksi_po::Kirim kirim, QObject* parent)
    : QObject(parent), _po(std::move(po)), _kirim(std::move(kirim))
{}

void IsiDiskonPoState::aturJumlah(const QString& teks)
{
    _jumlah = format::angka(format::digit(teks));
    Q_EMIT berubah();
}

void IsiDiskonPoState::aturAlasan(const QString& teks)
{
    _alasan = teks;
}

QCoro::Task<bool> IsiDiskonPoState::simpan()
{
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
    const QPointer<IsiDiskonPoState> diri(this);
    const kirim_koreksi_po::Tugas tugas = [id = _po.id, alasan = _alasan, jumlah] {
        return pembelian_api::diskonSupplierPo(id, alasan, jumlah, format::isoTanggal(jam::sekarang()));
    };
    auto kirim = kirim_koreksi_po::kirim(_kirim, tugas,
                                         QStringLiteral("Diskon supplier ") + format::rp(jumlah) +
                                             QStringLiteral(" untuk ") + _po.kode);
    const kirim_koreksi_po::Hasil h = co_await std::move(kirim);
    if (!diri)
        co_return false;
    const bool tutup = kirim_koreksi_po::akhiri(h, _sibuk, _tercatat, _galat);
    Q_EMIT berubah();
    co_return tutup;
}
