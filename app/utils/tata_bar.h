#pragma once
// Layout rules of the shell's top bar that do not depend on widgets: how
// many menu entries fit in the strip before the rest goes under "Lainnya",
// and what the clock shows at a given window width.
#include <QDateTime>
#include <QList>
#include <QString>

namespace tata_bar {

// Windows at least this wide show the date with the clock and the shift.
inline constexpr int lebarPenuh = 1440;
// Space around a strip item's label (14 each side) plus a little slack.
inline constexpr double tambahanItem = 28 + 3;
// What the overflow button needs beyond an item: its arrow and gap.
inline constexpr double tambahanPanah = 18;
// Kept free at the strip's end.
inline constexpr double sisaStrip = 16;

// True when the window is wide enough for the date, the time and the shift.
bool barLebar(int lebarJendela);

// The clock text: the whole top-bar clock on a wide window, else only the
// time after the two blanks ("14.05.09").
QString teksJam(const QDateTime& waktu, bool lebar);

// How many leading entries the strip shows. lebar holds each entry's item
// width (label + tambahanItem), lebarLainnya the item width of "Lainnya",
// lebarMaks the width the strip is given. The entries after the returned
// count go to the overflow list.
int jumlahTampil(const QList<double>& lebar, double lebarLainnya, double lebarMaks);

} // namespace tata_bar
