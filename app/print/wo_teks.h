#pragma once
// The work order as plain monospace lines for receipt paper (58 and 80 mm)
// and A5: letterhead, data rows, complaint, jobs and parts with tick boxes,
// and the signature lines. No amounts.
#include "data/atur_cetak.h"
#include "data/work_order.h"

#include <QStringList>

namespace cetak_wo {

// Lines at most `kolom` characters wide, over the given settings' content
// switches. No side effects.
QStringList susunWoTeks(const WoRuvo& wo, const QString& alamatToko, int kolom, const QString& namaToko,
                        const QString& teleponToko, const PengaturanCetak& atur);

} // namespace cetak_wo
