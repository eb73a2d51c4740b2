#pragma once
// The sources under app/ as the source tests read them: each file's path
// and text, comments (and string contents) blanked with line numbers kept,
// and a place named as "path:line".
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>

namespace sumber {

struct Berkas {
    QString jalur; // relative to app/, e.g. "screens/wo/wo_page.h"
    QString teks;
};

// Whether the letters before the quote at `i` are a character literal's
// prefix (u'x', U'x', L'x', u8'x').
inline bool prefiksKarakter(const QString& s, qsizetype i)
{
    qsizetype j = i;
    while (j > 0 && (s[j - 1].isLetterOrNumber() || s[j - 1] == u'_'))
        --j;
    const QStringView awalan = QStringView(s).mid(j, i - j);
    return awalan == u"u" || awalan == u"U" || awalan == u"L" || awalan == u"u8";
}

// The text with comments blanked (and, when asked, the contents of string
// and character literals), line breaks kept so that line numbers hold.
inline QString kosongkan(const QString& s, bool jugaString)
{
    QString r = s;
    enum { biasa, baris, blok, str, chr, mentah } k = biasa;
    QString akhirMentah;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        const QChar n = i + 1 < r.size() ? r[i + 1] : QChar();
        switch (k) {
        case biasa:
            if (c == u'/' && n == u'/') {
                k = baris;
                r[i] = u' ';
            } else if (c == u'/' && n == u'*') {
                k = blok;
                r[i] = u' ';
            } else if (c == u'R' && n == u'"' && (i == 0 || !r[i - 1].isLetterOrNumber())) {
                const qsizetype buka = r.indexOf(u'(', i);
                akhirMentah = u')' + r.mid(i + 2, buka - i - 2) + u'"';
                k = mentah;
                i = buka;
            } else if (c == u'"') {
                k = str;
            } else if (c == u'\'' && !(i > 0 && r[i - 1].isLetterOrNumber() && !prefiksKarakter(r, i))) {
                k = chr; // not a digit separator (1'000); u')' is a character
            }
            break;
        case baris:
            if (c == u'\n')
                k = biasa;
            else
                r[i] = u' ';
            break;
        case blok:
            if (c == u'*' && n == u'/') {
                r[i] = r[i + 1] = u' ';
                ++i;
                k = biasa;
            } else if (c != u'\n') {
                r[i] = u' ';
            }
            break;
        case mentah:
            if (r.mid(i, akhirMentah.size()) == akhirMentah) {
                i += akhirMentah.size() - 1;
                k = biasa;
            } else if (jugaString && c != u'\n') {
                r[i] = u' ';
            }
            break;
        case str:
        case chr:
            if (c == u'\\') {
                if (jugaString)
                    r[i] = r[i + 1] = u' ';
                ++i;
            } else if (c == (k == str ? u'"' : u'\'')) {
                k = biasa;
            } else if (jugaString && c != u'\n') {
                r[i] = u' ';
            }
            break;
        }
    }
    return r;
}

inline int nomorBaris(const QString& teks, qsizetype posisi)
{
    return int(teks.left(posisi).count(u'\n')) + 1;
}

inline QString tempat(const Berkas& b, qsizetype posisi)
{
    return QStringLiteral("%1:%2").arg(b.jalur).arg(nomorBaris(b.teks, posisi));
}

// A statement without the macro lines in front of it: a macro call such as
// Q_DECLARE_METATYPE(T) or Q_PROPERTY(...) ends without a ";", so the
// declaration after it joins its statement.
inline QString tanpaMakroDepan(const QString& kalimat)
{
    static const QRegularExpression makro(
        QStringLiteral("^\\s*[A-Z][A-Z0-9_]*\\s*(\\([^\\n]*\\))?[ \\t]*\\n"));
    QString k = kalimat;
    for (auto m = makro.match(k); m.hasMatch(); m = makro.match(k))
        k.remove(0, m.capturedLength());
    return k;
}

// Every header and source under the folder OVRA_SUMBER_APP names (the
// test's environment gives app/), or every file matching `pola`.
inline QList<Berkas> semuaSumber(const QStringList& pola = {QStringLiteral("*.h"), QStringLiteral("*.cpp")})
{
    const QString akar = qEnvironmentVariable("OVRA_SUMBER_APP");
    QList<Berkas> hasil;
    for (QDirIterator it(akar, pola, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            hasil << Berkas{QDir(akar).relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll())};
    }
    return hasil;
}

} // namespace sumber
