#include "screens/wo/wo_page_state.h"

#include "screens/shell/muat_halaman.h"

#include "services/cetak_wo_layanan.h"
#include "services/estimasi_api.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "utils/pelaksana_aksi.h"
#include "widgets/kilasan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(logPapanWo, "ovra.wo.papan")

std::optional<QString> WoPageState::kodeTab(const QString& tab)
{
    if (tab == QLatin1String("Menunggu"))
        return QStringLiteral("queue");
    if (tab == QLatin1String("Dikerjakan"))
        return QStringLiteral("work");
    if (tab == QLatin1String("Tunggu Part"))
        return QStringLiteral("hold");
    if (tab == QLatin1String("Selesai"))
        return QStringLiteral("ready");
    return std::nullopt;
}

WoPageState::WoPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi({.muatUlang = [this] { return _muat(true); }, .muatUlangSaatGagal = true}, this)),
      _timerSegar(new QTimer(this)),
      _timerCari(new QTimer(this)),
      _muatan({_nomor, _sedangMuat, _galatMuat}, logPapanWo, [this] { Q_EMIT keadaanBerubah(); })
{
    for (const char* k : {"queue", "work", "hold", "ready"})
        _jumlahTahap.insert(QString::fromLatin1(k), 0);
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &WoPageState::keadaanBerubah);
    _timerSegar->setInterval(_opsi.segarBerkala);
    connect(_timerSegar, &QTimer::timeout, this, &WoPageState::_segarTimer);
    _timerCari->setSingleShot(true);
    _timerCari->setInterval(_opsi.tundaCari);
    connect(_timerCari, &QTimer::timeout, this, [this] { _muat(); });
}

WoPageState::~WoPageState()
{
    _kilasan->dispose();
}

void WoPageState::mulai()
{
    if (const std::optional<qint64> id = wo_api::woUntukDipilih().nilai()) {
        wo_api::woUntukDipilih().atur(std::nullopt);
        _pilihan = id;
    }
    connect(&wo_api::woUntukDipilih(), &NilaiDasar::berubah, this, &WoPageState::_woDiminta);
    _muat();
    _muatMekanik();
    connect(&wo_api::woBaruDariBooking(), &NilaiDasar::berubah, this, &WoPageState::_woBaruDariBooking);
    _timerSegar->start();
}

QList<WoRuvo> WoPageState::_daftar() const
{
    QList<WoRuvo> d = _data;
    const bool menurutTotal = _urutan == QLatin1String("total");
    std::stable_sort(d.begin(), d.end(), [&](const WoRuvo& a, const WoRuvo& b) {
        const int banding =
            menurutTotal ? (a.total() < b.total() ? -1 : a.total() > b.total()) : a.kode.compare(b.kode);
        return banding * _arahUrut < 0;
    });
    return d;
}

int WoPageState::_jumlahHalaman() const
{
    return muat_halaman::jumlahHalaman(_totalWo, _ukuranHal, halamanTampilMaks);
}

std::optional<qint64> WoPageState::_mekId() const
{
    if (_namaMekanik == QLatin1String("Semua"))
        return std::nullopt;
    for (const MekanikRuvo& m : _mekanik)
        if (m.nama == _namaMekanik)
            return m.id;
    return std::nullopt;
}

std::optional<WoRuvo> WoPageState::_terpilih() const
{
    if (!_pilihan)
        return std::nullopt;
    if (_detailWo && _detailWo->id == *_pilihan)
        return _detailWo;
    for (const WoRuvo& w : _data)
        if (w.id == *_pilihan)
            return w;
    return std::nullopt;
}

QCoro::Task<void> WoPageState::_muat(bool diam)
{
    if (!layanan::klien()) {
        _muatan.tanpaKlien();
        co_return;
    }
    auto permintaan = wo_api::muatHalamanWo(_hal + 1, _cari, _ukuranHal, kodeTab(_tabAktif), _mekId());
    std::optional<HalamanWoRuvo> hasil = co_await _muatan.muat(std::move(permintaan), diam, this);
    if (!hasil)
        co_return;
    if (const std::optional<int> akhir =
            muat_halaman::halamanTerakhirBila(_hal, hasil->total, _ukuranHal, halamanMaks)) {
        _hal = *akhir;
        co_await _muat(diam);
        co_return;
    }
    _data = std::move(hasil->rows);
    _totalWo = hasil->total;
    _jumlahTahap = std::move(hasil->jumlah);
    _muatan.selesai();
    const std::optional<qint64> pilihan = muat_halaman::pilihanSetelahMuat(_data, _pilihan);
    const bool masihAda = pilihan && pilihan == _pilihan;
    if (!masihAda) {
        _pilihan = pilihan;
        _detailWo.reset();
    }
    Q_EMIT daftarBerubah();
    Q_EMIT keadaanBerubah();
    // A kept selection whose full record is in shows nothing new.
    if (!masihAda || !_detailWo)
        Q_EMIT pilihanBerubah();
    _muatDetail();
}

QCoro::Task<void> WoPageState::_muatDetail()
{
    if (!_pilihan)
        co_return;
    const qint64 id = *_pilihan;
    // Loads of the same work order overlap (a reload after an action, the
    // board shown again): only the last one started is applied.
    const int nomor = ++_nomorDetail;
    QPointer<WoPageState> diri(this);
    try {
        WoRuvo wo = co_await wo_api::muatDetailWo(id);
        if (!diri || _pilihan != id || _nomorDetail != nomor)
            co_return;
        _detailWo = std::move(wo);
        Q_EMIT pilihanBerubah();
    } catch (const std::exception& e) {
        qCWarning(logPapanWo) << "detail WO" << id << "tidak termuat:" << e.what();
    }
}

QCoro::Task<void> WoPageState::_muatMekanik()
{
    QPointer<WoPageState> diri(this);
    try {
        QList<MekanikRuvo> daftar = co_await wo_api::muatMekanik();
        if (!diri)
            co_return;
        _mekanik = std::move(daftar);
        Q_EMIT mekanikBerubah();
    } catch (const std::exception& e) {
        qCWarning(logPapanWo) << "daftar mekanik tidak termuat:" << e.what();
    }
}

void WoPageState::segarSaatTampil()
{
    _muat(true);
}

bool WoPageState::_sibuk() const
{
    return _pelaksana->sibuk();
}

void WoPageState::_segarTimer()
{
    if (_formTerbuka || _sibuk())
        return;
    _muat(true);
}

void WoPageState::aturCari(const QString& teks)
{
    _cari = teks;
    _hal = 0;
    _timerCari->start();
}

void WoPageState::aturTab(const QString& tab)
{
    _tabAktif = tab;
    _hal = 0;
    _muat();
}

void WoPageState::aturMekanik(const QString& nama)
{
    _namaMekanik = nama;
    _hal = 0;
    _muat();
}

void WoPageState::aturHalaman(int halaman)
{
    _hal = std::max(0, halaman);
    _muat();
}

void WoPageState::aturUkuran(int ukuran)
{
    _ukuranHal = std::max(1, ukuran);
    _hal = 0;
    _muat();
}

void WoPageState::aturUrut(const QString& kunci)
{
    if (_urutan == kunci)
        _arahUrut = -_arahUrut;
    else
        _arahUrut = kunci == QLatin1String("total") ? -1 : 1;
    _urutan = kunci;
    Q_EMIT daftarBerubah();
    Q_EMIT keadaanBerubah();
}

void WoPageState::aturKlaimSiap(std::optional<qint64> id)
{
    _klaim = id;
    Q_EMIT keadaanBerubah();
}

void WoPageState::_pilih(qint64 id)
{
    if (_pilihan == id)
        return;
    _pilihan = id;
    _detailWo.reset();
    _catatan.clear();
    Q_EMIT pilihanBerubah();
    _muatDetail();
}

void WoPageState::aturTeksCatatan(const QString& teks)
{
    if (_catatan == teks)
        return;
    _catatan = teks;
    Q_EMIT catatanBerubah();
}

void WoPageState::_balikCentang(qint64 idWo, qint64 idBaris)
{
    const auto balik = [&](WoRuvo& wo) {
        if (wo.id != idWo)
            return;
        for (ItemWoRuvo& i : wo.item)
            if (i.id == idBaris)
                i.selesai = !i.selesai;
    };
    if (_detailWo)
        balik(*_detailWo);
    for (WoRuvo& wo : _data)
        balik(wo);
    // A detail answer still on its way was read before this tick and would
    // take it back; the reload after the tick brings the record instead.
    ++_nomorDetail;
    Q_EMIT daftarBerubah();
    Q_EMIT pilihanBerubah();
}

void WoPageState::_gerak(int delta)
{
    const QList<WoRuvo> d = _daftar();
    if (d.isEmpty())
        return;
    int i = -1;
    for (int k = 0; k < d.size(); ++k)
        if (_pilihan && d[k].id == *_pilihan)
            i = k;
    _pilih(d[std::clamp(i + delta, 0, int(d.size()) - 1)].id);
}

QCoro::Task<bool> WoPageState::_aksi(Aksi aksi, QString teksSukses, Aksi sesudah)
{
    const auto hasil = [this, teksSukses](std::exception_ptr gagal) {
        if (gagal)
            _kilasan->kilas(galat_halaman::teks(gagal), true, 5500);
        else
            _kilasan->kilas(teksSukses);
    };
    PelaksanaAksi::Langkah langkah{.kirim = std::move(aksi), .hasil = hasil, .sesudah = std::move(sesudah)};
    co_return co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> WoPageState::_catatanTerkirim()
{
    aturTeksCatatan(QString());
    co_await _muatDetail();
}

void WoPageState::_bukaBaru(std::optional<wo_api::BookingUntukWo> dariBooking)
{
    _booking = std::move(dariBooking);
    _formTerbuka = true;
    Q_EMIT formBerubah();
}

void WoPageState::_tutupForm()
{
    if (!_formTerbuka)
        return;
    _formTerbuka = false;
    Q_EMIT formBerubah();
}

void WoPageState::_woBaruDariBooking()
{
    auto& nilai = wo_api::woBaruDariBooking();
    const std::optional<wo_api::BookingUntukWo> booking = nilai.nilai();
    if (!booking)
        return;
    nilai.atur(std::nullopt);
    _bukaBaru(booking);
}

void WoPageState::_woDiminta()
{
    const std::optional<qint64> id = wo_api::woUntukDipilih().nilai();
    if (!id)
        return;
    wo_api::woUntukDipilih().atur(std::nullopt);
    _tabAktif = QStringLiteral("Aktif");
    _namaMekanik = QStringLiteral("Semua");
    _cari.clear();
    _timerCari->stop();
    _hal = 0;
    _pilihan = id;
    _detailWo.reset();
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
    _muat();
}

QCoro::Task<void> WoPageState::_woTersimpan(HasilBuat hasil, bool cetak)
{
    _formTerbuka = false;
    _tabAktif = QStringLiteral("Aktif");
    _namaMekanik = QStringLiteral("Semua");
    _cari.clear();
    _timerCari->stop();
    _hal = 0;
    _pilihan = hasil.id;
    _detailWo.reset();
    Q_EMIT formBerubah();
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
    _kilasan->kilas(hasil.kode + QStringLiteral(" dibuat"));
    QPointer<WoPageState> diri(this);
    co_await _muat();
    // Printed when asked for or when the work-order settings print by
    // themselves; the print goes on even if the board was left meanwhile.
    const std::optional<HasilCetak> dicetak = co_await cetak_wo_layanan::cetakWoBaruBilaPerlu(hasil.id, cetak);
    if (diri && dicetak)
        _kilasan->kilas(dicetak->pesan, !dicetak->ok);
}

void WoPageState::_estimasiTersimpan(HasilBuat hasil)
{
    _tutupForm();
    _kilasan->kilas(QStringLiteral("Estimasi ") + hasil.kode + QStringLiteral(" tersimpan"), false, 5000);
    estimasi_api::estimasiBaru().atur(hasil.id);
    if (_opsi.bukaMenu)
        _opsi.bukaMenu(Menu::estimasi);
}
