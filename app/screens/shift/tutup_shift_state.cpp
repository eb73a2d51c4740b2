/*
 * Holds the closing dialog's state and talks to the shift service. muat loads the running session.
 * ketikFisik and aturPecahan keep the counted cash in _teksFisik as plain digits. tutup sends the
 * close through PelaksanaAksi, and cetak prints once a result exists. ketikFisik, aturPecahan and
 * a failed close all call _ubahHitung, which disarms the two-click close, so a changed amount
 * needs two presses again. tampilan derives the view from _hasil, _memuat and _shift, and
 * tampilanBerubah fires when a load or a close completes.
 */
#include "screens/shift/tutup_shift_state.h"

#include "data/laporan.h"
#include "services/cetak_shift_layanan.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/shift_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QPointer>

#include <algorithm>

namespace {

QString teksGalat(std::exception_ptr e)
{
    return galat_halaman::teks(e, QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
}

} // namespace

namespace teks_tutup_shift {

QString waktu(const std::optional<QDateTime>& w)
{
    if (!w)
        return QStringLiteral("—");
    return QStringLiteral("%1/%2 ").arg(w->date().day()).arg(w->date().month()) + format::jamMenit(*w);
}

QString nilai(qint64 jumlah, bool minus)
{
    return (minus && jumlah != 0 ? QStringLiteral("−") : QString()) + format::rp(jumlah);
}

QString nonTunai(const ShiftBerjalan& s)
{
    QStringList bagian;
    // Methods keyed "cash" and zero amounts are left out. For example, cash 100000 and QRIS 0 give
    // an empty string.
    for (const auto& [metode, jumlah] : s.perMetode)
        if (metode != QLatin1String("cash") && jumlah != 0)
            bagian << laporan::labelMetodeBayar(metode) + QStringLiteral(" Rp ") + format::angka(jumlah);
    return bagian.isEmpty() ? QString() : QStringLiteral("Non-tunai: ") + bagian.join(QStringLiteral(" · "));
}

QString selisih(qint64 selisih)
{
    if (selisih == 0)
        return QStringLiteral("Kas pas");
    // The sign picks the word, and ribuanMutlak prints the magnitude. For example, −5000 gives
    // "Kurang Rp " followed by the absolute amount.
    return (selisih < 0 ? QStringLiteral("Kurang Rp ") : QStringLiteral("Lebih Rp ")) +
        format::ribuanMutlak(selisih);
}

QString labelSelisih(qint64 selisih)
{
    if (selisih == 0)
        return QStringLiteral("Selisih");
    return selisih < 0 ? QStringLiteral("Selisih (kurang)") : QStringLiteral("Selisih (lebih)");
}

} // namespace teks_tutup_shift

TutupShiftState::TutupShiftState(Tanya tanya, QObject* parent)
    : QObject(parent), _pelaksana(new PelaksanaAksi({.tanya = std::move(tanya)}, this))
{
    // Changes in the request's busy state are passed on as hitungBerubah so the buttons disable
    // and enable.
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &TutupShiftState::hitungBerubah);
}

TutupShiftState::Tampilan TutupShiftState::tampilan() const
{
    // A result wins over loading. A failed load leaves _shift empty, so it falls to tanpaShift
    // with _galat set.
    if (_hasil)
        return Tampilan::hasil;
    if (_memuat)
        return Tampilan::memuat;
    return _shift ? Tampilan::hitung : Tampilan::tanpaShift;
}

bool TutupShiftState::sibuk() const
{
    return _pelaksana->sibuk();
}

qint64 TutupShiftState::kasFisik() const
{
    return format::digit(_teksFisik);
}

qint64 TutupShiftState::selisih() const
{
    // For example, a counted 480000 against an expected 500000 gives −20000, which is short.
    return _shift ? kasFisik() - _shift->kasDiharapkan() : 0;
}

bool TutupShiftState::bisaTutup() const
{
    return _shift && !_hasil && !sibuk() && !_teksFisik.isEmpty();
}

int TutupShiftState::jumlahPecahan(qint64 nilai) const
{
    for (const auto& [n, jumlah] : _pecahan)
        if (n == nilai)
            return jumlah;
    return 0;
}

QCoro::Task<void> TutupShiftState::muat()
{
    QPointer<TutupShiftState> diri(this);
    _memuat = true;
    _galat.reset();
    std::optional<ShiftBerjalan> shift;
    std::exception_ptr gagal;
    try {
        shift = co_await shift_api::muatShiftBerjalan();
    } catch (...) {
        gagal = std::current_exception();
    }
    // The object may be destroyed during the await, so members are touched only if it still
    // exists.
    if (!diri)
        co_return;
    // A failed load keeps whatever _shift held and records only the error text.
    if (gagal)
        _galat = teksGalat(gagal);
    else
        _shift = std::move(shift);
    _memuat = false;
    Q_EMIT tampilanBerubah();
}

void TutupShiftState::_ubahHitung()
{
    _yakin = false;
    Q_EMIT hitungBerubah();
}

void TutupShiftState::ketikFisik(const QString& teks)
{
    // An entry without a digit is no amount: the field stays blank and the
    // close off, as the login's opening cash does.
    _teksFisik = format::hanyaDigit(teks).isEmpty() ? QString() : QString::number(format::digit(teks));
    _pecahan.clear();
    _ubahHitung();
}

void TutupShiftState::aturPecahan(qint64 nilai, int jumlah)
{
    jumlah = std::clamp(jumlah, 0, jumlahMaks);
    auto it =
        std::find_if(_pecahan.begin(), _pecahan.end(), [nilai](const auto& p) { return p.first == nilai; });
    if (it != _pecahan.end())
        it->second = jumlah;
    else
        _pecahan.append({nilai, jumlah});
    // The counted cash is the sum of value × count. For example, 2×50000 + 3×1000 gives "103000".
    // All zero gives an empty text, which disables the close.
    qint64 total = 0;
    for (const auto& [n, k] : _pecahan)
        total += n * k;
    _teksFisik = total > 0 ? QString::number(total) : QString();
    _ubahHitung();
}

void TutupShiftState::aturTampilPecahan(bool tampil)
{
    if (_tampilPecahan == tampil)
        return;
    _tampilPecahan = tampil;
    Q_EMIT pecahanBerubah();
}

QCoro::Task<void> TutupShiftState::tutup()
{
    if (!bisaTutup())
        co_return;
    // The first press only arms and emits, so the button can relabel itself.
    if (!_yakin) {
        _yakin = true;
        Q_EMIT hitungBerubah();
        co_return;
    }
    // The amount, note and nonzero counts are copied before sending, so edits made during the
    // request change neither what is sent nor the result.
    const qint64 kas = kasFisik();
    const QString catatan = _catatan;
    PecahanHitung dihitung;
    for (const auto& p : _pecahan)
        if (p.second > 0)
            dihitung.append(p);
    _galat.reset();
    PelaksanaAksi::Langkah langkah{
        .kirim = [kas, catatan] { return shift_api::tutupShiftKas(kas, catatan); },
        .hasil =
            [this, kas, catatan, dihitung](std::exception_ptr gagal) {
                // A failed close stores its error text and disarms, so a retry needs two presses
                // again.
                if (gagal) {
                    _galat = teksGalat(gagal);
                    _ubahHitung();
                    return;
                }
                _tertutup(kas, catatan, dihitung);
            },
        // Without a request id: a lost answer loads the running session
        // again, and the next close asks first.
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = QStringLiteral("Tutup shift (kas fisik %1)").arg(format::rp(kas)),
                .jenis = jenis_tulisan::tutupShift,
                .kunci = {KunciRekaman::kode(QStringLiteral("berjalan"), QStringLiteral("shift"))},
                .nama = QStringLiteral("shift kas"),
                .keadaan =
                    [this] {
                        return _hasil ? QStringLiteral("Shift kas sudah tercatat ditutup.")
                                      : QStringLiteral("Shift kas masih tercatat berjalan.");
                    },
                // The running session read again is gone: closed.
                .berlaku = [this] { return _hasil.has_value(); },
                .muatTersentuh = [this, kas, catatan,
                                  dihitung] { return _periksaTutup(kas, catatan, dihitung); }},
    };
    co_await _pelaksana->jalankan(std::move(langkah));
}

void TutupShiftState::_tertutup(qint64 kas, const QString& catatan, const PecahanHitung& dihitung)
{
    // The difference uses the sent amount and the expected cash of the loaded session. The time is
    // the local clock when the answer arrived.
    _hasil =
        HasilTutupShift{catatan, jam::sekarang().toLocalTime(), kas, dihitung, kas - _shift->kasDiharapkan()};
    Q_EMIT tampilanBerubah();
}

QCoro::Task<void> TutupShiftState::_periksaTutup(qint64 kas, QString catatan, PecahanHitung dihitung)
{
    // Nothing is checked once a result exists or when the executor does not report the outcome as
    // unknown.
    if (_hasil || !_pelaksana->takPasti())
        co_return;
    QPointer<TutupShiftState> diri(this);
    std::optional<ShiftBerjalan> berjalan;
    try {
        berjalan = co_await shift_api::muatShiftBerjalan();
    } catch (...) {
        // Unknown still: the failure line says so, and the next close asks.
        qCWarning(catatan::kasir) << "shift kas berjalan tidak termuat sesudah tutup tak pasti:"
                                  << catatan::sebab(std::current_exception());
        co_return;
    }
    // A session that still runs means the close was not stored, so the state stays as it is.
    if (!diri || berjalan)
        co_return;
    // The service closed it: on to the result view with its print.
    _tertutup(kas, catatan, dihitung);
}

QCoro::Task<void> TutupShiftState::cetak()
{
    // Printing needs a loaded session and a result. A print already running refuses a second one.
    if (!_shift || !_hasil || _mencetak)
        co_return;
    _mencetak = true;
    _pesanCetak = QStringLiteral("Mengirim ke printer…");
    Q_EMIT cetakBerubah();
    RingkasanShift r;
    r.catatan = _hasil->catatan;
    r.ditutup = _hasil->ditutup;
    r.kasFisik = _hasil->kasFisik;
    r.pecahan = _hasil->pecahan;
    r.shift = *_shift;
    // The cashier's name is filled in only while a user is active.
    if (const auto& pengguna = layanan::penggunaAktif().nilai())
        r.namaKasir = pengguna->namaTampil();
    QPointer<TutupShiftState> diri(this);
    const HasilCetak h = co_await cetak_shift_layanan::cetakRingkasanShift(std::move(r));
    if (!diri)
        co_return;
    _mencetak = false;
    _pesanCetak = h.pesan;
    Q_EMIT cetakBerubah();
}
