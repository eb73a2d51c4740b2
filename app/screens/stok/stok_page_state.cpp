#include "screens/stok/stok_page_state.h"

#include "data/akses.h"
#include "services/stok_api.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace {

// The selection stays while other pages are browsed; on the part tab a
// search that hides the part lets it go.
template <typename T>
DaftarBaris<T>* daftarBaru(std::chrono::milliseconds tunda, QObject* induk, bool cariMelepas = false)
{
    return new DaftarBaris<T>({.halamanMaks = 999,
                               .halamanMuatMaks = 999,
                               .tundaCari = tunda,
                               .kategori = catatan::stok,
                               .pilihanTetap = true,
                               .cariMelepas = cariMelepas},
                              induk);
}

} // namespace

StokPageState::StokPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _kilasan(new Kilasan(this)),
      _part(daftarBaru<PartRuvo>(_opsi.tundaCari, this, true)),
      _jasa(daftarBaru<JasaRuvo>(_opsi.tundaCari, this)),
      _paket(daftarBaru<PaketRuvo>(_opsi.tundaCari, this)),
      _pelaksana(new PelaksanaAksi(
          {.muatUlang = [this] { return _muatSesudahTulis(); }, .tanya = _opsi.tanya}, this)),
      _waktuYakin(new QTimer(this)), _detail(this,
                                             {.saatGagal = SaatGagal::simpan,
                                              .kategori = catatan::stok,
                                              .apa = "rincian barang",
                                              .berubah = [this] { Q_EMIT detailBerubah(); }})
{
    for (DaftarBerhalaman* d : {static_cast<DaftarBerhalaman*>(_part), static_cast<DaftarBerhalaman*>(_jasa),
                                static_cast<DaftarBerhalaman*>(_paket)})
        _sambung(d);
    // The rows' keys are those of the writes on them: a pick in a list
    // (bound to the runner, a child of the same parent) releases the guard
    // after a lost answer, and the drop keeps the touched row selected.
    _part->aturRekaman([](const PartRuvo& p) { return kunciRekaman(modePart, p.sku); });
    _jasa->aturRekaman([](const JasaRuvo& j) { return kunciRekaman(modeJasa, j.kode); });
    _paket->aturRekaman([](const PaketRuvo& k) { return kunciRekaman(modePaket, k.kode); });
    _waktuYakin->setSingleShot(true);
    _waktuYakin->setInterval(_opsi.tundaYakin);
    connect(_waktuYakin, &QTimer::timeout, this, &StokPageState::_yakinHabis);
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &StokPageState::keadaanBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &StokPageState::keadaanBerubah);
    // The first row a load selects gets its form, as a click would.
    connect(_part, &DaftarBerhalaman::pilihanBerubah, this, &StokPageState::_pilihanDimuat);
    connect(_jasa, &DaftarBerhalaman::pilihanBerubah, this, &StokPageState::_pilihanDimuat);
    connect(_paket, &DaftarBerhalaman::pilihanBerubah, this, &StokPageState::_pilihanDimuat);
}

StokPageState::~StokPageState()
{
    _waktuYakin->stop();
    _kilasan->dispose();
}

void StokPageState::_sambung(DaftarBerhalaman* d)
{
    // Only the current tab's list loads; the others keep the rows last shown.
    connect(d, &DaftarBerhalaman::perluMuat, this, [this, d] {
        if (d == daftarKini())
            muat();
    });
    connect(d, &DaftarBerhalaman::keadaanBerubah, this, [this, d] {
        if (d == daftarKini())
            Q_EMIT modeBerubah();
    });
}

void StokPageState::mulai()
{
    muatRef();
    muat();
}

DaftarBerhalaman* StokPageState::daftarKini() const
{
    if (_mode == modeJasa)
        return _jasa;
    if (_mode == modePaket)
        return _paket;
    return _part;
}

const QList<RefRuvo>& StokPageState::kategoriKini() const
{
    static const QList<RefRuvo> tiada;
    if (_mode == modePart)
        return _kategoriPart;
    return _mode == modeJasa ? _kategoriJasa : tiada;
}

std::optional<PenggunaContoh> StokPageState::_pengguna() const
{
    return _opsi.pengguna ? _opsi.pengguna() : std::nullopt;
}

bool StokPageState::bolehLabel() const
{
    const auto u = _pengguna();
    return u && akses::aksesDiizinkan(*u, {QStringLiteral("katalog.read"), QStringLiteral("stok.read")});
}

bool StokPageState::bolehTambah() const
{
    const auto u = _pengguna();
    return u &&
        u->izin.contains(_mode == modePaket ? QStringLiteral("paket.create")
                                            : QStringLiteral("katalog.create"));
}

template <typename T, typename F>
QCoro::Task<bool> StokPageState::_muatDaftar(DaftarBaris<T>* daftar, F minta, bool diam, Json* kpi)
{
    std::optional<HalamanStokRuvo<T>> h = co_await daftar->muatHalaman(minta, diam);
    // None: no client, the page is gone, a newer load of this list started,
    // or it failed.
    if (!h)
        co_return false;
    if (kpi)
        *kpi = std::move(h->kpi);
    // While a new item is entered nothing gets selected.
    daftar->isi(std::move(h->baris), h->total, !_baru);
    co_return true;
}

QCoro::Task<void> StokPageState::muat(bool diam)
{
    DaftarBerhalaman* d = daftarKini();
    bool termuat = false;
    if (d == _part) {
        // The tiles show the whole stock: only an answer without a category,
        // segment or search carries key figures that are kept.
        const bool utuh = _partUtuh();
        if (utuh)
            ++_nomorKpi;
        const auto minta = [this] {
            return stok_api::muatStok(_part->teksCari(), _part->ukuran(),
                                      {.halaman = _part->halaman() + 1,
                                       .kategoriId = _kategoriId,
                                       .kritis = _segmen == segmenKritis});
        };
        termuat = co_await _muatDaftar(_part, minta, diam, utuh ? &_kpiPart : nullptr);
    } else if (d == _jasa) {
        const auto minta = [this] {
            return stok_api::muatJasa(_jasa->teksCari(), _jasa->ukuran(), _jasa->halaman() + 1, _kategoriId);
        };
        termuat = co_await _muatDaftar(_jasa, minta, diam, nullptr);
    } else {
        const auto minta = [this] {
            return stok_api::muatPaketKatalog(_paket->halaman() + 1, _paket->teksCari(), _paket->ukuran());
        };
        termuat = co_await _muatDaftar(_paket, minta, diam, &_kpiPaket);
    }
    if (termuat)
        Q_EMIT ringkasanBerubah();
}

bool StokPageState::_partUtuh() const
{
    return !_kategoriId && _segmen == segmenSemua && _part->teksCari().trimmed().isEmpty();
}

QCoro::Task<void> StokPageState::_muatSesudahTulis()
{
    // Both go out at once; the tiles only where the list does not bring them.
    auto kpi = _mode == modePart && !_partUtuh() ? std::optional(_muatKpiPart()) : std::nullopt;
    co_await muat(true);
    if (kpi)
        co_await std::move(*kpi);
}

QCoro::Task<void> StokPageState::_muatKpiPart()
{
    const QPointer<StokPageState> diri(this);
    const quint64 nomor = ++_nomorKpi;
    std::optional<Json> kpi;
    try {
        // One row of the whole list: its answer carries the figures.
        auto minta = stok_api::muatStok(QString(), 1);
        HalamanStokRuvo<PartRuvo> h = co_await std::move(minta);
        kpi = std::move(h.kpi);
    } catch (...) {
        // The tiles keep what they show.
        qCWarning(catatan::stok) << "angka stok tidak termuat:" << catatan::sebab(std::current_exception());
    }
    if (!diri || !kpi || nomor != _nomorKpi)
        co_return;
    _kpiPart = std::move(*kpi);
    Q_EMIT ringkasanBerubah();
}

QCoro::Task<void> StokPageState::muatRef()
{
    const QPointer<StokPageState> diri(this);
    // The three go out together; each is awaited, so none is left running.
    auto part = stok_api::muatKategoriPart();
    auto jasa = stok_api::muatKategoriJasa();
    auto satuan = stok_api::muatSatuan();
    std::optional<QList<RefRuvo>> kp, kj, sa;
    bool gagal = false;
    const auto catat = [&gagal](std::exception_ptr e) {
        gagal = true;
        qCWarning(catatan::stok) << "daftar rujukan tidak termuat:" << catatan::sebab(e);
    };
    try {
        kp = co_await std::move(part);
    } catch (...) {
        catat(std::current_exception());
    }
    try {
        kj = co_await std::move(jasa);
    } catch (...) {
        catat(std::current_exception());
    }
    try {
        sa = co_await std::move(satuan);
    } catch (...) {
        catat(std::current_exception());
    }
    if (!diri || gagal)
        co_return;
    _kategoriPart = std::move(*kp);
    _kategoriJasa = std::move(*kj);
    _satuan = std::move(*sa);
    Q_EMIT referensiBerubah();
}

void StokPageState::segarSaatTampil()
{
    muat(true);
}

void StokPageState::aturMode(const QString& kode)
{
    if (kode == _mode || (kode != modePart && kode != modeJasa && kode != modePaket))
        return;
    DaftarBerhalaman* lama = daftarKini();
    DaftarBerhalaman* baru = kode == modeJasa ? static_cast<DaftarBerhalaman*>(_jasa)
        : kode == modePaket                   ? static_cast<DaftarBerhalaman*>(_paket)
                                              : static_cast<DaftarBerhalaman*>(_part);
    // One page size for the page; a change here loads nothing yet (the new
    // list is not the current one).
    if (baru->ukuran() != lama->ukuran())
        baru->aturUkuran(lama->ukuran());
    baru->gantiCari(QString());
    baru->keHalamanPertama();
    baru->pilih(std::nullopt);
    _kosongkanForm();
    _mode = kode;
    _kategoriId.reset();
    _segmen = segmenSemua;
    Q_EMIT modeBerubah();
    Q_EMIT ringkasanBerubah();
    muat();
}

void StokPageState::modeBerikut()
{
    aturMode(_mode == modePart ? modeJasa : _mode == modeJasa ? modePaket : modePart);
}

void StokPageState::aturKategori(std::optional<qint64> id)
{
    _kategoriId = id;
    daftarKini()->keHalamanPertama();
    Q_EMIT modeBerubah();
    muat();
}

void StokPageState::aturSegmen(const QString& segmen)
{
    _segmen = segmen == segmenKritis ? segmenKritis : segmenSemua;
    daftarKini()->keHalamanPertama();
    Q_EMIT modeBerubah();
    muat();
}

void StokPageState::aturCari(const QString& teks)
{
    daftarKini()->aturCari(teks);
}

void StokPageState::geserHalaman(int langkah)
{
    daftarKini()->geserHalaman(langkah);
}

void StokPageState::gerak(int langkah)
{
    if (const std::optional<qint64> id = daftarKini()->idGerak(langkah))
        pilih(*id);
}

void StokPageState::pilih(qint64 id)
{
    _memilih = true;
    daftarKini()->pilih(id);
    _memilih = false;
    // Also the row already selected: its form and detail load again.
    if (daftarKini() == _part) {
        if (const PartRuvo* p = _part->kini())
            pilihPart(*p);
    } else if (daftarKini() == _jasa) {
        if (const JasaRuvo* j = _jasa->kini())
            pilihJasa(*j);
    } else if (const PaketRuvo* k = _paket->kini()) {
        pilihPaket(*k);
    }
    Q_EMIT barisDipilih(id);
}

void StokPageState::_pilihanDimuat()
{
    // A part's detail on its way is for the row selected when it was asked.
    if (_part->idTerpilih() != _detail.id())
        _detail.batalkan();
    if (_memilih || _baru)
        return;
    // A load changed the selection (the first row): its form, as a click gives.
    if (daftarKini() == _part && _part->kini())
        pilihPart(*_part->kini());
    else if (daftarKini() == _part && !_part->idTerpilih() && _formPart)
        // A search hid the part and lists no other: the panel empties.
        _kosongkanForm();
    else if (daftarKini() == _jasa && _jasa->kini())
        pilihJasa(*_jasa->kini());
    else if (daftarKini() == _paket && _paket->kini() &&
             (!_paketPilih || _paketPilih->id != _paket->kini()->id))
        pilihPaket(*_paket->kini());
}

void StokPageState::bukaPembelian()
{
    if (_opsi.bukaMenu)
        _opsi.bukaMenu(Menu::pembelian);
}

QList<PartRuvo> StokPageState::partUntukLabel() const
{
    QList<PartRuvo> hasil;
    const std::optional<qint64> id = _part->idTerpilih();
    for (const PartRuvo& p : _part->baris())
        if (id && p.id == *id)
            hasil.append(p);
    return hasil;
}
