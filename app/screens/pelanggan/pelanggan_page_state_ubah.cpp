// The customers page's detail: selecting a customer or a vehicle's owner,
// the edits of the buffer, saving, reset and cancel, and the status switch.
//
// A save writes each request's result back into the buffer before the next
// request (the new customer's id, each new vehicle's id, deleted vehicles
// dropped, saved vehicles into the loaded copy), so a retry after a failure
// sends only what is still missing and never creates anything twice.
#include "screens/pelanggan/pelanggan_page_state.h"

#include "data/form_booking.h"
#include "services/galat_halaman.h"
#include "services/pelanggan_api.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/format.h"

#include <QPointer>

#include <algorithm>
#include <memory>

QCoro::Task<void> PelangganPageState::pilihPelanggan(PelangganRuvo row, std::optional<qint64> kendaraanId)
{
    _plgId = row.id;
    _baru = false;
    _tampilGalat = false;
    _memuatDetail = true;
    _riwayat.kosongkan();
    _sidikTersimpan.reset();
    _kabarDetail();
    QPointer<PelangganPageState> self(this);
    HalamanKendaraan h;
    try {
        pelanggan_api::OpsiKendaraan o;
        o.pelangganId = row.id;
        h = co_await pelanggan_api::muatKendaraan(50, o);
    } catch (...) {
        if (!self)
            co_return;
        _memuatDetail = false;
        _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 5000);
        _kabarDetail();
        co_return;
    }
    if (!self || _plgId != row.id)
        co_return;
    const FormPlg b = FormPlg::dari(row, h.baris);
    _asli = b;
    _form = b.salin();
    const bool ada = kendaraanId &&
        std::any_of(b.kendaraan.begin(), b.kendaraan.end(),
                    [&](const FormKend& k) { return k.kunci == *kendaraanId; });
    if (ada)
        _kendKey = kendaraanId;
    else if (!b.kendaraan.isEmpty())
        _kendKey = b.kendaraan.first().kunci;
    else
        _kendKey.reset();
    _memuatDetail = false;
    _kabarDetail();
    _muatRiwayat();
}

QCoro::Task<void> PelangganPageState::pilihKendaraan(KendaraanRuvo row)
{
    if (!row.pemilikId) {
        _kilasan->kilas(QStringLiteral("Kendaraan ini belum punya pemilik terdaftar."), true);
        co_return;
    }
    std::optional<PelangganRuvo> pemilik;
    if (const PelangganRuvo* p = _barisPelanggan(*row.pemilikId))
        pemilik = *p;
    if (!pemilik) {
        QPointer<PelangganPageState> self(this);
        try {
            pelanggan_api::OpsiPelanggan o;
            o.kata = format::hanyaDigit(row.teleponPemilik);
            const auto h = co_await pelanggan_api::muatPelanggan(10, o);
            if (!self)
                co_return;
            for (const PelangganRuvo& p : h.baris)
                if (p.id == *row.pemilikId)
                    pemilik = p;
        } catch (...) {
            if (self)
                _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 5000);
            co_return;
        }
    }
    if (!pemilik) {
        _kilasan->kilas(QStringLiteral("Data pemilik kendaraan tidak ditemukan."), true);
        co_return;
    }
    // Only the user's own picks reach here (a click, a key on the list).
    _pelaksana->dipilih(pemilik->kode);
    co_await pilihPelanggan(*pemilik, row.id);
}

FormKend PelangganPageState::_kendBaru()
{
    FormKend k;
    k.kunci = --_kunciBaru;
    return k;
}

bool PelangganPageState::kotor() const
{
    if (!_form)
        return false;
    if (_baru || !_asli)
        return true;
    return _form->sidik() != _asli->sidik();
}

const PelangganRuvo* PelangganPageState::_barisPelanggan(qint64 id) const
{
    const int i = _daftarPlg->barisDari(id);
    return i < 0 ? nullptr : &_daftarPlg->baris().at(i);
}

const PelangganRuvo* PelangganPageState::barisTerpilih() const
{
    if (!_plgId || _baru)
        return nullptr;
    return _barisPelanggan(*_plgId);
}

QString PelangganPageState::namaTipe() const
{
    if (!_form)
        return QStringLiteral("—");
    for (const TipePelangganMaster& t : _tipe)
        if (t.id == _form->tipeId)
            return t.nama;
    if (const PelangganRuvo* p = barisTerpilih())
        return p->tipe;
    return QStringLiteral("—");
}

const FormKend* PelangganPageState::kendaraanForm() const
{
    return _form ? _form->kendPilih(_kendKey) : nullptr;
}

// ---- edits ------------------------------------------------------------------------

void PelangganPageState::ubah(const std::function<void(FormPlg&)>& f)
{
    if (!_form)
        return;
    f(*_form);
    _kabarDetail();
}

void PelangganPageState::ubahK(const std::function<void(FormKend&)>& f)
{
    if (!_form)
        return;
    if (FormKend* k = _form->kendPilih(_kendKey)) {
        f(*k);
        _kabarDetail();
    }
}

void PelangganPageState::tambahKendaraan()
{
    if (!_form)
        return;
    const FormKend k = _kendBaru();
    ubah([&](FormPlg& f) {
        f.kendaraan.append(k);
        _kendKey = k.kunci;
    });
    _muatRiwayat();
}

void PelangganPageState::pilihKendaraanForm(qint64 kunci)
{
    _kendKey = kunci;
    _kabarDetail();
    _muatRiwayat();
}

void PelangganPageState::hapusKendaraan()
{
    ubah([this](FormPlg& f) {
        FormKend* k = f.kendPilih(_kendKey);
        if (!k || k->dihapus)
            return;
        if (!k->id) {
            const qint64 kunci = k->kunci;
            f.kendaraan.removeIf([kunci](const FormKend& v) { return v.kunci == kunci; });
        } else {
            k->dihapus = true;
        }
        _kendKey.reset();
        for (const FormKend& v : f.kendaraan)
            if (!v.dihapus) {
                _kendKey = v.kunci;
                break;
            }
    });
    _muatRiwayat();
}

// ---- saving -------------------------------------------------------------------------

QCoro::Task<void> PelangganPageState::simpan()
{
    if (!_form || _menyimpan || !kotor())
        co_return;
    if (!boleh(_baru ? QStringLiteral("pelanggan.create") : QStringLiteral("pelanggan.update"))) {
        _kilasan->kilas(QStringLiteral("Akun ini tidak punya izin menyimpan pelanggan."), true);
        co_return;
    }
    if (!form_pelanggan::galatForm(*_form).isEmpty()) {
        _tampilGalat = true;
        _kabarDetail();
        co_return;
    }
    _menyimpan = true;
    _kabarDetail();
    co_await _simpanLangkah(_baru);
}

QCoro::Task<void> PelangganPageState::_kirimSimpan(FormPlg f, std::shared_ptr<KemajuanSimpanPlg> maju)
{
    QPointer<PelangganPageState> self(this);
    qint64& id = maju->id;
    if (f.id && _sidikTersimpan == f.sidikPelanggan()) {
        id = *f.id;
    } else {
        pelanggan_api::OpsiSimpanPelanggan o;
        o.id = f.id;
        o.jenis = f.jenis;
        o.alamat = f.alamat;
        o.catatan = f.catatan;
        id = co_await pelanggan_api::simpanPelanggan(f.telepon, f.nama, f.tipeId, o);
        if (self && _form) {
            _form->id = id;
            _sidikTersimpan = f.sidikPelanggan();
            if (!_asli) {
                _asli = f.salin();
                _asli->id = id;
                _asli->kendaraan.clear();
            }
        }
    }
    maju->tahapKendaraan = true;
    const QList<FormKend> dasar = self && _asli ? _asli->kendaraan : QList<FormKend>();
    for (const FormKend& k : f.kendaraan) {
        if (k.dihapus) {
            if (!k.id)
                continue;
            maju->kendaraan = QStringLiteral("Hapus kendaraan ") + k.plat.trimmed();
            co_await pelanggan_api::hapusKendaraan(*k.id);
            if (self && _form) {
                _form->kendaraan.removeIf([&k](const FormKend& v) { return v.kunci == k.kunci; });
                if (_asli)
                    _asli->kendaraan.removeIf([&k](const FormKend& v) { return v.id == k.id; });
            }
            continue;
        }
        if (k.kosong())
            continue;
        if (k.id && std::any_of(dasar.begin(), dasar.end(),
                                [&k](const FormKend& v) { return v.id == k.id && v.sidik() == k.sidik(); }))
            continue;
        maju->kendaraan =
            (k.id ? QStringLiteral("Perubahan kendaraan ") : QStringLiteral("Kendaraan baru ")) +
            k.plat.trimmed();
        pelanggan_api::DataKendaraan d;
        d.id = k.id;
        d.pelangganId = id;
        d.plat = k.plat;
        d.mobil = k.mobil;
        d.merek = k.merek;
        d.model = k.model;
        d.tahun = k.tahunAngka();
        d.odometer = format::digit(k.km);
        d.catatan = k.catatan;
        const Json jawab = co_await pelanggan_api::simpanKendaraan(d);
        if (!self || !_form)
            continue;
        FormKend tersimpan = k;
        tersimpan.id = k.id ? k.id : pelanggan_api::idDariBalasan(jawab);
        for (FormKend& v : _form->kendaraan)
            if (v.kunci == k.kunci)
                v.id = tersimpan.id;
        if (_asli && tersimpan.id) {
            _asli->kendaraan.removeIf([&](const FormKend& v) { return v.id == tersimpan.id; });
            _asli->kendaraan.append(tersimpan);
        }
    }
}

QCoro::Task<void> PelangganPageState::_simpanLangkah(bool baru)
{
    const FormPlg f = *_form;
    auto maju = std::make_shared<KemajuanSimpanPlg>();
    const QString nama = f.nama.trimmed();
    const QString kiriman =
        (baru ? QStringLiteral("Pelanggan baru ") : QStringLiteral("Perubahan pelanggan ")) + nama;
    const auto hasil = [this, baru, f, maju, kiriman](std::exception_ptr galat) {
        if (galat) {
            _menyimpan = false;
            QString teks = galat_halaman::teks(galat);
            maju->hilang = PelaksanaAksi::hasilTakPasti(galat);
            // A failure among the vehicles says the customer itself was
            // stored, and a lost answer there names the vehicle's request.
            if (maju->tahapKendaraan && maju->hilang && teks.startsWith(kiriman))
                teks = QStringLiteral("Pelanggan tersimpan. ") + maju->kendaraan + teks.mid(kiriman.size());
            else if (maju->tahapKendaraan && !maju->hilang)
                teks = QStringLiteral("Pelanggan tersimpan, tetapi kendaraan gagal: ") + teks;
            const bool sebagian = maju->tahapKendaraan && !maju->hilang;
            _kilasan->kilas(teks, true, 7000);
            _kabarDetail();
            if (sebagian && baru)
                muat(true);
            return;
        }
        _kilasan->kilas((baru ? QStringLiteral("Ditambahkan") : QStringLiteral("Disimpan")) + QStringLiteral(": ") +
                        f.nama.trimmed());
        // The save ends (menyimpan() false) once the reload below is in.
        _baru = false;
        _plgId = maju->id;
        _sidikTersimpan.reset();
        if (_form) {
            // Kept even when the customer cannot be found again below, so that
            // the next save updates this customer instead of adding another.
            _form->id = maju->id;
            _asli = _form->salin();
        }
        _kabarDetail();
    };
    PelaksanaAksi::TanpaId tanpaId{.kiriman = kiriman};
    if (!baru) {
        const qint64 id = f.id.value_or(0);
        tanpaId = {.kiriman = kiriman, .rekaman = f.kode, .keadaan = [this, id, nama] {
                       const PelangganRuvo* p = _barisPelanggan(id);
                       if (!p)
                           return QString();
                       return nama + (p->aktif ? QStringLiteral(" sekarang tampil aktif.")
                                               : QStringLiteral(" sekarang tampil nonaktif."));
                   }};
    }
    // After a lost answer the panel shows the customer as the service now
    // holds it (its vehicles, kilometres, count and saved mark), with the
    // vehicle of the save still selected; a new customer whose own request
    // went unanswered has no id to look for and keeps what was typed.
    const FormKend* kendSimpan = f.kendPilih(_kendKey);
    tanpaId.muatTersentuh = [this, maju, id = f.id.value_or(0), telepon = f.telepon,
                             kendaraanId = kendSimpan ? kendSimpan->id : std::nullopt,
                             plat = kendSimpan ? kendSimpan->plat : QString()] {
        return _pilihSetelahHilang(maju, id, telepon, kendaraanId, plat);
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [this, f, maju] { return _kirimSimpan(f, maju); },
        .hasil = hasil,
        // The saved customer shown again as the reloaded list has it.
        .sesudah = [this, maju, telepon = f.telepon] { return _pilihSetelahSimpan(maju->id, telepon); },
        .tanpaId = std::move(tanpaId)};
    const QPointer<PelangganPageState> self(this);
    co_await _pelaksana->jalankan(std::move(langkah));
    // Done, or declined to send again.
    if (self && _menyimpan) {
        _menyimpan = false;
        _kabarDetail();
    }
}

QCoro::Task<void> PelangganPageState::_pilihSetelahSimpan(qint64 id, QString telepon,
                                                          std::optional<qint64> kendaraanId, QString plat)
{
    QPointer<PelangganPageState> self(this);
    co_await muat(true);
    if (!self)
        co_return;
    std::optional<PelangganRuvo> row;
    if (const PelangganRuvo* p = _barisPelanggan(id))
        row = *p;
    if (!row) {
        try {
            pelanggan_api::OpsiPelanggan o;
            o.kata = format::hanyaDigit(telepon);
            const auto h = co_await pelanggan_api::muatPelanggan(10, o);
            for (const PelangganRuvo& p : h.baris)
                if (p.id == id)
                    row = p;
        } catch (...) {
            if (!self)
                co_return;
            _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 5000);
        }
    }
    if (!self)
        co_return;
    if (row)
        co_await pilihPelanggan(*row, kendaraanId);
    if (!self)
        co_return;
    // A new vehicle the service stored shows under its plate.
    if (row && !kendaraanId && !plat.trimmed().isEmpty() && _form && _form->id == id) {
        const QString cari = platRapat(plat);
        for (const FormKend& k : _form->kendaraan)
            if (platRapat(k.plat) == cari) {
                pilihKendaraanForm(k.kunci);
                break;
            }
    }
    _muatKpiLain();
}

QCoro::Task<void> PelangganPageState::_pilihSetelahHilang(std::shared_ptr<KemajuanSimpanPlg> maju, qint64 id,
                                                          QString telepon, std::optional<qint64> kendaraanId,
                                                          QString plat)
{
    if (maju->id)
        id = maju->id;
    if (maju->hilang && id)
        co_await _pilihSetelahSimpan(id, telepon, kendaraanId, plat);
}

void PelangganPageState::batalUbah()
{
    if (_baru) {
        _baru = false;
        _form.reset();
        _asli.reset();
        _kendKey.reset();
        _sidikTersimpan.reset();
        _kabarDetail();
        if (!_daftarPlg->baris().isEmpty())
            pilihPelanggan(_daftarPlg->baris().first());
        return;
    }
    _tampilGalat = false;
    _form = _asli ? std::optional<FormPlg>(_asli->salin()) : std::nullopt;
    if (_asli) {
        const bool ada = std::any_of(_asli->kendaraan.begin(), _asli->kendaraan.end(),
                                     [this](const FormKend& k) { return _kendKey == k.kunci; });
        if (!ada) {
            if (_asli->kendaraan.isEmpty())
                _kendKey.reset();
            else
                _kendKey = _asli->kendaraan.first().kunci;
        }
    }
    _kabarDetail();
}

namespace {

QCoro::Task<void> kirimUbahStatus(qint64 id, std::shared_ptr<bool> aktif)
{
    *aktif = co_await pelanggan_api::ubahStatusPelanggan(id);
}

} // namespace

bool PelangganPageState::mengubahStatus() const
{
    return _pelaksana->sibuk();
}

QCoro::Task<void> PelangganPageState::ubahStatus()
{
    if (!_form || !_form->id || mengubahStatus())
        co_return;
    if (!boleh(QStringLiteral("pelanggan.update"))) {
        _kilasan->kilas(QStringLiteral("Akun ini tidak punya izin mengubah pelanggan."), true);
        co_return;
    }
    const qint64 id = *_form->id;
    auto aktif = std::make_shared<bool>(false);
    const auto hasil = [this, id, aktif](std::exception_ptr gagal) {
        if (gagal) {
            _kilasan->kilas(galat_halaman::teks(gagal), true, 6000);
        } else if (_form && _form->id == id) {
            _kilasan->kilas(_form->nama +
                            (*aktif ? QStringLiteral(" diaktifkan") : QStringLiteral(" dinonaktifkan")));
            _form->aktif = *aktif;
            if (_asli)
                _asli->aktif = *aktif;
        }
        _kabarDetail();
    };
    // The service flips the status it holds: after a lost answer the
    // customer shows as the reload has it, and the next switch (or save) of
    // this customer asks first, naming what was sent and what shows now.
    const QString nama = _form->nama.trimmed();
    const auto keadaan = [this, id, nama] {
        const PelangganRuvo* p = _barisPelanggan(id);
        if (!p)
            return QString();
        return nama + (p->aktif ? QStringLiteral(" sekarang tampil aktif.") : QStringLiteral(" sekarang tampil nonaktif."));
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [id, aktif] { return kirimUbahStatus(id, aktif); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman =
                (_form->aktif ? QStringLiteral("Penonaktifan ") : QStringLiteral("Pengaktifan ")) + nama,
            .rekaman = _form->kode,
            .keadaan = keadaan,
            .muatTersentuh = [this, id, telepon = _form->telepon] { return _pilihLagi(id, telepon); },
            // A customer switched off the filter's rows stays selected.
            .semat =
                [this, id] {
                    if (_mode == Mode::pelanggan)
                        _daftarPlg->sematkan(id);
                }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> PelangganPageState::_pilihLagi(qint64 id, QString telepon)
{
    if (_mode != Mode::pelanggan || !_form || _form->id != id)
        co_return;
    std::optional<PelangganRuvo> row;
    if (const PelangganRuvo* p = _barisPelanggan(id)) {
        row = *p;
    } else {
        // Switched off the filter's rows: found again by its phone.
        QPointer<PelangganPageState> self(this);
        try {
            const QString kata = format::hanyaDigit(telepon);
            row = co_await pelanggan_api::cariPelangganMenurutId(kata, id);
        } catch (...) {
            if (self)
                _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 5000);
        }
        if (!self || _mode != Mode::pelanggan || !_form || _form->id != id)
            co_return;
    }
    if (row)
        co_await pilihPelanggan(*row, _kendKey);
}

void PelangganPageState::dipilih(const QString& kode)
{
    _pelaksana->dipilih(kode);
}
