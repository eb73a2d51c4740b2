#include "screens/stok/isi_paket_state.h"

#include "services/galat_halaman.h"
#include "services/stok_api.h"

#include <QPointer>
#include <QTimer>

namespace {

QCoro::Task<void> simpanSaja(stok_api::DataPaket d)
{
    co_await stok_api::simpanPaket(std::move(d));
}

} // namespace

IsiPaketState::IsiPaketState(std::optional<PaketRuvo> paket, std::chrono::milliseconds tundaCari,
                             QObject* parent, PelaksanaAksi::Tanya tanya)
    : QObject(parent), _paket(std::move(paket)), _isi(_paket), _awal(_isi.tanda()), _tunda(new QTimer(this)),
      _pelaksana(new PelaksanaAksi({.tanya = std::move(tanya)}, this))
{
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &IsiPaketState::berubah);
    _tunda->setSingleShot(true);
    _tunda->setInterval(tundaCari);
    connect(_tunda, &QTimer::timeout, this, [this] { _jalankanCari(); });
}

IsiPaketState::~IsiPaketState()
{
    _tunda->stop();
}

std::optional<QString> IsiPaketState::galat() const
{
    if (_galat)
        return _galat;
    return _tampilSalah ? _isi.salah() : std::nullopt;
}

void IsiPaketState::ubah(const std::function<void(IsiPaket&)>& f, bool baris)
{
    f(_isi);
    if (baris)
        Q_EMIT barisBerubah();
    Q_EMIT berubah();
}

void IsiPaketState::aturCari(const QString& teks)
{
    _cari = teks;
    _tunda->stop();
    if (teks.trimmed().isEmpty()) {
        ++_cariKe;
        _calon.clear();
        _mencari = false;
        Q_EMIT calonBerubah();
        return;
    }
    _tunda->start();
}

QCoro::Task<void> IsiPaketState::_jalankanCari()
{
    const int ke = ++_cariKe;
    _mencari = true;
    Q_EMIT calonBerubah();
    const QPointer<IsiPaketState> diri(this);
    auto jasa = stok_api::muatJasa(_cari, 6);
    auto part = stok_api::muatStok(_cari, 6);
    try {
        const HalamanStokRuvo<JasaRuvo> j = co_await std::move(jasa);
        const HalamanStokRuvo<PartRuvo> p = co_await std::move(part);
        if (!diri || ke != _cariKe)
            co_return;
        _calon.clear();
        for (const JasaRuvo& x : j.baris)
            if (x.aktif)
                _calon.append({.jasa = true,
                               .id = x.id,
                               .nama = x.nama,
                               .kode = x.kode,
                               .hargaMobil = x.hargaMobil,
                               .hargaMotor = x.hargaMotor});
        for (const PartRuvo& x : p.baris)
            _calon.append({.jasa = false,
                           .id = x.id,
                           .nama = x.nama,
                           .kode = x.sku,
                           .hargaMobil = x.hargaJual,
                           .hargaMotor = x.hargaJual});
    } catch (...) {
        if (!diri || ke != _cariKe)
            co_return;
    }
    _mencari = false;
    Q_EMIT calonBerubah();
}

void IsiPaketState::tambah(const CalonPaket& c)
{
    _isi.tambah(c);
    aturCari(QString());
    Q_EMIT barisBerubah();
    Q_EMIT berubah();
}

bool IsiPaketState::menyimpan() const
{
    return _tersimpan || _pelaksana->sibuk();
}

QCoro::Task<bool> IsiPaketState::simpan()
{
    if (menyimpan())
        co_return false;
    _tampilSalah = true;
    _galat.reset();
    if (_isi.salah()) {
        Q_EMIT berubah();
        co_return false;
    }
    Q_EMIT berubah();
    const QPointer<IsiPaketState> diri(this);
    stok_api::DataPaket d{.id = _paket ? std::optional(_paket->id) : std::nullopt,
                          .nama = _isi.nama(),
                          .catatan = _isi.catatan(),
                          .hargaMobil = isi_paket::angka(_isi.tarifMobil()),
                          .hargaMotor = isi_paket::angka(_isi.tarifMotor()),
                          .isi = _isi.kirim()};
    PelaksanaAksi::Langkah langkah{
        .kirim = [d] { return simpanSaja(d); },
        .hasil =
            [this, diri](std::exception_ptr e) {
                if (!diri)
                    return;
                if (e)
                    _galat = galat_halaman::teks(e, QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
                else
                    _tersimpan = true;
                Q_EMIT berubah();
            },
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = (_paket ? QStringLiteral("Perubahan paket ")
                                                             : QStringLiteral("Paket baru ")) +
                                              d.nama}};
    const bool tersimpan = co_await _pelaksana->jalankan(std::move(langkah));
    co_return tersimpan;
}
