#include "screens/stok/harga_cabang_state.h"

#include "services/galat_halaman.h"
#include "services/harga_cabang_api.h"
#include "utils/format.h"

#include <QPointer>

namespace {

QString pesan(std::exception_ptr e)
{
    return galat_halaman::teks(e, QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
}

} // namespace

HargaCabangState::HargaCabangState(bool untukPart, qint64 id, QString nama, PelaksanaAksi::Tanya tanya,
                                   QObject* parent)
    : QObject(parent), _untukPart(untukPart), _id(id), _nama(std::move(nama)),
      _pelaksana(new PelaksanaAksi({.tanya = std::move(tanya)}, this))
{
    _isian.untukPart = untukPart;
}

QCoro::Task<void> HargaCabangState::muat()
{
    const QPointer<HargaCabangState> diri(this);
    try {
        auto minta = _untukPart ? harga_cabang_api::muatHargaCabangPart(_id)
                                : harga_cabang_api::muatHargaCabangJasa(_id);
        HargaCabang h = co_await std::move(minta);
        if (!diri)
            co_return;
        _isian = harga_cabang::IsianHargaCabang::dari(h, _untukPart);
        _data = std::move(h);
    } catch (...) {
        if (!diri)
            co_return;
        _galat = pesan(std::current_exception());
    }
    _memuat = false;
    Q_EMIT isianDiganti();
    Q_EMIT tingkatBerubah();
    Q_EMIT berubah();
}

void HargaCabangState::ubahIsian(const QString& kunci, const QString& teks, bool uang)
{
    _isian.isian[kunci] = uang ? format::hanyaDigit(teks) : teks;
}

void HargaCabangState::aturTipeDiskon(const QString& tipe)
{
    _isian.tipeDiskon = tipe;
    Q_EMIT berubah();
}

void HargaCabangState::aturTipeKomisi(const QString& tipe)
{
    _isian.tipeKomisi = tipe;
    Q_EMIT berubah();
}

void HargaCabangState::tambahTingkat()
{
    _isian.tingkat.append(harga_cabang::BarisTingkat{});
    Q_EMIT tingkatBerubah();
}

void HargaCabangState::hapusTingkat(int i)
{
    if (i < 0 || i >= _isian.tingkat.size())
        return;
    _isian.tingkat.removeAt(i);
    Q_EMIT tingkatBerubah();
}

void HargaCabangState::ubahTingkat(int i, const harga_cabang::BarisTingkat& b)
{
    if (i >= 0 && i < _isian.tingkat.size())
        _isian.tingkat[i] = b;
}

void HargaCabangState::kosongkan()
{
    _isian.kosongkan();
    _galat.reset();
    Q_EMIT isianDiganti();
    Q_EMIT tingkatBerubah();
    Q_EMIT berubah();
}

QCoro::Task<bool> HargaCabangState::simpan()
{
    if (_menyimpan || !_data)
        co_return false;
    if (std::optional<QString> salah = _isian.salah()) {
        _galat = std::move(salah);
        Q_EMIT berubah();
        co_return false;
    }
    _menyimpan = true;
    _galat.reset();
    Q_EMIT berubah();
    const QPointer<HargaCabangState> diri(this);
    const Json badan = _isian.badan(_data->nilaiCabang);
    PelaksanaAksi::Tugas kirim;
    if (_untukPart)
        kirim = [id = _id, badan, tingkat = _isian.tingkatTerurut(), penuh = _isian.grosirPenuh] {
            return harga_cabang_api::simpanHargaCabangPart(id, badan, tingkat, penuh);
        };
    else
        kirim = [id = _id, badan] { return harga_cabang_api::simpanHargaCabangJasa(id, badan); };
    PelaksanaAksi::Langkah langkah{
        .kirim = std::move(kirim),
        .hasil =
            [this, diri](std::exception_ptr e) {
                if (diri && e)
                    _galat = pesan(e);
            },
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = QStringLiteral("Pengaturan cabang ") + _nama,
                                          .muatTersentuh = [this] { return muat(); }}};
    const bool tersimpan = co_await _pelaksana->jalankan(std::move(langkah));
    if (diri && !tersimpan) {
        _menyimpan = false;
        Q_EMIT berubah();
    }
    co_return tersimpan;
}
