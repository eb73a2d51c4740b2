#include "sampel.h"

#include <QStringList>

#include <map>
#include <string>

namespace fake {
namespace {
std::map<std::string, PasangModul>& daftar()
{
    static std::map<std::string, PasangModul> m;
    return m;
}
QStringList& catatan()
{
    static QStringList c;
    return c;
}
} // namespace

DaftarModul::DaftarModul(const char* nama, PasangModul pasang) { daftar()[nama] = pasang; }

void pasangSampel(FakeServer& server, Sampel& sampel)
{
    for (const auto& [nama, pasang] : daftar())
        pasang(server, sampel);
    if (sampel.opsi.nilaiPanjang)
        panjangkanSampel(sampel);
}

void tambahCatatanSampel(const QString& baris)
{
    if (!catatan().contains(baris))
        catatan().append(baris);
}

QStringList catatanSampel() { return catatan(); }

} // namespace fake
