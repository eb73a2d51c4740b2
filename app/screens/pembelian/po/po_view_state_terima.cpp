// Receiving the goods of the order shown: receipt mode, the quantities typed
// per line, the delivery-note number, what happens to what did not come,
// and the receipt itself.
#include "screens/pembelian/po/po_view_state.h"

#include "data/stok.h"
#include "screens/pembelian/po/berlaku_po_state.h"
#include "services/galat_halaman.h"
#include "services/pembelian_api_terima.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/format.h"
#include "utils/format_isian.h"

#include <QPointer>

void PoViewState::mulaiTerima()
{
    if (!_detail.rekaman() || _pelaksana->sibuk())
        return;
    _menerima = true;
    _qtyTerima.clear();
    _noSj.clear();
    Q_EMIT terimaBerubah();
    Q_EMIT detailBerubah();
}

void PoViewState::batalTerima()
{
    if (_menyimpan)
        return;
    _menerima = false;
    _qtyTerima.clear();
    _galatAksi.clear();
    Q_EMIT terimaBerubah();
    Q_EMIT detailBerubah();
}

void PoViewState::aturQtyTerima(qint64 partId, const QString& teks)
{
    QString digit;
    for (const QChar c : teks)
        if (c >= u'0' && c <= u'9')
            digit += c;
    // A quantity past the largest stock is not taken (the field refuses it).
    if ((_qtyTerima.value(partId) == digit && _qtyTerima.contains(partId)) ||
        BatasAngka::lewat(digit, stok::jumlahMaks))
        return;
    _qtyTerima.insert(partId, digit);
    _bidangBerubah(BidangIsian::qtyTerima);
    Q_EMIT terimaBerubah();
}

void PoViewState::_bidangBerubah(BidangIsian bidang)
{
    if (_galatIsian.ubah(bidang))
        Q_EMIT detailBerubah();
}

void PoViewState::terimaSemuaSisa()
{
    if (!_detail.rekaman())
        return;
    _qtyTerima = terima_po::semuaSisa(_detail.rekaman()->baris);
    _bidangBerubah(BidangIsian::qtyTerima);
    Q_EMIT terimaBerubah();
}

void PoViewState::aturNoSj(const QString& teks)
{
    _noSj = teks;
}

void PoViewState::aturTindakSelisih(const QString& kode)
{
    if (kode == _tindakSelisih)
        return;
    _tindakSelisih = kode;
    Q_EMIT terimaBerubah();
}

QCoro::Task<void> PoViewState::simpanTerima()
{
    if (!_detail.rekaman() || _menyimpan || _pelaksana->sibuk())
        co_return;
    const DetailPo d = *_detail.rekaman();
    terima_po::Periksa cek = terima_po::periksa(d.baris, _qtyTerima);
    if (!cek.galat.isEmpty()) {
        _galatIsian.tolak(cek.galat, BidangIsian::qtyTerima);
        Q_EMIT detailBerubah();
        co_return;
    }
    // The action's line stays until the outcome is known: a resend the
    // user declines leaves "mungkin sudah tersimpan" shown.
    _menyimpan = true;
    Q_EMIT detailBerubah();
    const std::optional<QString> tindak = cek.kurang ? std::optional<QString>(_tindakSelisih) : std::nullopt;
    const auto hasil = [this, jumlah = cek.jumlah, kode = d.kode](std::exception_ptr gagal) {
        _menyimpan = false;
        if (PelaksanaAksi::hasilTakPasti(gagal)) {
            // Perhaps received: the block leaves receipt mode as after a
            // receipt, and the reload shows what the order holds now.
            _reset();
            _galatAksi = galat_halaman::teks(gagal);
        } else if (gagal) {
            _galatAksi = galat_halaman::teks(gagal);
        } else {
            _kilasan->kilas(QStringLiteral("Stok bertambah ") + format::angka(jumlah) +
                            QStringLiteral(" unit dari ") + kode);
            _reset();
        }
        Q_EMIT detailBerubah();
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = d.id, baris = cek.baris, sj = _noSj,
                  tindak] { return pembelian_api::terimaBarangPo(id, baris, sj, tindak); },
        .hasil = hasil,
        // The order with its received counts, after the receipt and after
        // a lost answer.
        .tanpaId = _tanpaId(
            d,
            QStringLiteral("Penerimaan ") + format::angka(cek.jumlah) + QStringLiteral(" unit dari ") +
                d.kode,
            jenis_tulisan::poTerima, [this] { return segarkan(); },
            [sebelum = d.baris, dikirim = cek.baris](const DetailPo& kini) {
                return berlaku_po::diterima(kini, sebelum, dikirim);
            })};
    const QPointer<PoViewState> diri(this);
    co_await _pelaksana->jalankan(std::move(langkah));
    // Declined to send again: nothing went.
    if (diri && _menyimpan) {
        _menyimpan = false;
        Q_EMIT detailBerubah();
    }
}
