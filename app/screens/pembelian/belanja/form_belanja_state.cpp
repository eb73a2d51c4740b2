#include "screens/pembelian/belanja/form_belanja_state.h"

#include "services/galat_halaman.h"
#include "services/pembelian_api_belanja.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Purchases read per page when a lost new one is looked up.
constexpr int ukuranCariBelanja = 100;

pembelian_api::IsiBelanja isiDari(const FormBelanja& f)
{
    return {.akunId = f.akunId,
            .baris = f.kirimBaris(),
            .catatan = f.catatan,
            .keperluan = f.keperluan,
            .noNota = f.noNota,
            .ongkir = f.ongkir,
            .pembulatan = f.pembulatan,
            .sumber = f.sumber,
            // As the service keeps it and the questions name it.
            .toko = f.toko.simplified(),
            .waktu = f.waktu};
}

// The draft alone; its proofs go after it, each a write of its own. The
// saved draft's id goes into `id`.
QCoro::Task<void> kirimForm(FormBelanja f, std::shared_ptr<qint64> id)
{
    if (f.id) {
        co_await pembelian_api::ubahBelanja(*f.id, isiDari(f));
        *id = *f.id;
    } else {
        *id = co_await pembelian_api::buatBelanja(isiDari(f));
    }
}

// One page of the purchases at a seller (every status and day).
QCoro::Task<temuan_baru::Halaman<BelanjaRuvo>> halamanToko(int halaman, QString toko)
{
    const pembelian_api::SaringBelanja saring{.dari = std::nullopt,
                                              .sampai = std::nullopt,
                                              .halaman = halaman,
                                              .ukuran = ukuranCariBelanja,
                                              .kata = toko};
    auto muat = pembelian_api::muatHalamanBelanja(saring);
    HalamanBelanja h = co_await std::move(muat);
    co_return temuan_baru::Halaman<BelanjaRuvo>{std::move(h.baris), int(h.total)};
}

// What the save sends, in the user's words.
QString kiriman(const FormBelanja& f)
{
    const QString toko = f.toko.simplified();
    return (f.id ? QStringLiteral("Perubahan draf belanja") : QStringLiteral("Draf belanja")) +
        (toko.isEmpty() ? QString() : QStringLiteral(" di ") + toko) + QStringLiteral(" (") +
        format::rp(f.total()) + u')';
}

// The record a save touches: the draft's code, or for a new purchase its
// seller and lines as the user knows them, the same for every form that
// holds them.
KunciRekaman rekamanFormBelanja(const FormBelanja& f)
{
    if (f.id)
        return KunciRekaman::kode(f.kode);
    QStringList barang;
    for (const BarisFormBelanja& b : f.baris)
        barang << (b.partId ? QStringLiteral("part#") + QString::number(*b.partId) : b.nama.simplified().toLower());
    barang.sort();
    return KunciRekaman::nama(QStringLiteral("belanja"), f.toko + u'|' + barang.join(u'|'));
}

// A new purchase as the screen names it.
QString namaFormBelanja(const FormBelanja& f)
{
    if (f.id)
        return f.kode;
    const QString toko = f.toko.simplified();
    return QStringLiteral("belanja baru") + (toko.isEmpty() ? QString() : QStringLiteral(" di ") + toko) +
        QStringLiteral(" (") + format::angka(f.baris.size()) + QStringLiteral(" barang)");
}

} // namespace

temuan_baru::Cari FormBelanjaState::cariBelanjaBaru(const FormBelanja& f)
{
    const QString toko = f.toko.simplified();
    const qint64 total = f.total();
    // The service lists purchases newest first.
    return temuan_baru::terbaruDulu<BelanjaRuvo>(
        [toko](int h) { return halamanToko(h, toko); },
        [toko, total](const BelanjaRuvo& r) -> std::optional<temuan_baru::Calon> {
            if (r.total != total || r.toko.simplified().compare(toko, Qt::CaseInsensitive) != 0)
                return std::nullopt;
            return temuan_baru::Calon{r.id, {KunciRekaman::kode(r.kode), r.kode}};
        });
}

FormBelanjaState::FormBelanjaState(Opsi opsi, QObject* parent) : QObject(parent), _opsi(std::move(opsi))
{
    if (_opsi.pelaksana) {
        connect(_opsi.pelaksana, &PelaksanaAksi::sibukBerubah, this, &FormBelanjaState::formBerubah);
        connect(_opsi.pelaksana, &PelaksanaAksi::mengirimBerubah, this, &FormBelanjaState::formBerubah);
    }
}

FormBelanjaState::~FormBelanjaState()
{
    IngatanTakPasti::aplikasi().aturTertahan(_pemegang, {});
}

void FormBelanjaState::_kabarTertahan()
{
    QStringList nama;
    for (const BerkasTunda& b : std::as_const(_buktiTertahan))
        nama << b.nama;
    if (_buktiTertahan.isEmpty())
        _kodeTertahan.clear();
    const QString untuk = _kodeTertahan.isEmpty() ? QString() : QStringLiteral(" untuk ") + _kodeTertahan;
    IngatanTakPasti::aplikasi().aturTertahan(
        _pemegang, nama.isEmpty() ? QString() : QStringLiteral("Bukti nota %1%2").arg(nama.join(QStringLiteral(", ")), untuk));
}

QList<AkunDana> FormBelanjaState::akun() const
{
    return _opsi.akun ? _opsi.akun() : QList<AkunDana>();
}

QList<SatuanRuvo> FormBelanjaState::satuan() const
{
    return _opsi.satuan ? _opsi.satuan() : QList<SatuanRuvo>();
}

bool FormBelanjaState::sibuk() const
{
    return _opsi.pelaksana && _opsi.pelaksana->sibuk();
}

bool FormBelanjaState::mengirim() const
{
    return _opsi.pelaksana && _opsi.pelaksana->mengirim();
}

void FormBelanjaState::_kilas(const QString& pesan, bool galat)
{
    if (_opsi.kilasan)
        _opsi.kilasan->kilas(pesan, galat, 8000);
}

void FormBelanjaState::buka(std::optional<FormBelanja> form)
{
    _form = form ? std::move(*form) : FormBelanja::baru(akun(), jam::sekarang());
    ++_formKe;
    _asalForm = IngatanTakPasti::asalBaru();
    _tampilGalat = false;
    _tersimpan.reset();
    _kirimanTersimpan.clear();
    int ditawarkan = 0;
    if (_form->id && !_buktiTertahan.isEmpty() && (!_idTertahan || _idTertahan == _form->id)) {
        // Still held (for this draft now) until they go up.
        for (const BerkasTunda& b : std::as_const(_buktiTertahan))
            if (!_form->berkasTunda.contains(b)) {
                _form->berkasTunda.append(b);
                ++ditawarkan;
            }
        _idTertahan = _form->id;
        // The draft as stored: only they are left to send.
        if (ditawarkan > 0)
            _tersimpan = pembelian_api::badanBelanja(isiDari(*_form));
    }
    Q_EMIT formBerubah();
    Q_EMIT dibuka();
    if (ditawarkan > 0)
        _kilas(format::angka(ditawarkan) +
                   QStringLiteral(" bukti yang belum terunggah ada di form ini lagi. Periksa lampiran, "
                                  "lalu tekan Unggah Bukti."),
               false);
}

void FormBelanjaState::tutup()
{
    if (!_form && !_tampilGalat)
        return;
    if (_form && !_buktiTertahan.isEmpty() &&
        std::any_of(_buktiTertahan.begin(), _buktiTertahan.end(),
                    [this](const BerkasTunda& b) { return _form->berkasTunda.contains(b); }))
        _kilas(format::angka(_buktiTertahan.size()) +
                   QStringLiteral(" bukti belum terunggah dan disimpan sementara: buka draf yang "
                                  "tersimpan lalu Ubah Draf untuk melampirkannya."),
               true);
    _lepasForm();
}

QList<BerkasTunda> FormBelanjaState::buktiTertahanDiForm() const
{
    QList<BerkasTunda> hasil;
    if (_form)
        for (const BerkasTunda& b : _form->berkasTunda)
            if (_buktiTertahan.contains(b))
                hasil.append(b);
    return hasil;
}

bool FormBelanjaState::hanyaBukti() const
{
    return _form && _form->id && _tersimpan && !_form->berkasTunda.isEmpty() &&
        pembelian_api::badanBelanja(isiDari(*_form)) == *_tersimpan;
}

void FormBelanjaState::aturToko(const QString& teks)
{
    if (!_form || _form->toko == teks)
        return;
    _form->toko = teks;
    Q_EMIT formBerubah();
}

void FormBelanjaState::aturNoNota(const QString& teks)
{
    if (_form)
        _form->noNota = teks; // nothing else follows it
}

void FormBelanjaState::aturCatatan(const QString& teks)
{
    if (_form)
        _form->catatan = teks;
}

void FormBelanjaState::aturKeperluan(const QString& kode)
{
    if (!_form)
        return;
    _form->keperluan = kode;
    Q_EMIT formBerubah();
}

void FormBelanjaState::aturSumber(const QString& kode)
{
    if (!_form)
        return;
    _form->aturSumber(kode, akun());
    Q_EMIT formBerubah();
}

void FormBelanjaState::aturAkun(qint64 id)
{
    if (!_form)
        return;
    _form->akunId = id;
    Q_EMIT formBerubah();
}

void FormBelanjaState::aturQty(int baris, const QString& teks)
{
    if (!_form)
        return;
    _form->ketikQty(baris, teks);
    Q_EMIT formBerubah();
}

void FormBelanjaState::aturHarga(int baris, const QString& teks)
{
    if (!_form)
        return;
    _form->ketikHarga(baris, teks);
    Q_EMIT formBerubah();
}

void FormBelanjaState::aturOngkir(const QString& teks)
{
    if (!_form)
        return;
    _form->ongkir = format::digit(teks);
    Q_EMIT formBerubah();
}

void FormBelanjaState::aturPembulatan(const QString& teks)
{
    if (!_form)
        return;
    _form->pembulatan = format::digit(teks);
    Q_EMIT formBerubah();
}

void FormBelanjaState::hapusBaris(int baris)
{
    if (!_form)
        return;
    _form->hapusBaris(baris);
    Q_EMIT formBerubah();
}

void FormBelanjaState::masukkanBarang(const BarangBeli& part)
{
    if (!_form)
        return;
    _form->masukkanBarang(part);
    Q_EMIT formBerubah();
}

bool FormBelanjaState::adaPart(qint64 partId) const
{
    if (!_form)
        return false;
    for (const BarisFormBelanja& b : _form->baris)
        if (b.partId == partId)
            return true;
    return false;
}

void FormBelanjaState::tambahManual(const BarisBelanja& b)
{
    if (!_form)
        return;
    _form->tambahManual(b);
    Q_EMIT formBerubah();
}

QCoro::Task<QList<BarangBeli>> FormBelanjaState::cariBarang(QString kata)
{
    return pembelian_api::cariBarangBelanja(std::move(kata));
}

bool FormBelanjaState::siapManual()
{
    if (!satuan().isEmpty())
        return true;
    if (_opsi.kilasan)
        _opsi.kilasan->kilas(QStringLiteral("Daftar satuan belum termuat — coba lagi sebentar."), true, 6000);
    if (_opsi.muatRef)
        _opsi.muatRef();
    return false;
}

void FormBelanjaState::tambahBerkas(const QString& nama, const QByteArray& isi)
{
    if (!_form)
        return;
    _form->berkasTunda.append({nama, isi});
    Q_EMIT formBerubah();
}

void FormBelanjaState::hapusBerkas(int i)
{
    if (!_form || i < 0 || i >= _form->berkasTunda.size())
        return;
    // Taken off by the user: no longer held for a draft either.
    _buktiTertahan.removeAll(_form->berkasTunda.at(i));
    if (_buktiTertahan.isEmpty())
        _idTertahan.reset();
    _kabarTertahan();
    _form->berkasTunda.removeAt(i);
    Q_EMIT formBerubah();
}

void FormBelanjaState::lampiranDihapus(qint64 idBelanja, qint64 idLampiran)
{
    if (!_form || _form->id != idBelanja)
        return;
    _form->lampiran.removeIf([idLampiran](const LampiranBelanja& l) { return l.id == idLampiran; });
    Q_EMIT formBerubah();
}

QCoro::Task<void> FormBelanjaState::simpan()
{
    if (!_form || sibuk() || !_opsi.pelaksana)
        co_return;
    if (!_form->galat().isEmpty()) {
        _tampilGalat = true;
        Q_EMIT formBerubah();
        co_return;
    }
    if (hanyaBukti()) {
        co_await _unggahSaja();
        co_return;
    }
    const FormBelanja f = *_form;
    const int ke = _formKe;
    const QPointer<FormBelanjaState> diri(this);
    // A copy: its save is where the lost write on the purchase copied
    // (its posting) is asked about; opening the copy sent nothing.
    if (!f.id && !f.asal.isEmpty()) {
        PelaksanaAksi::TanpaId salinan{.kiriman = QStringLiteral("Salinan ") + f.asal,
                                       .jenis = jenis_tulisan::belanjaSalin,
                                       .kunci = {KunciRekaman::kode(f.asal)},
                                       .asal = _asalForm};
        auto tanya = _opsi.pelaksana->tanyaDulu(std::move(salinan));
        const bool lanjut = co_await std::move(tanya);
        if (!diri || !lanjut || _formKe != ke)
            co_return;
    }
    auto id = std::make_shared<qint64>(0);
    PelaksanaAksi::Langkah langkah{
        .kirim = [f, id] { return kirimForm(f, id); },
        .hasil =
            [this, ke, bukti = f.berkasTunda, idDraf = f.id](std::exception_ptr gagal) {
                if (gagal) {
                    // The form stays open as it was, pending proofs too.
                    // When the draft may be stored without them they are
                    // also held back for it (buktiTertahan).
                    QString teks = galat_halaman::teks(gagal);
                    if (PelaksanaAksi::hasilTakPasti(gagal) && !bukti.isEmpty()) {
                        _buktiTertahan = bukti;
                        _idTertahan = idDraf;
                        _kodeTertahan = _form && _form->id == idDraf ? _form->kode : QString();
                        _kabarTertahan();
                        teks += QStringLiteral(" Bukti nota belum terunggah.");
                    }
                    if (_opsi.kilasan)
                        _opsi.kilasan->kilasGagal(teks, gagal, 8000);
                    return;
                }
                // The proofs held back go up after this save.
                _buktiTertahan.removeIf([&bukti](const BerkasTunda& b) { return bukti.contains(b); });
                if (_buktiTertahan.isEmpty())
                    _idTertahan.reset();
                _kabarTertahan();
                // A form opened meanwhile (F4, a copy) is the user's new work.
                if (_formKe == ke)
                    _lepasForm();
                else
                    Q_EMIT formBerubah();
            },
        // A copy's save touches the purchase copied too: while that one's
        // posting is unknown it asks first.
        .tanpaId =
            PelaksanaAksi::TanpaId{.kiriman = kiriman(f),
                                   .jenis = f.id ? jenis_tulisan::belanjaDraf : jenis_tulisan::belanjaBaru,
                                   .baru = !f.id,
                                   .kunci = {rekamanFormBelanja(f)},
                                   .nama = namaFormBelanja(f),
                                   .asal = f.id ? 0 : _asalForm,
                                   .muatTersentuh =
                                       [this, id, draf = f.id] {
                                           return _setelahSimpan(*id ? std::optional(*id) : std::nullopt,
                                                                 draf);
                                       }},
    };
    if (f.id)
        // A draft's change: stored once the draft, read again, holds what
        // was sent.
        langkah.tanpaId->berlaku = [this, f] {
            const std::optional<DetailBelanja> d = _drafKini(*f.id);
            return d && form_belanja::tersimpan(*d, f);
        };
    else
        // A new purchase: the one at its seller with its total that
        // appeared after the send.
        langkah.tanpaId->cariTemuan = cariBelanjaBaru(f);
    // Shown stored: the form closes onto the draft (the one found for a
    // new purchase); proofs not sent yet stay in it, to go alone.
    langkah.tanpaId->saatTersimpan = [this, ke, f](const std::optional<IngatanTakPasti::Temuan>& temuan) {
        const qint64 id = f.id ? *f.id : (temuan ? temuan->id : 0);
        _diketahuiTersimpan(ke, f, id ? std::optional(id) : std::nullopt, temuan ? temuan->nama : f.kode);
    };
    auto jalan = _opsi.pelaksana->jalankan(std::move(langkah));
    if (!co_await std::move(jalan) || !diri)
        co_return;
    auto unggah = _unggah(*id, f.kode, f.berkasTunda);
    const auto [gagal, takPasti] = co_await std::move(unggah);
    if (diri)
        _kilasUnggah(f.total(), gagal, takPasti);
}

void FormBelanjaState::_kilasUnggah(qint64 total, int gagal, int takPasti)
{
    if (!_opsi.kilasan)
        return;
    const auto [pesan, galat] = form_belanja::pesanSimpan(total, gagal, takPasti);
    // Proofs that may be up stay said until the user moves on.
    if (takPasti > 0)
        _opsi.kilasan->tahan(pesan);
    else
        _opsi.kilasan->kilas(pesan, galat, galat ? 6000 : Kilasan::msBawaan);
}

void FormBelanjaState::_diketahuiTersimpan(int ke, const FormBelanja& f, std::optional<qint64> id,
                                           const QString& kode)
{
    // The form that sent it, still open.
    if (!_form || _formKe != ke)
        return;
    if (f.berkasTunda.isEmpty()) {
        _lepasForm();
        if (_opsi.tampilkan)
            _opsi.tampilkan(id);
        return;
    }
    if (!id)
        return;
    // Stored without its proofs: the form is that draft's now, and they
    // are held for it.
    _form->id = id;
    _form->kode = kode;
    _idTertahan = id;
    _kodeTertahan = kode;
    _kabarTertahan();
    _tersimpan = pembelian_api::badanBelanja(isiDari(f));
    _kirimanTersimpan = kiriman(f);
    Q_EMIT formBerubah();
}

void FormBelanjaState::_lepasForm()
{
    _form.reset();
    ++_formKe;
    _tampilGalat = false;
    _tersimpan.reset();
    _kirimanTersimpan.clear();
    Q_EMIT formBerubah();
}

QCoro::Task<void> FormBelanjaState::_unggahSaja()
{
    const FormBelanja f = *_form;
    // As after the save: the proofs are no longer held, the form closes
    // and the draft shows; they go up to it.
    _buktiTertahan.removeIf([&f](const BerkasTunda& b) { return f.berkasTunda.contains(b); });
    if (_buktiTertahan.isEmpty())
        _idTertahan.reset();
    _kabarTertahan();
    // The form said the draft is stored: the user sends what it says is
    // left, and that save's verdict no longer asks before its proofs.
    if (IngatanTakPasti* ingatan = _opsi.pelaksana->ingatan(); ingatan && !_kirimanTersimpan.isEmpty()) {
        QStringList selesai;
        for (const IngatanTakPasti::Catatan* c : ingatan->pada(KunciRekaman::kode(f.kode)))
            if (!c->belumJelas() && c->kiriman == _kirimanTersimpan)
                selesai << c->id;
        for (const QString& id : std::as_const(selesai))
            ingatan->periksa(id);
    }
    _lepasForm();
    if (_opsi.tampilkan)
        _opsi.tampilkan(f.id);
    const QPointer<FormBelanjaState> diri(this);
    auto unggah = _unggah(*f.id, f.kode, f.berkasTunda);
    const auto [gagal, takPasti] = co_await std::move(unggah);
    if (diri)
        _kilasUnggah(f.total(), gagal, takPasti);
}

QCoro::Task<void> FormBelanjaState::_setelahSimpan(std::optional<qint64> id, std::optional<qint64> draf)
{
    const QPointer<FormBelanjaState> diri(this);
    if (_opsi.setelahSimpan)
        co_await _opsi.setelahSimpan(id);
    if (diri && !id && draf)
        co_await _muatDraf(*draf);
}

QCoro::Task<void> FormBelanjaState::_muatDraf(qint64 id)
{
    if (_opsi.muatDraf)
        co_await _opsi.muatDraf(id);
}

std::optional<DetailBelanja> FormBelanjaState::_drafKini(qint64 id) const
{
    return _opsi.drafKini ? _opsi.drafKini(id) : std::nullopt;
}

QCoro::Task<std::pair<int, int>> FormBelanjaState::_unggah(qint64 id, QString kode, QList<BerkasTunda> bukti)
{
    PelaksanaAksi* pelaksana = _opsi.bukti ? _opsi.bukti : _opsi.pelaksana;
    const QPointer<FormBelanjaState> diri(this);
    int gagal = 0;
    int takPasti = 0;
    for (const BerkasTunda& b : std::as_const(bukti)) {
        if (!diri || !pelaksana) {
            ++gagal;
            continue;
        }
        // The draft as the view shows it after the save and the proofs
        // before this one.
        bukti_draf::Draf d{.id = id, .kode = kode};
        if (const std::optional<DetailBelanja> x = _drafKini(id))
            d = {.id = id, .kode = x->kode, .lampiran = x->lampiran};
        auto akhir = std::make_shared<std::optional<std::exception_ptr>>();
        PelaksanaAksi::Langkah langkah{
            .kirim = [id, nama = b.nama,
                      isi = b.isi] { return pembelian_api::unggahLampiranBelanja(id, nama, isi); },
            .hasil = [akhir](std::exception_ptr e) { *akhir = e; },
            .tanpaId = bukti_draf::unggah(
                d, b.nama,
                [this, id]() -> std::optional<QList<LampiranBelanja>> {
                    const std::optional<DetailBelanja> x = _drafKini(id);
                    return x ? std::optional(x->lampiran) : std::nullopt;
                },
                [this, id] { return _muatDraf(id); })};
        auto jalan = pelaksana->jalankan(std::move(langkah));
        co_await std::move(jalan);
        // Not sent (the guard was busy, or a question declined): it did
        // not go up.
        if (!*akhir || (**akhir && !PelaksanaAksi::hasilTakPasti(**akhir)))
            ++gagal;
        else if (**akhir)
            ++takPasti;
        if (*akhir && **akhir)
            qCWarning(catatan::formBelanja) << "bukti gagal diunggah:" << galat_halaman::teks(**akhir);
    }
    co_return std::pair{gagal, takPasti};
}
