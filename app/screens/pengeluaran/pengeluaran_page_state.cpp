/*
 * Holds what the expenses page shows and does: the period, the category filter, the paged rows,
 * the last load's figures, the categories and accounts, the open form and the delete arming flag.
 * Rows load through the list's muatHalaman and land in _angka and the list. Reference data loads
 * through muatRef, which numbers its account loads so that a late answer is dropped. Delete and
 * save each hand _pelaksana a Langkah of send, result and after-reload steps, plus a TanpaId
 * record for a lost answer. For that record, _keadaan, _tersentuh, _terhapus and _bacaTersentuh
 * judge from the list, or from a day-by-day re-read, whether the write took effect.
 */
#include "screens/pengeluaran/pengeluaran_page_state.h"

#include "print/cetak_kas_keluar.h"
#include "services/cetak_kas_keluar_layanan.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "services/pengeluaran_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/saldo_kurang.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>
#include <utility>

// The list is built from _opsi.tundaCari rather than from opsi, because opsi has already been
// moved into _opsi by then. The base class took opsi.tanyaUlang before that move.
PengeluaranPageState::PengeluaranPageState(Opsi opsi, QObject* parent)
    : HalamanBerform([this](bool diam) { return muat(diam); }, opsi.tanyaUlang, parent), _opsi(std::move(opsi)),
      _daftar(new DaftarBaris<PengeluaranRuvo>(_opsiDaftar(_opsi.tundaCari, catatan::pengeluaran), this))
{
    _ikutiDaftar(_daftar, true);
    // Each row's record key comes from its id alone, the same key that delete and change use in
    // their TanpaId.
    _daftar->aturRekaman([](const PengeluaranRuvo& p) { return _rekaman(p.id); });
}

PengeluaranPageState::~PengeluaranPageState() = default;

void PengeluaranPageState::mulai()
{
    // Neither call is awaited, so rows and reference data load side by side.
    muat();
    muatRef();
}

QDate PengeluaranPageState::hariIni()
{
    return jam::sekarang().toLocalTime().date();
}

pengeluaran::Rentang PengeluaranPageState::rentang() const
{
    return pengeluaran::rentang(_periode, hariIni());
}

bool PengeluaranPageState::menghapus() const
{
    // Busy while _pelaksana runs an action. hapus refuses new presses during that time.
    return _pelaksana->sibuk();
}

QCoro::Task<void> PengeluaranPageState::muat(bool diam)
{
    const auto minta = [this] {
        // The filters and page are read when the request is made. The API's page number is
        // one-based: list page 0 asks for page 1.
        const auto [dari, sampai] = rentang();
        return pengeluaran_api::muatHalamanPengeluaran(dari, _daftar->halaman() + 1, _daftar->teksCari(),
                                                       _kategoriId, sampai, _daftar->ukuran());
    };
    std::optional<HalamanPengeluaran> hasil = co_await _daftar->muatHalaman(minta, diam);
    // With no result, the rows and figures stay as they were.
    if (!hasil)
        co_return;
    // The rows are taken out so that _angka keeps only the figures and flags, such as total,
    // bisaBuat and bisaUbah.
    QList<PengeluaranRuvo> baris = std::exchange(hasil->baris, {});
    _angka = std::move(*hasil);
    // With a form open nothing new is selected; a selection that left the
    // rows goes.
    _daftar->isi(std::move(baris), _angka.total, !_form);
    Q_EMIT daftarBerubah();
}

QCoro::Task<void> PengeluaranPageState::muatRef()
{
    if (!layanan::klien())
        co_return;
    // Checked after each await, because the page may be destroyed while a request runs.
    QPointer<PengeluaranPageState> diri(this);
    try {
        QList<KategoriBiaya> kategori = co_await pengeluaran_api::muatKategoriBiaya();
        if (!diri)
            co_return;
        _kategori = std::move(kategori);
        Q_EMIT keadaanBerubah();
        // An open form redraws its category choices once they arrive.
        if (_form)
            Q_EMIT isiFormBerubah();
    } catch (...) {
        qCWarning(catatan::pengeluaran)
            << "kategori tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
    if (!diri)
        co_return;
    // Only the latest load's balances are shown.
    const int nomor = ++_nomorAkun;
    try {
        QList<AkunKeluar> akun = co_await pengeluaran_api::muatAkunKeluar();
        if (!diri || nomor != _nomorAkun)
            co_return;
        _akun = std::move(akun);
        // baru() builds the form before this answer comes, so a new form still without an account
        // gets the default account here. A changed expense keeps its own account.
        if (_form && !_form->id && !_form->akunId)
            _form->akunId = pengeluaran::akunBawaan(_akun);
        Q_EMIT keadaanBerubah();
        if (_form)
            Q_EMIT isiFormBerubah();
    } catch (...) {
        qCWarning(catatan::pengeluaran)
            << "akun tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}

void PengeluaranPageState::segarSaatTampil()
{
    muat(true);
    // An open form shows the balances as they are now (money may have moved
    // on another page meanwhile).
    if (_form)
        muatRef();
}

void PengeluaranPageState::aturPeriode(const QString& label)
{
    _periode = label;
    // Back to the first page before the load, since the old page number may not exist under the
    // new filter.
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void PengeluaranPageState::aturKategori(std::optional<qint64> id)
{
    // nullopt means every category.
    _kategoriId = id;
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void PengeluaranPageState::_lucuti()
{
    // Emits only when the flag was armed, so disarming nothing causes no redraw.
    if (!_yakinHapus)
        return;
    _yakinHapus = false;
    Q_EMIT keadaanBerubah();
}

void PengeluaranPageState::pilih(qint64 id)
{
    // Picking a row closes any open form without asking and drops its input.
    if (_form) {
        _form.reset();
        _kabarForm(bool(_form));
    }
    _lucuti();
    _daftar->pilih(id);
}

void PengeluaranPageState::gerak(int langkah)
{
    // When idGerak gives no target, nothing changes.
    if (const std::optional<qint64> tujuan = _daftar->idGerak(langkah))
        pilih(*tujuan);
}

namespace {

QCoro::Task<void> kirimHapus(qint64 id)
{
    co_await pengeluaran_api::hapusPengeluaran(id);
}

} // namespace

QCoro::Task<void> PengeluaranPageState::hapus(PengeluaranRuvo p)
{
    // A delete under way takes no press, not even one that arms.
    if (_pelaksana->sibuk())
        co_return;
    // The first press only arms. The second sends. Any selection, new form, change or form close
    // disarms it in between.
    if (!_yakinHapus) {
        _yakinHapus = true;
        Q_EMIT keadaanBerubah();
        co_return;
    }
    _lucuti();
    // Shared between the result step and _muatTersentuh. It is set when the answer is uncertain,
    // which decides whether the expense's day is re-read.
    auto hilang = std::make_shared<bool>(false);
    const auto hasil = [this, p, hilang](std::exception_ptr gagal) {
        *hilang = PelaksanaAksi::hasilTakPasti(gagal);
        if (gagal) {
            _kilasan->kilasGagal(gagal, 7000);
            return;
        }
        _kilasan->kilas(QStringLiteral("Pengeluaran ") + format::rp(p.jumlah) +
                        QStringLiteral(" dihapus · uang dikembalikan ke akun"));
        // The deleted row's selection is cleared before the reload.
        _daftar->pilih(std::nullopt);
    };
    // After a lost answer the reload shows whether the row went; the
    // balances come again either way.
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = p.id] { return kirimHapus(id); },
        .hasil = hasil,
        .sesudah = [this] { return muatRef(); },
        .tanpaId =
            PelaksanaAksi::TanpaId{.kiriman = QStringLiteral("Penghapusan pengeluaran ") +
                                       format::rp(p.jumlah) + QStringLiteral(" (") + p.kategori + u')',
                                   .jenis = jenis_tulisan::pengeluaranHapus,
                                   .kunci = {_rekaman(p.id)},
                                   .nama = _nama(p.id),
                                   .keadaan = [this, id = p.id] { return _keadaan(id); },
                                   // Read back by its id: gone.
                                   .berlaku = [this, id = p.id] { return _terhapus(id); },
                                   .muatTersentuh = [this, id = p.id, hari = p.tanggal.date(),
                                                     hilang] { return _muatTersentuh(id, {hari}, hilang); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> PengeluaranPageState::cetak(PengeluaranRuvo p)
{
    // A print already running blocks a second one. _mencetak lets the page show that state.
    if (_mencetak)
        co_return;
    _mencetak = true;
    Q_EMIT keadaanBerubah();
    _kilasan->kilas(QStringLiteral("Mengirim bukti ") + cetak_kas_keluar::kodeKasKeluar(p.id) +
                    QStringLiteral(" ke printer…"));
    QPointer<PengeluaranPageState> diri(this);
    // The printer from Opsi is used when given, for tests or another printer. Otherwise the print
    // service is used.
    auto tugas = _opsi.cetak ? _opsi.cetak(p) : cetak_kas_keluar_layanan::cetakBuktiKasKeluar(p);
    const HasilCetak hasil = co_await std::move(tugas);
    if (!diri)
        co_return;
    _mencetak = false;
    Q_EMIT keadaanBerubah();
    // A print dialog the user closed is no failure.
    _kilasan->kilas(hasil.pesan, !hasil.ok && !hasil.pesan.contains(QStringLiteral("dibatalkan")), 5000);
}

void PengeluaranPageState::baru()
{
    // Permission comes from the last load's figures, and a refusal only flashes a message.
    if (!_angka.bisaBuat) {
        _kilasan->kilas(teksTanpaIzinBuat, true, 5000);
        return;
    }
    // The balances as they are now, whatever moved since the last load.
    muatRef();
    // Built from the accounts known now, which may be older than the muatRef just started. muatRef
    // fills in the account once it lands.
    _form = FormKeluar::baru(_akun, hariIni());
    // A fresh origin for this form lets _tutupTersimpan tell it apart from a new form opened
    // later.
    _asalForm = IngatanTakPasti::asalBaru();
    // The missing-fields line stays hidden until needed. While it shows, ubahForm redraws on every
    // edit.
    _tampilKurang = false;
    _lucuti();
    _daftar->pilih(std::nullopt);
    _kabarForm(bool(_form));
}

void PengeluaranPageState::ubah(const PengeluaranRuvo& p)
{
    // Unlike baru, this keeps the list's selection on the row being changed.
    if (!_angka.bisaUbah) {
        _kilasan->kilas(teksTanpaIzinUbah, true, 5000);
        return;
    }
    _form = FormKeluar::dari(p);
    _tampilKurang = false;
    _lucuti();
    _kabarForm(bool(_form));
    muatRef();
}

void PengeluaranPageState::tutupForm()
{
    if (!_form)
        return;
    _form.reset();
    _kabarForm(bool(_form));
    // Closing leaves a selection: the first row when none is selected and the list is not empty.
    if (!_daftar->idTerpilih() && _daftar->jumlahBaris() > 0)
        _daftar->pilih(_daftar->idBaris(0));
}

void PengeluaranPageState::ubahForm(const std::function<void(FormKeluar&)>& ubah, bool gambarUlang)
{
    if (!_form)
        return;
    ubah(*_form);
    // Edits redraw only on request, or while missing fields show, so typing does not rebuild the
    // form and lose its cursor.
    if (gambarUlang || _tampilKurang)
        Q_EMIT isiFormBerubah();
}

bool PengeluaranPageState::tanggalDalamPeriode(QDate tanggal) const
{
    return pengeluaran::dalamRentang(rentang(), tanggal);
}

namespace {

QCoro::Task<std::optional<qint64>> kirim(FormKeluar f, bool konfirmasi)
{
    // konfirmasi is passed in by the saldo_kurang step for the resend after a low balance.
    co_return co_await pengeluaran_api::simpanPengeluaran(*f.akunId, f.id, f.jumlah, *f.kategoriId,
                                                          f.keterangan, konfirmasi, f.tanggal);
}

// Expenses read when a lost new one is looked up: the first page only, the
// newest.
constexpr qint64 ukuranCariKeluar = 100;

// One page of an expense day's expenses of one category (newest first).
QCoro::Task<temuan_baru::Halaman<PengeluaranRuvo>> halamanHari(int halaman, QDate hari,
                                                               std::optional<qint64> kategoriId)
{
    // The day is both the start and the end of the range, with no search text and at most 100 rows
    // on the page asked for.
    auto muat =
        pengeluaran_api::muatHalamanPengeluaran(hari, halaman, QString(), kategoriId, hari, ukuranCariKeluar);
    HalamanPengeluaran h = co_await std::move(muat);
    co_return temuan_baru::Halaman<PengeluaranRuvo>{std::move(h.baris), int(h.total)};
}

// Whether expense p holds what f sends.
bool sepertiForm(const PengeluaranRuvo& p, const FormKeluar& f)
{
    // Compares descriptions trimmed and dates without the time, so spaces around the text or the
    // hour saved do not matter.
    return p.jumlah == f.jumlah && std::optional(p.kategoriId) == f.kategoriId && p.akunId == f.akunId &&
        p.tanggal.date() == f.tanggal && p.keterangan.trimmed() == f.keterangan.trimmed();
}

// The save, asked again when the account's balance falls short; the
// saved expense's id goes into `id`.
QCoro::Task<void> kirimSimpanPengeluaran(QPointer<QObject> pemilik, FormKeluar f, saldo_kurang::Tanya tanya,
                              std::shared_ptr<std::optional<qint64>> id)
{
    // Each call resends the same form f, with only the confirmation flag changing.
    const saldo_kurang::Kirim k = [f](bool konfirmasi) { return kirim(f, konfirmasi); };
    auto tugas = saldo_kurang::langkahId(pemilik, k, std::move(tanya));
    *id = co_await std::move(tugas);
}

} // namespace

temuan_baru::Cari PengeluaranPageState::cariPengeluaranBaru(const FormKeluar& f)
{
    // A day's expenses come newest first.
    return temuan_baru::terbaruDulu<PengeluaranRuvo>(
        [hari = f.tanggal, kategori = f.kategoriId](int h) { return halamanHari(h, hari, kategori); },
        [f](const PengeluaranRuvo& p) -> std::optional<temuan_baru::Calon> {
            // Matches on amount, category and account only. The day is fixed by halamanHari, and
            // the description is not compared.
            if (p.jumlah != f.jumlah || std::optional(p.kategoriId) != f.kategoriId || p.akunId != f.akunId)
                return std::nullopt;
            return temuan_baru::Calon{p.id, {_rekaman(p.id), _nama(p.id)}};
        });
}

KunciRekaman PengeluaranPageState::_rekaman(qint64 id)
{
    // A record key made of the id as code and the kind "pengeluaran".
    return KunciRekaman::kode(QString::number(id), QStringLiteral("pengeluaran"));
}

QString PengeluaranPageState::_nama(qint64 id)
{
    return QStringLiteral("Pengeluaran #") + QString::number(id);
}

QString PengeluaranPageState::_keadaan(qint64 id, const std::optional<FormKeluar>& dikirim) const
{
    const PengeluaranRuvo* p = nullptr;
    QString pada;
    // Looks in the listed rows first, then in the last re-read. For example, id 42 listed with
    // amount 50000 gives "Pengeluaran #42 tercatat" with the amount and category. A row found only
    // by re-read adds " pada" and its short date.
    if (const int i = _daftar->barisDari(id); i >= 0) {
        p = &_daftar->baris().at(i);
    } else if (_terbaca && _terbaca->first == id) {
        if (!_terbaca->second)
            return _nama(id) + QStringLiteral(" sudah terhapus.");
        p = &*_terbaca->second;
        // Off the list: the day it is on.
        pada = QStringLiteral(" pada ") + format::tglRingkas(p->tanggal);
    }
    if (!p)
        return {};
    // What was sent is named already: not said again.
    if (dikirim && dikirim->jumlah == p->jumlah && dikirim->kategoriId == p->kategoriId &&
        dikirim->akunId == p->akunId)
        return _nama(id) + QStringLiteral(" sudah tercatat seperti itu") + pada + u'.';
    return _nama(id) + QStringLiteral(" tercatat ") + format::rp(p->jumlah) + QStringLiteral(" (") +
        p->kategori + u')' + pada + u'.';
}

const PengeluaranRuvo* PengeluaranPageState::_tersentuh(qint64 id) const
{
    if (const int i = _daftar->barisDari(id); i >= 0)
        return &_daftar->baris().at(i);
    if (_terbaca && _terbaca->first == id && _terbaca->second)
        return &*_terbaca->second;
    return nullptr;
}

bool PengeluaranPageState::_terhapus(qint64 id) const
{
    // Counts as gone only when the id is not listed and the last re-read of that same id found
    // nothing. A failed read resets _terbaca, so it never counts as gone.
    return _daftar->barisDari(id) < 0 && _terbaca && _terbaca->first == id && !_terbaca->second;
}

QCoro::Task<void> PengeluaranPageState::_bacaTersentuh(qint64 id, QList<QDate> hari)
{
    const QPointer<PengeluaranPageState> diri(this);
    // A read that fails says nothing of it.
    _terbaca.reset();
    std::optional<PengeluaranRuvo> ketemu;
    try {
        // Reads the first page of each day, across every category, at _ukuranBaca rows, and stops
        // on the first day that holds the id. For a change moved from day A to day B, the order is
        // A then B.
        for (const QDate d : std::as_const(hari)) {
            auto minta =
                pengeluaran_api::muatHalamanPengeluaran(d, 1, QString(), std::nullopt, d, _ukuranBaca);
            const HalamanPengeluaran h = co_await std::move(minta);
            if (!diri)
                co_return;
            for (const PengeluaranRuvo& p : h.baris)
                if (p.id == id)
                    ketemu = p;
            if (ketemu)
                break;
        }
    } catch (...) {
        qCWarning(catatan::pengeluaran)
            << _nama(id)
            << "tidak terbaca sesudah jawaban hilang:" << catatan::sebab(std::current_exception());
        co_return;
    }
    // On none of its days: gone.
    _terbaca = std::pair{id, ketemu};
}

QCoro::Task<void> PengeluaranPageState::_muatTersentuh(qint64 id, QList<QDate> hari,
                                                       std::shared_ptr<bool> hilang)
{
    const QPointer<PengeluaranPageState> diri(this);
    // The balances reload first. The re-read happens only for a real id, after an uncertain
    // answer, when the reload did not list it.
    co_await muatRef();
    if (diri && id > 0 && *hilang && _daftar->barisDari(id) < 0)
        co_await _bacaTersentuh(id, std::move(hari));
}

QString PengeluaranPageState::_kiriman(const FormKeluar& f) const
{
    // For example, a new 25000 expense whose category and account are both known gives
    // "Pengeluaran", the amount, the category name in brackets, then "dari" and the account name.
    // An unknown id adds nothing.
    QString s = (f.id ? QStringLiteral("Perubahan pengeluaran ") : QStringLiteral("Pengeluaran ")) +
        format::rp(f.jumlah);
    for (const KategoriBiaya& k : _kategori)
        if (f.kategoriId == k.id)
            s += QStringLiteral(" (") + k.nama + u')';
    for (const AkunKeluar& a : _akun)
        if (f.akunId == a.id)
            s += QStringLiteral(" dari ") + a.nama;
    return s;
}

QCoro::Task<void> PengeluaranPageState::simpan()
{
    // Proceeds only with a form open and nothing missing. _mulaiSimpan decides what happens
    // otherwise.
    if (!_mulaiSimpan(_form.has_value(), _form && _form->kurang().isEmpty()))
        co_return;
    // The form as it was when the save was pressed, for the resend too.
    const FormKeluar f = *_form;
    const bool baruDicatat = !f.id;
    auto id = std::make_shared<std::optional<qint64>>();
    // The days a changed expense may be on after a lost answer: the one it
    // had, the one it was given.
    QList<QDate> hari{f.tanggal};
    // Listed changes only. An unlisted one is re-read on its new day alone.
    if (f.id && _daftar->barisDari(*f.id) >= 0) {
        const QDate lama = _daftar->baris().at(_daftar->barisDari(*f.id)).tanggal.date();
        if (lama != f.tanggal)
            hari.prepend(lama);
    }
    auto hilang = std::make_shared<bool>(false);
    // Before the page's reload: the form closes and the filters are set so
    // that the reload lists the saved expense.
    const auto hasil = [this, f, baruDicatat, hilang](std::exception_ptr gagal) {
        *hilang = PelaksanaAksi::hasilTakPasti(gagal);
        _menyimpan = false;
        if (gagal) {
            // The form and its input stay.
            if (!saldo_kurang::ditolak(gagal))
                _kilasan->kilasGagal(gagal, 6000);
            Q_EMIT isiFormBerubah();
            return;
        }
        _kilasan->kilas(baruDicatat ? QStringLiteral("Pengeluaran ") + format::rp(f.jumlah) +
                                QStringLiteral(" dicatat")
                                    : QStringLiteral("Perubahan pengeluaran tersimpan"));
        _form.reset();
        // A new expense widens the period to "Semua" when its date lies outside the current one,
        // and clears the category and search. A change keeps the filters.
        if (baruDicatat) {
            if (!tanggalDalamPeriode(f.tanggal))
                _periode = QStringLiteral("Semua");
            _kategoriId.reset();
            _daftar->gantiCari(QString());
        }
        _daftar->keHalamanPertama();
        _daftar->pilih(std::nullopt);
        _kabarForm(bool(_form));
        Q_EMIT keadaanBerubah();
    };
    // After the page's reload: the saved expense selected (and its voucher
    // printed when that is set), else the first row.
    const auto sesudah = [this, id, baruDicatat]() -> QCoro::Task<void> {
        // id is filled by kirimSimpanPengeluaran. Only a new expense prints automatically, and
        // only when the voucher print setting asks for it.
        if (*id && _daftar->barisDari(**id) >= 0) {
            _daftar->pilih(**id);
            const bool otomatis = pengaturan_cetak::pengaturanUntuk(JenisCetak::kasKeluar).otomatis;
            if (baruDicatat && otomatis)
                cetak(*_daftar->kini());
        } else if (!_daftar->idTerpilih() && _daftar->jumlahBaris() > 0) {
            _daftar->pilih(_daftar->idBaris(0));
        }
        co_return;
    };
    const QPointer<QObject> pemilik(this);
    const saldo_kurang::Tanya tanya = _opsi.konfirmasiSaldo;
    PelaksanaAksi::Langkah langkah{
        .kirim = [pemilik, f, tanya, id] { return kirimSimpanPengeluaran(pemilik, f, tanya, id); },
        .hasil = hasil,
        .sesudah = sesudah,
        // The accounts' balances, after the save and after a lost answer.
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = _kiriman(f),
            .jenis = f.id ? jenis_tulisan::pengeluaranUbah : jenis_tulisan::pengeluaranBaru,
            .baru = !f.id,
            // A new form for the same category, account and amount is the
            // same expense.
            .kunci = {f.id ? _rekaman(*f.id)
                           : KunciRekaman::nama(QStringLiteral("pengeluaran"),
                                                QStringLiteral("%1:%2:%3")
                                                    .arg(f.kategoriId.value_or(0))
                                                    .arg(f.akunId.value_or(0))
                                                    .arg(f.jumlah))},
            .nama = f.id ? _nama(*f.id) : QString(),
            .asal = f.id ? 0 : _asalForm,
            .keadaan = [this, f]() -> QString { return f.id ? _keadaan(*f.id, f) : QString(); },
            .muatTersentuh = [this, id = f.id.value_or(0), hari,
                              hilang] { return _muatTersentuh(id, hari, hilang); }}};
    // A change is judged by the expense's own id. A new expense has no id after a lost answer, so
    // it is looked up by category, account and amount on its day.
    if (f.id) {
        // A change: stored once the expense, listed or read, holds it.
        langkah.tanpaId->berlaku = [this, f] {
            const PengeluaranRuvo* p = _tersentuh(*f.id);
            return p && sepertiForm(*p, f);
        };
        langkah.tanpaId->saatTersimpan = [this, f](const auto&) { _tutupTersimpan(f, 0, *f.id); };
    } else {
        // A new expense: the one of its category, account and amount on
        // its day that appeared after the send.
        langkah.tanpaId->cariTemuan = cariPengeluaranBaru(f);
        langkah.tanpaId->saatTersimpan =
            [this, f, asal = _asalForm](const std::optional<IngatanTakPasti::Temuan>& temuan) {
                _tutupTersimpan(f, asal, temuan ? temuan->id : 0);
            };
    }
    co_await _jalankanSimpan(std::move(langkah));
}

void PengeluaranPageState::_tutupTersimpan(const FormKeluar& f, quint64 asal, qint64 id)
{
    // Only the form that sent it, still open.
    if (!_form || _form->id != f.id || (!f.id && _asalForm != asal))
        return;
    _form.reset();
    _kabarForm(false);
    _lucuti();
    // A listed id is selected. A new expense off the list is shown by widening the filters.
    // Otherwise the first row is selected when nothing is.
    if (id && _daftar->barisDari(id) >= 0) {
        _daftar->pilih(id);
    } else if (id && !f.id) {
        // Off the list's period, category or search: shown as a save shows
        // the expense it made.
        _tampilkanBaru(id, f.tanggal);
    } else if (!_daftar->idTerpilih() && _daftar->jumlahBaris() > 0) {
        _daftar->pilih(_daftar->idBaris(0));
    }
}

QCoro::Task<void> PengeluaranPageState::_tampilkanBaru(qint64 id, QDate tanggal)
{
    // Applies the same filter widening as a successful new save, then reloads quietly.
    if (!tanggalDalamPeriode(tanggal))
        _periode = QStringLiteral("Semua");
    _kategoriId.reset();
    _daftar->gantiCari(QString());
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    const QPointer<PengeluaranPageState> diri(this);
    co_await muat(true);
    // A form opened during the reload keeps the list without a selection.
    if (!diri || _form)
        co_return;
    if (_daftar->barisDari(id) >= 0)
        _daftar->pilih(id);
    else if (!_daftar->idTerpilih() && _daftar->jumlahBaris() > 0)
        _daftar->pilih(_daftar->idBaris(0));
}
