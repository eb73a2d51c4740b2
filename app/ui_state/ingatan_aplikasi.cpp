// The app's memory of lost writes: one for the whole run, above every
// login, showing the logged-in user's writes at the active branch.
#include "ui_state/ingatan_tak_pasti.h"

#include "services/cabang_api.h"
#include "services/layanan.h"

#include <QStandardPaths>

namespace {

std::optional<IngatanTakPasti::Lingkup> lingkupKini()
{
    const std::optional<PenggunaContoh>& p = layanan::penggunaAktif().nilai();
    if (!p)
        return std::nullopt;
    // The home branch by the profile's name, whether or not the branch list
    // is in yet; another branch by the list's.
    QString cabang = p->namaCabang;
    if (const auto& daftar = cabang_api::cabangAktif().nilai())
        if (const auto c = daftar->aktif(); c && daftar->idAktif != daftar->idAsal)
            cabang = c->nama;
    const QString pengguna = p->username.isEmpty() ? p->nama : p->username;
    return IngatanTakPasti::Lingkup{pengguna.trimmed().toCaseFolded(), cabang.trimmed()};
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
        QObject::connect(&cabang_api::cabangAktif(), &NilaiDasar::berubah, i, ikuti);
        ikuti();
        return i;
    }();
    return *ingatan;
}
