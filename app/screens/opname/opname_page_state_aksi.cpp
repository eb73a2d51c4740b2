// The editor's session actions: loading every part, saving the draft,
// posting and deleting it. Save, posting and deletion run one at a time
// under the page's action runner; each applies its answer only to the
// editor it was pressed in.
#include "screens/opname/opname_page_state.h"

#include "services/api_klien.h"
#include "services/galat_halaman.h"
#include "services/opname_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"
#include "utils/frt.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>

#include <algorithm>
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

// Whether draft `id` holds what a save sent (its rows, counts, note and
// mode as its body).
QCoro::Task<bool> drafSama(qint64 id, Json badan)
{
    const DetailOpname d = co_await opname_api::muatDetailOpname(id);
    if (!d.draf)
        co_return false;
    co_return opname_api::badanSimpan(d.baris, d.catatan.value_or(QString()), d.hitungRak) == badan;
}

constexpr int ukuranCariSesi = 50;

QCoro::Task<temuan_baru::Halaman<SesiOpnameRuvo>> halamanDraf(int halaman)
{
    HalamanOpname h = co_await opname_api::muatDaftarOpname(true, halaman, ukuranCariSesi);
    co_return temuan_baru::Halaman<SesiOpnameRuvo>{std::move(h.sesi), int(h.total)};
}

// Whether session `id` counts exactly these parts (sorted); one the service
// no longer finds does not.
QCoro::Task<bool> partSama(qint64 id, QList<qint64> part)
{
    try {
        const DetailOpname d = co_await opname_api::muatDetailOpname(id);
        QList<qint64> ada;
        for (const BarisOpname& b : d.baris)
            ada << b.partId;
        std::sort(ada.begin(), ada.end());
        co_return ada == part;
    } catch (const ApiException& e) {
        if (e.status != 404)
            throw;
    }
    co_return false;
}

// A new session as the memory knows it: by its parts (sorted).
KunciRekaman kunciSesiBaru(const QList<qint64>& part)
{
    QStringList teks;
    for (const qint64 id : part)
        teks << QString::number(id);
    return KunciRekaman::nama(QStringLiteral("opname"), teks.join(QLatin1Char(',')));
}

} // namespace

temuan_baru::Cari OpnamePageState::cariSesiBaru(QList<qint64> part)
{
    const qsizetype n = part.size();
    // The service lists sessions newest first; the parts are in the detail.
    return temuan_baru::saring(temuan_baru::terbaruDulu<SesiOpnameRuvo>(
                                   &halamanDraf,
                                   [n](const SesiOpnameRuvo& s) -> std::optional<temuan_baru::Calon> {
                                       if (!s.draf || s.jumlahItem != n)
                                           return std::nullopt;
                                       return temuan_baru::Calon{s.id, {KunciRekaman::kode(s.kode), s.kode}};
                                   }),
                               [part](qint64 id) { return partSama(id, part); });
}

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
    // Completed, or after a lost answer the draft read again holds what
    // was sent.
    auto berlaku = std::make_shared<bool>(false);
    const auto hasil = [this, idBaru, nomor, diam, &disimpan, berlaku](std::exception_ptr gagal) {
        *berlaku = !gagal;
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
    // A new session is known by its parts: another editor with the same
    // parts may be the same session.
    QList<qint64> part;
    for (const BarisOpname& b : std::as_const(_baris))
        part << b.partId;
    std::sort(part.begin(), part.end());
    const Json badan = opname_api::badanSimpan(_baris, _catatan, _hitungRak);
    // A new session the reload found: the editor that sent it goes on with
    // it, as after a save; what was changed in it since is still unsaved.
    bool ditemukan = false;
    const auto saatTersimpan = [this, nomor, idBaru, badan,
                                &ditemukan](const std::optional<IngatanTakPasti::Temuan>& t) {
        if (!t || !t->id || _id || _nomorBuka != nomor)
            return;
        ditemukan = true;
        *idBaru = t->id;
        _id = t->id;
        if (opname_api::badanSimpan(_baris, _catatan, _hitungRak) == badan)
            _berubah = _yakinKembali = false;
        Q_EMIT editorBerubah();
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [baris = _baris, catatan = _catatan, id = _id, rak = _hitungRak,
                  idBaru] { return mintaSimpan(baris, catatan, id, rak, idBaru); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = kiriman,
            .jenis = _id ? jenis_tulisan::opnameDraf : jenis_tulisan::opnameBaru,
            .baru = !_id,
            .kunci = {_id ? KunciRekaman::kode(_kodeSesi()) : kunciSesiBaru(part)},
            .nama = _id ? _kodeSesi() : kiriman,
            .asal = _asalEditor,
            .cariTemuan = _id ? nullptr : cariSesiBaru(part),
            .berlaku = [berlaku] { return *berlaku; },
            .saatTersimpan = saatTersimpan,
            .muatTersentuh = [this, id = _id, badan, nomor,
                              berlaku] { return _sesudahSimpan(id, badan, nomor, berlaku); }}};
    const QPointer<OpnamePageState> diri(this);
    co_await _pelaksana->jalankan(std::move(langkah));
    if (!diri)
        co_return false;
    // The first save of a new session: its code comes with the detail,
    // which names the session in what follows (a posting right after).
    if ((disimpan || ditemukan) && !_detail) {
        co_await _muatDetailBaru(*idBaru, nomor);
        if (!diri)
            co_return false;
    }
    co_return disimpan;
}

QCoro::Task<void> OpnamePageState::_sesudahSimpan(std::optional<qint64> id, Json badan, int nomor,
                                                  std::shared_ptr<bool> berlaku)
{
    const QPointer<OpnamePageState> diri(this);
    co_await muat(true);
    // A completed save, or a new session's (its found record tells).
    if (!diri || *berlaku || !id)
        co_return;
    auto periksa = drafSama(*id, badan);
    const bool sama = co_await std::move(periksa);
    if (!diri)
        co_return;
    *berlaku = sama;
    // The editor still holding what was sent holds nothing unsaved.
    if (sama && _nomorBuka == nomor && _editor && _berubah &&
        opname_api::badanSimpan(_baris, _catatan, _hitungRak) == badan) {
        _berubah = _yakinKembali = false;
        Q_EMIT editorBerubah();
    }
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
    auto berlaku = std::make_shared<bool>(false);
    const auto hasil = [this, nomor, disesuaikan, berlaku](std::exception_ptr gagal) {
        *berlaku = !gagal;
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
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = kiriman,
            .jenis = jenis_tulisan::opnamePosting,
            .kunci = {KunciRekaman::kode(_kodeSesi())},
            .berlaku = [berlaku] { return *berlaku; },
            .muatTersentuh = [this, id = *_id, nomor,
                              berlaku] { return _tinggalkanBilaUsai(id, nomor, true, berlaku); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> OpnamePageState::_tinggalkanBilaUsai(qint64 id, int nomor, bool posting,
                                                       std::shared_ptr<bool> berlaku)
{
    const QPointer<OpnamePageState> diri(this);
    co_await muat(true);
    // Completed: the editor was left already.
    if (!diri || *berlaku)
        co_return;
    // A posting or deletion whose answer was lost: the session as the
    // service holds it tells whether it was applied (posted, or gone) and
    // whether the editor may stay.
    bool usai = false;
    try {
        const DetailOpname d = co_await opname_api::muatDetailOpname(id);
        usai = !d.draf;
        *berlaku = posting && usai;
    } catch (const ApiException& e) {
        usai = e.status == 404;
        *berlaku = !posting && usai;
        if (!usai)
            qCWarning(catatan::opname) << "sesi opname" << id << "tidak termuat lagi:" << e.teks();
    } catch (...) {
        qCWarning(catatan::opname) << "sesi opname" << id << "tidak termuat lagi:"
                                   << catatan::sebab(std::current_exception());
    }
    if (!diri || _nomorBuka != nomor || !_editor || !usai)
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
    auto berlaku = std::make_shared<bool>(false);
    const auto hasil = [this, nomor, berlaku](std::exception_ptr gagal) {
        *berlaku = !gagal;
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
            .jenis = jenis_tulisan::opnameHapus,
            .kunci = {KunciRekaman::kode(_kodeSesi())},
            .berlaku = [berlaku] { return *berlaku; },
            .muatTersentuh = [this, id = *_id, nomor,
                              berlaku] { return _tinggalkanBilaUsai(id, nomor, false, berlaku); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}
