// The part panel's side of the stock page: selecting a part (its form, the
// head office's values, its stock detail), the part shown with its stock
// and unit, and the manual stock adjustment.
#include "screens/stok/stok_page_state.h"

#include "data/penyesuaian_stok.h"
#include "services/galat_halaman.h"
#include "services/stok_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/format_isian.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace {

QCoro::Task<void> sesuaikanKe(std::shared_ptr<qint64> stokBaru, qint64 id, qint64 delta, QString catatan)
{
    *stokBaru = co_await stok_api::sesuaikanStok(id, delta, std::move(catatan));
}

} // namespace

QCoro::Task<void> StokPageState::pilihPart(PartRuvo baris)
{
    _detail.kosongkan();
    _isiPilihanPart(baris);
    co_await _muatDetail(baris.id);
}

void StokPageState::_isiPilihanPart(const PartRuvo& baris)
{
    _baru = false;
    _cobaSimpan = false;
    // A confirmation armed for another record does not carry over.
    _waktuYakin->stop();
    _yakinStatus = false;
    _part->tandaiPilihan(true);
    _dasarPart = FormPart::dari(baris);
    _formPart = _dasarPart;
    _qtyAdj.clear();
    _catatanAdj.clear();
    Q_EMIT formBerubah();
    Q_EMIT detailBerubah();
    Q_EMIT adjBerubah();
    Q_EMIT keadaanBerubah();
    _muatDasarPart(baris);
}

bool StokPageState::_rincianBerlaku(qint64 id) const
{
    return !_baru && _mode == modePart && _part->idTerpilih() == id;
}

QCoro::Task<void> StokPageState::_muatDetail(qint64 id)
{
    if (!_rincianBerlaku(id))
        co_return;
    // Not loaded: the panel goes on with what it shows (without a detail,
    // the list row's figures and no movements).
    co_await _detail.muat(id, stok_api::muatDetailPart(id));
}

QCoro::Task<void> StokPageState::_pilihLagi(bool part, qint64 id)
{
    // Only while its form is the one open: the user may have gone on
    // meanwhile (another tab, a new item, another row).
    if (_mode != (part ? modePart : modeJasa) || _baru || daftarKini()->idTerpilih() != id)
        co_return;
    if (part) {
        for (const PartRuvo& p : _part->baris())
            if (p.id == id) {
                co_await pilihPart(p);
                co_return;
            }
        co_await _pilihLewatDetail(id);
        co_return;
    }
    for (const JasaRuvo& j : _jasa->baris())
        if (j.id == id) {
            pilihJasa(j);
            co_return;
        }
    // Off the reloaded page: the saved service is not shown half (a form
    // without its code, whose edits nothing would save); the form closes.
    if (_mode == modeJasa && _jasa->idTerpilih() == id)
        _tutupForm(_jasa);
}

void StokPageState::_tutupForm(DaftarBerhalaman* daftar)
{
    _memilih = true;
    daftar->pilih(std::nullopt);
    _memilih = false;
    _kosongkanForm();
}

QCoro::Task<void> StokPageState::_pilihLewatDetail(qint64 id)
{
    // The part is off the reloaded page (the search hides it, or a new part
    // sorts past this page): it is shown from its detail all the same, so
    // the form and stock are those just saved and nothing computes from the
    // figures before the change.
    if (!_rincianBerlaku(id))
        co_return;
    // The figures from before go at once: nothing computes from them while
    // the part loads.
    _detail.kosongkan();
    auto tugas = _detail.muat(id, stok_api::muatDetailPart(id));
    if (!co_await std::move(tugas))
        co_return;
    if (_detail.rekaman()) {
        const PartRuvo part = _detail.rekaman()->part;
        _isiPilihanPart(part);
        co_return;
    }
    // Not loaded: the form closes rather than show figures from before.
    _tutupForm(_part);
}

std::optional<PartRuvo> StokPageState::partTampil() const
{
    if (_detail.rekaman())
        return _detail.rekaman()->part;
    if (_formPart && _formPart->id)
        for (const PartRuvo& p : _part->baris())
            if (p.id == *_formPart->id)
                return p;
    return std::nullopt;
}

std::optional<PartRuvo> StokPageState::_partDari(qint64 id) const
{
    if (_detail.rekaman() && _detail.rekaman()->part.id == id)
        return _detail.rekaman()->part;
    for (const PartRuvo& p : _part->baris())
        if (p.id == id)
            return p;
    return std::nullopt;
}

qint64 StokPageState::stokKini() const
{
    const std::optional<PartRuvo> p = partTampil();
    return p ? p->stok : 0;
}

QString StokPageState::namaSatuan() const
{
    if (_formPart && _formPart->satuanId)
        for (const RefRuvo& r : _satuan)
            if (r.id == *_formPart->satuanId)
                return r.nama;
    return {};
}

bool StokPageState::bolehSesuaikan() const
{
    return !_baru && _formPart && _formPart->id && !_formPart->konsinyasi &&
        punyaIzin(QStringLiteral("stok.update"));
}

void StokPageState::aturModeAdj(const QString& mode)
{
    if (mode == _modeAdj)
        return;
    _modeAdj = mode;
    Q_EMIT adjBerubah();
}

void StokPageState::aturQtyAdj(const QString& teks)
{
    const QString digit = format::hanyaDigit(teks);
    // A count past the largest stock is not taken (the field refuses it).
    if (digit == _qtyAdj || BatasAngka::lewat(digit, stok::jumlahMaks))
        return;
    _qtyAdj = digit;
    Q_EMIT adjBerubah();
}

void StokPageState::aturCatatanAdj(const QString& teks)
{
    if (teks == _catatanAdj)
        return;
    _catatanAdj = teks;
    Q_EMIT adjBerubah();
}

QCoro::Task<void> StokPageState::terapkanAdj()
{
    if (sibuk() || !_dasarPart || !_dasarPart->id)
        co_return;
    const qint64 id = *_dasarPart->id;
    std::optional<qint64> stok;
    if (_detail.rekaman())
        stok = _detail.rekaman()->part.stok;
    else if (const PartRuvo* p = _part->kini())
        stok = p->stok;
    if (!stok)
        co_return;
    const std::optional<qint64> delta = penyesuaian_stok::delta(_modeAdj, *stok, _qtyAdj);
    if (!delta)
        co_return;
    if (*delta == 0) {
        _kilasan->kilas(QStringLiteral("Stok sudah sama, tidak ada selisih."), true);
        co_return;
    }
    const qint64 q = format::digit(_qtyAdj);
    if (_modeAdj == penyesuaian_stok::keluar && *stok < q) {
        _kilasan->kilas(QStringLiteral("Stok hanya %1 — tidak bisa dikeluarkan %2.")
                            .arg(format::angka(*stok), format::angka(q)),
                        true, 6000);
        co_return;
    }
    if (penyesuaian_stok::lewatBatas(_modeAdj, *stok, _qtyAdj)) {
        _kilasan->kilas(penyesuaian_stok::petunjuk(_modeAdj, *stok, _qtyAdj, namaSatuan()).teks, true, 6000);
        co_return;
    }
    const QString catatan = penyesuaian_stok::catatan(_modeAdj, _catatanAdj);
    const QString sku = _dasarPart->sku;
    auto stokBaru = std::make_shared<qint64>(0);
    const QPointer<StokPageState> diri(this);
    // Applied: the box empties, unless it holds another part's or what was
    // typed since.
    const auto kosongkan = [this, diri, id, qty = _qtyAdj, mode = _modeAdj, catatanKetik = _catatanAdj] {
        if (!diri || !_dasarPart || _dasarPart->id != id || _qtyAdj != qty || _modeAdj != mode ||
            _catatanAdj != catatanKetik)
            return;
        _qtyAdj.clear();
        _catatanAdj.clear();
        Q_EMIT adjBerubah();
    };
    const auto hasil = [this, diri, sku, stokBaru, kosongkan](std::exception_ptr e) {
        if (!diri)
            return;
        if (e) {
            // The typed quantity and note stay.
            _kilasan->kilasGagal(e, 6000);
            return;
        }
        _kilasan->kilas(QStringLiteral("Stok %1 → %2").arg(sku, format::angka(*stokBaru)));
        kosongkan();
    };
    // The reload showed it applied: as after a completed adjustment.
    const auto saatTersimpan = [kosongkan](const std::optional<IngatanTakPasti::Temuan>&) { kosongkan(); };
    // Named before the await: GCC 12 destroys temporaries of an awaited
    // expression twice.
    // Without a request id: a lost answer reloads the part's stock and
    // keeps the typed quantity.
    PelaksanaAksi::Langkah langkah{
        .kirim = [stokBaru, id, d = *delta, catatan] { return sesuaikanKe(stokBaru, id, d, catatan); },
        .hasil = hasil,
        .sesudah = [this, id] { return _pilihLagi(true, id); },
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = QStringLiteral("Penyesuaian stok %1 (%2 %3)").arg(sku, _modeAdj, format::angka(q)),
                .jenis = jenis_tulisan::penyesuaianStok,
                .kunci = {kunciRekaman(modePart, sku)},
                .nama = sku,
                .keadaan =
                    [this, diri, id] {
                        const std::optional<PartRuvo> p = diri ? _partDari(id) : std::nullopt;
                        // Said after the lost adjustment, which names the part.
                        return p ? QStringLiteral("Stoknya sekarang %1.").arg(format::angka(p->stok))
                                 : QString();
                    },
                // Applied: the stock read again is the one pressed on plus
                // the change.
                .berlaku =
                    [this, diri, id, sesudah = *stok + *delta] {
                        const std::optional<PartRuvo> p = diri ? _partDari(id) : std::nullopt;
                        return p && p->stok == sesudah;
                    },
                .saatTersimpan = saatTersimpan,
                .muatTersentuh = [this, id] { return _muatDetail(id); }}};
    co_await _jalankan(Tulisan::penyesuaian, std::move(langkah));
}
