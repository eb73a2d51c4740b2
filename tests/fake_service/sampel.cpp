/*
 * Keeps the module registry and the banner notes in function-local statics, so DaftarModul objects
 * built during static initialisation in other files find them ready. pasangSampel then runs every
 * registered installer in name order and, when asked, lengthens the data.
 */
#include "sampel.h"

#include <QStringList>

#include <map>
#include <string>

namespace fake {
namespace {
std::map<std::string, PasangModul>& daftarSampel()
{
    static std::map<std::string, PasangModul> m;
    return m;
}
QStringList& catatanTerkumpul()
{
    static QStringList c;
    return c;
}
} // namespace

// Registering a name twice keeps only the last installer.
DaftarModul::DaftarModul(const char* nama, PasangModul pasang) { daftarSampel()[nama] = pasang; }

void pasangSampel(FakeServer& server, Sampel& sampel)
{
    for (const auto& [nama, pasang] : daftarSampel())
        pasang(server, sampel);
    if (sampel.opsi.nilaiPanjang)
        panjangkanSampel(sampel);
}

void tambahCatatanSampel(const QString& baris)
{
    // A line already collected is skipped, so installing a module twice does not repeat its banner
    // line.
    if (!catatanTerkumpul().contains(baris))
        catatanTerkumpul().append(baris);
}

QStringList catatanSampel() { return catatanTerkumpul(); }

} // namespace fake
