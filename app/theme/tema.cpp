/*
 * Keeps the theme in function-local statics: the chosen option, the active palette and a version
 * counter. A private Keadaan also holds the automatic profit flag, the signal timer, the login
 * source and the signal source. muat reads preferences, sets the palette, marks the state loaded
 * and wires the login signal; until then pasangStatusMasuk only records its arguments.
 * selaraskanSinyal runs a periodic QTimer only while the choice is otomatis and someone is logged
 * in. Each tick calls periksaSinyal, which stores the answer and reapplies the palette through
 * _terapkan.
 */
#include "theme/tema.h"

#include "services/preferensi.h"
#include "utils/catatan.h"

#include <QPointer>
#include <QTimer>

namespace {

const QString kunciTema = QStringLiteral("zr_tema");
const QString kunciHijau = QStringLiteral("zr_tema_otomatis_hijau");

struct Keadaan {
    bool hijau = false;
    QTimer* pewaktu = nullptr;
    // A QPointer goes null when its object is destroyed, so _sambungStatusMasuk does not connect
    // to a source that is gone.
    QPointer<NilaiDasar> sumberMasuk;
    std::function<bool()> sedangMasuk;
    QMetaObject::Connection sambungan;
    Tema::SumberSinyal ambilSinyal;
    // Set by muat; before that, pasangStatusMasuk neither connects nor starts the timer.
    bool termuat = false;
};

Keadaan& k()
{
    static Keadaan s;
    return s;
}

void hentikanPewaktu()
{
    // The timer is stopped, queued for deletion, and its pointer cleared, so pewaktuSinyal reports
    // that none runs.
    if (k().pewaktu) {
        k().pewaktu->stop();
        k().pewaktu->deleteLater();
        k().pewaktu = nullptr;
    }
}

// Without a predicate from pasangStatusMasuk, nobody counts as logged in and the automatic check
// never starts.
bool adaYangMasuk() { return k().sedangMasuk && k().sedangMasuk(); }

} // namespace

Nilai<Palet>& Tema::aktif()
{
    static Nilai<Palet> n(Palet::merah());
    return n;
}

Nilai<PilihanTema>& Tema::pilihan()
{
    static Nilai<PilihanTema> n(PilihanTema::merah);
    return n;
}

Nilai<qint64>& Tema::versi()
{
    static Nilai<qint64> n(0);
    return n;
}

QTimer* Tema::pewaktuSinyal() { return k().pewaktu; }

void Tema::pasangStatusMasuk(NilaiDasar* berubah, std::function<bool()> sedangMasuk)
{
    k().sumberMasuk = berubah;
    k().sedangMasuk = std::move(sedangMasuk);
    if (k().termuat) {
        _sambungStatusMasuk();
        selaraskanSinyal();
    }
}

void Tema::_sambungStatusMasuk()
{
    // Drops the previous connection first, so repeated calls leave at most one connection to the
    // login source.
    QObject::disconnect(k().sambungan);
    if (k().sumberMasuk)
        k().sambungan = QObject::connect(k().sumberMasuk, &NilaiDasar::berubah, [] { Tema::selaraskanSinyal(); });
}

Palet Tema::_paletUntuk(PilihanTema p)
{
    // otomatis resolves to green or red according to the last known profit signal.
    if (p == PilihanTema::otomatis)
        p = k().hijau ? PilihanTema::hijau : PilihanTema::merah;
    if (p == PilihanTema::merah)
        return Palet::merah();
    return Palet::dari(pilihan_tema::aksen(p));
}

void Tema::_terapkan()
{
    Palet baru = _paletUntuk(pilihan().nilai());
    // Only the accent is compared. For example, switching from otomatis to hijau while the signal
    // is green resolves to the same accent, so neither aktif nor versi changes.
    if (baru.aksen == aktif().nilai().aksen)
        return;
    aktif().atur(std::move(baru));
    versi().atur(versi().nilai() + 1);
}

QCoro::Task<void> Tema::muat(SumberSinyal ambilSinyal)
{
    k().ambilSinyal = std::move(ambilSinyal);
    auto& pref = Preferensi::instance();
    PilihanTema p = PilihanTema::merah;
    try {
        // An unknown stored name falls back to merah. A value of the wrong type throws
        // PreferensiTipeSalah, which is logged, and merah is kept.
        if (auto nama = pref.teks(kunciTema))
            p = pilihan_tema::dariNama(*nama).value_or(PilihanTema::merah);
    } catch (const PreferensiTipeSalah& e) {
        qCWarning(catatan::tema) << "The stored theme is unreadable; red is used:" << catatan::sebab(e);
    }
    bool hijau = false;
    try {
        hijau = pref.benar(kunciHijau).value_or(false);
    } catch (const PreferensiTipeSalah& e) {
        qCWarning(catatan::tema) << "The stored profit colour is unreadable:" << catatan::sebab(e);
    }
    pilihan().atur(p);
    k().hijau = hijau;
    // Sets the palette directly without raising versi, unlike _terapkan.
    aktif().atur(_paletUntuk(p));
    k().termuat = true;
    _sambungStatusMasuk();
    selaraskanSinyal();
    co_return;
}

QCoro::Task<void> Tema::pilih(PilihanTema p)
{
    pilihan().atur(p);
    // The choice is stored by name (for example "biru") before the palette is applied.
    Preferensi::instance().simpanTeks(kunciTema, pilihan_tema::nama(p));
    _terapkan();
    selaraskanSinyal();
    co_return;
}

void Tema::selaraskanSinyal()
{
    hentikanPewaktu();
    // The running timer is always stopped first, so leaving otomatis or logging out leaves none
    // running. Otherwise the signal is checked once right away and then every intervalSinyalMs
    // (60000 ms).
    if (pilihan().nilai() != PilihanTema::otomatis || !adaYangMasuk())
        return;
    periksaSinyal();
    auto* t = new QTimer;
    t->setInterval(intervalSinyalMs);
    // The timer is the connection's context, so the connection goes away when the timer is
    // deleted.
    QObject::connect(t, &QTimer::timeout, t, [] { Tema::periksaSinyal(); });
    t->start();
    k().pewaktu = t;
}

QCoro::Task<void> Tema::periksaSinyal()
{
    // A copy: the source may be replaced while the answer is awaited.
    const SumberSinyal ambil = k().ambilSinyal;
    if (!ambil)
        co_return;
    const std::optional<bool> sinyal = co_await ambil();
    // An unavailable signal leaves both the flag and the palette as they were.
    if (!sinyal)
        co_return;
    k().hijau = *sinyal;
    // Stored so that the next muat starts from the last known signal.
    Preferensi::instance().simpanBenar(kunciHijau, *sinyal);
    _terapkan();
}

void Tema::aturUlang()
{
    hentikanPewaktu();
    QObject::disconnect(k().sambungan);
    // Clears the signal source, the login wiring and termuat as well, so pasangStatusMasuk goes
    // back to only recording.
    k() = Keadaan{};
    pilihan().atur(PilihanTema::merah);
    aktif().atur(Palet::merah());
    versi().atur(0);
}
