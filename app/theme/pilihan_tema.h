#pragma once
// The user's colour theme choices, in the order the theme dialog lists them.
#include <QColor>
#include <QString>

#include <array>
#include <optional>

enum class PilihanTema { merah, hijau, oranye, biru, ungu, otomatis };

namespace pilihan_tema {

// Every choice, in display order.
const std::array<PilihanTema, 6>& semua();
// The name that is stored ("merah", "hijau", ...).
QString nama(PilihanTema p);
// The label shown to the user ("Merah", "Hijau", ...).
QString label(PilihanTema p);
// The choice's accent colour (for otomatis: green, never used for a palette).
QColor aksen(PilihanTema p);
// The choice stored under `nama`, or none for any other text.
std::optional<PilihanTema> dariNama(const QString& nama);

} // namespace pilihan_tema
