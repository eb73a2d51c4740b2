/*
 * Implements the list and row halves of the opname state. It loads pages of sessions for the
 * current tab filter, switches tabs, and enters the editor for a loaded or a new session. It
 * leaves the editor on a second click when changes are unsaved, and edits rows: filter indices,
 * selection by part id, counts, removals and additions. _nomorBuka counts editor entries, so
 * answers for an earlier entry can be recognised. Whole-list changes go through _saring, which
 * emits barisBerubah and editorBerubah, while a single count or selection toggle emits
 * fisikBerubah for that row only.
 */
#include "screens/opname/opname_page_state.h"

#include "services/opname_api.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/frt.h"
#include "utils/latar.h"

#include <algorithm>
#include <utility>

// The order is Draf, Diposting, Semua; the state's default filter (true) matches the first tab.
const QList<std::pair<QString, std::optional<bool>>>& OpnamePageState::tabs()
{
    static const QList<std::pair<QString, std::optional<bool>>> daftar{
        {QStringLiteral("Draf"), true}, {QStringLiteral("Diposting"), false}, {QStringLiteral("Semua"), std::nullopt}};
    return daftar;
}

OpnamePageState::OpnamePageState(
    QObject* parent, std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya)
    : QObject(parent), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi({.tanya = std::move(tanya)}, this)),
      _daftar(new DaftarBaris<SesiOpnameRuvo>({.halamanMaks = muat_halaman::halamanMaks,
                                               .halamanMuatMaks = muat_halaman::halamanMaks,
                                               .teksNol = QStringLiteral("0–0 dari 0"),
                                               .kategori = catatan::opname},
                                              this)),
      _sesiDibuka(this,
                  {.kategori = catatan::opname, .apa = "sesi opname", .gagal = [this](const QString& teks) {
                       // A session that fails to open shows its error as a six-second failure
                       // flash.
                       _kilasan->kilas(teks, true, 6000);
                   }})
{
    // Busy and sending flags live in the action runner; the editor's head and tools redraw when
    // either changes.
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &OpnamePageState::editorBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &OpnamePageState::editorBerubah);
    // The pager's request to load is served with the current filter.
    connect(_daftar, &DaftarBerhalaman::perluMuat, this, [this] { muat(); });
}

OpnamePageState::~OpnamePageState()
{
    _kilasan->dispose();
}

bool OpnamePageState::sibuk() const
{
    return _pelaksana->sibuk();
}

bool OpnamePageState::mengirim() const
{
    return _pelaksana->mengirim();
}

QCoro::Task<void> OpnamePageState::muat(bool diam)
{
    const auto minta = [this] {
        // The list keeps a 0-based page and the service takes a 1-based one: list page 0 is
        // requested as page 1.
        return opname_api::muatDaftarOpname(_filter, _daftar->halaman() + 1, _daftar->ukuran());
    };
    std::optional<HalamanOpname> hasil = co_await _daftar->muatHalaman(minta, diam);
    // With no page in hand, the counters and rows stay as they were.
    if (!hasil)
        co_return;
    _kpi = hasil->kpi;
    _daftar->isi(std::move(hasil->sesi), hasil->total, false);
    Q_EMIT daftarBerubah();
}

void OpnamePageState::aturTab(std::optional<bool> filter)
{
    _filter = filter;
    // The list returns to its first page before the signal, so the tabs redraw with the new filter
    // before the reload answers.
    _daftar->keHalamanPertama();
    Q_EMIT daftarBerubah();
    muat();
}

QCoro::Task<void> OpnamePageState::buka(qint64 id)
{
    // The session the user opens is the list's selection (a pick of the
    // user's when a click opens it).
    _daftar->pilih(id);
    auto tugas = _sesiDibuka.muat(id, opname_api::muatDetailOpname(id));
    if (!co_await std::move(tugas) || !_sesiDibuka.rekaman())
        co_return;
    // The record is copied before _masukEditor empties _sesiDibuka, which holds it.
    DetailOpname d = *_sesiDibuka.rekaman();
    _masukEditor();
    // These are set after _masukEditor, which clears the id and the note.
    _id = d.id;
    _baris = d.baris;
    _hitungRak = d.hitungRak;
    _catatan = d.catatan.value_or(QString());
    _detail = std::move(d);
    _saring();
    Q_EMIT tampilanBerubah();
}

void OpnamePageState::baru()
{
    _masukEditor();
    // A new session has no id and no rows after _masukEditor, and starts in shelf mode.
    _hitungRak = true;
    _saring();
    Q_EMIT tampilanBerubah();
}

void OpnamePageState::_masukEditor()
{
    ++_nomorBuka;
    // Each entry gets its own sender identity for the saves made from it.
    _asalEditor = IngatanTakPasti::asalBaru();
    // A session still on its way from the list stays shut.
    _sesiDibuka.kosongkan();
    _editor = true;
    _lepas();
    _id.reset();
    _catatan.clear();
    _berubah = false;
    _belumSaja = false;
    _pilih.clear();
    _cari.clear();
    _yakinKembali = _yakinHapus = _yakinPosting = false;
}

void OpnamePageState::_lepas()
{
    // A long session of before is freed on a worker thread: its thousands of
    // rows take the user-interface thread longer than the new one's frame.
    if (_baris.size() >= 1000) {
        // std::exchange moves the rows and detail into the task and leaves the members empty; the
        // task's captures are destroyed off this thread.
        latar::jalankan([baris = std::exchange(_baris, {}), detail = std::exchange(_detail, std::nullopt)] {
            Q_UNUSED(baris);
            Q_UNUSED(detail);
        });
    }
    // Under 1000 rows, the old session is freed here.
    _detail.reset();
    _baris.clear();
}

void OpnamePageState::kembali()
{
    // The first click with unsaved changes only arms the confirmation and warns; the second click
    // leaves.
    if (_berubah && !_yakinKembali) {
        _yakinKembali = true;
        _kilasan->kilas(QStringLiteral("Ada perubahan belum disimpan. Klik Kembali lagi untuk membuangnya."), true);
        Q_EMIT editorBerubah();
        return;
    }
    ++_nomorBuka;
    _editor = _berubah = _yakinKembali = false;
    _detail.reset();
    Q_EMIT tampilanBerubah();
    // The list reloads silently so it shows what this editor saved or changed.
    muat(true);
}

// ---- Rows ----

void OpnamePageState::_saring()
{
    // Read-only walk: the rows stay shared with the detail they came from.
    const QList<BarisOpname>& baris = _baris;
    // The search text is normalised once, not once per row.
    const QString cari = _cari.trimmed().toLower();
    _tampil.clear();
    _tampil.reserve(baris.size());
    // _tampil holds indices into _baris and is rebuilt whole on each call.
    for (int i = 0; i < baris.size(); ++i)
        if (opname::tampil(baris[i], cari, _belumSaja))
            _tampil.append(i);
    Q_EMIT barisBerubah();
    Q_EMIT editorBerubah();
}

void OpnamePageState::_ubahan()
{
    _berubah = true;
    Q_EMIT editorBerubah();
}

bool OpnamePageState::semuaTampilDipilih() const
{
    // No shown rows gives false, so "select all" then selects rather than clears.
    return !_tampil.isEmpty() &&
           std::all_of(_tampil.begin(), _tampil.end(), [this](int i) { return _pilih.contains(_baris[i].partId); });
}

void OpnamePageState::aturCari(const QString& teks)
{
    // Unchanged text skips the refilter and its signals.
    if (teks == _cari)
        return;
    _cari = teks;
    _saring();
}

void OpnamePageState::aturBelumSaja(bool belum)
{
    if (belum == _belumSaja)
        return;
    _belumSaja = belum;
    _saring();
}

void OpnamePageState::aturCatatan(const QString& teks)
{
    if (teks == _catatan)
        return;
    _catatan = teks;
    _ubahan();
}

void OpnamePageState::setFisik(int i, std::optional<qint64> fisik)
{
    // An index out of range is ignored.
    if (i < 0 || i >= _baris.size())
        return;
    _baris[i].fisik = fisik;
    _berubah = true;
    // The filter of uncounted rows is applied at the next redraw of the whole
    // list, so that a row being typed into does not vanish under the caret.
    Q_EMIT fisikBerubah(i);
    Q_EMIT editorBerubah();
}

void OpnamePageState::hapusBaris(int i)
{
    if (i < 0 || i >= _baris.size())
        return;
    // The part's selection is dropped before the row itself; the removal shifts later indices, so
    // _tampil is rebuilt.
    _pilih.remove(_baris[i].partId);
    _baris.removeAt(i);
    _berubah = true;
    _saring();
}

void OpnamePageState::ubahPilih(int i)
{
    if (i < 0 || i >= _baris.size())
        return;
    const qint64 id = std::as_const(_baris)[i].partId;
    // Toggles the selection: remove returns false when the id was not selected, and then it is
    // inserted.
    if (!_pilih.remove(id))
        _pilih.insert(id);
    Q_EMIT fisikBerubah(i);
    Q_EMIT editorBerubah();
}

void OpnamePageState::pilihSemuaTampil()
{
    // If every shown row is selected, they are all deselected; otherwise all shown rows are
    // selected. Rows hidden by the filter keep their selection.
    const bool lepas = semuaTampilDipilih();
    for (int i : _tampil) {
        if (lepas)
            _pilih.remove(std::as_const(_baris)[i].partId);
        else
            _pilih.insert(std::as_const(_baris)[i].partId);
    }
    Q_EMIT barisBerubah();
    Q_EMIT editorBerubah();
}

void OpnamePageState::tandaiSesuaiTerpilih()
{
    int n = 0;
    for (BarisOpname& b : _baris)
        if (_pilih.contains(b.partId)) {
            // Every selected row gets its matching count, including selected rows the filter
            // hides; n counts those rows.
            b.fisik = b.angkaSesuai();
            ++n;
        }
    _pilih.clear();
    _berubah = true;
    _saring();
    _kilasan->kilas(frt::qtyTeks(n) + QStringLiteral(" sparepart ditandai sesuai"));
}

void OpnamePageState::hapusTerpilih()
{
    // The count is the selection's size, read before the selection is cleared.
    const qsizetype n = _pilih.size();
    _baris.removeIf([this](const BarisOpname& b) { return _pilih.contains(b.partId); });
    _pilih.clear();
    _berubah = true;
    _saring();
    _kilasan->kilas(frt::qtyTeks(double(n)) + QStringLiteral(" sparepart dihapus dari sesi"));
}

void OpnamePageState::batalPilih()
{
    _pilih.clear();
    Q_EMIT barisBerubah();
    Q_EMIT editorBerubah();
}

bool OpnamePageState::adaPart(qint64 partId) const
{
    return std::any_of(_baris.begin(), _baris.end(), [partId](const BarisOpname& b) { return b.partId == partId; });
}

void OpnamePageState::tambahPart(const PartPilihanOpname& p)
{
    // Outside the editor, or for a part already in the session, nothing is added.
    if (!_editor || adaPart(p.id))
        return;
    _baris.append(BarisOpname::dari(p, _hitungRak));
    _berubah = true;
    _saring();
}
