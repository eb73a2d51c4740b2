#include "screens/booking/booking_page_state.h"

#include "services/booking_api.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/wo_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_bengkel.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>

namespace {

constexpr int msGalat = 6000;

} // namespace

const QList<std::pair<QString, QString>>& BookingPageState::pilihanRentang()
{
    static const QList<std::pair<QString, QString>> p{
        {QStringLiteral("hari"), QStringLiteral("Hari ini")},
        {QStringLiteral("besok"), QStringLiteral("Besok")},
        {QStringLiteral("7"), QStringLiteral("7 hari ke depan")},
        {QStringLiteral("semua"), QStringLiteral("Semua")}};
    return p;
}

BookingPageState::Rentang BookingPageState::rentang(const QString& kode, QDate hariIni)
{
    const QDateTime awal = booking_page::tengahMalam(hariIni);
    if (kode == QLatin1String("hari"))
        return {awal, awal};
    if (kode == QLatin1String("besok"))
        return {awal.addDays(1), awal.addDays(1)};
    if (kode == QLatin1String("7"))
        return {awal, awal.addDays(6)};
    return {std::nullopt, std::nullopt};
}

const QList<std::pair<QString, std::optional<StatusBooking>>>& BookingPageState::tabStatus()
{
    static const QList<std::pair<QString, std::optional<StatusBooking>>> t{
        {QStringLiteral("Semua"), std::nullopt},
        {QStringLiteral("Terjadwal"), StatusBooking::terjadwal},
        {QStringLiteral("Selesai"), StatusBooking::selesai},
        {QStringLiteral("Tidak hadir"), StatusBooking::tidakHadir},
        {QStringLiteral("Batal"), StatusBooking::batal}};
    return t;
}

qint64 BookingPageState::hitungTab(const std::optional<StatusBooking>& status, const KpiBooking& kpi)
{
    if (!status)
        return kpi.total;
    switch (*status) {
    case StatusBooking::terjadwal:
        return kpi.terjadwal;
    case StatusBooking::selesai:
        return kpi.selesai;
    case StatusBooking::tidakHadir:
        return kpi.tidakHadir;
    case StatusBooking::batal:
        break;
    }
    return kpi.batal();
}

BookingPageState::BookingPageState(Opsi opsi, QObject* parent)
    : HalamanBerform([this](bool diam) { return muat(diam); }, opsi.tanyaUlang, parent), _opsi(std::move(opsi)),
      _cariPlat(this, _opsi.tundaPlat, wo_api::cariKendaraan, [this] { _platBerubah(); }, catatan::booking,
                {.minimum = 3, .buangTiapKetik = true}),
      _daftar(new DaftarBaris<BookingRuvo>(_opsiDaftar(_opsi.tundaCari, catatan::booking), this))
{
    _ikutiDaftar(_daftar, false);
}

BookingPageState::~BookingPageState()
{
    _cariPlat.hentikan();
}

void BookingPageState::mulai()
{
    muat();
    _muatTipe();
}

QDate BookingPageState::hariIni() const
{
    return jam::sekarang().toLocalTime().date();
}

std::optional<BookingRuvo> BookingPageState::kini() const
{
    if (const BookingRuvo* b = _daftar->kini())
        return *b;
    // A booking pinned after a lost answer, off the rows of this tab or range.
    if (_tersemat && _daftar->idTersemat() == _tersemat->id && _daftar->idTerpilih() == _tersemat->id)
        return _tersemat;
    return std::nullopt;
}

QString BookingPageState::teksBentrok() const
{
    if (_bentrokJam.isEmpty() || !_formBk)
        return {};
    QStringList isi;
    for (const BentrokJam& b : _bentrokJam)
        isi << b.plat + QStringLiteral(" (") + b.pelanggan + u')';
    return QStringLiteral("Jam ") + _formBk->jam.value_or(QString()) + QStringLiteral(" sudah ada ") +
        QString::number(_bentrokJam.size()) + QStringLiteral(" booking: ") + isi.join(QStringLiteral(", ")) +
        QStringLiteral(". Tetap boleh disimpan.");
}

// ---- Loads ----

QCoro::Task<void> BookingPageState::muat(bool diam)
{
    const auto minta = [this] {
        const Rentang r = rentang(_rentangKode, hariIni());
        return booking_api::muatHalamanBooking(_daftar->teksCari(), _statusFilter, r.first, r.second,
                                               _daftar->halaman() + 1, _daftar->ukuran());
    };
    std::optional<HalamanBooking> hasil = co_await _daftar->muatHalaman(minta, diam);
    if (!hasil)
        co_return;
    _kpiBk = hasil->kpi;
    // An open form keeps the list without a selection.
    _daftar->isi(std::move(hasil->baris), hasil->total, !_formBk);
    Q_EMIT daftarBerubah();
    Q_EMIT pilihanBerubah();
}

QCoro::Task<void> BookingPageState::_muatTipe()
{
    QPointer<BookingPageState> diri(this);
    try {
        QList<TipePelangganRuvo> tipe = co_await wo_api::muatTipePelanggan();
        if (!diri)
            co_return;
        _tipe = std::move(tipe);
        Q_EMIT isiFormBerubah();
    } catch (const std::exception& e) {
        qCWarning(catatan::booking) << "tipe pelanggan tidak termuat:" << e.what();
    }
}

void BookingPageState::segarSaatTampil()
{
    // The session's memory is found once the page is under the shell: the
    // detail's line follows its lost saves.
    connect(_pelaksana->ingatan(), &IngatanTakPasti::berubah, this, &BookingPageState::pilihanBerubah,
            Qt::UniqueConnection);
    muat(true);
}

// ---- Filters, paging, selection ----

void BookingPageState::aturStatus(std::optional<StatusBooking> status)
{
    _statusFilter = status;
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void BookingPageState::aturRentang(const QString& kode)
{
    _rentangKode = kode;
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void BookingPageState::pilih(qint64 id)
{
    const bool formTutup = _formBk.has_value();
    _daftar->pilih(id);
    _formBk.reset();
    _konfirmasi = false;
    _tampilKurang = false;
    _cariPlat.hentikan();
    if (formTutup)
        _kabarForm(bool(_formBk));
    Q_EMIT pilihanBerubah();
    Q_EMIT keadaanBerubah();
}

void BookingPageState::gerak(int langkah)
{
    if (const std::optional<qint64> id = _daftar->idGerak(langkah))
        pilih(*id);
}

// ---- Actions ----

bool BookingPageState::sibuk() const
{
    return _pelaksana->sibuk();
}

bool BookingPageState::mengirim() const
{
    return _pelaksana->mengirim();
}

QString BookingPageState::teksWoMungkinAda(const BookingRuvo& booking) const
{
    // Only a lost work order of this booking: a lost change of the booking
    // itself shows as the booking's own state.
    const IngatanTakPasti::Catatan* hilang = nullptr;
    for (const IngatanTakPasti::Catatan* c : _pelaksana->ingatan()->pada(KunciRekaman::kode(booking.kode)))
        if (c->jenis == jenis_tulisan::woBaru)
            hilang = c;
    if (!hilang)
        return {};
    // The work order the reload found for it, when it found one.
    const QString sebagai = hilang->temuan ? QStringLiteral(" sebagai ") + hilang->temuan->nama : QString();
    return QStringLiteral(
               "Work order booking ini mungkin sudah ada%1: koneksi terputus saat %2 dikirim. Periksa "
               "papan Work Order sebelum membuatnya lagi.")
        .arg(sebagai, hilang->kiriman);
}

QCoro::Task<void> BookingPageState::ubahStatus(BookingRuvo booking, StatusBooking status)
{
    const auto hasil = [this, booking, status](std::exception_ptr gagal) {
        _konfirmasi = false;
        if (gagal)
            _kilasan->kilasGagal(gagal, msGalat);
        else
            _kilasan->kilas(booking.kode + u' ' + status_booking::label(status).toLower());
        Q_EMIT keadaanBerubah();
    };
    // The request names the status asked for; after a lost answer the
    // reload shows it, and the next write on this booking asks first.
    const QString kiriman = (status == StatusBooking::batal ? QStringLiteral("Pembatalan ")
                                                            : status_booking::label(status) + u' ') +
                            booking.kode;
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = booking.id, status] { return booking_api::ubahStatusBooking(id, status); },
        .hasil = hasil,
        .tanpaId = _tanpaId(kiriman, jenis_tulisan::statusBooking, booking,
                            [status](const BookingRuvo& b) { return b.status == status; })};
    co_await _pelaksana->jalankan(std::move(langkah));
}

std::optional<BookingRuvo> BookingPageState::_tersimpan(qint64 id) const
{
    for (const BookingRuvo& b : _daftar->baris())
        if (b.id == id)
            return b;
    if (_tersemat && _tersemat->id == id)
        return _tersemat;
    return std::nullopt;
}

QString BookingPageState::_keadaan(qint64 id) const
{
    // The write's words name the booking's code already.
    const std::optional<BookingRuvo> tampil = _tersimpan(id);
    if (!tampil)
        return {};
    QString teks = QStringLiteral("Booking itu sekarang ") + status_booking::label(tampil->status);
    if (tampil->status == StatusBooking::terjadwal) {
        teks += QStringLiteral(", ") + booking_page::tanggalPanjang(tampil->tanggal);
        if (tampil->jam)
            teks += u' ' + *tampil->jam;
    }
    return teks + u'.';
}

PelaksanaAksi::TanpaId BookingPageState::_tanpaId(const QString& kiriman, const QString& jenis,
                                                  const BookingRuvo& booking,
                                                  std::function<bool(const BookingRuvo&)> berlaku)
{
    // A status change or a new date takes the booking off the tab or range
    // shown: it stays shown, read again by its code. What the page held
    // before the press never holds the change, so a reload that failed
    // tells nothing.
    return {.kiriman = kiriman,
            .jenis = jenis,
            .kunci = {KunciRekaman::kode(booking.kode)},
            .keadaan = [this, id = booking.id] { return _keadaan(id); },
            .berlaku =
                [this, id = booking.id, berlaku = std::move(berlaku)] {
                    const std::optional<BookingRuvo> b = _tersimpan(id);
                    return b && berlaku(*b);
                },
            .muatTersentuh = [this, id = booking.id, kode = booking.kode] { return _muatTersemat(id, kode); },
            .semat =
                [this, booking] {
                    _tersemat = booking;
                    _daftar->sematkan(booking.id);
                }};
}

QCoro::Task<void> BookingPageState::_muatTersemat(qint64 id, QString kode)
{
    // Only while it is pinned and off the rows: else the list shows it.
    if (_daftar->idTersemat() != id || _daftar->barisDari(id) >= 0)
        co_return;
    QPointer<BookingPageState> diri(this);
    try {
        BookingRuvo b = co_await booking_api::muatBooking(id, kode);
        if (!diri || _daftar->idTersemat() != id)
            co_return;
        _tersemat = std::move(b);
        Q_EMIT pilihanBerubah();
        Q_EMIT keadaanBerubah();
    } catch (...) {
        qCWarning(catatan::booking) << "booking" << kode
                                    << "tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}

void BookingPageState::klikBatalkan(const BookingRuvo& booking)
{
    if (sibuk())
        return;
    if (!_konfirmasi) {
        _konfirmasi = true;
        Q_EMIT keadaanBerubah();
        return;
    }
    ubahStatus(booking, StatusBooking::batal);
}

QCoro::Task<void> BookingPageState::buatWo(BookingRuvo booking)
{
    // Checked before anything is handed over: a refused menu would leave the
    // booking pending for whoever opens the board next.
    const std::optional<PenggunaContoh> u = _opsi.pengguna ? _opsi.pengguna() : layanan::penggunaAktif()();
    if (!u || !Menu(Menu::workOrder).bisa(*u)) {
        _kilasan->kilas(QStringLiteral("Anda tidak punya akses ke menu Work Order."), true, msGalat);
        co_return;
    }
    // Through the runner: while a work order of this booking or its plate
    // may already be stored, the user is asked before a second one starts.
    const QString plat = wo_baru::namaPlat(booking.plat);
    // The form sends as `asal`: a yes here is not asked again at its save.
    const quint64 asal = IngatanTakPasti::asalBaru();
    const auto serah = [this, booking, asal] {
        wo_api::woBaruDariBooking().aturPaksa(
            wo_api::BookingUntukWo{booking.id, booking.keluhan, booking.plat, booking.kode, asal});
        if (_opsi.bukaMenu)
            _opsi.bukaMenu(Menu::workOrder);
        _kilasan->kilas(QStringLiteral("WO Baru dibuka untuk ") + booking.plat +
                            QStringLiteral(". Booking ini otomatis Selesai setelah WO tersimpan."),
                        false, msGalat);
    };
    // Opening the form sends nothing and settles no lost save of the
    // booking: the runner only asks.
    PelaksanaAksi::TanpaId wo{.kiriman = QStringLiteral("WO baru dari ") + booking.kode,
                              .jenis = jenis_tulisan::woBaru,
                              .baru = true,
                              .kunci = {KunciRekaman::plat(plat), KunciRekaman::kode(booking.kode)},
                              .nama = plat,
                              .asal = asal};
    QPointer<BookingPageState> diri(this);
    auto tanya = _pelaksana->tanyaDulu(std::move(wo));
    const bool lanjut = co_await std::move(tanya);
    if (diri && lanjut)
        serah();
}

// ---- The form ----

void BookingPageState::_bukaForm(FormBk form)
{
    _formBk = std::move(form);
    // Its next save of a new booking asks after a lost one, whatever was
    // corrected; a form opened afresh asks only by the plate.
    _asalForm = IngatanTakPasti::asalBaru();
    _tampilKurang = false;
    _bentrokJam.clear();
    _cariPlat.hentikan();
    Q_EMIT saranDiganti();
    _kabarForm(bool(_formBk));
    Q_EMIT pilihanBerubah();
}

void BookingPageState::baru()
{
    _daftar->pilih(std::nullopt);
    _bukaForm(FormBk::baru(hariIni(), layanan::kategoriBengkelAktif().nilai() == QStringLiteral("mobil")));
}

void BookingPageState::ubah(const BookingRuvo& booking)
{
    _bukaForm(FormBk::dari(booking));
    _cekBentrok();
}

void BookingPageState::tutupForm()
{
    if (!_formBk)
        return;
    _formBk.reset();
    _cariPlat.hentikan();
    _kabarForm(bool(_formBk));
    Q_EMIT pilihanBerubah();
}

void BookingPageState::ubahForm(const std::function<void(FormBk&)>& ubah)
{
    if (!_formBk)
        return;
    ubah(*_formBk);
    Q_EMIT isiFormBerubah();
}

void BookingPageState::aturTanggal(QDate hari)
{
    if (!_formBk)
        return;
    _formBk->tanggal = booking_page::tengahMalam(hari);
    Q_EMIT isiFormBerubah();
    _cekBentrok();
}

void BookingPageState::aturJam(std::optional<QString> jam)
{
    if (!_formBk)
        return;
    _formBk->jam = std::move(jam);
    Q_EMIT isiFormBerubah();
    _cekBentrok();
}

void BookingPageState::aturMobil(bool mobil)
{
    ubahForm([mobil](FormBk& f) { f.mobil = mobil; });
}

void BookingPageState::aturTipe(std::optional<qint64> tipeId)
{
    ubahForm([tipeId](FormBk& f) { f.tipeId = tipeId; });
}

void BookingPageState::ubahPlat(const QString& teks)
{
    if (!_formBk)
        return;
    _formBk->plat = teks.toUpper();
    if (_formBk->kendaraan && platRapat(_formBk->plat) != platRapat(_formBk->kendaraan->plat))
        _formBk->kendaraan.reset();
    Q_EMIT isiFormBerubah();
    _cariPlat.ketik(teks);
}

void BookingPageState::_platBerubah()
{
    // Nothing is shown while a lookup runs; every keystroke, and every
    // form opened or closed, makes the answers still on their way stale.
    if (_cariPlat.mencari() || !_formBk)
        return;
    const QString dicari = platRapat(_cariPlat.teks());
    const QList<KendaraanDitemukan>& hasil = _cariPlat.hasil();
    const auto sama = std::find_if(hasil.cbegin(), hasil.cend(),
                                   [&](const KendaraanDitemukan& k) { return platRapat(k.plat) == dicari; });
    if (sama != hasil.cend() && !_formBk->kendaraan) {
        pakaiKend(KendaraanDitemukan(*sama));
        return;
    }
    Q_EMIT saranDiganti();
    Q_EMIT isiFormBerubah();
}

void BookingPageState::pakaiKend(const KendaraanDitemukan& k)
{
    if (!_formBk)
        return;
    _formBk->kendaraan = k;
    _formBk->plat = k.plat;
    _cariPlat.hentikan();
    Q_EMIT saranDiganti();
    Q_EMIT isiFormBerubah();
}

void BookingPageState::gantiKendaraan()
{
    if (!_formBk)
        return;
    _formBk->kendaraan.reset();
    _formBk->plat.clear();
    Q_EMIT isiFormBerubah();
}

void BookingPageState::pilihSaran(int i)
{
    if (_formBk && !_formBk->kendaraan && i >= 0 && i < std::min<qsizetype>(_cariPlat.hasil().size(), 5))
        pakaiKend(_cariPlat.hasil().at(i));
}

QCoro::Task<void> BookingPageState::_cekBentrok()
{
    const int nomor = ++_nomorCek;
    if (!_formBk || !_formBk->jam) {
        if (!_bentrokJam.isEmpty()) {
            _bentrokJam.clear();
            Q_EMIT isiFormBerubah();
        }
        co_return;
    }
    const std::optional<qint64> kecuali =
        _formBk->asli ? std::optional<qint64>(_formBk->asli->id) : std::nullopt;
    QPointer<BookingPageState> diri(this);
    try {
        QList<BentrokJam> bentrok =
            co_await booking_api::cekJamSama(_formBk->tanggal, *_formBk->jam, kecuali);
        if (!diri || _nomorCek != nomor)
            co_return;
        _bentrokJam = std::move(bentrok);
        Q_EMIT isiFormBerubah();
    } catch (const std::exception& e) {
        qCWarning(catatan::booking) << "cek jam gagal:" << e.what();
    }
}

namespace {

QCoro::Task<void> simpanBooking(FormBk form, std::shared_ptr<QString> kode)
{
    if (!form.asli)
        *kode = co_await booking_api::buatBooking(form.isian());
    else
        co_await booking_api::ubahJadwalBooking(form.asli->id, form.catatan, form.jam, form.keluhan, form.tanggal);
}

} // namespace

QCoro::Task<void> BookingPageState::simpan()
{
    if (!_mulaiSimpan(_formBk.has_value(), _formBk && _formBk->kurang(hariIni()).isEmpty()))
        co_return;
    const FormBk form = *_formBk;
    auto kode = std::make_shared<QString>();
    const auto hasil = [this, form, kode](std::exception_ptr gagal) {
        _menyimpan = false;
        if (gagal) {
            _kilasan->kilasGagal(gagal, msGalat);
            // A new booking that may be stored shows in the reloaded list
            // where a stored one goes; the form stays for the user to check.
            if (!form.asli && PelaksanaAksi::hasilTakPasti(gagal)) {
                _statusFilter = StatusBooking::terjadwal;
                _rentangKode = QStringLiteral("semua");
                _daftar->keHalamanPertama();
                Q_EMIT keadaanBerubah();
            }
            Q_EMIT isiFormBerubah();
            return;
        }
        if (!form.asli) {
            _kilasan->kilas(QStringLiteral("Booking ") + *kode + QStringLiteral(" tersimpan"));
            _statusFilter = StatusBooking::terjadwal;
            _rentangKode = QStringLiteral("semua");
            _daftar->keHalamanPertama();
            _daftar->pilih(std::nullopt);
        } else {
            _kilasan->kilas(QStringLiteral("Jadwal ") + form.asli->kode + QStringLiteral(" diubah"));
            _daftar->pilih(form.asli->id);
        }
        _formBk.reset();
        _cariPlat.hentikan();
        _kabarForm(bool(_formBk));
        Q_EMIT keadaanBerubah();
        Q_EMIT pilihanBerubah();
    };
    // The save ends once the list shows the booking saved (a new one
    // selected), so that a second press finds the page as it now is.
    // A new booking is known by its plate (as an intake form of that plate
    // knows its work order); a reschedule names the day and time it sends.
    const QString plat = wo_baru::namaPlat(form.plat);
    // Its found record: the booking of the plate that appeared after the
    // send, named as it then stood.
    const temuan_bengkel::Bacaan bacaan;
    const auto muncul = [bacaan, plat] {
        return temuan_bengkel::kalimatMuncul(bacaan, QStringLiteral("booking"), plat);
    };
    // Found stored after a lost answer: the form closes onto the booking
    // found, which the line names.
    const auto ditemukan = [this, muncul,
                            asal = _asalForm](const std::optional<IngatanTakPasti::Temuan>& temuan) {
        if (!temuan || !temuan->id || !_tutupFormKe(temuan->id, asal))
            return;
        QString garis = _kilasan->pesan();
        if (Kilasan::adalahGalat(garis))
            garis.remove(0, 1);
        _kilasan->tahan(garis + u' ' + muncul());
    };
    PelaksanaAksi::TanpaId tanpaId{.kiriman = QStringLiteral("Booking baru ") + plat,
                                   .jenis = jenis_tulisan::bookingBaru,
                                   .baru = true,
                                   .kunci = {KunciRekaman::plat(plat)},
                                   .nama = plat,
                                   .asal = _asalForm,
                                   .keadaan = muncul,
                                   .cariTemuan = temuan_bengkel::booking(plat, bacaan),
                                   .saatTersimpan = ditemukan};
    if (form.asli) {
        QString waktu = booking_page::tanggalPanjang(form.tanggal);
        if (form.jam)
            waktu += u' ' + *form.jam;
        const auto sama = [form](const BookingRuvo& b) {
            return b.tanggal.date() == form.tanggal.date() && b.jam == form.jam &&
                b.keluhan.trimmed() == form.keluhan.trimmed() &&
                b.catatan.trimmed() == form.catatan.trimmed();
        };
        tanpaId = _tanpaId(QStringLiteral("Jadwal ") + form.asli->kode + QStringLiteral(" (") + waktu + u')',
                           jenis_tulisan::jadwalBooking, *form.asli, sama);
        // Shown stored after a lost answer: the form closes onto the booking.
        tanpaId.saatTersimpan = [this, id = form.asli->id, asal = _asalForm](const auto&) {
            _tutupFormKe(id, asal);
        };
    }
    PelaksanaAksi::Langkah langkah{.kirim = [form, kode] { return simpanBooking(form, kode); },
                                   .hasil = hasil,
                                   .tanpaId = std::move(tanpaId)};
    if (!form.asli)
        langkah.sesudah = [this] { return _pilihBaru(); };
    co_await _jalankanSimpan(std::move(langkah));
}

bool BookingPageState::_tutupFormKe(qint64 id, quint64 asalForm)
{
    // A form opened afresh meanwhile is the user's: it stays.
    if (!_formBk || _asalForm != asalForm)
        return false;
    _formBk.reset();
    _cariPlat.hentikan();
    _daftar->pilih(id);
    _kabarForm(bool(_formBk));
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
    return true;
}

QCoro::Task<void> BookingPageState::_pilihBaru()
{
    // A form opened while the list reloaded stays open.
    if (!_daftar->baris().isEmpty() && !_formBk) {
        qint64 terbesar = _daftar->baris().first().id;
        for (const BookingRuvo& b : _daftar->baris())
            terbesar = std::max(terbesar, b.id);
        pilih(terbesar);
    }
    co_return;
}
