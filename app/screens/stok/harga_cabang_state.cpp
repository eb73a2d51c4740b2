/*
 * Holds a part's or a service's per-branch values, what the user typed for them and how the last
 * save ended. muat fetches the branch values and rebuilds _isian from them. The editing methods
 * change _isian and go through _diubah, which keeps a shown refusal in step with the fields.
 * simpan checks the fields, sends them through the owned PelaksanaAksi and gives it muat and a
 * comparison of reloaded values for the case where the answer is lost.
 */
#include "screens/stok/harga_cabang_state.h"

#include "services/galat_halaman.h"
#include "services/harga_cabang_api.h"
#include "ui_state/jenis_tulisan.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>

namespace {

// The error's text, with the short no-connection text as its fallback.
QString pesan(std::exception_ptr e)
{
    return galat_halaman::teks(e, QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
}

// Two bodies with the same members, in whatever order the service keeps
// them.
bool isiSama(const Json& a, const Json& b)
{
    // Key-by-key comparison: {"a":1,"b":2} and {"b":2,"a":1} are equal; a missing key, a different
    // size or a value that is not an object gives false.
    if (!a.is_object() || !b.is_object() || a.size() != b.size())
        return false;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (!b.contains(it.key()) || b.at(it.key()) != it.value())
            return false;
    return true;
}

} // namespace

HargaCabangState::HargaCabangState(bool untukPart, RekamanDialogStok rekaman, PelaksanaAksi::Tanya tanya,
                                   QObject* parent)
    : QObject(parent), _untukPart(untukPart), _rekaman(std::move(rekaman)),
      _pelaksana(new PelaksanaAksi({.tanya = std::move(tanya)}, this))
{
    _isian.untukPart = untukPart;
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &HargaCabangState::berubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &HargaCabangState::berubah);
}

QCoro::Task<void> HargaCabangState::muat()
{
    const QPointer<HargaCabangState> diri(this);
    try {
        auto minta = _untukPart ? harga_cabang_api::muatHargaCabangPart(_rekaman.id)
                                : harga_cabang_api::muatHargaCabangJasa(_rekaman.id);
        HargaCabang h = co_await std::move(minta);
        // The state may be destroyed while the request is awaited; it returns without touching
        // members.
        if (!diri)
            co_return;
        _isian = harga_cabang::IsianHargaCabang::dari(h, _untukPart);
        _data = std::move(h);
    } catch (...) {
        if (!diri)
            co_return;
        // Loaded again after a save: the values shown stay, and so does the
        // save's line (one that may be stored says so still).
        if (_data)
            qCWarning(catatan::stok) << "nilai cabang tidak termuat lagi:"
                                     << catatan::sebab(std::current_exception());
        else
            _galat = pesan(std::current_exception());
    }
    // Emitted after success and after failure alike, so the dialog always leaves its loading view.
    _memuat = false;
    Q_EMIT isianDiganti();
    Q_EMIT tingkatBerubah();
    Q_EMIT berubah();
}

// Acts only while the shown message is a refusal of the fields, so a service error is not cleared
// by typing. Once the fields pass, salah is nullopt: the message goes, _galatIsian drops and
// berubah fires. An unchanged refusal emits nothing.
void HargaCabangState::_diubah()
{
    if (!_galatIsian)
        return;
    std::optional<QString> salah = _isian.salah();
    if (salah == _galat)
        return;
    _galatIsian = salah.has_value();
    _galat = std::move(salah);
    Q_EMIT berubah();
}

void HargaCabangState::ubahIsian(const QString& kunci, const QString& teks, bool uang)
{
    // Money fields keep only their digits.
    _isian.isian[kunci] = uang ? format::hanyaDigit(teks) : teks;
    _diubah();
}

void HargaCabangState::aturTipeDiskon(const QString& tipe)
{
    _isian.tipeDiskon = tipe;
    _diubah();
    Q_EMIT berubah();
}

void HargaCabangState::aturTipeKomisi(const QString& tipe)
{
    _isian.tipeKomisi = tipe;
    _diubah();
    Q_EMIT berubah();
}

void HargaCabangState::tambahTingkat()
{
    _isian.tingkat.append(harga_cabang::BarisTingkat{});
    _diubah();
    Q_EMIT tingkatBerubah();
}

void HargaCabangState::hapusTingkat(int i)
{
    if (i < 0 || i >= _isian.tingkat.size())
        return;
    _isian.tingkat.removeAt(i);
    _diubah();
    Q_EMIT tingkatBerubah();
}

void HargaCabangState::ubahTingkat(int i, const harga_cabang::BarisTingkat& b)
{
    if (i >= 0 && i < _isian.tingkat.size()) {
        _isian.tingkat[i] = b;
        _diubah();
    }
}

void HargaCabangState::kosongkan()
{
    _isian.kosongkan();
    _galat.reset();
    _galatIsian = false;
    Q_EMIT isianDiganti();
    Q_EMIT tingkatBerubah();
    Q_EMIT berubah();
}

QCoro::Task<bool> HargaCabangState::simpan()
{
    // Refuses while a save runs or before any data has loaded.
    if (menyimpan() || !_data)
        co_return false;
    if (std::optional<QString> salah = _isian.salah()) {
        _galat = std::move(salah);
        // Marks the message as a field refusal so that later edits can clear it through _diubah.
        _galatIsian = true;
        Q_EMIT berubah();
        co_return false;
    }
    const QPointer<HargaCabangState> diri(this);
    // The body is built once and captured by value into the send, the check and the lost-answer
    // handling.
    const Json badan = _isian.badan(_data->nilaiCabang);
    PelaksanaAksi::Tugas kirim;
    if (_untukPart)
        kirim = [id = _rekaman.id, badan, tingkat = _isian.tingkatTerurut(), penuh = _isian.grosirPenuh] {
            return harga_cabang_api::simpanHargaCabangPart(id, badan, tingkat, penuh);
        };
    else
        kirim = [id = _rekaman.id, badan] { return harga_cabang_api::simpanHargaCabangJasa(id, badan); };
    auto jejak = std::make_shared<JejakSimpanDialog>();
    // Shown as sent: the values loaded again give the same body and tiers.
    const auto berlaku = [this, diri, badan, tingkat = _isian.tingkatTerurut()] {
        if (!diri || !_data)
            return false;
        const auto kini = harga_cabang::IsianHargaCabang::dari(*_data, _untukPart);
        return isiSama(kini.badan(_data->nilaiCabang), badan) &&
            (!_untukPart || kini.tingkatTerurut() == tingkat);
    };
    const auto hasil = [this, diri, jejak](std::exception_ptr e) {
        jejak->hasil(e);
        if (!diri)
            return;
        // The line of before (a save that may be stored) stays until this
        // outcome is known.
        _galat = e ? std::optional(pesan(e)) : std::nullopt;
        // A service error is not a field refusal, so typing will not clear it.
        _galatIsian = false;
    };
    PelaksanaAksi::Langkah langkah{.kirim = std::move(kirim),
                                   .hasil = hasil,
                                   .tanpaId = _rekaman.tanpaId(
                                       QStringLiteral("Pengaturan cabang ") + _rekaman.nama,
                                       jenis_tulisan::hargaCabang, this, [this] { return muat(); }, jejak,
                                       berlaku)};
    auto jalan = _pelaksana->jalankan(std::move(langkah));
    const bool selesai = co_await std::move(jalan);
    if (!diri)
        co_return false;
    // The outcome combines whether the runner finished with what jejak recorded, under this item's
    // id.
    _akhir = jejak->akhir(selesai, _rekaman.id);
    co_return _akhir.tersimpan;
}
