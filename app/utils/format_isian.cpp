/*
 * Implements the input formatters. Each one takes the field's proposed value and returns one of
 * three things: the value unchanged, a rewritten value with its cursor and selection, or
 * NilaiIsian::tolak() so that the field keeps its old text. saring drops disallowed characters and
 * shifts the cursor and anchor to match; FormatTelepon builds on it. FormatRibuan and the
 * BatasAngka formatters check limits through lewat and lewatDesimal.
 */
#include "utils/format_isian.h"

#include "utils/format.h"

#include <algorithm>
#include <cmath>

namespace format_isian {

// Each dropped character at an index below the cursor (or the anchor) moves that end one place
// left. For example, "1a2" with the cursor at 3 keeps "12" with the cursor at 2.
NilaiIsian saring(const NilaiIsian& baru, const std::function<bool(QChar)>& boleh)
{
    NilaiIsian h;
    int sebelumKursor = 0, sebelumJangkar = 0;
    for (int i = 0; i < baru.teks.size(); ++i) {
        if (boleh(baru.teks[i])) {
            h.teks += baru.teks[i];
            continue;
        }
        if (i < baru.kursor)
            ++sebelumKursor;
        if (i < baru.jangkar)
            ++sebelumJangkar;
    }
    h.kursor = baru.kursor - sebelumKursor;
    h.jangkar = baru.jangkar - sebelumJangkar;
    return h;
}

} // namespace format_isian

// Only the digits count, so "12.500" reads as 12500. A text without digits never passes. A digit
// run too long for qint64 fails toLongLong and counts as past the limit.
bool BatasAngka::lewat(const QString& teks, qint64 maks)
{
    const QString digit = format::hanyaDigit(teks);
    if (digit.isEmpty())
        return false;
    bool ok = false;
    const qint64 n = digit.toLongLong(&ok);
    return !ok || n > maks;
}

bool BatasAngka::lewatDesimal(const QString& teks, double maks)
{
    // Commas become points before reading, so "1,5" reads as 1.5. "1.2.3" fails to read and falls
    // back to its leading "1". A text that has no digits before its first mark is never refused.
    QString angka;
    for (QChar c : teks)
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',')
            angka += c == u',' ? QChar(u'.') : c;
    bool ok = false;
    double n = angka.toDouble(&ok);
    if (!ok) {
        // More than one mark, or no number at all: the digits before the
        // first mark; digits too many for a double pass any limit.
        const QString utuh = angka.left(angka.indexOf(u'.'));
        if (utuh.isEmpty())
            return false;
        n = utuh.toDouble(&ok);
        if (!ok)
            return true;
    }
    // A non-finite reading is refused as well.
    return !std::isfinite(n) || n > maks;
}

NilaiIsian BatasAngka::terapkan(const NilaiIsian& baru)
{
    return lewat(baru.teks) ? NilaiIsian::tolak() : baru;
}

PemformatIsian BatasAngka::sampai(qint64 maks)
{
    return [maks](const NilaiIsian& baru) { return lewat(baru.teks, maks) ? NilaiIsian::tolak() : baru; };
}

PemformatIsian BatasAngka::sampaiDesimal(double maks)
{
    const auto pemformat = [maks](const NilaiIsian& baru) {
        return lewatDesimal(baru.teks, maks) ? NilaiIsian::tolak() : baru;
    };
    return pemformat;
}

// No digits gives an empty value, not a refusal, so the field can be cleared. The cursor and
// anchor both go to the end because grouping shifts characters: "12345" becomes "12.345" with the
// cursor at 6.
NilaiIsian FormatRibuan::terapkan(const NilaiIsian& baru)
{
    const QString digit = format::hanyaDigit(baru.teks);
    if (digit.isEmpty())
        return NilaiIsian{};
    if (BatasAngka::lewat(digit))
        return NilaiIsian::tolak();
    const QString hasil = format::kelompokkan(digit);
    const int akhir = static_cast<int>(hasil.size());
    return NilaiIsian{hasil, akhir, akhir};
}

NilaiIsian HurufBesar::terapkan(const NilaiIsian& baru)
{
    // The cursor and anchor keep their indexes, clamped to the new length.
    NilaiIsian hasil{baru.teks.toUpper(), baru.kursor, baru.jangkar};
    // A few letters grow when capitalised (ß becomes SS).
    const int n = static_cast<int>(hasil.teks.size());
    hasil.kursor = std::clamp(hasil.kursor, 0, n);
    hasil.jangkar = std::clamp(hasil.jangkar, 0, n);
    return hasil;
}

NilaiIsian FormatTelepon::terapkan(const NilaiIsian& baru)
{
    const NilaiIsian h = format_isian::saring(
        baru, [](QChar c) { return (c >= u'0' && c <= u'9') || c == u' ' || c == u'-' || c == u'+'; });
    // A "+" anywhere but first (typed there, or a digit typed before it)
    // refuses the change rather than dropping a character already shown.
    return h.teks.lastIndexOf(u'+') > 0 ? NilaiIsian::tolak() : h;
}
