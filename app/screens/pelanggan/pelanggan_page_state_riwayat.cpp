// The customers page's service history of the selected vehicle (or of the
// customer without vehicles) and the WhatsApp service reminder.
#include "screens/pelanggan/pelanggan_page_state.h"

#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/pelanggan_api.h"
#include "services/pembuka_wa.h"
#include "ui_state/kilasan.h"
#include "utils/catatan.h"
#include "utils/wa.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

QCoro::Task<void> PelangganPageState::_muatRiwayat()
{
    if (!_form || !_form->id)
        co_return;
    const qint64 plgId = *_form->id;
    std::optional<qint64> pelangganId;
    std::optional<qint64> kendaraanId;
    if (const FormKend* k = _form->kendPilih(_kendKey)) {
        if (!k->id) {
            _riwayat.kosongkan();
            _kabarDetail();
            co_return;
        }
        kendaraanId = k->id;
    } else {
        pelangganId = plgId;
    }
    // Only the answer for the vehicle clicked last is shown; the list of
    // the vehicle before stays until it comes.
    co_await _riwayat.muat(plgId, pelanggan_api::muatRiwayatServis(pelangganId, kendaraanId));
}

const QList<RiwayatServisRuvo>& PelangganPageState::riwayat() const
{
    static const QList<RiwayatServisRuvo> kosong;
    // A vehicle not saved yet has no history, whatever was loaded before.
    if (const FormKend* k = kendaraanForm(); k && !k->id)
        return kosong;
    return _riwayat.rekaman() ? *_riwayat.rekaman() : kosong;
}

bool PelangganPageState::bisaKirimPengingat() const
{
    if (!_form || !_form->id || _baru)
        return false;
    return std::any_of(_form->kendaraan.begin(), _form->kendaraan.end(),
                       [](const FormKend& k) { return !k.dihapus && !k.plat.trimmed().isEmpty(); });
}

QCoro::Task<void> PelangganPageState::kirimPengingat(FormPlg form)
{
    bool tempo = true;
    if (const PelangganRuvo* row = barisTerpilih())
        tempo = row->jatuhTempo;
    QPointer<PelangganPageState> self(this);
    QString toko;
    try {
        toko = (co_await kasir_api::muatTokoKasir()).nama;
    } catch (...) {
        qCWarning(catatan::pelanggan)
            << "nama toko tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
    if (!self || !_opsi.pembuka)
        co_return;
    QList<wa::KendaraanPengingat> kendaraan;
    for (const FormKend& k : form.kendaraan)
        if (!k.dihapus && !k.plat.trimmed().isEmpty())
            kendaraan.append({k.plat.trimmed(), k.unit()});
    const QString pesan = wa::susunPesanWaPengingat(kendaraan, form.nama, toko, tempo);
    const QString hasil = co_await wa::bukaWa(*_opsi.pembuka, form.telepon, pesan);
    if (self)
        _kilasan->kilas(hasil, false, 6000);
}
