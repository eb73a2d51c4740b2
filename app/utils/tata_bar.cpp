/*
 * Widget-free top-bar rules: the clock text for the window width, and how many strip entries fit
 * before the rest overflow.
 */
#include "utils/tata_bar.h"

#include "utils/format.h"

#include <algorithm>

namespace tata_bar {

bool barLebar(int lebarJendela) { return lebarJendela >= lebarPenuh; }

QString teksJam(const QDateTime& waktu, bool lebar)
{
    const QString penuh = format::jamBarAtas(waktu);
    if (lebar)
        return penuh;
    const qsizetype pisah = penuh.indexOf(QStringLiteral("  "));
    return pisah < 0 ? penuh : penuh.mid(pisah + 2);
}

int jumlahTampil(const QList<double>& lebar, double lebarLainnya, double lebarMaks)
{
    const double tersedia = lebarMaks - sisaStrip;
    double jumlah = 0;
    for (double w : lebar)
        jumlah += w;
    if (jumlah <= tersedia)
        return int(lebar.size());

    // The overflow button may carry the longest label with its arrow.
    double cadangan = lebarLainnya + tambahanPanah;
    for (double w : lebar)
        cadangan = std::max(cadangan, w + tambahanPanah);

    int n = 0;
    double berjalan = 0;
    for (double w : lebar) {
        // Example: widths 100, 100, 100, Lainnya 80 and lebarMaks 266 give tersedia 250; the sum
        // 300 overflows and cadangan is 118, so the first entry fits (218), the second does not
        // (318), and the result is 1.
        if (berjalan + w + cadangan > tersedia)
            break;
        berjalan += w;
        ++n;
    }
    return n;
}

} // namespace tata_bar
