#include "services/koneksi.h"

#include "utils/jam.h"

namespace koneksi {
namespace {
QDateTime& terakhir()
{
    static QDateTime t = jam::sekarang();
    return t;
}
} // namespace

Nilai<bool>& koneksiTerputus()
{
    static Nilai<bool> n(false);
    return n;
}

QDateTime terakhirBerhasil() { return terakhir(); }

void catatHubungan(bool terjawab)
{
    if (terjawab)
        terakhir() = jam::sekarang();
    koneksiTerputus().atur(!terjawab);
}

} // namespace koneksi
