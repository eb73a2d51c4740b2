// The editor's session actions: loading every part, saving the draft,
// posting and deleting it. Save, posting and deletion run one at a time
// under the page's action runner; each applies its answer only to the
// editor it was pressed in.
#include "screens/opname/opname_page_state.h"

#include "services/api_klien.h"
#include "services/galat_halaman.h"
#include "services/opname_api.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"
#include "utils/frt.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>

namespace {

QCoro::Task<void> mintaSimpan(QList<BarisOpname> baris, QString catatan, std::optional<qint64> id, bool rak,
                              std::shared_ptr<qint64> hasil)
{
    *hasil = co_await opname_api::simpanOpname(std::move(baris), std::move(catatan), id, rak);
}

QCoro::Task<void> mintaPosting(qint64 id, std::shared_ptr<qint64> disesuaikan)
{
    *disesuaikan = co_await opname_api::postingOpname(id);
}

QCoro::Task<void> mintaHapus(qint64 id) { co_await opname_api::hapusDrafOpname(id); }

} // namespace

QString OpnamePageState::_kodeSesi() const
{
    return _detail ? _detail->kode : QString();
}

QCoro::Task<void> OpnamePageState::muatSemuaPart()
{
    if (_memuatSemua)
        co_return;
    _memuatSemua = true;
    Q_EMIT editorBerubah();
    const QPointer<OpnamePageState> diri(this);
    const int nomor = _nomorBuka;
    try {
        const QList<PartPilihanOpname> part = co_await opname_api::cariPartOpname(QString(), true);
        if (!diri)
            co_return;
        _memuatSemua = false;
        if (_nomorBuka != nomor) {
            Q_EMIT editorBerubah();
            co_return;
        }
        const QList<BarisOpname> baru = opname::barisBaru(_baris, part, _hitungRak);
        _baris += baru;
        if (!baru.isEmpty())
            _berubah = true;
        _saring();
        const bool potong = opname::terpotong(part.size());
        _kilasan->kilas(opname::pesanMuatSemua(baru.size(), part.size()), potong, potong ? 8000 : 3000);
    } catch (...) {
        if (!diri)
            co_return;
        _memuatSemua = false;
        Q_EMIT editorBerubah();
        _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 6000);
    }
}

QCoro::Task<bool> OpnamePageState::simpanDraf(bool diam)
{
    if (_baris.isEmpty()) {
        _kilasan->kilas(QStringLiteral("Tambahkan minimal satu sparepart untuk dihitung."), true);
        co_return false;
    }
    if (_pelaksana->sibuk())
        co_return false;
    co_return co_await _simpan(diam);
}

QCoro::Task<bool> OpnamePageState::_simpan(bool diam)
{
    auto idBaru = std::make_shared<qint64>(0);
    const int nomor = _nomorBuka;
    bool disimpan = false;
    const auto hasil = [this, idBaru, nomor, diam, &disimpan](std::exception_ptr gagal) {
        if (gagal) {
            _kilasan->kilasGagal(gagal, 6000);
            return;
        }
        if (_nomorBuka != nomor)
            return;
        disimpan = true;
        _id = *idBaru;
        _berubah = _yakinKembali = false;
        if (!diam)
            _kilasan->kilas(QStringLiteral("Draf opname tersimpan"));
        Q_EMIT editorBerubah();
    };
    // Without a request id: after a lost answer the session list shows
    // whether a new draft was stored.
    const QString kiriman = _detail ? QStringLiteral("Draf opname ") + _detail->kode
                                    : QStringLiteral("Draf opname baru (%1 sparepart)").arg(_baris.size());
    PelaksanaAksi::Langkah langkah{
        .kirim = [baris = _baris, catatan = _catatan, id = _id, rak = _hitungRak,
                  idBaru] { return mintaSimpan(baris, catatan, id, rak, idBaru); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = kiriman,
                                          .jenis = _id ? QStringLiteral("opname-draf")
                                                       : QStringLiteral("opname-baru"),
                                          .baru = !_id,
                                          .kunci = {KunciRekaman::kode(_kodeSesi())},
                                          .nama = _kodeSesi(),
                                          .asal = _asalEditor,
                                          .temuan = _id ? nullptr : _temuanBaru(),
                                          .muatTersentuh = [this] { return muat(true); }}};
    const QPointer<OpnamePageState> diri(this);
    co_await _pelaksana->jalankan(std::move(langkah));
    if (!diri)
        co_return false;
    // The first save of a new session: its code comes with the detail.
    if (disimpan && !_detail)
        _muatDetailBaru(*idBaru, nomor);
    co_return disimpan;
}

std::function<std::optional<IngatanTakPasti::Temuan>()> OpnamePageState::_temuanBaru() const
{
    // A draft of as many parts that the reload brought to the list, named
    // by its code.
    return temuan_baru::catat<SesiOpnameRuvo>(
        _daftar, [n = _baris.size()](const SesiOpnameRuvo& s) { return s.draf && s.jumlahItem == n; },
        [](const SesiOpnameRuvo& s) {
            return IngatanTakPasti::Temuan{KunciRekaman::kode(s.kode), s.kode};
        });
}

QCoro::Task<void> OpnamePageState::_muatDetailBaru(qint64 id, int nomor)
{
    const QPointer<OpnamePageState> diri(this);
    try {
        DetailOpname d = co_await opname_api::muatDetailOpname(id);
        if (!diri || _nomorBuka != nomor || _id != id)
            co_return;
        // The rows on screen stay as they are.
        _detail = std::move(d);
        Q_EMIT editorBerubah();
    } catch (...) {
        qCWarning(catatan::opname) << "sesi opname baru" << id
                                   << "tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}

QCoro::Task<void> OpnamePageState::posting()
{
    if (_pelaksana->sibuk())
        co_return;
    if (RingkasanHitung::dari(_baris).dihitung == 0) {
        _kilasan->kilas(QStringLiteral("Isi hasil hitung minimal satu sparepart sebelum posting."), true);
        co_return;
    }
    if (!_yakinPosting) {
        _yakinPosting = true;
        Q_EMIT editorBerubah();
        co_return;
    }
    const QPointer<OpnamePageState> diri(this);
    const int nomor = _nomorBuka;
    // Always saved first, also when nothing changed.
    const bool tersimpan = co_await _simpan(true);
    if (!diri || _nomorBuka != nomor)
        co_return;
    if (!tersimpan || !_id) {
        _yakinPosting = false;
        Q_EMIT editorBerubah();
        co_return;
    }
    auto disesuaikan = std::make_shared<qint64>(0);
    const auto hasil = [this, nomor, disesuaikan](std::exception_ptr gagal) {
        if (gagal) {
            if (_nomorBuka == nomor)
                _yakinPosting = false;
            Q_EMIT editorBerubah();
            _kilasan->kilasGagal(gagal, 7000);
            return;
        }
        _kilasan->kilas(QStringLiteral("Opname diposting · ") + frt::qtyTeks(double(*disesuaikan)) +
                            QStringLiteral(" sparepart disesuaikan"),
                        false, 6000);
        if (_nomorBuka != nomor)
            return;
        ++_nomorBuka;
        _editor = _yakinPosting = false;
        _detail.reset();
        _filter = false;
        _daftar->keHalamanPertama();
        Q_EMIT tampilanBerubah();
        Q_EMIT daftarBerubah();
    };
    const QString kiriman = QStringLiteral("Posting opname ") + (_detail ? _detail->kode : QString());
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = *_id, disesuaikan] { return mintaPosting(id, disesuaikan); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = kiriman,
                                          .jenis = QStringLiteral("opname-posting"),
                                          .kunci = {KunciRekaman::kode(_kodeSesi())},
                                          .muatTersentuh = [this, id = *_id, nomor] {
                                              return _tinggalkanBilaUsai(id, nomor);
                                          }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> OpnamePageState::_tinggalkanBilaUsai(qint64 id, int nomor)
{
    const QPointer<OpnamePageState> diri(this);
    co_await muat(true);
    if (!diri || _nomorBuka != nomor || !_editor)
        co_return;
    // A posting or deletion whose answer was lost: the session as the
    // service holds it decides whether the editor may stay.
    bool usai = false;
    try {
        const DetailOpname d = co_await opname_api::muatDetailOpname(id);
        usai = !d.draf;
    } catch (const ApiException& e) {
        usai = e.status == 404;
        if (!usai)
            qCWarning(catatan::opname) << "sesi opname" << id << "tidak termuat lagi:" << e.teks();
    } catch (...) {
        qCWarning(catatan::opname) << "sesi opname" << id << "tidak termuat lagi:"
                                   << catatan::sebab(std::current_exception());
    }
    if (!diri || _nomorBuka != nomor || !usai)
        co_return;
    ++_nomorBuka;
    _editor = _yakinPosting = _yakinHapus = false;
    _detail.reset();
    Q_EMIT tampilanBerubah();
    Q_EMIT daftarBerubah();
}

QCoro::Task<void> OpnamePageState::hapusDraf()
{
    if (_pelaksana->sibuk())
        co_return;
    if (!_id) {
        // Never saved: nothing to delete on the service.
        ++_nomorBuka;
        _editor = false;
        _baris.clear();
        _tampil.clear();
        Q_EMIT tampilanBerubah();
        co_return;
    }
    if (!_yakinHapus) {
        _yakinHapus = true;
        Q_EMIT editorBerubah();
        co_return;
    }
    const int nomor = _nomorBuka;
    const auto hasil = [this, nomor](std::exception_ptr gagal) {
        if (gagal) {
            if (_nomorBuka == nomor)
                _yakinHapus = false;
            Q_EMIT editorBerubah();
            _kilasan->kilasGagal(gagal, 6000);
            return;
        }
        _kilasan->kilas(QStringLiteral("Draf opname dihapus"));
        if (_nomorBuka != nomor)
            return;
        ++_nomorBuka;
        _editor = _yakinHapus = false;
        _detail.reset();
        Q_EMIT tampilanBerubah();
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = *_id] { return mintaHapus(id); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = QStringLiteral("Penghapusan draf opname ") + (_detail ? _detail->kode : QString()),
            .jenis = QStringLiteral("opname-hapus"),
            .kunci = {KunciRekaman::kode(_kodeSesi())},
            .muatTersentuh = [this, id = *_id, nomor] { return _tinggalkanBilaUsai(id, nomor); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}
