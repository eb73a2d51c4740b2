#include "screens/riwayat_servis/riwayat_servis_page_state.h"

#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/riwayat_servis_api.h"
#include "services/wo_api.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/kilasan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(logRiwayatServis, "ovra.riwayat_servis")

namespace riwayat_servis_page {

QString _tglPanjang(QDate tanggal)
{
    return format::tglPanjang(tanggal);
}

} // namespace riwayat_servis_page

std::optional<QString> RiwayatServisPageState::tahapTab(const QString& tab)
{
    if (tab == QLatin1String("Selesai"))
        return QStringLiteral("done");
    if (tab == QLatin1String("Batal"))
        return QStringLiteral("cancelled");
    return std::nullopt;
}

RiwayatServisPageState::RiwayatServisPageState(Lingkungan lingkungan, QObject* parent)
    : QObject(parent), _ling(std::move(lingkungan)), _kilasan(new Kilasan(this)), _tundaCari(new QTimer(this)),
      _muatan({_nomorMuat, _memuat, _galat}, logRiwayatServis, [this] { Q_EMIT keadaanBerubah(); })
{
    _tundaCari->setSingleShot(true);
    _tundaCari->setInterval(_ling.tundaCari);
    connect(_tundaCari, &QTimer::timeout, this, [this] { _muat(); });
}

RiwayatServisPageState::~RiwayatServisPageState()
{
    _tundaCari->stop();
    _kilasan->dispose();
}

void RiwayatServisPageState::mulai()
{
    _muat();
    _muatMekanik();
}

std::optional<std::pair<QDate, QDate>> RiwayatServisPageState::_rentang() const
{
    return riwayat_servis::rentang(_periode, jam::sekarang().toLocalTime().date());
}

QCoro::Task<void> RiwayatServisPageState::_muat(bool diam)
{
    if (!layanan::klien()) {
        _muatan.tanpaKlien();
        co_return;
    }
    const auto rentang = _rentang();
    riwayat_servis_api::OpsiServis opsi{.kata = _cari,
        .garansi = _tab == QLatin1String("Garansi"),
        .pelangganId = _pelangganId,
        .mekanikId = _mekanikId,
        .rinci = true,
        .dari = rentang ? std::optional(rentang->first) : std::nullopt,
        .sampai = rentang ? std::optional(rentang->second) : std::nullopt};
    auto permintaan =
        riwayat_servis_api::muatHalamanServis(_halaman + 1, _kendaraanId, tahapTab(_tab), _ukuran, std::move(opsi));
    std::optional<HalamanServis> hasil = co_await _muatan.muat(std::move(permintaan), diam, this);
    if (!hasil)
        co_return;
    if (const std::optional<int> akhir = muat_halaman::halamanTerakhirBila(_halaman, hasil->total, _ukuran, halamanMaks)) {
        _halaman = *akhir;
        co_await _muat(diam);
        co_return;
    }
    _baris = std::move(hasil->baris);
    _total = hasil->total;
    _kpi = hasil->kpi;
    _muatan.selesai();
    std::optional<ServisRiwayat> sama;
    if (_terpilih)
        for (const ServisRiwayat& s : _baris)
            if (s.id == _terpilih->id)
                sama = s;
    if (sama)
        _terpilih = sama;
    else if (!_terpilih || !_dariKendaraan)
        _terpilih = _baris.isEmpty() ? std::nullopt : std::optional(_baris.first());
    Q_EMIT daftarBerubah();
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
    _muatRincianBilaBerganti();
}

void RiwayatServisPageState::segarSaatTampil()
{
    _muat(true);
}

void RiwayatServisPageState::_ganti(const std::function<void()>& perubahan)
{
    perubahan();
    _halaman = 0;
    _dariKendaraan = false;
    Q_EMIT keadaanBerubah();
    _muat();
}

void RiwayatServisPageState::aturCari(const QString& teks)
{
    _cari = teks;
    _halaman = 0;
    _tundaCari->start();
}

void RiwayatServisPageState::_resetSaring()
{
    _ganti([this] {
        _kendaraanId.reset();
        _labelKendaraan.reset();
        _pelangganId.reset();
        _labelPelanggan.reset();
        _mekanikId.reset();
    });
}

qint64 RiwayatServisPageState::_jumlahTab(const QString& tab) const
{
    if (tab == QLatin1String("Selesai"))
        return _kpi.selesai;
    if (tab == QLatin1String("Garansi"))
        return _kpi.garansi;
    if (tab == QLatin1String("Batal"))
        return _kpi.batal;
    return _kpi.aktif + _kpi.selesai + _kpi.batal;
}

void RiwayatServisPageState::tabBerikut()
{
    const QString berikut = tabs[(tabs.indexOf(_tab) + 1) % tabs.size()];
    _ganti([this, berikut] { _tab = berikut; });
}

int RiwayatServisPageState::jumlahHalaman() const
{
    return muat_halaman::jumlahHalaman(_total, _ukuran, halamanLayarMaks);
}

int RiwayatServisPageState::halamanTampil() const
{
    return std::clamp(_halaman, 0, jumlahHalaman() - 1);
}

QString RiwayatServisPageState::teksPaginasi() const
{
    if (_baris.isEmpty())
        return QStringLiteral("0 dari 0");
    const qint64 awal = qint64(halamanTampil()) * _ukuran;
    return QStringLiteral("%1–%2 dari %3").arg(awal + 1).arg(awal + _baris.size()).arg(_total);
}

void RiwayatServisPageState::aturHalaman(int halaman)
{
    _halaman = std::max(0, halaman);
    Q_EMIT keadaanBerubah();
    _muat();
}

void RiwayatServisPageState::aturUkuran(int ukuran)
{
    _ukuran = std::max(1, ukuran);
    _halaman = 0;
    Q_EMIT keadaanBerubah();
    _muat();
}

void RiwayatServisPageState::_gerak(int langkah)
{
    if (_baris.isEmpty())
        return;
    int i = -1;
    for (int k = 0; k < _baris.size(); ++k)
        if (_terpilih && _baris[k].id == _terpilih->id)
            i = k;
    _pilih(_baris[std::clamp(i + langkah, 0, int(_baris.size()) - 1)]);
}

void RiwayatServisPageState::_pilih(const ServisRiwayat& s, bool dariKendaraan)
{
    _terpilih = s;
    _dariKendaraan = dariKendaraan;
    Q_EMIT pilihanBerubah();
    _muatRincianBilaBerganti();
}

QCoro::Task<void> RiwayatServisPageState::_muatMekanik()
{
    QPointer<RiwayatServisPageState> diri(this);
    try {
        QList<MekanikRuvo> daftar = co_await wo_api::muatMekanik();
        if (!diri)
            co_return;
        _mekanik = std::move(daftar);
        Q_EMIT keadaanBerubah();
    } catch (...) {
        qCWarning(logRiwayatServis) << "daftar mekanik tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}
