// The sales history's actions on a note beside the void: a payment on its
// receivable, the flash and reload after a return, the WhatsApp message and
// the reprint.
#include "screens/riwayat/riwayat_page_state.h"

#include "data/pesan_wa.h"
#include "print/struk_teks.h"
#include "services/dokumen_dm.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/pembuka_wa.h"
#include "services/pencetak.h"
#include "services/pengaturan_cetak.h"
#include "services/riwayat_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

// Emits pilihanBerubah only when the method really changes, so choosing the current method again
// does not refresh the detail panel.
void RiwayatPageState::aturMetodeTerima(const QString& metode)
{
    if (metode == _metodeTerima)
        return;
    _metodeTerima = metode;
    Q_EMIT pilihanBerubah();
}

void RiwayatPageState::aturJumlahTerima(const QString& ketik)
{
    // The typed text is cut down to its digits and then grouped again, so typing "12a50" keeps
    // 1250 in its grouped form. An unchanged result emits nothing.
    const QString baru = format::angka(format::digit(ketik));
    if (baru == _jumlahTerima)
        return;
    _jumlahTerima = baru;
    Q_EMIT pilihanBerubah();
}

// An equal id leaves the account as it is and emits nothing.
void RiwayatPageState::aturAkunTerima(qint64 id)
{
    if (_akunTerima == id)
        return;
    _akunTerima = id;
    Q_EMIT pilihanBerubah();
}

qint64 RiwayatPageState::jumlahAkanDiterima(const NotaRiwayat& n) const
{
    // An empty field offers the whole open receivable. The field starts empty and the
    // successful-payment path clears it again. Any other value is the digits of the grouped text.
    return _jumlahTerima.isEmpty() ? n.sisaPiutang : format::digit(_jumlahTerima);
}

QCoro::Task<void> RiwayatPageState::terimaDari(NotaRiwayat n)
{
    const qint64 diketik = jumlahAkanDiterima(n);
    if (diketik <= 0)
        co_return;
    // The booked amount is held within 1 and the open receivable. For example, a receivable of
    // 60.000 with 75.000 typed books 60.000, and the 15.000 left over is named in the flash. The
    // std::max keeps the upper bound at 1 or more, so the clamp range stays valid when nothing is
    // open.
    const qint64 dibukukan = std::clamp<qint64>(diketik, 1, std::max<qint64>(1, n.sisaPiutang));
    co_await terima(std::move(n), dibukukan, diketik);
}

namespace {

// Awaits the service call and drops its answer, which gives the void task that the step's kirim
// returns.
QCoro::Task<void> mintaTerima(qint64 id, qint64 akun, qint64 jumlah)
{
    co_await riwayat_api::terimaPiutang(id, akun, jumlah);
}

} // namespace

QCoro::Task<void> RiwayatPageState::terima(NotaRiwayat n, qint64 dibukukan, qint64 diketik)
{
    // Checked first, so nothing reloads while a void or another payment runs.
    if (sibuk())
        co_return;
    // The method is copied here, so a change made during the muatRef await below does not switch
    // the account halfway.
    const QString metode = _metodeTerima;
    const bool tunai = metode == QLatin1String("Tunai");
    // A shop record that failed to load at the start is asked for again.
    if (tunai && !_toko) {
        // The QPointer shows whether the page state was destroyed during the await. If it was, no
        // member is touched.
        const QPointer<RiwayatPageState> ada(this);
        co_await muatRef();
        if (!ada)
            co_return;
        if (!_toko) {
            _kilasan->kilas(_galatToko, true, 6000);
            co_return;
        }
    }
    // Cash goes into the branch's cash account taken from the shop record. Every other method goes
    // into the account picked on screen.
    const std::optional<qint64> akun = tunai ? _toko->akunKasId : _akunTerima;
    if (!akun) {
        _kilasan->kilas(tunai ? QStringLiteral("Akun kas tunai cabang belum diatur di server.")
                              : QStringLiteral("Pilih akun tujuan dulu."),
                        true, 5000);
        co_return;
    }
    // Checked again because the muatRef await may have let another action start.
    if (sibuk())
        co_return;
    QString pesan =
        QStringLiteral("Pembayaran ") + format::rp(dibukukan) + QStringLiteral(" diterima untuk ") + n.kode;
    // Any excess of 1 or more is named: for cash it is given back to the customer, otherwise it is
    // not recorded.
    if (diketik - dibukukan >= 1)
        pesan += QStringLiteral(" (hanya sebesar sisa tagihan; kelebihan ") +
            format::rp(diketik - dibukukan) +
            (tunai ? QStringLiteral(" dikembalikan ke pelanggan)") : QStringLiteral(" tidak dicatat)"));
    // Named before awaiting: GCC 12 destroys a lambda or braced temporary of
    // an awaited expression twice.
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = n.id, akun = *akun, dibukukan] { return mintaTerima(id, akun, dibukukan); },
        .hasil =
            [this, pesan](std::exception_ptr gagal) {
                // A failure only flashes its error. On success the typed amount is cleared, so the
                // field offers the next open receivable again.
                if (gagal) {
                    _kilasan->kilasGagal(gagal, 6000);
                    return;
                }
                _jumlahTerima.clear();
                _kilasan->kilas(pesan);
                Q_EMIT pilihanBerubah();
            },
        // Without a request id: after a lost answer the page's reload shows
        // the receivable as the service has it.
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = QStringLiteral("Pembayaran ") + format::rp(dibukukan) + QStringLiteral(" untuk ") +
                    n.kode,
                .jenis = jenis_tulisan::notaBayar,
                .kunci = {KunciRekaman::kode(n.kode)},
                .keadaan = [this, id = n.id] { return keadaanNota(id); },
                // The reloaded receivable shows the payment taken off.
                .berlaku =
                    [this, id = n.id, sisa = n.sisaPiutang - dibukukan] {
                        // The reload proves the payment landed when the note's receivable is at or
                        // below the old one minus the booked amount. For example, with 60.000 open
                        // and 20.000 booked, 40.000 or less counts.
                        const std::optional<NotaRiwayat> kini = nota(id);
                        return kini && kini->sisaPiutang <= sisa;
                    },
                // Taken off as after an answer:
                // the amount typed goes.
                .saatTersimpan =
                    [this, id = n.id, ketik = _jumlahTerima](const std::optional<IngatanTakPasti::Temuan>&) {
                        // Unless another receivable or amount is on
                        // screen by now.
                        if (!kini() || kini()->id != id || _jumlahTerima != ketik)
                            return;
                        // Clearing the field matches the successful-answer path in hasil.
                        _jumlahTerima.clear();
                        Q_EMIT pilihanBerubah();
                    },
                .muatTersentuh = [this, id = n.id, kode = n.kode] { return _muatSemat(id, kode); },
                .semat = [this, id = n.id] { _semat(id); }},
    };
    // The step carries the request, the answer handling and the handling for a lost answer. These
    // are handed to the shared action runner.
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> RiwayatPageState::returTercatat(QString kodeRetur, QString kodeNota)
{
    // The flash comes first, then the silent reload that shows the note's new state.
    _kilasan->kilas(QStringLiteral("Retur ") + kodeRetur + QStringLiteral(" dicatat untuk ") + kodeNota);
    co_await muat(true);
}

QCoro::Task<std::optional<TokoKasir>> RiwayatPageState::_tokoUntukPesan()
{
    // A record already on the page is used as it is. Otherwise the record is loaded for this one
    // message and never stored in _toko.
    if (_toko) {
        // A copy: a member given to co_return would be moved out.
        std::optional<TokoKasir> kopi = _toko;
        co_return kopi;
    }
    try {
        co_return co_await kasir_api::muatTokoKasir();
    } catch (...) {
        // A failed load is only logged, and the caller goes on without a shop record.
        qCWarning(catatan::riwayat) << "data toko tidak termuat:"
                                    << galat_halaman::teks(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<void> RiwayatPageState::kirimWa(NotaRiwayat n)
{
    const QPointer<RiwayatPageState> ada(this);
    // Without a shop record, the message is built with an empty shop name.
    const std::optional<TokoKasir> toko = co_await _tokoUntukPesan();
    // Without an opener, nothing opens and nothing flashes.
    if (!ada || !_opsi.pembuka)
        co_return;
    const QString pesan = wa::susunPesanWaNota(n, toko ? toko->nama : QString());
    // A note without a phone number hands the opener an empty number.
    const QString hasil = co_await wa::bukaWa(*_opsi.pembuka, n.telepon.value_or(QString()), pesan);
    if (ada)
        _kilasan->kilas(hasil, false, 6000);
}

QCoro::Task<void> RiwayatPageState::cetakUlang()
{
    const NotaRiwayat* kini = this->kini();
    if (!kini)
        co_return;
    // A copy is taken because the pointer from kini() points into the page's lists, which a reload
    // during the await can replace.
    const NotaRiwayat n = *kini;
    _kilasan->kilas(QStringLiteral("Mengirim ") + n.kode + QStringLiteral(" ke printer…"));
    const QPointer<RiwayatPageState> ada(this);
    const std::optional<TokoKasir> toko = co_await _tokoUntukPesan();
    if (!ada)
        co_return;
    DataStruk struk = n.keStruk(toko);
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    HasilCetak hasil;
    // A4 and dm paper go through document printing. Other paper is laid out as text lines using
    // the paper's column count, plus a flag for non-thermal paper.
    if (atur.kertas == KertasCetak::a4 || atur.kertas == KertasCetak::dm) {
        hasil = co_await dokumen_dm::cetakNota(std::move(struk), JenisCetak::struk,
                                               QStringLiteral("Nota ") + n.kode, false, atur);
    } else {
        QStringList baris = struk::susunStruk(struk, atur.isi, atur.kertas.kolom(), !atur.kertas.thermal());
        hasil = co_await pencetak::cetakTeks(std::move(baris), JenisCetak::struk, n.kode, atur);
    }
    if (ada)
        _kilasan->kilas(hasil.pesan, !hasil.ok, 5000);
}
