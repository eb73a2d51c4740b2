/*
 * Holds the refund dialog's choices: the refundable payments from koreksi_po::bisaKembali, the
 * chosen one, the accounts loaded by muatAkun, and the chosen account. simpan works out the amount
 * (empty means the whole refundable amount of the chosen payment) and lets
 * koreksi_po::tolakKembali refuse it. It then hands the request to the shared sender in
 * IsiKoreksiPoState. Each setter emits berubah so the widget redraws.
 */
#include "screens/pembelian/po/dialog_kembalikan_po_state.h"

#include "data/koreksi_po.h"
#include "services/galat_halaman.h"
#include "services/pembelian_api.h"
#include "services/pembelian_api_terima.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

IsiKembalikanPoState::IsiKembalikanPoState(DetailPo po, kirim_koreksi_po::Kirim kirim, QObject* parent)
    : IsiKoreksiPoState(std::move(po), std::move(kirim), parent), _bisa(koreksi_po::bisaKembali(_po))
{
    // With no refundable payment, _pilihId stays empty, p() gives null, and dapatKembali() is 0.
    if (!_bisa.isEmpty())
        _pilihId = _bisa.constFirst().id;
}

const BayarPo* IsiKembalikanPoState::p() const
{
    // A linear search over _bisa. An id that is not among the refundable payments gives null.
    for (const BayarPo& b : _bisa)
        if (b.id == _pilihId)
            return &b;
    return nullptr;
}

qint64 IsiKembalikanPoState::dapatKembali() const
{
    const BayarPo* b = p();
    return b ? b->dapatKembali : 0;
}

QString IsiKembalikanPoState::jumlahTampil() const
{
    // Example: with 250000 refundable and the field untouched, it shows 250000 grouped. Once the
    // user types, it shows what was typed.
    return _jumlah.isEmpty() ? format::angka(dapatKembali()) : _jumlah;
}

QCoro::Task<void> IsiKembalikanPoState::muatAkun()
{
    // The state may be destroyed while the load is awaited, so diri is checked before any member
    // is touched.
    const QPointer<IsiKembalikanPoState> diri(this);
    QList<AkunDana> daftar;
    try {
        daftar = co_await pembelian_api::muatAkunBayarPo();
    } catch (...) {
        qCWarning(catatan::pembelian)
            << "akun uang kembali tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
    if (!diri)
        co_return;
    // The default account is the first cash account, else the first in the list. An empty list
    // leaves _akunId as it was, which is empty at first.
    const auto tunai =
        std::find_if(daftar.cbegin(), daftar.cend(), [](const AkunDana& a) { return a.tunai(); });
    if (tunai != daftar.cend())
        _akunId = tunai->id;
    else if (!daftar.isEmpty())
        _akunId = daftar.constFirst().id;
    _akun = std::move(daftar);
    Q_EMIT berubah();
}

void IsiKembalikanPoState::aturPilih(qint64 id)
{
    // Choosing another payment clears the typed amount, so the field falls back to the new
    // payment's full refundable amount. A refusal about the amount is dropped with it.
    _pilihId = id;
    _jumlah.clear();
    _bidangBerubah(koreksi_po::BidangKoreksi::jumlah);
    Q_EMIT berubah();
}

void IsiKembalikanPoState::aturAkun(qint64 id)
{
    _akunId = id;
    _bidangBerubah(koreksi_po::BidangKoreksi::akun);
    Q_EMIT berubah();
}

QCoro::Task<bool> IsiKembalikanPoState::simpan()
{
    if (sibuk())
        co_return false;
    // An empty field means the whole refundable amount of the chosen payment; otherwise the typed
    // text is read back to its number.
    const qint64 jumlah = _jumlah.isEmpty() ? dapatKembali() : format::digit(_jumlah);
    if (_tolak(koreksi_po::tolakKembali(jumlah, dapatKembali(), _akunId, _alasan)))
        co_return false;
    // This is reached only after tolakKembali returns no refusal. The task captures the ids,
    // reason and amount by value and takes the date when it runs.
    const kirim_koreksi_po::Tugas tugas = [id = _po.id, bayarId = p()->id, akunId = *_akunId,
                                           alasan = _alasan, jumlah] {
        return pembelian_api::kembalikanPembayaranPo(id, bayarId, akunId, alasan, jumlah,
                                                     format::isoTanggal(jam::sekarang()));
    };
    // Named before the call: a braced temporary handed to a coroutine is
    // destroyed twice by GCC 12.
    kirim_koreksi_po::Koreksi koreksi{.kiriman = QStringLiteral("Uang kembali ") + format::rp(jumlah) +
                                          QStringLiteral(" dari ") + _po.namaPemasok +
                                          QStringLiteral(" untuk ") + _po.kode,
                                      .jumlah = jumlah};
    co_return co_await _kirimKoreksi(tugas, std::move(koreksi));
}
