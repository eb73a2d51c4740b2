// The cashier state's sale: sending it with its client request id, a lost
// answer (the note locked, the catalog's stock loaded again, the same body
// sent again until the outcome is known), the sale kept in the app's memory
// meanwhile and shown again by a page that starts with it there, and the
// sale shown once stored.
#include "screens/kasir/kasir_page_state.h"

#include "services/api_klien.h"
#include "services/koneksi.h"
#include "services/layanan.h"
#include "utils/bulat.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace {

// Whether the sale may be stored after this failure. `takPasti`: its
// outcome was already unknown before this send. A first send that got no
// answer may be stored (a refused connection sent nothing); a repeat only
// settles it on an answer that refuses the sale itself: a lost answer, a
// server error, an expired session or a busy service leave it unknown.
bool mungkinTersimpan(const ApiException& e, bool takPasti)
{
    if (e.status == 0)
        return e.terkirim || takPasti;
    if (!takPasti)
        return false;
    return e.status >= 500 || e.status == 401 || e.status == 408 || e.status == 429;
}

QString pesanTakPasti(const ApiException& e)
{
    const QString awal = e.status != 0 ? layanan::pesanGalat(e)
        : e.terkirim ? (e.habisWaktu ? QStringLiteral("Server tidak menjawab.") : QStringLiteral("Koneksi terputus."))
                     : QStringLiteral("Tidak ada koneksi ke server.");
    return awal + QStringLiteral(" Penjualan mungkin sudah tersimpan — nota dikunci sampai jelas. Dikirim lagi "
                                 "otomatis saat koneksi kembali, atau tekan F12; tidak tercatat ganda.");
}

} // namespace

QCoro::Task<void> KasirPageState::bayar()
{
    if (_takPasti) {
        co_await selesaikanJual();
        co_return;
    }
    if (!bisaBayar())
        co_return;
    const TotalNota t = hitung();
    // A note past the largest amount is not sold: the line says why.
    if (lewatBatas(t)) {
        _galatBayar = QString::fromUtf8(bulat::pesanLewatUang);
        emit bayarBerubah();
        co_return;
    }
    // Another window of the app may have lost the answer of a sale of this
    // very note: the memory is read again, and that sale is asked about
    // before this note goes as a new one.
    IngatanTakPasti::aplikasi().muatUlang();
    if (std::optional<JualTerkirim> lain = _jualSamaTersimpan(t)) {
        co_await _tanyaJualSama(std::move(*lain));
        co_return;
    }
    if (!bisaBayar())
        co_return;
    const RingkasBayar r = ringkas(t);
    const QString id = _idPermintaan.ambil();
    const kasir_api::MasukanBayar m = kasir_api::masukanBayar(_nota, t, r, _daftarDp, _pilihan, id);
    // The receipt shows the note as it was sent, whatever reloads meanwhile.
    // Named before awaiting: GCC 12 destroys a braced temporary of an
    // awaited expression twice.
    JualTerkirim jual{.badan = kasir_api::susunBadanBayar(m),
                      .nota = _nota,
                      .total = t,
                      .ringkas = r,
                      .pilihan = _pilihan,
                      .waktu = jam::sekarang()};
    co_await _kirimJual(std::move(jual));
}

QCoro::Task<bool> KasirPageState::selesaikanJual()
{
    if (!_takPasti || _membayar)
        co_return false;
    JualTerkirim jual = *_takPasti;
    co_return co_await _kirimJual(std::move(jual));
}

namespace {

// The sale's request, on its way in the memory while it is: a door the user
// leaves by meanwhile names it as still being sent.
QCoro::Task<HasilBayar> bayarTercatat(Json badan, QString kiriman, QString id)
{
    const quint64 nomor = IngatanTakPasti::aplikasi().mulaiKirim(kiriman, id);
    try {
        HasilBayar hasil = co_await kasir_api::bayarKasir(std::move(badan));
        IngatanTakPasti::aplikasi().akhirKirim(nomor);
        co_return hasil;
    } catch (...) {
        IngatanTakPasti::aplikasi().akhirKirim(nomor);
        throw;
    }
}

} // namespace

QCoro::Task<bool> KasirPageState::_kirimJual(JualTerkirim jual)
{
    const bool sudahTakPasti = _takPasti.has_value();
    _membayar = true;
    _galatBayar.reset();
    emit bayarBerubah();
    // Kept from the send until the outcome is known: a logout, the page
    // closed or the app ended before the answer leave the sale unknown for
    // the next login, never forgotten. Settled in the memory whatever
    // became of the page meanwhile.
    const QString id = jual_terkirim::idPermintaan(jual);
    const auto selesai = [id] {
        if (!id.isEmpty())
            IngatanTakPasti::aplikasi().selesaiPenjualan(id);
    };
    if (!id.isEmpty())
        IngatanTakPasti::aplikasi().catatPenjualan(id, jual_terkirim::kiriman(jual),
                                                   jual_terkirim::keJson(jual));
    const std::optional<IngatanTakPasti::Lingkup> lingkup = IngatanTakPasti::aplikasi().lingkup();
    QPointer<KasirPageState> self(this);
    try {
        const HasilBayar hasil = co_await bayarTercatat(jual.badan, jual_terkirim::kiriman(jual), id);
        selesai();
        if (!self)
            co_return false;
        _membayar = false;
        _takPasti.reset();
        _saatTersimpan(jual, hasil);
        co_return true;
    } catch (const ApiException& e) {
        const bool mungkin = mungkinTersimpan(e, sudahTakPasti);
        if (!mungkin)
            selesai();
        if (!self)
            co_return false;
        _membayar = false;
        if (mungkin) {
            _takPasti = std::move(jual);
            _lingkupJual = lingkup;
            _galatBayar = pesanTakPasti(e);
        } else {
            // Refused: not stored. The note is free again, its request id
            // kept while it stays as it is.
            _takPasti.reset();
            _galatBayar = layanan::pesanGalat(e);
            // Prices, stock or the work order moved under the note: shown
            // anew (a work order changed in the workshop empties the note).
            if (e.code == QLatin1String("total_changed") || e.status == 422 || e.status == 409) {
                muatKatalog();
                if (_nota.wo)
                    muatAntrean();
            }
        }
    } catch (const std::exception& e) {
        // An answer that could not be read after a repeat leaves it unknown.
        if (!sudahTakPasti)
            selesai();
        if (!self)
            co_return false;
        _membayar = false;
        if (sudahTakPasti) {
            _takPasti = std::move(jual);
            _lingkupJual = lingkup;
        }
        _galatBayar = layanan::pesanGalat(e);
    }
    // Still unknown: the catalog as the service holds it, the sale's parts
    // perhaps taken (also after each resend that stays unknown).
    if (_takPasti)
        _muatKatalogTakPasti();
    emit notaBerubah();
    emit bayarBerubah();
    co_return false;
}

QCoro::Task<void> KasirPageState::_muatKatalogTakPasti()
{
    // Its answer tells the connection is up, which is not the connection
    // coming back: the sale is not sent again for it (the next drop would
    // reload again, and so on without end).
    ++_memuatTakPasti;
    const QPointer<KasirPageState> self(this);
    co_await muatKatalog();
    if (self)
        --_memuatTakPasti;
}

void KasirPageState::_saatTersimpan(const JualTerkirim& jual, const HasilBayar& hasil)
{
    HasilBayar tampil = hasil;
    tampil.total = hasil.total >= 1 ? hasil.total : jual.total.total;
    tampil.catatanServis.clear();
    _hasil = tampil;
    ++_notaSesi;
    _omzetSesi += tampil.total;
    _struk = _susunStruk(jual.nota, &hasil, jual.total, jual.ringkas, jual.pilihan);
    _statusCetak.clear();
    emit katalogBerubah();
    emit notaBerubah();
    emit bayarBerubah();
    emit selesaiBerubah();
    emit terjual();
    // What the sale used up: the deposits left and the stock.
    muatDp();
    muatKatalog();
}

QCoro::Task<void> KasirPageState::tanyaJualTakPasti()
{
    if (!_takPasti || _menanyaJual)
        co_return;
    if (!_tanya) {
        _kilas(QStringLiteral("Selesaikan dulu penjualan yang mungkin sudah tersimpan (F12)."), true, 5000);
        co_return;
    }
    const QString pesan =
        QStringLiteral("%1 mungkin sudah tersimpan — jawabannya tidak sampai. Nota "
                       "tidak bisa dikosongkan atau diganti sebelum hasilnya jelas. Kirim lagi "
                       "sekarang? Server mengenali kiriman ulang, jadi tidak tercatat ganda.")
            .arg(jual_terkirim::kiriman(*_takPasti));
    QPointer<KasirPageState> self(this);
    const bool selesaikan = co_await _tanyaJual(pesan);
    if (self && selesaikan)
        co_await selesaikanJual();
}

QCoro::Task<bool> KasirPageState::_tanyaJual(QString pesan)
{
    if (_menanyaJual)
        co_return false;
    _menanyaJual = true;
    QPointer<KasirPageState> self(this);
    // Named before awaiting (GCC 12).
    const auto tanya = _tanya;
    const QString judul = QStringLiteral("Penjualan belum jelas");
    const QString tombol = QStringLiteral("Selesaikan sekarang");
    const bool selesaikan = co_await tanya(judul, pesan, tombol);
    if (!self)
        co_return false;
    _menanyaJual = false;
    co_return selesaikan;
}

std::optional<JualTerkirim> KasirPageState::_jualSamaTersimpan(const TotalNota& t) const
{
    for (const IngatanTakPasti::Catatan& c : IngatanTakPasti::aplikasi().semua()) {
        if (c.idPermintaan.isEmpty() || c.idPermintaan == _idPermintaan.nilai())
            continue;
        std::optional<JualTerkirim> j = jual_terkirim::dariJson(c.data);
        if (j && jual_terkirim::idPermintaan(*j) == c.idPermintaan && jual_terkirim::samaIsi(*j, _nota, t))
            return j;
    }
    return std::nullopt;
}

QCoro::Task<void> KasirPageState::_tanyaJualSama(JualTerkirim jual)
{
    if (_menanyaJual || terkunci())
        co_return;
    const QDateTime lokal = jual.waktu.toLocalTime();
    const QString kiriman = jual_terkirim::kiriman(jual);
    if (!_tanya) {
        _kilas(
            QStringLiteral("%1 yang dikirim pukul %2 mungkin sudah tersimpan — periksa dulu daftar kiriman "
                           "belum jelas.")
                .arg(kiriman, format::jamMenit(lokal)),
            true, 5000);
        co_return;
    }
    const QString pesan =
        QStringLiteral(
            "%1 yang dikirim %2 pukul %3 mungkin sudah tersimpan — jawabannya tidak sampai. Isinya "
            "sama dengan nota ini. Selesaikan penjualan itu sekarang? Server mengenali kiriman "
            "ulang, jadi tidak tercatat ganda; nota ini tidak dikirim sebagai penjualan baru.")
            .arg(kiriman, format::tglRingkas(lokal), format::jamMenit(lokal));
    QPointer<KasirPageState> self(this);
    const bool selesaikan = co_await _tanyaJual(pesan);
    if (!self || !selesaikan || terkunci())
        co_return;
    // The note becomes that sale, locked, and goes with its request id.
    _kunciJual(std::move(jual));
    emit katalogBerubah();
    emit notaBerubah();
    emit bayarBerubah();
    co_await selesaikanJual();
}

void KasirPageState::_kunciJual(JualTerkirim jual)
{
    _nota = jual.nota;
    _pilihan = jual.pilihan;
    _idPermintaan.lepas();
    _takPasti = std::move(jual);
    _lingkupJual = IngatanTakPasti::aplikasi().lingkup();
    _asalNota = IngatanTakPasti::asalBaru();
}

void KasirPageState::_pasangJualTakPasti()
{
    // A sale the memory holds for this user and branch (also once the
    // memory follows a login or a branch that came after the page).
    connect(&IngatanTakPasti::aplikasi(), &IngatanTakPasti::berubah, this, [this] {
        _jualDiperiksa();
        _pulihkanJual();
    });
    // The connection is back: the unknown sale goes again by itself, after
    // the exchange that told it (never inside it).
    connect(&koneksi::koneksiTerputus(), &NilaiDasar::berubah, this, [this] {
        if (koneksi::koneksiTerputus().nilai() || !_takPasti || _memuatTakPasti > 0)
            return;
        QTimer::singleShot(0, this, [this] {
            if (_takPasti && !_membayar && !koneksi::koneksiTerputus().nilai())
                selesaikanJual();
        });
    });
}

void KasirPageState::_jualDiperiksa()
{
    if (!_takPasti || _membayar)
        return;
    // The memory follows another user or branch now (a logout, a branch
    // switch): the sale stays kept where it was sent, not checked off.
    if (IngatanTakPasti::aplikasi().lingkup() != _lingkupJual)
        return;
    const QString id = jual_terkirim::idPermintaan(*_takPasti);
    const QList<IngatanTakPasti::Catatan>& semua = IngatanTakPasti::aplikasi().semua();
    if (id.isEmpty() || std::any_of(semua.cbegin(), semua.cend(),
                                    [&id](const IngatanTakPasti::Catatan& c) { return c.idPermintaan == id; }))
        return;
    // The user checked it off in the list of kept writes (found in the
    // history): the note it locked is free and empty.
    const QString kiriman = jual_terkirim::kiriman(*_takPasti);
    _takPasti.reset();
    _idPermintaan.lepas();
    _kosongkanNota();
    _galatBayar = kiriman + QStringLiteral(" ditandai sudah diperiksa; nota dikosongkan.");
    emit bayarBerubah();
    muatKatalog();
    muatDp();
}

void KasirPageState::_pulihkanJual()
{
    if (_memulihkanJual || _takPasti || _membayar || _hasil || !_nota.baris.isEmpty())
        return;
    // Copied: setting one aside changes the memory.
    QList<IngatanTakPasti::Catatan> jual;
    for (const IngatanTakPasti::Catatan& c : IngatanTakPasti::aplikasi().semua())
        if (!c.idPermintaan.isEmpty())
            jual.append(c);
    if (jual.isEmpty())
        return;
    _memulihkanJual = true;
    QStringList rusak;
    std::optional<JualTerkirim> pulih;
    // The oldest readable one; every unreadable one is set aside at once,
    // named for the user.
    for (const IngatanTakPasti::Catatan& c : std::as_const(jual)) {
        std::optional<JualTerkirim> j = jual_terkirim::dariJson(c.data);
        if (j && jual_terkirim::idPermintaan(*j) == c.idPermintaan && !j->nota.baris.isEmpty()) {
            if (!pulih)
                pulih = std::move(j);
            continue;
        }
        const QString jalur = IngatanTakPasti::aplikasi().sisihkanPenjualan(c.idPermintaan);
        qCWarning(catatan::kasir) << "penjualan belum jelas tidak terbaca:" << c.kiriman
                                  << (jalur.isEmpty() ? "tidak bisa disisihkan" : "disisihkan ke") << jalur;
        rusak << (jalur.isEmpty()
                      ? QStringLiteral("%1 yang belum jelas tidak terbaca di komputer ini.").arg(c.kiriman)
                      : QStringLiteral("%1 yang belum jelas tidak terbaca di komputer ini; catatannya "
                                       "disisihkan di folder data aplikasi.")
                            .arg(c.kiriman));
    }
    _memulihkanJual = false;
    if (!rusak.isEmpty())
        rusak << QStringLiteral("Periksa riwayat penjualan sebelum menjual ulang nota itu.");
    if (pulih) {
        // The note as it was sold, locked with its sale; the catalog for its
        // vehicle kind.
        _kunciJual(std::move(*pulih));
        const QDateTime lokal = _takPasti->waktu.toLocalTime();
        rusak.prepend(
            QStringLiteral("%1 yang dikirim %2 pukul %3 belum jelas — jawabannya tidak sampai, jadi "
                           "mungkin sudah tersimpan. Nota dikunci sampai jelas. Dikirim lagi otomatis "
                           "saat koneksi kembali, atau tekan F12; tidak tercatat ganda.")
                .arg(jual_terkirim::kiriman(*_takPasti), format::tglRingkas(lokal), format::jamMenit(lokal)));
    }
    _galatBayar = rusak.join(QLatin1Char(' '));
    emit katalogBerubah();
    emit notaBerubah();
    emit bayarBerubah();
    if (_takPasti)
        muatKatalog();
}
