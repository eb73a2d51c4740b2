/*
 * Text helpers for receipts and notes. bungkusTeks does greedy word wrap, and bungkusKanan reuses
 * it and right-aligns each line. terbilang spells a number in Indonesian words by recursion, and
 * formatTerbilang tidies its spacing, capitalises it and adds the surrounding words.
 * tanggalWaktuWeb formats a date and time as day, short month, year, hour:minute.
 */
#include "print/struk_teks.h"

#include "utils/format.h"

#include <QRegularExpression>

#include <array>

namespace struk {

QStringList bungkusTeks(const QString& teks, int lebar)
{
    // The width is clamped to 1 so that each pass of the loop removes at least one character.
    lebar = std::max(1, lebar);
    QString sisa = teks.trimmed();
    QStringList hasil;
    while (sisa.size() > lebar) {
        // The break goes at the last space at or before lebar. With no such space, the text is cut
        // hard at lebar. For example, "abcdefghij" at width 4 gives "abcd", "efgh" and "ij".
        qsizetype potong = sisa.lastIndexOf(QLatin1Char(' '), lebar);
        if (potong <= 0)
            potong = lebar;
        QString kepala = sisa.left(potong);
        while (!kepala.isEmpty() && kepala.back().isSpace())
            kepala.chop(1);
        hasil << kepala;
        sisa = sisa.mid(potong);
        qsizetype i = 0;
        while (i < sisa.size() && sisa.at(i).isSpace())
            ++i;
        sisa = sisa.mid(i);
    }
    // The remainder is always appended, so empty input still returns one empty line.
    hasil << sisa;
    return hasil;
}

QStringList bungkusKanan(const QString& teks, int lebar)
{
    QStringList hasil = bungkusTeks(teks, lebar);
    for (QString& b : hasil)
        b = b.rightJustified(std::max(1, lebar));
    return hasil;
}

QString terbilang(qint64 n)
{
    static const std::array<const char*, 12> satuan{"",     "satu",  "dua",     "tiga",     "empat",   "lima",
                                                     "enam", "tujuh", "delapan", "sembilan", "sepuluh", "sebelas"};
    auto gabung = [](const QString& a, const QString& b) { return (a + b).trimmed(); };
    // Zero and negative numbers give an empty string.
    if (n <= 0)
        return {};
    // Numbers up to 11 come straight from the table, and 12 to 19 add "belas". The ranges 100–199
    // and 1000–1999 use "seratus" and "seribu". For example, 1150 gives "seribu" plus
    // terbilang(150), which is "seratus lima puluh".
    if (n < 12)
        return QString::fromLatin1(satuan[static_cast<size_t>(n)]);
    if (n < 20)
        return gabung(terbilang(n - 10), QStringLiteral(" belas"));
    if (n < 100)
        return gabung(terbilang(n / 10) + QStringLiteral(" puluh "), terbilang(n % 10));
    if (n < 200)
        return gabung(QStringLiteral("seratus "), terbilang(n - 100));
    if (n < 1000)
        return gabung(terbilang(n / 100) + QStringLiteral(" ratus "), terbilang(n % 100));
    if (n < 2000)
        return gabung(QStringLiteral("seribu "), terbilang(n - 1000));
    if (n < 1000000)
        return gabung(terbilang(n / 1000) + QStringLiteral(" ribu "), terbilang(n % 1000));
    if (n < 1000000000)
        return gabung(terbilang(n / 1000000) + QStringLiteral(" juta "), terbilang(n % 1000000));
    // Larger amounts recurse on whole billions. For example, 2,000,000,000 gives "dua miliar".
    return gabung(terbilang(n / 1000000000) + QStringLiteral(" miliar "), terbilang(n % 1000000000));
}

QString formatTerbilang(qint64 n)
{
    static const QRegularExpression spasi(QStringLiteral("\\s+"));
    // Any run of whitespace left by the recursive joins is collapsed to a single space.
    QString kata = terbilang(n).replace(spasi, QStringLiteral(" ")).trimmed();
    if (kata.isEmpty())
        kata = QStringLiteral("nol");
    // Only the first letter is capitalised. Input of 0 or less reads "Nol".
    kata[0] = kata.at(0).toUpper();
    return QStringLiteral("Terbilang: ") + kata + QStringLiteral(" rupiah");
}

QString tanggalWaktuWeb(const QDateTime& waktu)
{
    const QDate t = waktu.date();
    const QTime j = waktu.time();
    // The year is padded to four digits, while the day is not padded.
    return QStringLiteral("%1 %2 %3 %4:%5")
        .arg(t.day())
        .arg(format::namaBulanPendek(t.month()))
        .arg(t.year(), 4, 10, QLatin1Char('0'))
        .arg(format::duaDigit(j.hour()), format::duaDigit(j.minute()));
}

} // namespace struk
