/*
 * Owns the one shared service client and the session state. siapkanLayanan builds the client over
 * a token store on the given secure storage, sets sesiBerakhir as its session-end callback, then
 * restores a stored session. pulihkanSesi, masuk, keluar and sesiBerakhir write the observed
 * values penggunaAktif, penggunaMasuk, pesanSesi and gangguanPulihSesi, which live as
 * function-local statics. masuk sets only penggunaMasuk; selesaiMasuk must follow to make the user
 * active. Preferences keep remember-me, the branch and the shop name between runs.
 */
#include "services/layanan.h"

#include "data/baca_json.h"
#include "services/akun_tersimpan.h"
#include "services/penyimpanan_aman.h"
#include "services/penyimpanan_token_aman.h"
#include "services/preferensi.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSysInfo>


namespace layanan {
namespace {

// Written by masuk and read by ingatSesi; the branch key is also read by infoPerangkat for the
// login panel.
const QString kunciIngat = QStringLiteral("zr_ingat");
const QString kunciCabang = QStringLiteral("zr_cabang");

const QString pesanServerBermasalah = QStringLiteral("Server sedang bermasalah. Tunggu sebentar lalu coba lagi.");
const QString pesanPerluPembaruan =
    QStringLiteral("Versi aplikasi ini sudah terlalu lama. Perbarui aplikasi untuk melanjutkan.");

// The token store is held by shared_ptr so a replaced client's store can outlive the swap until
// that client is gone. api is a QPointer, so it reads as null once the client object is deleted.
struct Klien {
    std::shared_ptr<PenyimpananTokenAman> token;
    QPointer<ApiKlien> api;
};

Klien& klienBersama()
{
    static Klien k;
    return k;
}

// Remember-me of the last login; absent counts as true. A value of another
// kind was not written by this program: the session is not kept.
bool ingatSesi()
{
    try {
        return Preferensi::instance().benar(kunciIngat).value_or(true);
    } catch (const PreferensiTipeSalah& e) {
        qCWarning(catatan::sesi) << "Remember-me is unreadable; the session is not kept:" << catatan::sebab(e);
        return false;
    }
}

} // namespace

ApiKlien* klien() { return klienBersama().api.data(); }

ApiKlien& klienWajib()
{
    ApiKlien* k = klien();
    // Status 0 is the case pulihkanSesi maps to pesanTakTerhubung, so callers treat a missing
    // client as an unreachable service.
    if (!k)
        throw ApiException(0, QStringLiteral("jaringan"), QString::fromUtf8(pesanTakTerhubung));
    return *k;
}

Nilai<std::optional<PenggunaContoh>>& penggunaAktif()
{
    static Nilai<std::optional<PenggunaContoh>> v;
    return v;
}

Nilai<std::optional<PenggunaContoh>>& penggunaMasuk()
{
    static Nilai<std::optional<PenggunaContoh>> v;
    return v;
}

Nilai<std::optional<QString>>& pesanSesi()
{
    static Nilai<std::optional<QString>> v;
    return v;
}

Nilai<std::optional<QString>>& gangguanPulihSesi()
{
    static Nilai<std::optional<QString>> v;
    return v;
}

Nilai<QString>& namaTokoAktif()
{
    static Nilai<QString> v{QString::fromLatin1(namaTokoBawaan)};
    return v;
}

Nilai<std::optional<QString>>& kategoriBengkelAktif()
{
    static Nilai<std::optional<QString>> v;
    return v;
}

QCoro::Task<void> siapkanLayanan()
{
    ApiKlien::Opsi opsi = ApiKlien::opsiBawaan();
    opsi.namaPerangkat = namaPc();
    co_await siapkanLayanan(std::move(opsi), penyimpanan_aman::keyring());
}

QCoro::Task<void> siapkanLayanan(ApiKlien::Opsi opsi, std::shared_ptr<PenyimpananAman> penyimpanan)
{
    Klien& k = klienBersama();
    if (k.api) {
        // A client set up again (tests do, the app does not) may still have
        // requests in flight: it and its token store go once it is idle.
        ApiKlien* lama = k.api;
        // Clearing the callback first stops a late session end on the old client from clearing the
        // new session's state.
        lama->aturPanggilanSesiBerakhir({});
        std::shared_ptr<PenyimpananTokenAman> tokenLama = std::move(k.token);
        // Queued on the application object, so the old token store is released in a later
        // event-loop turn after the client's destroyed signal, not during the destruction.
        QObject::connect(lama, &QObject::destroyed, QCoreApplication::instance(),
                         [tokenLama]() mutable { tokenLama.reset(); }, Qt::QueuedConnection);
        lama->hapusSaatMenganggur();
    }
    k.token = std::make_shared<PenyimpananTokenAman>(std::move(penyimpanan));
    // Parented to the application object; the client gets a raw pointer to the token store, which
    // k.token keeps alive.
    k.api = new ApiKlien(std::move(opsi), k.token.get(), QCoreApplication::instance());
    k.api->aturPanggilanSesiBerakhir(&sesiBerakhir);
    // The returned task completes only after the restore has finished.
    co_await pulihkanSesi();
}

QCoro::Task<void> pulihkanSesi()
{
    // A QPointer, so a client deleted while this coroutine waits reads as null.
    QPointer<ApiKlien> k = klien();
    if (!k)
        co_return;
    std::optional<ApiException> galatApi;
    std::optional<QString> galatLain;  // the fault text of any other failure
    try {
        // With no stored session nothing is restored, and any earlier fault text stays as it was.
        if (!co_await k->punyaSesi())
            co_return;
        // Cleared before the attempt, so a retry that gets this far hides the fault screen.
        gangguanPulihSesi().atur(std::nullopt);
        // With remember-me off, the stored session is dropped instead of restored.
        if (!ingatSesi()) {
            co_await k->keluar();
            co_return;
        }
        const Json profil = co_await k->ambil(QStringLiteral("/me"));
        const PenggunaContoh u = PenggunaContoh::dariProfil(profil);
        penggunaMasuk().atur(u);
        // Both values are set here, because a restore has no opening-cash step between login and
        // the shell.
        penggunaAktif().atur(u);
        co_await muatToko(k, &Preferensi::instance());
        co_return;
    } catch (const ApiException& e) {
        galatApi = e;
    } catch (const PenyimpananAmanGagal&) {
        galatLain = PenyimpananAmanGagal::pesanUmum();
    } catch (const std::exception& e) {
        galatLain = pesanGalat(e);
    }
    if (galatLain) {
        // An unreachable keyring or an unreadable profile: the fault screen
        // offers a retry instead of start-up failing.
        gangguanPulihSesi().atur(galatLain);
        co_return;
    }
    // galatApi is always set here: the try leaves only by co_return, and the two other catches set
    // galatLain, which returned above.
    const int status = galatApi->status;
    // Example: 401 returns here, while 503 and 0 go on to decide whether the fault screen shows.
    if (status != 0 && status < 500)
        co_return;  // a session-ending answer has already set the message
    bool masihAda = false;
    try {
        // The fault shows only while the stored session survives. Status 0 gives pesanTakTerhubung
        // and 502 gives pesanServerBermasalah; a failed read counts as no session.
        masihAda = k && co_await k->punyaSesi();
    } catch (const std::exception& e) {
        qCWarning(catatan::sesi) << "Reading the stored session after a failed restore failed:" << catatan::sebab(e);
    }
    if (masihAda)
        gangguanPulihSesi().atur(status == 0 ? QString::fromUtf8(pesanTakTerhubung) : pesanServerBermasalah);
}

QCoro::Task<PenggunaContoh> masuk(QString identitas, QString kataSandi, bool ingat)
{
    // With no client, this throws status 0 before any request.
    ApiKlien* k = &klienWajib();
    const HasilLogin hasil = co_await k->masuk(identitas, kataSandi);
    std::optional<PenggunaContoh> pengguna;
    try {
        // Only GalatBaca is caught here; other exceptions from dariProfil reach the caller with
        // the tokens still stored.
        pengguna = PenggunaContoh::dariProfil(hasil.user);
    } catch (const GalatBaca& e) {
        qCWarning(catatan::sesi) << "The login's profile is unreadable:" << catatan::sebab(e);
    }
    if (!pengguna) {
        // No usable profile: the new token pair must not outlive the failed login.
        co_await k->keluar();
        throw GalatBaca(QStringLiteral("profil pengguna"));
    }
    Preferensi& pref = Preferensi::instance();
    // Preferences are written only once a usable profile exists, so a failed login leaves the
    // stored remember-me and branch unchanged.
    pref.simpanBenar(kunciIngat, ingat);
    pref.simpanTeks(kunciCabang, pengguna->namaCabang);
    // The identity is recorded trimmed, with the current time from jam.
    akun_tersimpan::catatAkun(AkunTersimpan{identitas.trimmed(), pengguna->namaTampil(), pengguna->peran,
                                            pengguna->pemilik, jam::sekarang()});
    // Clears the last session-end message; penggunaAktif stays empty until selesaiMasuk.
    pesanSesi().atur(std::nullopt);
    penggunaMasuk().atur(pengguna);
    co_await muatToko(k, &pref);
    co_return *pengguna;
}

PenggunaContoh selesaiMasuk(PenggunaContoh pengguna)
{
    penggunaMasuk().atur(pengguna);
    penggunaAktif().atur(pengguna);
    return pengguna;
}

QCoro::Task<void> keluar()
{
    std::exception_ptr galat;
    // With no client the service call is skipped, but the local state is still cleared.
    if (QPointer<ApiKlien> k = klien()) {
        try {
            co_await k->keluar();
        } catch (...) {
            galat = std::current_exception();
        }
    }
    // Logged out here whatever the keyring said.
    pesanSesi().atur(std::nullopt);
    penggunaAktif().atur(std::nullopt);
    penggunaMasuk().atur(std::nullopt);
    // The caught failure is rethrown only after the session state above is cleared.
    if (galat)
        std::rethrow_exception(galat);
}

void sesiBerakhir(AlasanSesiBerakhir alasan, const QString& pesan)
{
    penggunaAktif().atur(std::nullopt);
    penggunaMasuk().atur(std::nullopt);
    // The update-required reason replaces the service's text with the fixed message; every other
    // reason shows pesan as given.
    pesanSesi().atur(alasan == AlasanSesiBerakhir::perluPembaruan ? pesanPerluPembaruan : pesan);
}

InfoPerangkat infoPerangkat()
{
    // A preference of the wrong type is shown like a missing one, with the fallback text.
    auto teks = [](const QString& kunci, const QString& bila) {
        try {
            return Preferensi::instance().teks(kunci).value_or(bila);
        } catch (const PreferensiTipeSalah& e) {
            qCWarning(catatan::preferensi) << "Unreadable preference, shown as" << bila << ":" << catatan::sebab(e);
            return bila;
        }
    };
    // The shop name falls back to namaTokoBawaan, the branch to a dash.
    return InfoPerangkat{teks(QStringLiteral("zr_nama_toko"), QString::fromLatin1(namaTokoBawaan)),
                         teks(kunciCabang, QStringLiteral("—")), namaPc()};
}

QString namaPc()
{
    const QString nama = QSysInfo::machineHostName().trimmed();
    // A name of only whitespace counts as empty.
    return nama.isEmpty() ? QStringLiteral("PC Kasir") : nama;
}

QString pesanGalat(const std::exception& e)
{
    // Only ApiException carries text meant for users; every other std::exception gets the general
    // message.
    if (const auto* api = dynamic_cast<const ApiException*>(&e))
        return api->teksUntukPengguna(QString::fromUtf8(pesanTakTerhubung));
    return QStringLiteral("Terjadi kesalahan. Coba lagi.");
}

QString pesanGalat(std::exception_ptr e)
{
    try {
        // A null pointer skips the rethrow and ends at the general message.
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return pesanGalat(x);
    } catch (...) {
        qCWarning(catatan::sesi) << "A failure that is not a std::exception, shown as a general error";
    }
    return QStringLiteral("Terjadi kesalahan. Coba lagi.");
}

} // namespace layanan
