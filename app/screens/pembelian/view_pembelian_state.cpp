/*
 * Keeps the purchasing page's shared, widget-free view state. It owns the flash messages and the
 * action runner. It hooks the view's paged list so the list's load requests call the subclass's
 * muat, and it turns a selection into a detail load. pilih and gerak run the subclass's
 * _tutupForm, then _reset, then _muatDetailId. _setelahIsi and _tampilkanTujuan run after a list
 * load. _muatTanpaDraf reloads after a draft's deletion, reads a draft that left the list by its
 * id, and stores the finding for _keadaanTerbaca and _terhapus.
 */
#include "screens/pembelian/view_pembelian_state.h"

#include "services/api_klien.h"
#include "utils/catatan.h"

#include <QLoggingCategory>

ViewPembelianState::ViewPembelianState(const PelaksanaAksi::Tanya& tanyaUlang, QObject* parent)
    : QObject(parent), _kilasan(new Kilasan(this)), _pelaksana(new PelaksanaAksi({.tanya = tanyaUlang}, this))
{
    // A change in the runner's busy state is announced as a detail change, since action state
    // belongs to detailBerubah.
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &ViewPembelianState::detailBerubah);
}

ViewPembelianState::~ViewPembelianState()
{
    // The flash holder is disposed explicitly before the QObject base destructor runs.
    _kilasan->dispose();
}

DaftarBerhalaman::Opsi ViewPembelianState::_opsiDaftar(std::chrono::milliseconds tundaCari,
                                                       const QLoggingCategory& (*kategori)())
{
    // Both page caps take muat_halaman::halamanMaks, and pilihanTetap keeps the selection while
    // paging.
    return {.halamanMaks = muat_halaman::halamanMaks,
            .halamanMuatMaks = muat_halaman::halamanMaks,
            .teksNol = QStringLiteral("0–0 dari 0"),
            .tundaCari = tundaCari,
            .kategori = kategori,
            .pilihanTetap = true};
}

OpsiRincian ViewPembelianState::_opsiRincian(const QLoggingCategory& (*kategori)(), const char* apa)
{
    // The callbacks capture this, so the detail loader given these options must not outlive this
    // state. A failure stays flashed for 6000 ms.
    return {.kategori = kategori,
            .apa = apa,
            .berubah = [this] { Q_EMIT detailBerubah(); },
            .gagal = [this](const QString& teks) { _kilasan->kilas(teks, true, 6000); }};
}

void ViewPembelianState::_pasangDaftar(DaftarBerhalaman* daftar)
{
    // _pasangDaftar must run before pilih, gerak, _setelahIsi, _tampilkanTujuan or _muatTanpaDraf,
    // because each of them uses _daftarView without a null check.
    _daftarView = daftar;
    // muat's task is started here and not awaited, so the list's request only starts a load.
    connect(daftar, &DaftarBerhalaman::perluMuat, this, [this] { muat(); });
    connect(daftar, &DaftarBerhalaman::keadaanBerubah, this, &ViewPembelianState::daftarBerubah);
}

void ViewPembelianState::pilih(qint64 id)
{
    // The form closes first, so the list marks its selection again before the new pick.
    _tutupForm();
    _daftarView->pilih(id);
    _reset();
    // Signals the change once the load has begun.
    _muatDetailId(id);
}

void ViewPembelianState::gerak(int langkah)
{
    // idGerak gives nothing when no row lies that far away, and then nothing happens.
    if (const std::optional<qint64> tujuan = _daftarView->idGerak(langkah))
        pilih(*tujuan);
}

QCoro::Task<void> ViewPembelianState::_setelahIsi(std::optional<qint64> lama)
{
    const std::optional<qint64> kini = _daftarView->idTerpilih();
    // A reload that keeps the same pick, or leaves nothing selected, keeps the detail as it is.
    if (!kini || kini == lama)
        co_return;
    _kosongkanDetail();
    _reset();
    Q_EMIT detailBerubah();
    co_await _muatDetailId(*kini);
}

QCoro::Task<void> ViewPembelianState::_tampilkanTujuan(std::optional<qint64> tujuan)
{
    // With no target given, the current selection is used; with neither, nothing loads.
    if (!tujuan)
        tujuan = _daftarView->idTerpilih();
    if (!tujuan)
        co_return;
    // The list's selection is set only when it differs, so a matching pick is not selected again.
    if (_daftarView->idTerpilih() != tujuan)
        _daftarView->pilih(tujuan);
    co_await _muatDetailId(*tujuan);
}

QCoro::Task<void> ViewPembelianState::_muatTanpaDraf(qint64 id, QString kode)
{
    // diri turns null if this state is destroyed during an await, and it guards every later use of
    // this.
    const QPointer<ViewPembelianState> diri(this);
    // The old finding is dropped first, so _keadaanTerbaca and _terhapus report nothing during the
    // reload.
    _terbaca.reset();
    co_await muat(true);
    if (!diri)
        co_return;
    // Gone after a lost answer: no other record takes its place under the
    // pointer, the panel asks for a pick.
    DaftarBerhalaman* d = _daftarView;
    // Stops if another record was picked meanwhile, or if the draft is still listed (barisDari
    // gives 0 or more).
    if (d->idTerpilih() != id || d->barisDari(id) >= 0)
        co_return;
    d->pilih(std::nullopt);
    _kosongkanDetail();
    _reset();
    Q_EMIT detailBerubah();
    // Off the list: deleted, or kept in a state the list does not show now.
    // A read that fails says neither.
    Terbaca t{.id = id};
    try {
        auto baca = _bacaKeadaan(id);
        t.keadaan = co_await std::move(baca);
    } catch (const ApiException& e) {
        // Only a 404 counts as deleted, and it gets the sentence "<kode> sudah terhapus.". Any
        // other failure leaves keadaan empty and terhapus false.
        t.terhapus = e.status == 404;
        if (t.terhapus)
            t.keadaan = kode + QStringLiteral(" sudah terhapus.");
        else
            qCWarning(catatan::pembelian) << kode << "tidak terbaca sesudah hapus:" << e.teks();
    } catch (...) {
        qCWarning(catatan::pembelian)
            << kode << "tidak terbaca sesudah hapus:" << catatan::sebab(std::current_exception());
    }
    // The finding is stored only if this state survived the read's await.
    if (diri)
        _terbaca = std::move(t);
}

QString ViewPembelianState::_keadaanTerbaca(qint64 id) const
{
    return _terbaca && _terbaca->id == id ? _terbaca->keadaan : QString();
}

bool ViewPembelianState::_terhapus(qint64 id) const
{
    return _terbaca && _terbaca->id == id && _terbaca->terhapus;
}
