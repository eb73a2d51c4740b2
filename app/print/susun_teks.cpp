/*
 * Text helpers for monospace documents, each working within a width of kolom characters and
 * returning lines for the caller to append. tengah wraps text and left-pads each line. kop stacks
 * centred lines between dashed rules. isian and gantung hang a wrapped value after a label. ttd
 * lays out signature places. No state is kept between calls.
 */
#include "print/susun_teks.h"

#include "print/struk_teks.h"

namespace susun_teks {

QStringList tengah(const QString& teks, int kolom)
{
    QStringList out;
    for (const QString& b : struk::bungkusTeks(teks, kolom))
        out << QString(std::max(0, (kolom - static_cast<int>(b.size())) / 2), QLatin1Char(' ')) + b;
    return out;
}

QStringList kop(const QString& namaToko, const QString& alamat, const QString& telepon, const QString& judul,
                int kolom, const IsiDokumen& isi)
{
    QStringList b = tengah(namaToko.toUpper(), kolom);
    if (isi.alamat) {
        if (!alamat.trimmed().isEmpty())
            b << tengah(alamat, kolom);
        if (!telepon.trimmed().isEmpty())
            b << tengah(telepon, kolom);
    }
    const QString garis(kolom, QLatin1Char('-'));
    return b << garis << tengah(judul, kolom) << garis;
}

QStringList isian(const QString& label, const QString& nilai, int kolom)
{
    // The label is padded to 12 characters before ": ". The value therefore starts at column 14
    // whenever at least 8 columns remain after it.
    return gantung(label.leftJustified(12) + QStringLiteral(": "), nilai.isEmpty() ? QStringLiteral("-") : nilai,
                   kolom);
}

QStringList gantung(const QString& kepala, const QString& nilai, int kolom)
{
    const int ruang = kolom - static_cast<int>(kepala.size());
    // With fewer than 8 columns left after the head, the head is trimmed onto its own line and the
    // value takes the full width.
    if (ruang < 8) {
        QStringList out{kepala.trimmed()};
        return out << struk::bungkusTeks(nilai, kolom);
    }
    QStringList out;
    const QStringList bagian = struk::bungkusTeks(nilai, ruang);
    for (qsizetype i = 0; i < bagian.size(); ++i)
        out << (i == 0 ? kepala : QString(kepala.size(), QLatin1Char(' '))) + bagian.at(i);
    return out;
}

QStringList ttd(const QStringList& label, int kolom)
{
    QStringList out;
    // Below 60 columns, each label gets its own stacked block with a fixed bracket of 28 dots.
    if (kolom < 60) {
        const QString kurung = QLatin1Char('(') + QString(28, QLatin1Char('.')) + QLatin1Char(')');
        for (const QString& l : label)
            out << l + QLatin1Char(':') << QString() << QString() << kurung << QString();
        return out;
    }
    // At 60 columns c is 20, so each bracket holds 14 dots. The last label and bracket are not
    // padded, so no trailing spaces follow them.
    const int c = kolom / 3;
    const QString kurung = QLatin1Char('(') + QString(c - 6, QLatin1Char('.')) + QLatin1Char(')');
    QString judul, garis;
    for (qsizetype i = 0; i < label.size(); ++i) {
        const bool akhir = i == label.size() - 1;
        judul += akhir ? label.at(i) : label.at(i).leftJustified(c);
        garis += akhir ? kurung : kurung.leftJustified(c);
    }
    return out << judul << QString() << QString() << QString() << garis;
}

} // namespace susun_teks
