#include "screens/wo/form_wo_baru_state.h"

#include "services/api_klien.h"
#include "services/booking_api.h"
#include "services/estimasi_api.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/wo_api.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(logFormWo, "ovra.wo.form")

namespace {

bool tanpaJawaban(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        return a.status == 0;
    } catch (...) {
    }
    return false;
}

} // namespace

FormWoBaruState::FormWoBaruState(Opsi opsi, QObject* parent) : QObject(parent), _opsi(std::move(opsi))
{
    _isi.estimasi = _opsi.estimasi;
    _isi.mobil = layanan::kategoriBengkelAktif().nilai() == QStringLiteral("mobil");
}

void FormWoBaruState::ubah(const std::function<void(FormWo&)>& perubahan)
{
    perubahan(_isi);
    _isi.plat = _isi.plat.toUpper();
    Q_EMIT berubah();
}

PermintaanWoBaru FormWoBaruState::_susunPermintaan() const
{
    return wo_baru::susunPermintaan(_isi, form_wo_baru::_gejalaId());
}

bool FormWoBaruState::_bolehSimpan()
{
    if (_galatForm().isEmpty())
        return true;
    _tampilGalat = true;
    Q_EMIT berubah();
    return false;
}

QCoro::Task<void> FormWoBaruState::_simpan(bool cetak)
{
    if (_sibuk || !_bolehSimpan())
        co_return;
    _sibuk = true;
    _galat.reset();
    Q_EMIT berubah();
    QPointer<FormWoBaruState> diri(this);
    const std::optional<qint64> bookingId = _isi.bookingId;
    HasilBuat hasil;
    try {
        PermintaanWoBaru permintaan = _susunPermintaan();
        hasil = co_await wo_api::buatWo(std::move(permintaan));
    } catch (...) {
        const std::exception_ptr gagal = std::current_exception();
        if (!diri)
            co_return;
        _sibuk = false;
        _galat = tanpaJawaban(gagal) ? QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan — cek "
                                                      "daftar dulu sebelum mencoba lagi agar tidak ganda.")
                                     : galat_halaman::teks(gagal);
        Q_EMIT berubah();
        co_return;
    }
    if (bookingId) {
        try {
            co_await booking_api::ubahStatusBooking(*bookingId, StatusBooking::selesai);
        } catch (const std::exception& e) {
            qCWarning(logFormWo) << "booking" << *bookingId << "tidak tertandai selesai:" << e.what();
        }
    }
    if (!diri)
        co_return;
    _sibuk = false;
    Q_EMIT berubah();
    if (_opsi.saatWoTersimpan)
        _opsi.saatWoTersimpan(hasil, cetak);
}

QCoro::Task<void> FormWoBaruState::_simpanSebagaiEstimasi(std::optional<QString> berlakuSampai,
                                                          QString catatan)
{
    if (_sibuk || !_bolehSimpan())
        co_return;
    _sibuk = true;
    _galat.reset();
    Q_EMIT berubah();
    QPointer<FormWoBaruState> diri(this);
    HasilBuat hasil;
    try {
        PermintaanWoBaru permintaan = _susunPermintaan();
        hasil = co_await estimasi_api::buatEstimasi(std::move(permintaan), berlakuSampai, catatan);
    } catch (...) {
        const std::exception_ptr gagal = std::current_exception();
        if (!diri)
            co_return;
        _sibuk = false;
        _galat = tanpaJawaban(gagal) ? QStringLiteral("Koneksi terputus. Estimasi mungkin sudah "
                                                      "tersimpan — cek layar Estimasi dulu sebelum "
                                                      "mencoba lagi agar tidak ganda.")
                                     : galat_halaman::teks(gagal);
        Q_EMIT berubah();
        co_return;
    }
    if (!diri)
        co_return;
    _sibuk = false;
    Q_EMIT berubah();
    if (_opsi.saatEstimasiTersimpan)
        _opsi.saatEstimasiTersimpan(hasil);
}

void FormWoBaruState::tutup()
{
    if (_opsi.saatTutup)
        _opsi.saatTutup();
}
