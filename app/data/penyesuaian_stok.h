#pragma once
// The manual stock adjustment of a part: goods in ("Masuk"), goods out
// ("Keluar") or a count that sets the stock ("Opname"). The quantity is the
// digits of what was typed; S is the stock on hand.
#include <QString>

#include <optional>

namespace penyesuaian_stok {

inline const QString masuk = QStringLiteral("Masuk");
inline const QString keluar = QStringLiteral("Keluar");
inline const QString opname = QStringLiteral("Opname");

// The stock after it: S + Q, S − Q (not below 0), or Q; a sum is held at
// the ends of qint64, never wrapped.
qint64 target(const QString& mode, qint64 stok, qint64 qty);
// The stock after it, or the change it sends, lies past the largest count
// (bulat::jumlahMaks): refused, as going out past the stock is.
bool lewatBatas(const QString& mode, qint64 stok, const QString& teksQty);
// "Terapkan" takes a press: not in "Keluar" past the stock, not past the
// largest count, and not without a quantity, except a typed count of 0 in
// "Opname".
bool bolehTerapkan(const QString& mode, qint64 stok, const QString& teksQty);

struct Petunjuk {
    QString teks;
    bool merah = false;
};
// The line under the box; counts with their thousands marks. A refused
// adjustment says why in red, and a refused press flashes the same line.
Petunjuk petunjuk(const QString& mode, qint64 stok, const QString& teksQty, const QString& satuan);

// The change to send, or none when there is nothing to apply (no quantity,
// except a typed count in "Opname").
std::optional<qint64> delta(const QString& mode, qint64 stok, const QString& teksQty);
// The note sent: the trimmed one, else the mode's own.
QString catatan(const QString& mode, const QString& teks);

} // namespace penyesuaian_stok
