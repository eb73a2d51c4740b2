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
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/format.h"
#include "utils/json.h"
#include "utils/telepon.h"

#include <QPointer>

#include <algorithm>
#include <memory>

QCoro::Task<void> PelangganPageState::pilihPelanggan(PelangganRuvo row, std::optional<qint64> kendaraanId)
{
    _plgId = row.id;
    _barisPlg = row;
    _baru = false;
    _tampilGalat = false;
    _memuatDetail = true;
    _riwayat.kosongkan();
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
    // The row shows picked at once (the user's pick, see DaftarBerhalaman),
    // while its owner loads.
    _kendKey = row.id;
    _daftarKend->pilih(row.id);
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
    co_await pilihPelanggan(*pemilik, row.id);
}

FormKend PelangganPageState::_kendBaru()
{
    FormKend k;
    k.kunci = --_kunciBaru;
    _asalKend.insert(k.kunci, IngatanTakPasti::asalBaru());
    return k;
}

quint64 PelangganPageState::_asalKendaraan(qint64 kunci)
{
    auto i = _asalKend.find(kunci);
    if (i == _asalKend.end())
        i = _asalKend.insert(kunci, IngatanTakPasti::asalBaru());
    return *i;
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

const PelangganRuvo* PelangganPageState::_barisDikenal(qint64 id) const
{
    if (const PelangganRuvo* p = _barisPelanggan(id))
        return p;
    return _barisPlg && _barisPlg->id == id ? &*_barisPlg : nullptr;
}

const PelangganRuvo* PelangganPageState::barisTerpilih() const
{
    if (!_plgId || _baru)
        return nullptr;
    return _barisDikenal(*_plgId);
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
    _hapusTolak();
    _kabarDetail();
}

void PelangganPageState::ubahK(const std::function<void(FormKend&)>& f)
{
    if (!_form)
        return;
    if (FormKend* k = _form->kendPilih(_kendKey)) {
        f(*k);
        _hapusTolak();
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
    if (const FormKend* k = kendaraanForm(); k && k->id)
        _pelaksana->dipilih(kunciKendaraan(k->plat));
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

bool PelangganPageState::menyimpan() const
{
    return _simpanBerjalan && _pelaksana->mengirim();
}

QCoro::Task<void> PelangganPageState::simpan()
{
    if (!_form || _simpanBerjalan || _pelaksana->sibuk() || !kotor())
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
    _simpanBerjalan = true;
    _kabarDetail();
    co_await _simpanLangkah(_baru);
}

KunciRekaman PelangganPageState::_kunci(const FormPlg& f) const
{
    return KunciRekaman::hp(_asli ? _asli->telepon : f.telepon);
}

QList<PelangganPageState::KirimanSimpan> PelangganPageState::_kirimanSimpan(const FormPlg& f) const
{
    QList<KirimanSimpan> semua;
    if (!f.id || !_asli || f.sidikPelanggan() != _asli->sidikPelanggan())
        semua.append(
            {.kendaraan = std::nullopt,
             .teks = f.id
                 ? QStringLiteral("Perubahan pelanggan ") + f.nama.trimmed()
                 : QStringLiteral("Pelanggan baru %1 (%2)").arg(f.nama.trimmed(), f.telepon.trimmed())});
    const QList<FormKend> dasar = _asli ? _asli->kendaraan : QList<FormKend>();
    for (const FormKend& k : f.kendaraan) {
        const QString plat = k.plat.trimmed();
        if (k.dihapus) {
            if (k.id)
                semua.append({.kendaraan = k, .teks = QStringLiteral("Hapus kendaraan ") + plat});
            continue;
        }
        if (k.kosong())
            continue;
        if (k.id && std::any_of(dasar.begin(), dasar.end(),
                                [&k](const FormKend& v) { return v.id == k.id && v.sidik() == k.sidik(); }))
            continue;
        semua.append(
            {.kendaraan = k,
             .teks =
                 (k.id ? QStringLiteral("Perubahan kendaraan ") : QStringLiteral("Kendaraan baru ")) + plat});
    }
    return semua;
}

QCoro::Task<void> PelangganPageState::_kirimPelanggan(FormPlg f, std::shared_ptr<KemajuanSimpanPlg> maju)
{
    QPointer<PelangganPageState> self(this);
    pelanggan_api::OpsiSimpanPelanggan o;
    o.id = f.id;
    o.jenis = f.jenis;
    o.alamat = f.alamat;
    o.catatan = f.catatan;
    const qint64 id = co_await pelanggan_api::simpanPelanggan(f.telepon, f.nama, f.tipeId, o);
    // Another customer picked meanwhile keeps its own form.
    const bool formIni = self && _formDisimpan(*maju);
    maju->id = id;
    maju->pelangganTerkirim = true;
    if (!formIni)
        co_return;
    // Stored: a retry after a failed vehicle sends only the vehicles.
    _form->id = maju->id;
    FormPlg tersimpan = f.salin();
    tersimpan.id = maju->id;
    tersimpan.kendaraan = _asli ? _asli->kendaraan : QList<FormKend>();
    if (_asli) {
        tersimpan.kode = _asli->kode;
        tersimpan.aktif = _asli->aktif;
    }
    _asli = std::move(tersimpan);
}

QCoro::Task<void> PelangganPageState::_kirimKendaraan(FormKend k, std::shared_ptr<KemajuanSimpanPlg> maju)
{
    QPointer<PelangganPageState> self(this);
    if (k.dihapus) {
        co_await pelanggan_api::hapusKendaraan(*k.id);
        if (self && _formDisimpan(*maju)) {
            _form->kendaraan.removeIf([&k](const FormKend& v) { return v.kunci == k.kunci; });
            if (_asli)
                _asli->kendaraan.removeIf([&k](const FormKend& v) { return v.id == k.id; });
        }
        co_return;
    }
    pelanggan_api::DataKendaraan d;
    d.id = k.id;
    d.pelangganId = maju->id;
    d.plat = k.plat;
    d.mobil = k.mobil;
    d.merek = k.merek;
    d.model = k.model;
    d.tahun = k.tahunAngka();
    d.odometer = format::digit(k.km);
    d.catatan = k.catatan;
    const Json jawab = co_await pelanggan_api::simpanKendaraan(d);
    if (!self || !_formDisimpan(*maju))
        co_return;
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

namespace {

// A customer's data as the service keeps what was sent (its ends trimmed).
QString dataTersimpan(const FormPlg& f)
{
    const QStringList isi{f.nama.trimmed(), f.telepon.trimmed(), f.alamat.trimmed(), f.catatan.trimmed(),
                          f.jenis};
    return isi.join(QLatin1Char('|')) + QLatin1Char('|') + QString::number(f.tipeId);
}

// A vehicle as the service keeps what was sent: the plate in capitals,
// the ends trimmed, the kilometres as a number.
QString dataTersimpan(const FormKend& k)
{
    return QStringList{platRapat(k.plat),
                       k.merek.trimmed(),
                       k.model.trimmed(),
                       QString::number(k.tahunAngka().value_or(0)),
                       QString::number(format::digit(k.km)),
                       k.catatan.trimmed(),
                       k.mobil ? QStringLiteral("mobil") : QStringLiteral("motor")}
        .join(QLatin1Char('|'));
}

} // namespace

const FormKend* PelangganPageState::_kendaraanTersimpan(const FormKend& v, qint64 id) const
{
    if (!id || !_asli || !_form || _form->id != id || _asli->id != id)
        return nullptr;
    for (const FormKend& x : _asli->kendaraan)
        if (v.id ? x.id == v.id : platRapat(x.plat) == platRapat(v.plat))
            return &x;
    return nullptr;
}

QString PelangganPageState::_keadaanSimpan(const KirimanSimpan& k, qint64 id,
                                           const std::shared_ptr<KemajuanSimpanPlg>& maju) const
{
    if (!k.kendaraan) {
        // A new customer found by its phone is named by what was found:
        // there is nothing more to say of it.
        const PelangganRuvo* p = id ? _barisDikenal(id) : nullptr;
        if (!p)
            return {};
        return QStringLiteral("Data pelanggan sekarang: %1, %2.")
            .arg(p->nama.trimmed(), telepon::hpTampil(p->telepon));
    }
    // The vehicle as the customer's reloaded vehicles hold it.
    if (!id || !_asli || !_form || _form->id != id || _asli->id != id)
        return {};
    const FormKend& v = *k.kendaraan;
    const QString plat = v.plat.trimmed();
    const QString pemilik = _asli->nama.trimmed();
    const FormKend* ada = _kendaraanTersimpan(v, id);
    if (v.dihapus)
        return !ada ? QStringLiteral("%1 sudah tidak tercatat pada %2.").arg(plat, pemilik)
                    : QStringLiteral("%1 masih tercatat pada %2.").arg(plat, pemilik);
    if (!ada) {
        // Its plate under another customer (as the look-up of a new vehicle
        // read it): that customer is named.
        if (!v.id && maju->cariKendaraan)
            for (const KendaraanRuvo& r : maju->cariKendaraan->terbaca())
                if (r.pemilikId != id)
                    return QStringLiteral("Daftar kendaraan memuat %1, bukan milik %2.")
                        .arg(temuan_pelanggan::namaKendaraan(r, id), pemilik);
        return QStringLiteral("%1 belum tercatat pada %2.").arg(plat, pemilik);
    }
    QStringList isi{ada->unit()};
    if (!ada->km.isEmpty())
        isi << ada->km + QStringLiteral(" km");
    isi.removeAll(QString());
    if (isi.isEmpty())
        return QStringLiteral("%1 tercatat pada %2.").arg(ada->plat, pemilik);
    return QStringLiteral("%1 tercatat pada %2: %3.").arg(ada->plat, pemilik, isi.join(QStringLiteral(", ")));
}

bool PelangganPageState::_berlakuSimpan(const KirimanSimpan& k, const FormPlg& f, qint64 id) const
{
    if (!id || !_asli || !_form || _asli->id != id || _form->id != id)
        return false;
    if (!k.kendaraan)
        return dataTersimpan(*_asli) == dataTersimpan(f);
    const FormKend& v = *k.kendaraan;
    const FormKend* ada = _kendaraanTersimpan(v, id);
    return v.dihapus ? !ada : ada && dataTersimpan(*ada) == dataTersimpan(v);
}

PelaksanaAksi::Langkah PelangganPageState::_langkahSimpan(const FormPlg& f, const KirimanSimpan& k, bool baru,
                                                          bool terakhir,
                                                          std::shared_ptr<KemajuanSimpanPlg> maju)
{
    // Every write of the customer is kept under its phone, as the cashier's
    // new customer is, and named by its name: a new customer's as sent, a
    // stored one's as stored. A vehicle's is kept under its plate.
    const KunciRekaman kunci = _kunci(f);
    const bool pelangganBaru = !maju->id && !k.kendaraan;
    PelaksanaAksi::TanpaId t{.kiriman = k.teks,
                             .jenis =
                                 pelangganBaru ? jenis_tulisan::pelangganBaru : jenis_tulisan::pelangganUbah,
                             .baru = pelangganBaru,
                             .kunci = {kunci}};
    t.nama = (pelangganBaru || !_asli ? f.nama : _asli->nama).trimmed();
    // The words name a change, not what it holds: another change of the
    // record is another write ("Periksa dulu", not "Kirim ulang?").
    const auto sidik = [](const QString& isi) { return IngatanTakPasti::sidikDari(Json(json::keStd(isi))); };
    if (pelangganBaru) {
        t.asal = _asalForm;
        // The customers stored under the phone: the one that appears after
        // the send is the one it made.
        maju->cariPelanggan = temuan_pelanggan::pelanggan(f.telepon);
        t.cariTemuan = maju->cariPelanggan->cari();
    } else {
        t.sidik = sidik(f.sidikPelanggan());
        if (const KunciRekaman baruHp = KunciRekaman::hp(f.telepon); baruHp != kunci)
            t.kunci.append(baruHp);
    }
    if (k.kendaraan) {
        const FormKend& v = *k.kendaraan;
        QString plat = v.plat;
        if (_asli && v.id)
            for (const FormKend& x : _asli->kendaraan)
                if (x.id == v.id)
                    plat = x.plat;
        t.jenis = v.dihapus ? jenis_tulisan::kendaraanHapus
            : v.id          ? jenis_tulisan::kendaraanUbah
                            : jenis_tulisan::kendaraanBaru;
        t.baru = !v.id;
        t.kunci = {kunciKendaraan(plat)};
        // A new vehicle is sent by its own buffer: its next save asks after
        // its lost one, another vehicle's does not.
        t.asal = v.id ? 0 : _asalKendaraan(v.kunci);
        t.nama = plat.trimmed();
        t.sidik = v.dihapus ? QString() : sidik(v.sidik());
        // A new vehicle: the vehicles stored with its plate, under whichever
        // customer.
        if (!v.id) {
            maju->cariKendaraan = temuan_pelanggan::kendaraan(v.plat, maju->id);
            t.cariTemuan = maju->cariKendaraan->cari();
        }
        // The customer (and in the vehicle list the vehicle) that showed
        // selected stays so through the reload: the lists know their rows
        // by another key than the vehicle's.
        t.semat = [this, id = maju->id, kendaraanId = v.id] {
            if (id && _daftarPlg->idTerpilih() == id)
                _daftarPlg->sematkan(id);
            if (kendaraanId && _mode == Mode::kendaraan && _daftarKend->idTerpilih() == kendaraanId)
                _daftarKend->sematkan(*kendaraanId);
        };
    }
    t.keadaan = [this, k, maju] { return _keadaanSimpan(k, maju->id, maju); };
    // A change or a delete the reload shows applied is known.
    if (!t.baru)
        t.berlaku = [this, k, f, maju] { return _berlakuSimpan(k, f, maju->id); };
    // After a lost answer the panel shows the customer as the service now
    // holds it (its vehicles, kilometres, count and saved mark), with the
    // vehicle of the save still selected.
    t.muatTersentuh = [this, maju, f] { return _pilihSetelahHilang(maju, f); };
    // The line of a lost answer stays while the write's own record (the
    // customer's phone, a vehicle's plate) holds a lost write.
    const KunciRekaman kunciTulis = t.kunci.constFirst();
    const auto hasil = [this, k, maju, kunciTulis, f, baru, terakhir](std::exception_ptr galat) {
        maju->terkirim = true;
        if (!galat) {
            if (terakhir)
                _simpanSelesai(f, baru, *maju);
            return;
        }
        maju->hilang = PelaksanaAksi::hasilTakPasti(galat);
        QString teks = galat_halaman::teks(galat);
        // A failure at a vehicle says the customer itself was stored.
        if (k.kendaraan && maju->pelangganTerkirim)
            teks = (maju->hilang ? QStringLiteral("Pelanggan tersimpan. ")
                                 : QStringLiteral("Pelanggan tersimpan, tetapi kendaraan gagal: ")) +
                teks;
        if (maju->hilang)
            _tampilkanHilang(kunciTulis, teks);
        else
            _tampilkanTolak(teks);
        _kabarDetail();
    };
    PelaksanaAksi::Langkah langkah{.hasil = hasil, .tanpaId = std::move(t)};
    if (k.kendaraan)
        langkah.kirim = [this, v = *k.kendaraan, maju] { return _kirimKendaraan(v, maju); };
    else
        langkah.kirim = [this, f, maju] { return _kirimPelanggan(f, maju); };
    // The saved customer shown again as the reloaded list has it.
    if (terakhir)
        langkah.sesudah = [this, maju, telepon = f.telepon] {
            return _pilihSetelahSimpan(maju->id, telepon);
        };
    return langkah;
}

QCoro::Task<void> PelangganPageState::_simpanLangkah(bool baru)
{
    const QPointer<PelangganPageState> self(this);
    const FormPlg f = *_form;
    auto maju = std::make_shared<KemajuanSimpanPlg>();
    maju->id = f.id.value_or(0);
    maju->asal = _asalForm;
    // The vehicle selected at the press: the form may hold none, and the
    // selection moves with the reloads after a drop.
    if (const FormKend* k = f.kendPilih(_kendKey)) {
        maju->kendaraanId = k->id;
        maju->plat = k->plat;
    }
    // Each request is a write of its own (its own words, its own question
    // after a lost answer); the first that does not complete ends the save.
    const QList<KirimanSimpan> semua = _kirimanSimpan(f);
    bool selesai = true;
    for (int i = 0; i < semua.size() && selesai; ++i) {
        maju->terkirim = false;
        PelaksanaAksi::Langkah langkah = _langkahSimpan(f, semua[i], baru, i + 1 == semua.size(), maju);
        selesai = co_await _pelaksana->jalankan(std::move(langkah));
        if (!self)
            co_return;
        // A new customer whose answer was lost: the one the runner found
        // for it, shown as stored.
        if (!selesai && maju->hilang && !maju->id && maju->cariPelanggan) {
            auto temuan = _pilihTemuan(maju, f);
            co_await std::move(temuan);
            if (!self)
                co_return;
        }
    }
    if (semua.isEmpty())
        _simpanSelesai(f, baru, *maju);
    _simpanBerjalan = false;
    _kabarDetail();
    // Declined to send again: the line of the lost answer shows again.
    if (!selesai && !maju->terkirim)
        _tampilkanLagiHilang();
}

bool PelangganPageState::_formDisimpan(const KemajuanSimpanPlg& maju) const
{
    if (!_form)
        return false;
    if (maju.id)
        return _form->id == maju.id;
    return _baru && !_form->id && _asalForm == maju.asal;
}

void PelangganPageState::_simpanSelesai(const FormPlg& f, bool baru, const KemajuanSimpanPlg& maju)
{
    _kilasan->kilas((baru ? QStringLiteral("Ditambahkan") : QStringLiteral("Disimpan")) +
                    QStringLiteral(": ") + f.nama.trimmed());
    _garisTolak.clear();
    // Another customer picked meanwhile stays shown.
    if (!_formDisimpan(maju))
        return;
    _baru = false;
    _plgId = maju.id;
    // Kept even when the customer cannot be found again, so that the next
    // save updates this customer instead of adding another.
    _form->id = maju.id;
    _asli = _form->salin();
    _kabarDetail();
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
            row = co_await pelanggan_api::cariPelangganMenurutId(format::hanyaDigit(telepon), id);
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
                _kendKey = k.kunci;
                _kabarDetail();
                _muatRiwayat();
                break;
            }
    }
    _muatKpiLain();
}

QCoro::Task<void> PelangganPageState::_pilihSetelahHilang(std::shared_ptr<KemajuanSimpanPlg> maju, FormPlg f)
{
    // A new customer is shown once the runner found it (_pilihTemuan).
    if (!maju->hilang || !maju->id)
        co_return;
    QPointer<PelangganPageState> self(this);
    co_await _pilihSetelahSimpan(maju->id, f.telepon, maju->kendaraanId, maju->plat);
    if (self)
        _pertahankanKendaraanBaru(f, maju->id, maju->kendaraanId, maju->plat);
}

QCoro::Task<void> PelangganPageState::_pilihTemuan(std::shared_ptr<KemajuanSimpanPlg> maju, FormPlg f)
{
    const std::optional<PelangganRuvo> row = maju->cariPelanggan->ditemukan();
    // Still the new customer's form that sent it.
    if (!row || !_baru || !_form || _form->id || _asalForm != maju->asal)
        co_return;
    QPointer<PelangganPageState> self(this);
    co_await pilihPelanggan(*row);
    if (self)
        _pertahankanKendaraanBaru(f, row->id, std::nullopt, maju->plat);
}

void PelangganPageState::_pertahankanKendaraanBaru(const FormPlg& f, qint64 id,
                                                   std::optional<qint64> kendaraanId, const QString& plat)
{
    if (!_form || _form->id != id || _baru)
        return;
    bool tambah = false;
    for (const FormKend& k : f.kendaraan) {
        if (k.id || k.dihapus || k.kosong())
            continue;
        const QString p = platRapat(k.plat);
        if (std::any_of(_form->kendaraan.cbegin(), _form->kendaraan.cend(),
                        [&p](const FormKend& v) { return platRapat(v.plat) == p; }))
            continue;
        FormKend v = k;
        v.kunci = --_kunciBaru;
        // Still the buffer that sent it: its next save asks after it.
        _asalKend.insert(v.kunci, _asalKendaraan(k.kunci));
        _form->kendaraan.append(v);
        // The vehicle of the save stays selected.
        if (!kendaraanId && !p.isEmpty() && p == platRapat(plat)) {
            _kendKey = v.kunci;
            _riwayat.kosongkan();
        }
        tambah = true;
    }
    if (tambah)
        _kabarDetail();
}

// ---- the lines of a failed save ------------------------------------------------------

void PelangganPageState::_tampilkanHilang(const KunciRekaman& kunci, const QString& teks)
{
    _garisHilang = teks;
    _kunciHilang = kunci;
    _garisTolak.clear();
    // It stays until the outcome is known (a write on the record completes)
    // or the user leaves the record.
    _kilasan->tahan(teks);
    connect(_pelaksana->ingatan(), &IngatanTakPasti::berubah, this, &PelangganPageState::_garisDiketahui,
            Qt::UniqueConnection);
}

void PelangganPageState::_tampilkanLagiHilang()
{
    if (_garisHilang.isEmpty() || !_pelaksana->adaTakPasti(_kunciHilang))
        return;
    _kilasan->tahan(_garisHilang);
}

void PelangganPageState::_garisDiketahui()
{
    if (_garisHilang.isEmpty() || _pelaksana->adaTakPasti(_kunciHilang))
        return;
    if (_kilasan->pesan() == Kilasan::tandaGalat + _garisHilang)
        _kilasan->kilas(QString(), false, 0);
    _garisHilang.clear();
    _kunciHilang = {};
}

void PelangganPageState::_tampilkanTolak(const QString& teks)
{
    _garisTolak = teks;
    _kilasan->kilas(teks, true, 7000);
}

void PelangganPageState::_hapusTolak()
{
    if (_garisTolak.isEmpty())
        return;
    if (_kilasan->pesan() == Kilasan::tandaGalat + _garisTolak)
        _kilasan->kilas(QString(), false, 0);
    _garisTolak.clear();
}

void PelangganPageState::batalUbah()
{
    if (_baru) {
        _baru = false;
        _form.reset();
        _asli.reset();
        _kendKey.reset();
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
    const KunciRekaman kunci = _kunci(*_form);
    auto aktif = std::make_shared<bool>(false);
    auto terkirim = std::make_shared<bool>(false);
    const auto hasil = [this, id, aktif, kunci, terkirim](std::exception_ptr gagal) {
        *terkirim = true;
        if (PelaksanaAksi::hasilTakPasti(gagal)) {
            _tampilkanHilang(kunci, galat_halaman::teks(gagal));
        } else if (gagal) {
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
    // Named as stored, whatever the form holds typed.
    const QString nama = (_asli ? _asli->nama : _form->nama).trimmed();
    const bool aktifKini = _form->aktif;
    // Read from the customer's own reloaded row (also when it is kept
    // selected off the list's filter).
    const auto keadaan = [this, id, nama] {
        const PelangganRuvo* p = _barisDikenal(id);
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
            .jenis = jenis_tulisan::pelangganStatus,
            .kunci = {kunci},
            .nama = nama,
            .keadaan = keadaan,
            // The reloaded row shows the status switched.
            .berlaku =
                [this, id, aktifKini] {
                    const PelangganRuvo* p = _barisDikenal(id);
                    return p && p->aktif != aktifKini;
                },
            .muatTersentuh = [this, id, telepon = _form->telepon] { return _pilihLagi(id, telepon); }}};
    const QPointer<PelangganPageState> self(this);
    co_await _pelaksana->jalankan(std::move(langkah));
    // Declined to send again: the line of the lost answer shows again.
    if (self && !*terkirim)
        _tampilkanLagiHilang();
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
