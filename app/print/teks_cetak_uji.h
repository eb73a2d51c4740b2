#pragma once
// The roll text of the test prints: the printer page's test page and the
// receipt dialog's test print. No line is wider than the paper.
#include "data/aturan_printer.h"

#include <QStringList>

namespace printer_page {

// The ten lines of the test page for the kind's working copy.
QStringList barisUji(const QString& kunci, const Atur& atur);
// The five lines of the receipt dialog's test print.
QStringList barisUjiStruk(const PengaturanCetak& atur);

} // namespace printer_page
