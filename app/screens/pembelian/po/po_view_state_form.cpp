// The purchase-order form of the view (opening a new one or a draft,
// picking the supplier and parts, saving or sending it) and the low-stock
// count with its suggested draft.
#include "screens/pembelian/po/po_view_state.h"

#include "screens/pembelian/po/berlaku_po_state.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/pembelian_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace {

constexpr int halamanSaranMaks = 4;
// Orders read when a lost new one is looked up: the first page only, the
// newest.
constexpr int ukuranCariPo = 100;

pembelian_api::IsiPo isiPoDari(const FormPo& f)
{
    pembelian_api::IsiPo isi{.baris = {},
                             .catatan = f.catatan,
                             .tanggalEta = f.tanggalEta(jam::sekarang()),
                             .metode = f.metode,
                             .ongkir = f.ongkir,
                             .diskonPersen = f.diskonPersen(),
                             .pajakPersen = f.pajak,
                             .idPemasok = f.pemasok ? std::optional<qint64>(f.pemasok->id) : std::nullopt};
    for (const BarisFormPo& b : f.baris)
        isi.baris.append({b.partId, b.qty, b.hargaBeli});
    return isi;
}

// The saved order's id goes into `id`.
QCoro::Task<void> kirimFormPo(FormPo f, bool kirim, std::shared_ptr<std::optional<qint64>> id)
{
    // Each request is named before it is awaited: a temporary in the
    // awaited expression would be destroyed twice.
    if (!f.id) {
        auto buat = pembelian_api::buatPo(isiPoDari(f), !kirim);
        *id = co_await std::move(buat);
        co_return;
    }
    auto ubah = pembelian_api::ubahDrafPo(*f.id, isiPoDari(f), kirim);
    co_await std::move(ubah);
    *id = f.id;
}

// What the save sends, in the user's words: "PO ke …", "Draft PO ke …",
// or for a saved draft its code ("PO-2612-0006 ke …", "Draft PO-2612-0006
// ke …").
QString kirimanForm(const FormPo& f, bool kirim)
{
    QString s = f.id ? (kirim ? f.kode : QStringLiteral("Draft ") + f.kode)
                     : (kirim ? QStringLiteral("PO") : QStringLiteral("Draft PO"));
    if (f.pemasok)
        s += QStringLiteral(" ke ") + f.pemasok->nama;
    return s + QStringLiteral(" (") + format::angka(f.baris.size()) + QStringLiteral(" barang, ") +
        format::rp(f.hitung().total) + u')';
}

// The record a save touches: the draft's code, or for a new order its
// supplier, so that a new form to that supplier asks after a lost one.
KunciRekaman rekamanFormPo(const FormPo& f)
{
    if (f.id)
        return KunciRekaman::kode(f.kode);
    return KunciRekaman::pemasok(f.pemasok ? f.pemasok->id : 0);
}

// The order as the screen names it: its code, or the new order's supplier
// and count of parts.
QString namaFormPo(const FormPo& f)
{
    if (f.id)
        return f.kode;
    return QStringLiteral("PO baru") + (f.pemasok ? QStringLiteral(" ke ") + f.pemasok->nama : QString()) +
        QStringLiteral(" (") + format::angka(f.baris.size()) + QStringLiteral(" barang)");
}

// One page of the orders to a supplier (all statuses).
QCoro::Task<temuan_baru::Halaman<PoRuvo>> halamanPemasok(int halaman, QString pemasok)
{
    auto muat = pembelian_api::muatHalamanPo(halaman, pemasok, std::nullopt, ukuranCariPo);
    HalamanPo h = co_await std::move(muat);
    co_return temuan_baru::Halaman<PoRuvo>{std::move(h.baris), int(h.total)};
}

} // namespace

temuan_baru::Cari PoViewState::cariPoBaru(const FormPo& f)
{
    const QString pemasok = f.pemasok ? f.pemasok->nama : QString();
    const qint64 total = f.hitung().total;
    // The service lists orders newest first.
    return temuan_baru::terbaruDulu<PoRuvo>(
        [pemasok](int h) { return halamanPemasok(h, pemasok); },
        [pemasok, total](const PoRuvo& r) -> std::optional<temuan_baru::Calon> {
            if (r.pemasok != pemasok || r.totalAkhir != total)
                return std::nullopt;
            return temuan_baru::Calon{r.id, {KunciRekaman::kode(r.kode), r.kode}};
        });
}

void PoViewState::poBaru(std::optional<FormPo> form)
{
    _form = std::make_shared<FormPo>(form ? std::move(*form) : FormPo{});
    _asalForm = IngatanTakPasti::asalBaru();
    _kilasan->lepas();
    // A detail still on its way is for the order the form replaces.
    _detail.kosongkan();
    _daftar->pilih(std::nullopt);
    _daftar->tandaiPilihan(false);
    _reset();
    Q_EMIT detailBerubah();
    Q_EMIT formBerubah();
}

void PoViewState::ubahDraf()
{
    if (!_detail.rekaman())
        return;
    _form = std::make_shared<FormPo>(FormPo::dari(*_detail.rekaman(), jam::sekarang()));
    _kilasan->lepas();
    _daftar->tandaiPilihan(false);
    _reset();
    Q_EMIT formBerubah();
}

void PoViewState::ubahForm(const std::function<void(FormPo&)>& ubah)
{
    if (!_form)
        return;
    ubah(*_form);
    Q_EMIT formBerubah();
}

void PoViewState::_tutupForm()
{
    if (!_form)
        return;
    _form.reset();
    _daftar->tandaiPilihan(true);
    Q_EMIT formBerubah();
}

QCoro::Task<void> PoViewState::pilihPemasok()
{
    if (!_form || !_opsi.pilihPemasok)
        co_return;
    const std::shared_ptr<FormPo> form = _form;
    const QPointer<PoViewState> diri(this);
    auto tanya = _opsi.pilihPemasok();
    const std::optional<PemasokRuvo> hasil = co_await std::move(tanya);
    if (!diri || !hasil)
        co_return;
    form->aturPemasok(*hasil);
    Q_EMIT formBerubah();
}

QCoro::Task<void> PoViewState::tambahBarang()
{
    if (!_form || !_opsi.tambahBarang)
        co_return;
    const std::weak_ptr<FormPo> lemah = _form;
    const QPointer<PoViewState> diri(this);
    const auto sudahDipilih = [lemah](const BarangBeli& b) {
        const std::shared_ptr<FormPo> f = lemah.lock();
        return f && std::any_of(f->baris.begin(), f->baris.end(), [&b](const BarisFormPo& x) {
                   return x.partId == b.id;
               });
    };
    const auto saatPilih = [lemah, diri](const BarangBeli& b) {
        const std::shared_ptr<FormPo> f = lemah.lock();
        if (!diri || !f)
            return;
        f->masukkan(b);
        Q_EMIT diri->formBerubah();
    };
    auto picker = _opsi.tambahBarang(sudahDipilih, saatPilih);
    co_await std::move(picker);
}

void PoViewState::batalForm()
{
    if (!_form)
        return;
    _tutupForm();
    if (const std::optional<qint64> id = _daftar->idTerpilih())
        _muatDetailId(*id);
    else if (_daftar->jumlahBaris() > 0)
        pilih(_daftar->idBaris(0));
}

QCoro::Task<void> PoViewState::simpanForm(bool kirim)
{
    if (!_form || _menyimpan || _pelaksana->sibuk())
        co_return;
    const std::shared_ptr<FormPo> form = _form;
    if ((kirim && !form->galat().isEmpty()) || !form->bolehDraf()) {
        _tampilGalat = true;
        Q_EMIT formBerubah();
        co_return;
    }
    _menyimpan = true;
    Q_EMIT formBerubah();
    auto id = std::make_shared<std::optional<qint64>>();
    const auto hasil = [this, form, kirim](std::exception_ptr gagal) {
        _menyimpan = false;
        if (gagal) {
            // The form stays as it was.
            Q_EMIT formBerubah();
            _kilasan->kilasGagal(gagal, 6000);
            return;
        }
        _kilasan->kilas(kirim ? QStringLiteral("PO dikirim ke ") +
                                (form->pemasok ? form->pemasok->nama : QStringLiteral("supplier"))
                              : QStringLiteral("Draft PO disimpan"));
        _tampilGalat = false;
        // A form opened meanwhile (a suggested draft) is the user's new work.
        if (_form == form)
            _tutupForm();
    };
    // Every status from the first page, then the saved order; after a lost
    // answer the list alone, where a stored order would show, and the draft
    // the form edits, whose form closes once it is no longer a draft.
    const auto muatTersentuh = [this, id, form]() -> QCoro::Task<void> {
        _status.reset();
        _daftar->keHalamanPertama();
        Q_EMIT daftarBerubah();
        const QPointer<PoViewState> diri(this);
        co_await segarkan(*id ? *id : form->id);
        if (!diri || _form != form || !form->id)
            co_return;
        const std::optional<DetailPo>& d = _detail.rekaman();
        if (d && d->id == *form->id && d->status != QLatin1String("draft"))
            _tutupForm();
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [f = *form, kirim, id] { return kirimFormPo(f, kirim, id); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = kirimanForm(*form, kirim),
                                          .jenis = form->id
                                              ? (kirim ? jenis_tulisan::poKirim : jenis_tulisan::poDraf)
                                              : jenis_tulisan::poBaru,
                                          .baru = !form->id,
                                          .kunci = {rekamanFormPo(*form)},
                                          .nama = namaFormPo(*form),
                                          .asal = form->id ? 0 : _asalForm,
                                          .muatTersentuh = muatTersentuh}};
    if (form->id) {
        // A draft's save touches that draft, as its other writes do; the
        // reload shows it stored once the draft holds what was sent.
        langkah.tanpaId->keadaan = [this, id = *form->id] { return _keadaan(id); };
        langkah.tanpaId->berlaku = [this, f = *form, kirim] {
            const std::optional<DetailPo>& d = _detail.rekaman();
            return d && berlaku_po::formTersimpan(*d, f, kirim);
        };
    }
    // A new order: the order to its supplier with its total that appeared
    // after the send.
    if (!form->id)
        langkah.tanpaId->cariTemuan = cariPoBaru(*form);
    // Shown stored: the form closes as after the save, onto the order (the
    // one found for a new one).
    langkah.tanpaId->saatTersimpan = [this, form](const std::optional<IngatanTakPasti::Temuan>& temuan) {
        if (_form != form)
            return;
        if (const qint64 id = form->id ? *form->id : (temuan ? temuan->id : 0))
            pilih(id);
        else
            batalForm();
    };
    const QPointer<PoViewState> diri(this);
    co_await _pelaksana->jalankan(std::move(langkah));
    // Declined to send again: nothing went.
    if (diri && _menyimpan) {
        _menyimpan = false;
        Q_EMIT formBerubah();
    }
}

QCoro::Task<void> PoViewState::muatRendah()
{
    if (!layanan::klien())
        co_return;
    const int nomor = ++_rendahKe;
    const QPointer<PoViewState> diri(this);
    try {
        auto minta = pembelian_api::cariBarangPo({.rendah = true});
        const HalamanBarangBeli h = co_await std::move(minta);
        if (!diri || nomor != _rendahKe)
            co_return;
        _jumlahRendah = h.total;
        Q_EMIT daftarBerubah();
    } catch (...) {
        // The count keeps its value; the list's own load reports a dead
        // connection.
    }
}

QCoro::Task<void> PoViewState::saran()
{
    _kilasan->kilas(QStringLiteral("Mencari barang di bawah stok minimum…"));
    const QPointer<PoViewState> diri(this);
    QList<BarangBeli> barang;
    form_po::Saran s;
    std::optional<PemasokRuvo> pemasok;
    try {
        for (int hal = 1; hal <= halamanSaranMaks; ++hal) {
            auto minta = pembelian_api::cariBarangPo({.rendah = true, .halaman = hal});
            const HalamanBarangBeli h = co_await std::move(minta);
            if (!diri)
                co_return;
            barang += h.baris;
            if (barang.size() >= h.total || h.baris.isEmpty())
                break;
        }
        if (barang.isEmpty()) {
            _kilasan->kilas(QStringLiteral("Tidak ada stok di bawah minimum"), true);
            co_return;
        }
        s = form_po::saran(barang);
        if (!s.pemasok.isEmpty()) {
            auto cari = pembelian_api::cariPemasok(s.pemasok);
            const QList<PemasokRuvo> daftar = co_await std::move(cari);
            if (!diri)
                co_return;
            const QString nama = s.pemasok.toLower();
            const auto it = std::find_if(daftar.begin(), daftar.end(),
                                         [&nama](const PemasokRuvo& p) { return p.nama.toLower() == nama; });
            if (it != daftar.end())
                pemasok = *it;
        }
    } catch (...) {
        const QString teks = galat_halaman::teks(std::current_exception());
        if (diri)
            _kilasan->kilas(teks, true, 6000);
        co_return;
    }
    FormPo f;
    f.pemasok = pemasok;
    f.catatan = QStringLiteral("Dibuat dari saran stok menipis");
    f.baris = s.baris;
    const qsizetype jumlah = f.baris.size();
    poBaru(std::move(f));
    _kilasan->kilas(QStringLiteral("Draft PO") +
                    (pemasok ? QStringLiteral(" ke ") + pemasok->nama : QString()) + QStringLiteral(" · ") +
                    format::angka(jumlah) + QStringLiteral(" barang di bawah minimum"));
}
