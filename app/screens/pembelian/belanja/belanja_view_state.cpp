/*
 * Holds the state of the direct-purchase page: a paged list with its filters, the selected
 * purchase's detail, the form state, the period counters, and the accounts and units the form
 * offers. muat loads one filtered page with its figures, muatHitung loads the period-wide counters
 * separately, and muatRef loads the reference lists. Writes (posting, deleting a draft, uploading
 * or removing a proof) each go to an action runner as a Langkah: a sender, an outcome handler, and
 * a TanpaId that tells the runner how to learn whether a write whose answer was lost was stored.
 * Opening the form, picking and moving in the list all pass through tinggalkanForm, which asks
 * first when proofs are still held in the form. After each await, the coroutines check a QPointer
 * to the state before touching it.
 */
#include "screens/pembelian/belanja/belanja_view_state.h"

#include "data/form_belanja.h"
#include "screens/pembelian/belanja/form_belanja_state.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/pembelian_api.h"
#include "services/pembelian_api_belanja.h"
#include "services/platform_host.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/saldo_kurang.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace {

// The posting; refused for the account's balance, the user is asked and it
// goes again with the confirmation.
QCoro::Task<void> kirimPosting(QPointer<QObject> pemilik, qint64 id, saldo_kurang::TanyaLengkap tanya)
{
    // The sender takes the confirmation flag, so the same posting call serves the first send and
    // the confirmed resend.
    return saldo_kurang::langkah(
        pemilik, [id](bool konfirmasi) { return pembelian_api::postingBelanja(id, konfirmasi); },
        std::move(tanya), QStringLiteral("Saldo akun kurang"), QStringLiteral("Tetap posting"));
}

QCoro::Task<void> mintaHapusBelanja(qint64 id)
{
    co_await pembelian_api::hapusDrafBelanja(id);
}

// After a posting: the purchase, its row and the counters, then the
// accounts' balances the next form offers.
QCoro::Task<void> segarkanLaluRef(QPointer<BelanjaViewState> s)
{
    // Checked before each step, because the state can be destroyed while segarkan() is awaited;
    // the accounts are reloaded only after the list.
    if (s)
        co_await s->segarkan();
    if (s)
        co_await s->muatRef();
}

QCoro::Task<std::optional<QString>> dialogPlatform()
{
    // With no platform file picker, the result is no file, the same as a cancelled dialog.
    const auto pemilih = platform_host::aktif().pemilihBerkas;
    if (!pemilih)
        co_return std::nullopt;
    co_return co_await pemilih->pilihBerkas(BelanjaViewState::labelBerkas(),
                                            BelanjaViewState::ekstensiBerkas());
}

} // namespace

const QList<std::pair<QString, std::optional<QString>>>& BelanjaViewState::tabs()
{
    // No status means every purchase; the codes "draft" and "posted" are the values _segarkanAtas
    // compares against.
    static const QList<std::pair<QString, std::optional<QString>>> t{
        {QStringLiteral("Semua"), std::nullopt},
        {QStringLiteral("Draf"), QStringLiteral("draft")},
        {QStringLiteral("Diposting"), QStringLiteral("posted")}};
    return t;
}

const QStringList& BelanjaViewState::periodePilihan()
{
    // These labels are also the keys that rentang() matches, so a label changed here but not there
    // falls through to no date range.
    static const QStringList p{QStringLiteral("Hari ini"), QStringLiteral("7 hari"),
                               QStringLiteral("Bulan ini"), QStringLiteral("30 hari"),
                               QStringLiteral("Semua")};
    return p;
}

const QString& BelanjaViewState::labelBerkas()
{
    static const QString l = QStringLiteral("Foto / dokumen nota");
    return l;
}

const QStringList& BelanjaViewState::ekstensiBerkas()
{
    static const QStringList e{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                               QStringLiteral("webp"), QStringLiteral("pdf")};
    return e;
}

// Proof writes get their own runner, separate from _pelaksana, so posting or deletion and proof
// uploads each check only their own runner for busy.
BelanjaViewState::BelanjaViewState(Opsi opsi, QObject* parent)
    : ViewPembelianState(opsi.dasar.tanyaUlang, parent), _opsi(std::move(opsi)),
      _bukti(new PelaksanaAksi({.tanya = _opsi.dasar.tanyaUlang}, this)),
      _daftar(new DaftarBaris<BelanjaRuvo>(_opsiDaftar(_opsi.dasar.tundaCari, catatan::belanja), this)),
      _detail(this, _opsiRincian(catatan::belanja, "belanja"))
{
    // The form is handed callbacks into this state rather than the state itself; akun and satuan
    // are read at call time, so the form sees lists loaded later.
    _form = new FormBelanjaState(
        {.kilasan = _kilasan,
         .pelaksana = _pelaksana,
         .setelahSimpan = [this](std::optional<qint64> id) { return _setelahSimpan(id); },
         .akun = [this] { return _akun; },
         .satuan = [this] { return _satuan; },
         .muatRef = [this] { muatRef(); },
         .bukti = _bukti,
         .drafKini = [this](qint64 id) { return _drafKini(id); },
         .muatDraf = [this](qint64 id) { return _muatDraf(id); },
         .tampilkan = [this](std::optional<qint64> id) { _tampilkanTersimpan(id); }},
        this);
    // Tests pass their own picker; otherwise the platform's dialog is used.
    if (!_opsi.pilihBerkas)
        _opsi.pilihBerkas = &dialogPlatform;
    _pasangDaftar(_daftar);
}

BelanjaViewState::~BelanjaViewState() = default;

void BelanjaViewState::mulai()
{
    // The three start side by side and none waits for another.
    muatRef();
    muat();
    muatHitung();
}

std::pair<std::optional<QString>, std::optional<QString>> BelanjaViewState::rentang() const
{
    // The range uses the local calendar date, not UTC.
    const QDate hari = jam::sekarang().toLocalTime().date();
    const auto dari = [&](QDate awal) {
        // Both ends are inclusive; for example, on the 10th, "7 hari" gives the 4th to the 10th
        // and "30 hari" gives 29 days back to today.
        return std::pair{std::optional(format::isoTanggal(awal)), std::optional(format::isoTanggal(hari))};
    };
    if (_periode == QLatin1String("Hari ini"))
        return dari(hari);
    if (_periode == QLatin1String("7 hari"))
        return dari(hari.addDays(-6));
    if (_periode == QLatin1String("Bulan ini"))
        return dari(QDate(hari.year(), hari.month(), 1));
    if (_periode == QLatin1String("30 hari"))
        return dari(hari.addDays(-29));
    // "Semua", or any unknown label, sends no date bounds.
    return {};
}

QCoro::Task<void> BelanjaViewState::muat(bool diam)
{
    const auto minta = [this] {
        // Built inside the request, so a reload or a retry reads the filters as they are at that
        // moment.
        const auto periode = rentang();
        // Named before the call: a braced temporary handed to a coroutine is
        // destroyed twice by GCC 12.
        const pembelian_api::SaringBelanja saring{.dari = periode.first,
                                                  .sampai = periode.second,
                                                  .halaman = _daftar->halaman() + 1,
                                                  .ukuran = _daftar->ukuran(),
                                                  .kata = _daftar->teksCari(),
                                                  .status = _status,
                                                  .keperluan = _keperluan};
        return pembelian_api::muatHalamanBelanja(saring);
    };
    // A missing result leaves the list, the figures and the selection as they were.
    std::optional<HalamanBelanja> hasil = co_await _daftar->muatHalaman(minta, diam);
    if (!hasil)
        co_return;
    _kpi = hasil->kpi;
    // The selection is read before the rows are replaced, so _setelahIsi can compare the old
    // selection with the new rows.
    const std::optional<qint64> lama = _daftar->idTerpilih();
    _daftar->isi(std::move(hasil->baris), hasil->total, !formTerbuka());
    Q_EMIT daftarBerubah();
    co_await _setelahIsi(lama);
}

QCoro::Task<void> BelanjaViewState::muatHitung()
{
    if (!layanan::klien())
        co_return;
    // Each call takes a new number; an answer is applied only if no later call has started since.
    const int nomor = ++_hitungKe;
    const auto periode = rentang();
    const pembelian_api::SaringBelanja saring{
        .dari = periode.first, .sampai = periode.second, .halaman = 1, .ukuran = 10};
    const QPointer<BelanjaViewState> diri(this);
    try {
        auto permintaan = pembelian_api::muatHalamanBelanja(saring);
        const HalamanBelanja h = co_await std::move(permintaan);
        // An answer for a period chosen before is dropped.
        if (!diri || _hitungKe != nomor)
            co_return;
        _kpiPeriode = h.kpi;
        Q_EMIT daftarBerubah();
    } catch (...) {
        qCWarning(catatan::belanja) << "hitungan periode tidak termuat:"
                                    << galat_halaman::teks(std::current_exception());
    }
}

QCoro::Task<void> BelanjaViewState::_muatDetailId(qint64 id)
{
    co_await _detail.muat(id, pembelian_api::muatDetailBelanja(id));
}

QCoro::Task<void> BelanjaViewState::segarkan(std::optional<qint64> pilih)
{
    const QPointer<BelanjaViewState> diri(this);
    // Silent reload first, then the counters without waiting, then the purchase to show.
    co_await muat(true);
    if (!diri)
        co_return;
    muatHitung();
    co_await _tampilkanTujuan(pilih);
}

void BelanjaViewState::segarSaatTampil()
{
    // Skipped while the form is open, so a refresh doesn't move the list's selection under the
    // form.
    if (!formTerbuka())
        segarkan();
}

void BelanjaViewState::_ganti(const std::function<void()>& ubah)
{
    // The filter changes, the list goes back to page 1, and the signal lets the tabs show the new
    // filter before the reload answers.
    ubah();
    _daftar->keHalamanPertama();
    Q_EMIT daftarBerubah();
    muat();
    muatHitung();
}

void BelanjaViewState::aturStatus(std::optional<QString> status)
{
    // The lambda runs inside _ganti before this method returns, so capturing the parameter by
    // reference and moving from it is sound.
    _ganti([&] { _status = std::move(status); });
}

void BelanjaViewState::aturPeriode(QString periode)
{
    _ganti([&] { _periode = std::move(periode); });
}

void BelanjaViewState::aturKeperluan(std::optional<QString> keperluan)
{
    _ganti([&] { _keperluan = std::move(keperluan); });
}

void BelanjaViewState::_tutupForm()
{
    _form->tutup();
    _daftar->tandaiPilihan(true);
}

void BelanjaViewState::_reset()
{
    _hapusSiap = false;
    _galatAksi.clear();
}

bool BelanjaViewState::formTerbuka() const
{
    return _form->terbuka();
}

void BelanjaViewState::salin(DetailBelanja d)
{
    // Opening the copy sends nothing, so it asks nothing: its save asks
    // while a write on the purchase copied (its posting) may be stored.
    bukaForm(SumberForm{std::move(d), true});
}

QCoro::Task<void> BelanjaViewState::tinggalkanForm(std::function<void()> lalu)
{
    // Asks only when the form holds proofs not yet uploaded and a question function was given;
    // without one, the form is left without asking.
    const QList<BerkasTunda> bukti = _form->buktiTertahanDiForm();
    if (!bukti.isEmpty() && _opsi.dasar.tanyaUlang) {
        QStringList nama;
        for (const BerkasTunda& b : bukti)
            nama << b.nama;
        const std::optional<FormBelanja>& f = _form->form();
        // " ke <kode>" is added only for a draft that already has an id, for example "Bukti a.jpg,
        // b.pdf belum terunggah ke BL-…".
        const QString draf = f && f->id ? QStringLiteral(" ke ") + f->kode : QString();
        const QString pesan = QStringLiteral("Bukti %1 belum terunggah%2. Tutup form tanpa mengunggahnya?")
                                  .arg(nama.join(QStringLiteral(", ")), draf);
        const QPointer<BelanjaViewState> diri(this);
        auto tanya = _opsi.dasar.tanyaUlang(QStringLiteral("Bukti belum terunggah"), pesan,
                                            QStringLiteral("Tutup Form"));
        const bool ya = co_await std::move(tanya);
        // Still the form that was asked about.
        if (!diri || !ya || _form->buktiTertahanDiForm() != bukti)
            co_return;
    }
    // With no continuation, only the check is made.
    if (lalu)
        lalu();
}

void BelanjaViewState::pilihDariDaftar(qint64 id)
{
    // Still the user's own pick once a question let the form go.
    tinggalkanForm([this, id] {
        const DaftarBerhalaman::OlehPengguna oleh;
        pilih(id);
    });
}

void BelanjaViewState::gerakDariDaftar(int langkah)
{
    tinggalkanForm([this, langkah] {
        const DaftarBerhalaman::OlehPengguna oleh;
        gerak(langkah);
    });
}

void BelanjaViewState::_tampilkanTersimpan(std::optional<qint64> id)
{
    // A saved purchase is selected; otherwise the previous selection is kept, then the first row
    // is tried, and with no rows an empty detail is signalled.
    if (id) {
        pilih(*id);
        return;
    }
    _daftar->tandaiPilihan(true);
    if (const std::optional<qint64> kini = _daftar->idTerpilih())
        pilih(*kini);
    else if (!_daftar->baris().isEmpty())
        pilih(_daftar->baris().first().id);
    else
        Q_EMIT detailBerubah();
}

void BelanjaViewState::bukaForm(std::optional<SumberForm> sumber)
{
    std::optional<FormBelanja> f;
    // salinan builds a new form from the purchase; otherwise the form edits that purchase itself.
    if (sumber)
        f = sumber->salinan ? FormBelanja::salinanDari(sumber->belanja, jam::sekarang())
                            : FormBelanja::dari(sumber->belanja, jam::sekarang());
    // Marking and selection are switched off while the form is open; _tutupForm switches marking
    // back on.
    _daftar->tandaiPilihan(false);
    _daftar->pilih(std::nullopt);
    _detail.kosongkan(); // a detail still on its way is not shown over the form
    _reset();
    // A message from the previous view doesn't stay over the new form.
    _kilasan->lepas();
    _form->buka(std::move(f));
    Q_EMIT detailBerubah();
}

void BelanjaViewState::batalForm()
{
    // Read before _tutupForm, which closes the form the id comes from.
    const std::optional<qint64> draf = _form->form() ? _form->form()->id : std::nullopt;
    _tutupForm();
    const QList<BelanjaRuvo>& baris = _daftar->baris();
    if (baris.isEmpty()) {
        Q_EMIT detailBerubah();
        return;
    }
    // Goes back to the draft that was being edited, or else to the first row.
    pilih(draf ? *draf : baris.first().id);
}

QCoro::Task<void> BelanjaViewState::tambahBuktiForm()
{
    const QPointer<BelanjaViewState> diri(this);
    std::optional<berkas_bukti::Berkas> berkas = co_await ambilBerkas();
    if (!berkas || !diri)
        co_return;
    // The picked file is added to the form, not sent; it stays held there until the form is saved.
    _form->tambahBerkas(berkas->nama, berkas->isi);
}

QCoro::Task<void> BelanjaViewState::_setelahSimpan(std::optional<qint64> id)
{
    // The status filter is cleared and the list returns to page 1, so the saved purchase's row can
    // be shown whatever its status.
    _status.reset();
    _daftar->keHalamanPertama();
    if (id)
        _daftar->tandaiPilihan(true);
    Q_EMIT daftarBerubah();
    co_await segarkan(id);
}

QCoro::Task<void> BelanjaViewState::muatRef()
{
    if (!layanan::klien())
        co_return;
    const QPointer<BelanjaViewState> diri(this);
    try {
        // Both requests start before the first await, so they run together.
        auto akun = pembelian_api::muatAkunBelanja();
        auto satuan = pembelian_api::muatSatuanBelanja();
        QList<AkunDana> a = co_await std::move(akun);
        QList<SatuanRuvo> s = co_await std::move(satuan);
        if (!diri)
            co_return;
        _akun = std::move(a);
        _satuan = std::move(s);
        Q_EMIT detailBerubah();
        // Called only after the lists are set, so the form reads the new ones.
        _form->refTermuat();
    } catch (...) {
        qCWarning(catatan::belanja) << "akun dan satuan tidak termuat:"
                                    << galat_halaman::teks(std::current_exception());
    }
}

bool BelanjaViewState::sibuk() const
{
    return _pelaksana->sibuk();
}

QCoro::Task<void> BelanjaViewState::posting(DetailBelanja d)
{
    // Ignored unless the shown purchase is d and no write is running, which turns away a second
    // press.
    if (!_detail.rekaman() || _detail.rekaman()->id != d.id || _pelaksana->sibuk())
        co_return;
    // The action's line stays until the outcome is known: a resend the
    // user declines leaves "mungkin sudah tersimpan" shown.
    const QPointer<BelanjaViewState> diri(this);
    // A balance refusal sets no error line, because it was already handled by asking the user.
    const auto hasil = [this, d](std::exception_ptr gagal) {
        _galatAksi.clear();
        if (!gagal) {
            _kilasan->kilas(d.keperluan == QLatin1String("stok")
                                ? d.kode + QStringLiteral(" diposting · stok bertambah")
                                : d.kode + QStringLiteral(" diposting · ") + format::rp(d.total));
        } else if (!saldo_kurang::ditolak(gagal)) {
            _galatAksi = galat_halaman::teks(gagal);
        }
        Q_EMIT detailBerubah();
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [diri, id = d.id,
                  tanya = _opsi.dasar.konfirmasiSaldo] { return kirimPosting(diri.data(), id, tanya); },
        .hasil = hasil,
        // After the posting and after a lost answer.
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = QStringLiteral("Posting ") + d.kode +
                                              QStringLiteral(" (") + format::rp(d.total) + u')',
                                          .jenis = jenis_tulisan::belanjaPosting,
                                          .kunci = {KunciRekaman::kode(d.kode)},
                                          .keadaan = [this, id = d.id] { return _keadaan(id); },
                                          // Stored once the reload shows it posted.
                                          .berlaku =
                                              [this, id = d.id] {
                                                  // Counted as stored only when the reloaded detail is
                                                  // this purchase and it is no longer a draft.
                                                  const std::optional<DetailBelanja>& x = _detail.rekaman();
                                                  return x && x->id == id && !x->draf();
                                              },
                                          .muatTersentuh = [diri] { return segarkanLaluRef(diri); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> BelanjaViewState::hapusDraf(DetailBelanja d)
{
    if (!_detail.rekaman() || _detail.rekaman()->id != d.id || _pelaksana->sibuk())
        co_return;
    // The first press only arms the delete and redraws; the second press, with the same purchase
    // shown, sends it.
    if (!_hapusSiap) {
        _hapusSiap = true;
        Q_EMIT detailBerubah();
        co_return;
    }
    const auto hasil = [this, kode = d.kode](std::exception_ptr gagal) {
        _hapusSiap = false;
        if (gagal) {
            _galatAksi = galat_halaman::teks(gagal);
            // A draft deleted after all leaves the list, and this line with it.
            if (PelaksanaAksi::hasilTakPasti(gagal))
                _kilasan->tahan(_galatAksi);
        } else {
            _kilasan->kilas(QStringLiteral("Draf ") + kode + QStringLiteral(" dihapus"));
            // The deleted draft's selection and detail are dropped at once.
            _daftar->pilih(std::nullopt);
            _detail.kosongkan();
        }
        Q_EMIT detailBerubah();
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = d.id] { return mintaHapusBelanja(id); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = QStringLiteral("Penghapusan draf ") + d.kode,
            .jenis = jenis_tulisan::belanjaHapus,
            .kunci = {KunciRekaman::kode(d.kode)},
            .keadaan = [this, id = d.id] { return _keadaan(id); },
            // Stored once the service no longer has it.
            .berlaku = [this, id = d.id] { return _terhapus(id); },
            .muatTersentuh = [this, id = d.id, kode = d.kode] { return _muatLaluHitung(id, kode); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

namespace {

// "BL-2412-0003 sekarang draf." or "BL-2412-0003 sudah diposting."
QString kalimatBelanja(const DetailBelanja& d)
{
    return d.kode + (d.draf() ? QStringLiteral(" sekarang draf.") : QStringLiteral(" sudah diposting."));
}

} // namespace

QString BelanjaViewState::_keadaan(qint64 id) const
{
    const std::optional<DetailBelanja>& d = _detail.rekaman();
    // The shown detail gives the sentence directly; for any other purchase, _keadaanTerbaca is
    // used.
    return d && d->id == id ? kalimatBelanja(*d) : _keadaanTerbaca(id);
}

QCoro::Task<QString> BelanjaViewState::_bacaKeadaan(qint64 id)
{
    auto baca = pembelian_api::muatDetailBelanja(id);
    const DetailBelanja d = co_await std::move(baca);
    co_return kalimatBelanja(d);
}

QCoro::Task<void> BelanjaViewState::_muatLaluHitung(qint64 id, QString kode)
{
    const QPointer<BelanjaViewState> diri(this);
    // The counters are reloaded only once the list step is done, and only while the state still
    // exists.
    co_await _muatTanpaDraf(id, std::move(kode));
    if (diri)
        muatHitung();
}

bukti_draf::Draf BelanjaViewState::_draf(qint64 id) const
{
    // The shown detail is tried first, then the open form of that draft; with neither, only the id
    // is known.
    if (const std::optional<DetailBelanja>& d = _detail.rekaman(); d && d->id == id)
        return {.id = id, .kode = d->kode, .lampiran = d->lampiran};
    if (const std::optional<FormBelanja>& f = _form->form(); f && f->id == id)
        return {.id = id, .kode = f->kode, .lampiran = f->lampiran};
    return {.id = id};
}

std::optional<DetailBelanja> BelanjaViewState::_drafKini(qint64 id) const
{
    if (const std::optional<DetailBelanja>& d = _detail.rekaman(); d && d->id == id)
        return d;
    // A draft read while its form was open stands in for the detail that isn't shown.
    if (_drafTerbaca && _drafTerbaca->id == id)
        return _drafTerbaca;
    return std::nullopt;
}

std::optional<QList<LampiranBelanja>> BelanjaViewState::_buktiKini(qint64 id) const
{
    const std::optional<DetailBelanja> d = _drafKini(id);
    return d ? std::optional(d->lampiran) : std::nullopt;
}

QCoro::Task<void> BelanjaViewState::_muatDraf(qint64 id)
{
    // Cleared first, so a read that fails leaves no stale copy to be served.
    _drafTerbaca.reset();
    // The purchase shown again, unless the user went on to another one.
    if (_daftar->idTerpilih() == id) {
        // Reloaded as the shown detail, so _drafKini answers from it.
        co_await _muatDetailId(id);
        co_return;
    }
    // Not shown (its form is open): read.
    const QPointer<BelanjaViewState> diri(this);
    try {
        auto baca = pembelian_api::muatDetailBelanja(id);
        DetailBelanja d = co_await std::move(baca);
        // Kept only if the state still exists after the read.
        if (diri)
            _drafTerbaca = std::move(d);
    } catch (...) {
        // A failed read only logs; _drafKini then has nothing for this id.
        qCWarning(catatan::belanja) << "draf" << id
                                    << "tidak terbaca:" << catatan::sebab(std::current_exception());
    }
}

QCoro::Task<void> BelanjaViewState::hapusLampiran(qint64 idBelanja, LampiranBelanja lampiran)
{
    const auto hasil = [this, idBelanja, lampiran](std::exception_ptr gagal) {
        if (gagal) {
            const QString teks = galat_halaman::teks(gagal);
            qCWarning(catatan::belanja) << "bukti" << lampiran.id << "tidak terhapus:" << teks;
            _kilasan->kilasGagal(teks, gagal, 6000);
            // The proof stays: its row takes a press again.
            Q_EMIT detailBerubah();
            return;
        }
        _kilasan->kilas(QStringLiteral("Bukti dihapus: ") + lampiran.nama);
        // The proof also leaves the open form of that draft.
        _form->lampiranDihapus(idBelanja, lampiran.id);
    };
    // Taken before the run, from what the screen shows now.
    const bukti_draf::Draf d = _draf(idBelanja);
    PelaksanaAksi::Langkah langkah{
        .kirim = [idBelanja, id = lampiran.id] { return pembelian_api::hapusLampiranBelanja(idBelanja, id); },
        .hasil = hasil,
        .tanpaId = bukti_draf::hapus(
            d, lampiran, [this, idBelanja] { return _buktiKini(idBelanja); },
            [this, idBelanja] { return _muatDraf(idBelanja); })};
    // Replaces the keadaan that bukti_draf::hapus set, so the state sentence comes from this
    // page's detail or read.
    langkah.tanpaId->keadaan = [this, idBelanja] { return _keadaan(idBelanja); };
    const QPointer<BelanjaViewState> diri(this);
    co_await _bukti->jalankan(std::move(langkah));
    // Removed after all, as the reload after a lost answer shows: gone from
    // the open form of that draft too.
    if (!diri)
        co_return;
    // The proof is treated as removed only when the draft as now known no longer lists its id;
    // with no known draft, nothing changes.
    const std::optional<QList<LampiranBelanja>> kini = _buktiKini(idBelanja);
    if (kini && std::none_of(kini->cbegin(), kini->cend(), [&lampiran](const LampiranBelanja& l) {
            return l.id == lampiran.id;
        }))
        _form->lampiranDihapus(idBelanja, lampiran.id);
}

QCoro::Task<std::optional<berkas_bukti::Berkas>> BelanjaViewState::ambilBerkas()
{
    const QPointer<BelanjaViewState> diri(this);
    try {
        auto dialog = _opsi.pilihBerkas();
        const std::optional<QString> jalur = co_await std::move(dialog);
        // A cancelled dialog, or a state destroyed while the dialog was open, gives no file.
        if (!jalur || !diri)
            co_return std::nullopt;
        auto baca = berkas_bukti::bacaLatar(*jalur);
        co_return co_await std::move(baca);
    } catch (const berkas_bukti::TerlaluBesar&) {
        // A file that is too large shows its own message for 5 s; other errors are logged and
        // shown for 6 s.
        if (diri)
            _kilasan->kilas(QString::fromUtf8(berkas_bukti::teksTerlaluBesar), true, 5000);
    } catch (...) {
        const QString teks = galat_halaman::teks(std::current_exception());
        qCWarning(catatan::belanja) << "bukti tidak terbaca:" << teks;
        if (diri)
            _kilasan->kilas(teks, true, 6000);
    }
    co_return std::nullopt;
}

QCoro::Task<void> BelanjaViewState::unggahBukti(qint64 idDraf)
{
    // Only one proof write at a time; a press during one is ignored.
    if (_bukti->sibuk())
        co_return;
    const QPointer<BelanjaViewState> diri(this);
    std::optional<berkas_bukti::Berkas> berkas = co_await ambilBerkas();
    if (!berkas || !diri)
        co_return;
    const auto hasil = [this, nama = berkas->nama](std::exception_ptr gagal) {
        if (!gagal) {
            _kilasan->kilas(QStringLiteral("Bukti nota diunggah: ") + nama);
            return;
        }
        const QString teks = galat_halaman::teks(gagal);
        qCWarning(catatan::belanja) << "bukti tidak terunggah:" << teks;
        _kilasan->kilasGagal(teks, gagal, 6000);
    };
    // A write of the draft as the screen shows it now (the dialog was open
    // meanwhile).
    PelaksanaAksi::Langkah langkah{.kirim =
                                       [idDraf, nama = berkas->nama, isi = std::move(berkas->isi)] {
                                           // The file's bytes are moved into the sender while the
                                           // name is copied, so berkas->nama is still readable
                                           // when the TanpaId below is built.
                                           return pembelian_api::unggahLampiranBelanja(idDraf, nama, isi);
                                       },
                                   .hasil = hasil,
                                   .tanpaId = bukti_draf::unggah(
                                       _draf(idDraf), berkas->nama,
                                       [this, idDraf] { return _buktiKini(idDraf); },
                                       [this, idDraf] { return _muatDraf(idDraf); })};
    // As with removal, the state sentence comes from this page's detail or read.
    langkah.tanpaId->keadaan = [this, idDraf] { return _keadaan(idDraf); };
    co_await _bukti->jalankan(std::move(langkah));
}
