// The cashier state's work-order queue: the load with its counter and the
// minute timer, taking a work order into the note, and the hand-over from
// the work-order board.
#include "screens/kasir/kasir_page_state.h"

#include "data/kasir_tahan.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "services/wo_api.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

void KasirPageState::_pasangAntrean()
{
    _tikAntrean = new QTimer(this);
    _tikAntrean->setInterval(60'000);
    connect(_tikAntrean, &QTimer::timeout, this, [this] { muatAntrean(); });
    _tikAntrean->start();
    connect(&wo_api::woUntukKasir(), &NilaiDasar::berubah, this, [this] { woDariLayarWo(); });
    // A work order handed over while a sale was on its way, once the sale's
    // outcome shows.
    connect(this, &KasirPageState::bayarBerubah, this, [this] {
        if (!_woMenunggu || _membayar)
            return;
        const qint64 id = *std::exchange(_woMenunggu, std::nullopt);
        QTimer::singleShot(0, this, [this, id] { _terimaWo(id); });
    });
    // Handed over before the page was built: taken after its first frame.
    if (wo_api::woUntukKasir()())
        QTimer::singleShot(0, this, [this] { woDariLayarWo(); });
}

QCoro::Task<void> KasirPageState::muatAntrean()
{
    QPointer<KasirPageState> self(this);
    const int urut = ++_urutAntrean;
    try {
        QList<WoAntrean> antrean = co_await kasir_api::muatAntreanWo();
        if (!self || urut != _urutAntrean)
            co_return;
        _antrean = std::move(antrean);
        _galatAntrean.reset();
        _antreanTerlarang = false;
        // A sale on its way, unknown (its answer lost) or shown in the
        // success box keeps its note: the work order is no longer ready
        // exactly because that sale may have paid it. The repeat of an
        // unknown sale tells; when refused, the next load reports a change
        // made by someone else.
        if (_nota.wo && !terkunci()) {
            const qint64 id = _nota.wo->id;
            const auto it = std::find_if(_antrean.cbegin(), _antrean.cend(), [id](const WoAntrean& w) { return w.id == id; });
            if (it == _antrean.cend() || !it->siapBayar()) {
                _nota.wo.reset();
                _nota.baris.clear();
                _notaBerubah();
                _kilas(QStringLiteral("WO yang ditagih sudah berubah di bengkel — nota dikosongkan."), true);
            }
        }
    } catch (const ApiException& e) {
        if (!self || urut != _urutAntrean)
            co_return;
        if (e.status == 403)
            _antreanTerlarang = true;
        else
            _galatAntrean = layanan::pesanGalat(e);
    } catch (const std::exception& e) {
        if (!self || urut != _urutAntrean)
            co_return;
        _galatAntrean = layanan::pesanGalat(e);
    }
    emit antreanBerubah();
}

void KasirPageState::pilihWo(const WoAntrean& wo)
{
    if (_takPasti) {
        tanyaJualTakPasti();
        return;
    }
    if (terkunci())
        return;
    if (!wo.siapBayar()) {
        _kilas(kasir::pesanWoBelumSiap(wo), true);
        return;
    }
    if (!_nota.baris.isEmpty() && !_nota.wo) {
        _kilas(QStringLiteral("Selesaikan atau batalkan nota penjualan langsung dulu (Esc), baru tagih WO."), true);
        return;
    }
    _nota.wo = wo;
    _nota.pelanggan.reset();
    _nota.mobil = wo.mobil;
    _nota.diskon.reset();
    _nota.idDraf.reset();
    _nota.tertahan.clear();
    _nota.baris = wo.baris;
    _pilihan.dibayar.reset();
    emit lepasPesan();
    _notaBerubah();
    emit antreanBerubah();
    muatDp();
}

QCoro::Task<void> KasirPageState::woDariLayarWo()
{
    auto& nilai = wo_api::woUntukKasir();
    const std::optional<qint64> id = nilai();
    if (!id)
        co_return;
    nilai.atur(std::nullopt);
    QPointer<KasirPageState> self(this);
    co_await muatAntrean();
    if (!self)
        co_return;
    co_await _terimaWo(*id);
}

QCoro::Task<void> KasirPageState::_terimaWo(qint64 id)
{
    // A sale on its way: the work order waits for its outcome.
    if (_membayar) {
        _woMenunggu = id;
        co_return;
    }
    _woMenunggu.reset();
    const auto it =
        std::find_if(_antrean.cbegin(), _antrean.cend(), [id](const WoAntrean& w) { return w.id == id; });
    if (it == _antrean.cend())
        co_return;
    const WoAntrean wo = *it;
    QPointer<KasirPageState> self(this);
    // A sale whose outcome is unknown is asked about first; settled now, its
    // success box gives way to the work order as below.
    if (_takPasti) {
        co_await tanyaJualTakPasti();
        if (!self || _takPasti || _membayar)
            co_return;
    }
    // The success box of the last sale: the next transaction starts with
    // the work order.
    if (_hasil)
        transaksiBaru();
    pilihWo(wo);
}
