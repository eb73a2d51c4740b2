// Time to build the raw printer bytes of a 100-line thermal receipt
// (ESC/POS) and of a 5-sheet dot-matrix document (ESC/P), best of many runs.
#include "print/dm_teks.h"
#include "services/printer_mentah.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

template <typename F>
double terbaikUs(F kerja, int ulang)
{
    // Starting at the largest double lets the first run always set the best time.
    double terbaik = std::numeric_limits<double>::max();
    for (int i = 0; i < ulang; ++i) {
        QElapsedTimer t;
        t.start();
        // Only the byte building falls inside the timed span.
        const QByteArray b = kerja();
        const double us = static_cast<double>(t.nsecsElapsed()) / 1000.0;
        // An empty result stops at once with -1, which main turns into exit status 1.
        if (b.isEmpty())
            return -1;
        // The fastest run is kept: runs of 120, 95 and 110 us give 95.
        terbaik = std::min(terbaik, us);
    }
    return terbaik;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    QStringList struk;
    // Each line differs by its number, so there are 100 distinct lines.
    for (int i = 0; i < 100; ++i)
        struk << QStringLiteral("Oli Mesin · %1 x Rp 55.000   Rp %2").arg(i).arg(i * 55);
    PengaturanCetak thermal = PengaturanCetak::bawaan(JenisCetak::struk);
    thermal.kertas = KertasCetak::mm80;
    thermal.potong = true;
    thermal.laci = true;
    const double usStruk = terbaikUs([&] { return printer_mentah::byteThermal(struk, thermal, JenisCetak::struk); }, 200);

    PengaturanCetak dm = PengaturanCetak::bawaan(JenisCetak::wo);
    dm.kertas = KertasCetak::dm;
    dm.dmPenuh = true;
    DokumenDmTeks dok;
    dok.judul = QStringLiteral("WO-0001");
    const DmTeks mesin(dm);
    // 5 × 62 − 20 gives 290 body lines; the signature footer follows.
    for (int i = 0; i < 5 * 62 - 20; ++i)
        dok.baris << mesin.teks(QStringLiteral("%1  Servis besar injeksi — pembersihan throttle body   %2").arg(i, 3).arg(i * 1000));
    dok.kaki = mesin.ttd({{QStringLiteral("Kasir"), QStringLiteral("Ani")}, {QStringLiteral("Pelanggan"), QStringLiteral("Budi")}});
    // The sheet count printed comes from the printer text's own pagination, not from the loop.
    const int lembar = static_cast<int>(mesin.lembar(dok).size());
    const double usDm = terbaikUs([&] { return mesin.byte(dok, 1); }, 200);

    std::printf("struk thermal 100 baris : %8.1f us\n", usStruk);
    std::printf("dot matrix %d lembar     : %8.1f us\n", lembar, usDm);
    // Exits with 1 when either build gave empty bytes, else 0.
    return usStruk < 0 || usDm < 0 ? 1 : 0;
}
