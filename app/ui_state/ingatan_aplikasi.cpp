// The app's memory of lost writes: one for the whole run, above every
// login, showing the logged-in user's writes at the active branch.
#include "ui_state/ingatan_tak_pasti.h"

#include "services/cabang_api.h"
#include "services/layanan.h"

#include <QStandardPaths>

namespace {

// The user as the memory keys it: the account's id, which every account
// has (the owner's profile carries no name of its own); an employee's id or
// name only where a profile carries no account id. None when nothing names
// the user: then nothing is kept for nobody in particular.
QString kunciPengguna(const PenggunaContoh& p)
{
    if (p.idAkun)
        return QStringLiteral("akun-%1").arg(*p.idAkun);
    if (p.idKaryawan)
        return QStringLiteral("karyawan-%1").arg(*p.idKaryawan);
    const QString nama = (p.username.isEmpty() ? p.nama : p.username).trimmed().toCaseFolded();
    return nama.isEmpty() ? QString() : QStringLiteral("nama-") + nama;
}

std::optional<IngatanTakPasti::Lingkup> lingkupKini()
{
    // The active user, or the one whose login went through while the login
    // screen still asks for the opening cash.
    std::optional<PenggunaContoh> p = layanan::penggunaAktif().nilai();
    if (!p)
        p = layanan::penggunaMasuk().nilai();
    if (!p)
        return std::nullopt;
    const QString pengguna = kunciPengguna(*p);
    if (pengguna.isEmpty())
        return std::nullopt;
    // The home branch by the profile's name, whether or not the branch list
    // is in yet; another branch by the list's.
    QString cabang = p->namaCabang;
    if (const auto& daftar = cabang_api::cabangAktif().nilai())
        if (const auto c = daftar->aktif(); c && daftar->idAktif != daftar->idAsal)
            cabang = c->nama;
    // Where an older build kept the same user's writes, by name.
    const QString lama = (p->username.isEmpty() ? p->nama : p->username).trimmed().toCaseFolded();
    return IngatanTakPasti::Lingkup{pengguna, cabang.trimmed(), lama};
}

} // namespace

IngatanTakPasti& IngatanTakPasti::aplikasi()
{
    static IngatanTakPasti* ingatan = [] {
        auto* i = new IngatanTakPasti;
        // Tests give a folder of their own (aturFolder): under the test
        // mode nothing is kept until then.
        if (!QStandardPaths::isTestModeEnabled())
            i->_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const auto ikuti = [i] { i->aturLingkup(lingkupKini()); };
        QObject::connect(&layanan::penggunaAktif(), &NilaiDasar::berubah, i, ikuti);
        QObject::connect(&layanan::penggunaMasuk(), &NilaiDasar::berubah, i, ikuti);
        QObject::connect(&cabang_api::cabangAktif(), &NilaiDasar::berubah, i, ikuti);
        ikuti();
        return i;
    }();
    return *ingatan;
}
