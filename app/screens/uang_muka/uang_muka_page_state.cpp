#include "screens/uang_muka/uang_muka_page_state.h"

#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "services/uang_muka_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>

const QList<std::pair<QString, std::optional<StatusDp>>>& UangMukaPageState::tabs()
{
    static const QList<std::pair<QString, std::optional<StatusDp>>> daftar{
        {QStringLiteral("Dipegang"), StatusDp::dipegang},
        {QStringLiteral("Terpakai"), StatusDp::terpakai},
        {QStringLiteral("Dikembalikan"), StatusDp::dikembalikan},
        {QStringLiteral("Semua"), std::nullopt}};
    return daftar;
}

UangMukaPageState::UangMukaPageState(Opsi opsi, QObject* parent)
    : HalamanBerform([this](bool diam) { return muat(diam); }, opsi.tanyaUlang, parent), _opsi(opsi),
      _daftar(new DaftarBaris<DpRuvo>(_opsiDaftar(_opsi.tundaCari, catatan::uangMuka), this))
{
    _ikutiDaftar(_daftar, true);
}

UangMukaPageState::~UangMukaPageState() = default;

void UangMukaPageState::mulai()
{
    muat();
    muatBank();
}

bool UangMukaPageState::sibuk() const
{
    return _pelaksana->sibuk();
}

QCoro::Task<void> UangMukaPageState::muat(bool diam)
{
    const auto minta = [this] {
        return uang_muka_api::muatHalamanDp(_daftar->halaman() + 1, _daftar->teksCari(), _status,
                                            _daftar->ukuran());
    };
    std::optional<HalamanDp> hasil = co_await _daftar->muatHalaman(minta, diam);
    if (!hasil)
        co_return;
    _ringkasan = hasil->ringkasan;
    _izinTermuat = true;
    _bisaTerima = hasil->bisaTerima;
    _bisaKembalikan = hasil->bisaKembalikan;
    // With a form open nothing new is selected; a selection that left the
    // rows goes.
    _daftar->isi(std::move(hasil->baris), hasil->total, !_form);
    Q_EMIT daftarBerubah();
}

QCoro::Task<void> UangMukaPageState::muatBank()
{
    if (!layanan::klien())
        co_return;
    QPointer<UangMukaPageState> diri(this);
    try {
        kasir_api::RefBayar ref = co_await kasir_api::muatRefBayar();
        if (!diri)
            co_return;
        _rekening = std::move(ref.bank);
        Q_EMIT keadaanBerubah();
        if (_form)
            Q_EMIT isiFormBerubah();
    } catch (...) {
        qCWarning(catatan::uangMuka) << "rekening bank tidak termuat:"
                                     << galat_halaman::teks(std::current_exception());
    }
}

void UangMukaPageState::segarSaatTampil()
{
    muat(true);
}

void UangMukaPageState::aturTab(std::optional<StatusDp> status)
{
    _status = status;
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void UangMukaPageState::pilih(qint64 id)
{
    if (_form) {
        _form.reset();
        _kabarForm(bool(_form));
    }
    _daftar->pilih(id);
}

QString UangMukaPageState::_keadaan(qint64 id) const
{
    const int i = _daftar->barisDari(id);
    if (i < 0)
        return {};
    const DpRuvo& d = _daftar->baris().at(i);
    return d.kode + QStringLiteral(" sekarang ") + d.status.label() + u'.';
}

QCoro::Task<void> UangMukaPageState::_tampilkanTersemat(qint64 id)
{
    if (_daftar->idTersemat() != id || _daftar->barisDari(id) >= 0 || !_status)
        co_return;
    _status.reset();
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    co_await muat(true);
}

void UangMukaPageState::gerak(int langkah)
{
    const std::optional<qint64> tujuan = _daftar->idGerak(langkah);
    if (tujuan)
        pilih(*tujuan);
}

void UangMukaPageState::baru()
{
    if (!_izinTermuat || !_bisaTerima) {
        _kilasan->kilas(_izinTermuat ? teksTanpaIzin : teksBelumTermuat, true, 5000);
        return;
    }
    _form = FormDp{};
    _asalForm = IngatanTakPasti::asalBaru();
    _tampilKurang = false;
    _daftar->pilih(std::nullopt);
    _kabarForm(bool(_form));
}

void UangMukaPageState::tutupForm()
{
    if (!_form)
        return;
    _form.reset();
    _kabarForm(bool(_form));
}

void UangMukaPageState::ubahForm(const std::function<void(FormDp&)>& ubah, bool gambarUlang)
{
    if (!_form)
        return;
    ubah(*_form);
    if (gambarUlang)
        Q_EMIT isiFormBerubah();
}

namespace {

// Deposits read when a lost new one is looked up: the first page only, the
// newest.
constexpr qint64 ukuranCariDp = 100;

QCoro::Task<void> kirimKembali(qint64 id, QString alasan)
{
    co_await uang_muka_api::kembalikanDp(id, alasan);
}

QCoro::Task<void> kirimTerima(PermintaanDp p, std::shared_ptr<DpRuvo> baru)
{
    *baru = co_await uang_muka_api::terimaDp(std::move(p));
}

// Who pays f's deposit, as the list names the payer: the work order's
// code, the customer's name, or the walk-in payer's name as it is sent.
QString pembayar(const FormDp& f)
{
    if (f.untuk == QLatin1String("wo"))
        return f.wo ? f.wo->kode : QString();
    if (f.untuk == QLatin1String("pelanggan"))
        return f.pelanggan ? f.pelanggan->nama : QString();
    return f.namaPenitip.simplified();
}

// What a receipt of f sends, in the user's words.
QString kirimanTerima(const FormDp& f)
{
    const QString dari = pembayar(f);
    return QStringLiteral("Uang muka ") + format::rp(f.jumlah) +
        (dari.isEmpty() ? QString() : QStringLiteral(" untuk ") + dari);
}

// The deposit a new form receives as the user knows it: who pays it, the
// same for every form that holds them.
KunciRekaman rekamanTerima(const FormDp& f)
{
    QString siapa;
    if (f.untuk == QLatin1String("wo") && f.wo)
        siapa = f.wo->kode;
    else if (f.untuk == QLatin1String("pelanggan") && f.pelanggan)
        siapa = QString::number(f.pelanggan->id);
    else
        siapa = f.namaPenitip.simplified().toLower();
    return KunciRekaman::pembayar(f.untuk, siapa);
}

// Whether the listed deposit d holds what f sends: its payer, amount and
// method.
bool dariForm(const DpRuvo& d, const FormDp& f)
{
    if (d.jumlah != f.jumlah || d.metode != f.metode)
        return false;
    if (f.untuk == QLatin1String("wo"))
        return f.wo && d.kodeWo == f.wo->kode;
    const QString nama = pembayar(f);
    return !nama.isEmpty() && d.atasNama && d.atasNama->simplified().compare(nama, Qt::CaseInsensitive) == 0;
}

// One page of the deposits of a payer (every state).
QCoro::Task<temuan_baru::Halaman<DpRuvo>> halamanPembayar(int halaman, QString pembayar)
{
    auto muat = uang_muka_api::muatHalamanDp(halaman, pembayar, std::nullopt, ukuranCariDp);
    HalamanDp h = co_await std::move(muat);
    co_return temuan_baru::Halaman<DpRuvo>{std::move(h.baris), int(h.total)};
}

} // namespace

temuan_baru::Cari UangMukaPageState::cariDpBaru(const FormDp& f)
{
    // The service lists deposits newest first (by when they were received).
    return temuan_baru::terbaruDulu<DpRuvo>(
        [q = pembayar(f)](int h) { return halamanPembayar(h, q); },
        [f](const DpRuvo& d) -> std::optional<temuan_baru::Calon> {
            if (!dariForm(d, f))
                return std::nullopt;
            return temuan_baru::Calon{d.id, {KunciRekaman::kode(d.kode), d.kode}};
        });
}

bool UangMukaPageState::_dikembalikan(qint64 id) const
{
    const int i = _daftar->barisDari(id);
    return i >= 0 && _daftar->baris().at(i).status == StatusDp::dikembalikan;
}

QCoro::Task<void> UangMukaPageState::kembalikan(DpRuvo dp, QString alasan)
{
    const auto hasil = [this, dp](std::exception_ptr gagal) {
        if (gagal) {
            _kilasan->kilasGagal(gagal, 6000);
            // Refused (refunded or used meanwhile): the list shows it as
            // the service holds it.
            if (!PelaksanaAksi::hasilTakPasti(gagal))
                muat(true);
        } else {
            _kilasan->kilas(dp.kode + QStringLiteral(" dikembalikan · ") + format::rp(dp.jumlah));
        }
    };
    // The page's reload shows the deposit's state, after the refund and
    // after a lost answer; then the deposit stays selected, from every
    // state when its tab no longer lists it.
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = dp.id, alasan] { return kirimKembali(id, alasan); },
        .hasil = hasil,
        .tanpaId =
            PelaksanaAksi::TanpaId{.kiriman = QStringLiteral("Pengembalian ") + dp.kode +
                                       QStringLiteral(" (") + format::rp(dp.jumlah) + u')',
                                   .jenis = jenis_tulisan::dpKembali,
                                   .kunci = {KunciRekaman::kode(dp.kode)},
                                   .keadaan = [this, id = dp.id] { return _keadaan(id); },
                                   .berlaku = [this, id = dp.id] { return _dikembalikan(id); },
                                   .muatTersentuh = [this, id = dp.id] { return _tampilkanTersemat(id); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> UangMukaPageState::simpan()
{
    if (!_mulaiSimpan(_form.has_value(), _form && _form->kurang().isEmpty()))
        co_return;
    auto baru = std::make_shared<DpRuvo>();
    // Before the reload: the form closes and the new deposit's tab, first
    // page and row are set, so that the reload shows it selected.
    const auto hasil = [this, baru](std::exception_ptr gagal) {
        _menyimpan = false;
        if (gagal) {
            _kilasan->kilasGagal(gagal, 6000);
            Q_EMIT isiFormBerubah();
            return;
        }
        _kilasan->kilas(QStringLiteral("Uang muka ") + baru->kode + QStringLiteral(" diterima · ") +
                        format::rp(baru->jumlah));
        _form.reset();
        _kabarForm(bool(_form));
        _status = StatusDp::dipegang;
        _daftar->keHalamanPertama();
        _daftar->pilih(baru->id);
        Q_EMIT keadaanBerubah();
    };
    // The page's reload lists the deposit, after the save and after a lost
    // answer (the form then stays open over the list until the reload
    // finds the deposit stored).
    PelaksanaAksi::Langkah langkah{
        .kirim = [p = _form->permintaan(), baru] { return kirimTerima(p, baru); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = kirimanTerima(*_form),
            .jenis = jenis_tulisan::dpBaru,
            .baru = true,
            .kunci = {rekamanTerima(*_form)},
            .asal = _asalForm,
            .cariTemuan = cariDpBaru(*_form),
            .saatTersimpan = [this, asal = _asalForm](const std::optional<IngatanTakPasti::Temuan>& temuan) {
                _tutupTersimpan(asal, temuan ? temuan->id : 0);
            }}};
    co_await _jalankanSimpan(std::move(langkah));
}

void UangMukaPageState::_tutupTersimpan(quint64 asal, qint64 id)
{
    if (!_form || _asalForm != asal)
        return;
    _form.reset();
    _kabarForm(bool(_form));
    if (!id)
        return;
    if (_daftar->barisDari(id) >= 0)
        _daftar->pilih(id);
    else
        _tampilkanBaru(id);
}

QCoro::Task<void> UangMukaPageState::_tampilkanBaru(qint64 id)
{
    _status = StatusDp::dipegang;
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    const QPointer<UangMukaPageState> diri(this);
    co_await muat(true);
    if (diri && !_form && _daftar->barisDari(id) >= 0)
        _daftar->pilih(id);
}
