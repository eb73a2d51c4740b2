/*
 * Encodes printable ASCII text as a Code 128 symbol. nilaiCode128 writes single characters in set
 * B and packs runs of digits two to a value in set C, switching between the sets as needed, then
 * appends the weighted checksum and the stop. code128 turns each value into its pattern from pola
 * and sums the widths into modules.
 */
#include "utils/code128.h"

#include <array>

namespace code128 {
namespace {

// These are the Code 128 values for start B and start C, for switching to B and to C, and for
// stop.
constexpr int startB = 104;
constexpr int startC = 105;
constexpr int kodeB = 100;
constexpr int kodeC = 99;
constexpr int stop = 106;

// The published bar-space patterns of the values 0..105 (six widths each)
// and of the stop (seven widths).
constexpr std::array<const char*, 107> pola{
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

bool digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}


// The length of the run of decimal digits that starts at `dari`.
int deretAngka(const QString& teks, int dari)
{
    int n = 0;
    while (dari + n < teks.size() && digit(teks.at(dari + n)))
        ++n;
    return n;
}

} // namespace

std::optional<QList<int>> nilaiCode128(const QString& teks)
{
    if (teks.isEmpty())
        return std::nullopt;
    for (QChar c : teks)
        if (c.unicode() < 32 || c.unicode() > 126)
            return std::nullopt;

    enum class Set { belum, b, c };
    Set set = Set::belum;
    QList<int> nilai;
    // Writes one character in set B. Start B comes first when nothing has been written yet, and
    // code B comes first when set C is current. A set B value is the character code minus 32, so
    // 'A' (65) gives 33.
    const auto satuB = [&](QChar c) {
        if (set == Set::belum)
            nilai << startB;
        else if (set == Set::c)
            nilai << kodeB;
        nilai << c.unicode() - 32;
        set = Set::b;
    };

    // A text of digits only uses set C for runs of two or three digits as well; in mixed text, a
    // run needs four or more digits before a switch is worth it.
    const bool semuaAngka = deretAngka(teks, 0) == teks.size();
    int i = 0;
    while (i < teks.size()) {
        int r = deretAngka(teks, i);
        // For example, "12" is all digits with r=2, so it becomes start C and then 12, while the
        // "12" in "A12" stays in set B.
        if (r < 4 && !(semuaAngka && r >= 2)) {
            satuB(teks.at(i));
            ++i;
            continue;
        }
        // An odd run sends its first digit in set B so that the rest pairs evenly: "12345" gives
        // start B, '1', code C, 23, 45.
        if (r % 2 == 1) {
            satuB(teks.at(i));
            ++i;
            --r;
        }
        // A run ends at a non-digit, so set C is never current here.
        nilai << (set == Set::belum ? startC : kodeC);
        for (int k = 0; k < r; k += 2)
            nilai << teks.mid(i + k, 2).toInt();
        i += r;
        set = Set::c;
    }

    // The checksum weights the start value by 1 and each later value by its position, modulo 103.
    // For "12": 105 + 12×1 = 117, and 117 % 103 = 14.
    int jumlah = nilai.first();
    for (int k = 1; k < nilai.size(); ++k)
        jumlah += nilai.at(k) * k;
    nilai << jumlah % 103 << stop;
    return nilai;
}

std::optional<Code128> code128(const QString& teks)
{
    const auto nilai = nilaiCode128(teks);
    if (!nilai)
        return std::nullopt;
    Code128 c;
    for (int v : *nilai)
        for (const char* p = pola[static_cast<std::size_t>(v)]; *p; ++p) {
            const int w = *p - '0';
            c.lebar << w;
            c.modul += w;
        }
    return c;
}

} // namespace code128
