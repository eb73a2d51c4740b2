#pragma once
// How the check of the writes' road reads a source file: the functions it
// defines (and the macros, the variables at namespace or class scope, the
// using declarations that stand for functions), the names written in it,
// its lambdas. The text read has comments and string contents blanked.
#include "sumber_app.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace jalan_tulis {

// A function defined with a body; or what stands for one: a macro (its
// replacement text is the body), a variable at namespace or class scope
// (its initialiser: a lambda, a std::function, a function's address), a
// using declaration at namespace scope (it names the function it brings).
struct Definisi {
    enum Jenis { fungsi, makro, variabel } jenis = fungsi;
    int berkas = 0; // index into the files
    QString nama; // "simpanPelanggan"
    QString pemilik; // its class or namespace ("pelanggan_api"); empty at global scope
    bool kelas = false; // a class's member
    bool lokal = false; // in an unnamed namespace, or static: its file's own
    QStringList param; // the parameters' names
    qsizetype posisiNama = -1; // where its name is written in its head
    qsizetype badan = 0; // after the parameter list (the constructor's initialisers count)
    qsizetype akhir = 0; // its closing brace

    QString label() const { return pemilik.isEmpty() ? nama : pemilik + QStringLiteral("::") + nama; }
    bool memuat(qsizetype p) const { return p > badan && p < akhir; }
};

// A span [awal, akhir) of a file's text.
struct Rentang {
    qsizetype awal = 0;
    qsizetype akhir = 0;
    bool memuat(qsizetype p) const { return p >= awal && p < akhir; }
};

// A name written in a body: "wo_api::buatWo(", "_simpan", "k->ambil(".
struct Sebutan {
    qsizetype posisi = 0;
    QString kualifikasi; // "wo_api" for wo_api::buatWo; the last qualifier only
    QString nama;
    bool panggil = false; // followed by "("
    bool anggota = false; // after "." or "->"
};

inline const QRegularExpression& polaSebutan()
{
    static const QRegularExpression p(QStringLiteral("\\b((?:[A-Za-z_]\\w*::)*)([A-Za-z_]\\w*)\\b"));
    return p;
}

// The closing bracket that matches the opening one at `buka`, or -1.
inline qsizetype pasangan(const QString& t, qsizetype buka)
{
    int dalam = 0;
    for (qsizetype i = buka; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++dalam;
        else if ((c == u')' || c == u']' || c == u'}') && --dalam == 0)
            return i;
    }
    return -1;
}

// Where an expression starting at `awal` ends: the first ",", ";" or
// unmatched closing bracket outside brackets.
inline qsizetype akhirEkspresi(const QString& t, qsizetype awal)
{
    int dalam = 0;
    for (qsizetype i = awal; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++dalam;
        else if (c == u')' || c == u']' || c == u'}') {
            if (--dalam < 0)
                return i;
        } else if (dalam == 0 && (c == u',' || c == u';'))
            return i;
    }
    return t.size();
}

// The arguments between the brackets at `buka` and its match, split at the
// commas outside brackets (template arguments are not told apart: "<" and
// ">" are operators too).
inline QList<Rentang> argumen(const QString& t, qsizetype buka)
{
    const qsizetype tutup = pasangan(t, buka);
    if (tutup < 0)
        return {};
    QList<Rentang> hasil;
    qsizetype awal = buka + 1;
    while (awal < tutup) {
        const qsizetype akhir = std::min(akhirEkspresi(t, awal), tutup);
        if (!t.mid(awal, akhir - awal).trimmed().isEmpty() || akhir < tutup)
            hasil << Rentang{awal, akhir};
        awal = akhir + 1;
    }
    return hasil;
}

// The names in a declarator list "(const Json& j, std::map<K, V> m = {})",
// commas inside template arguments kept together.
inline QStringList namaParameter(const QString& daftar)
{
    QStringList bagian;
    QString kini;
    int dalam = 0;
    for (qsizetype i = 0; i < daftar.size(); ++i) {
        const QChar c = daftar[i];
        if (c == u'(' || c == u'[' || c == u'{' ||
            (c == u'<' && i > 0 &&
             (daftar[i - 1].isLetterOrNumber() || daftar[i - 1] == u'_' || daftar[i - 1] == u' ')))
            ++dalam;
        else if (c == u')' || c == u']' || c == u'}' || (c == u'>' && dalam > 0))
            --dalam;
        if (c == u',' && dalam == 0) {
            bagian << kini;
            kini.clear();
        } else {
            kini += c;
        }
    }
    bagian << kini;
    static const QRegularExpression tetapan(QStringLiteral("\\s*=.*$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression terakhir(QStringLiteral("([A-Za-z_]\\w*)\\s*(\\[[^\\]]*\\]\\s*)*$"));
    QStringList hasil;
    for (QString p : bagian) {
        p.remove(tetapan);
        if (p.trimmed().isEmpty() || p.trimmed() == QLatin1String("void"))
            continue;
        static const QRegularExpression penunjuk(
            QStringLiteral("\\(\\s*\\*\\s*([A-Za-z_]\\w*)\\s*\\)\\s*\\("));
        const auto f = penunjuk.match(p); // a function pointer: Task<void> (*minta)(qint64)
        hasil << (f.hasMatch() ? f.captured(1) : terakhir.match(p).captured(1));
    }
    return hasil;
}

// Reads a function's head ("QCoro::Task<void> Kelas::kirim(int a) const")
// in a statement that ends in "{" at class or namespace scope; false when
// the statement is no function (a class, a variable, a lambda stored).
inline bool bacaKepala(const QString& k, qsizetype awal, Definisi& d)
{
    if (QRegularExpression(QStringLiteral("\\b(namespace|class|struct|union|enum|operator)\\b"))
            .match(k)
            .hasMatch())
        return false;
    // The first "(" outside template arguments.
    int sudut = 0;
    qsizetype kurung = -1;
    for (qsizetype i = 0; i < k.size() && kurung < 0; ++i) {
        const QChar c = k[i];
        if (c == u'<')
            ++sudut;
        else if (c == u'>' && sudut > 0)
            --sudut;
        else if (c == u'(' && sudut == 0)
            kurung = i;
        else if (c == u'=' && sudut == 0)
            return false; // a variable's initialiser
    }
    if (kurung < 0)
        return false;
    static const QRegularExpression nama(
        QStringLiteral("(?:^|[\\s*&>])((?:[A-Za-z_]\\w*(?:<[^()]*>)?::)*)(~?[A-Za-z_]\\w*)\\s*$"));
    const auto m = nama.match(k.left(kurung));
    static const QSet<QString> bukan{"if", "for", "while", "switch", "return", "decltype", "sizeof", "catch"};
    if (!m.hasMatch() || bukan.contains(m.captured(2)))
        return false;
    const qsizetype tutup = pasangan(k, kurung);
    if (tutup < 0)
        return false;
    d.nama = m.captured(2);
    d.posisiNama = awal + m.capturedStart(2);
    QString kual = m.captured(1);
    kual.chop(2);
    kual.remove(QRegularExpression(QStringLiteral("<[^()]*>")));
    if (!kual.isEmpty()) {
        d.pemilik = kual.section(QStringLiteral("::"), -1);
        d.kelas = d.pemilik.at(0).isUpper(); // classes are named in CamelCase, namespaces in snake_case
    }
    d.param = namaParameter(k.mid(kurung + 1, tutup - kurung - 1));
    d.badan = awal + tutup;
    return true;
}

// Reads a variable at namespace or class scope with an initialiser in a
// statement ("const auto kirim = [](Json b) {", "std::function<...> f{",
// "constexpr auto f = &ns::simpan"): its name, and where its initialiser
// starts in the statement (-1: at its end, a "{" that follows).
inline bool bacaVariabel(const QString& k, Definisi& d, qsizetype& mulai)
{
    static const QRegularExpression kunci(QStringLiteral(
        "\\b(namespace|class|struct|union|enum|operator|using|typedef|friend|static_assert|template)\\b"));
    if (kunci.match(k).hasMatch())
        return false;
    int sudut = 0;
    mulai = -1;
    for (qsizetype i = 0; i < k.size() && mulai < 0; ++i) {
        const QChar c = k[i];
        if (c == u'<')
            ++sudut;
        else if (c == u'>' && sudut > 0)
            --sudut;
        else if (c == u'(' && sudut == 0)
            return false; // a function's declaration
        else if (c == u'=' && sudut == 0 && k.mid(i + 1, 1) != u"=")
            mulai = i;
    }
    static const QRegularExpression nama(
        QStringLiteral("^(.*[\\w>*&])\\s*\\b([A-Za-z_]\\w*)\\s*(\\[[^\\]]*\\]\\s*)*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = nama.match(mulai < 0 ? k : k.left(mulai));
    if (!m.hasMatch() || m.captured(1).trimmed().isEmpty())
        return false;
    d.jenis = Definisi::variabel;
    d.nama = m.captured(2);
    d.posisiNama = m.capturedStart(2);
    return true;
}

// A using directive or declaration, or a namespace alias.
struct Pakai {
    enum Jenis { deklarasi, direktif, alias } jenis = deklarasi;
    Rentang rentang; // the statement
    QString ruang; // the namespace it stands in; for an alias, the alias
    QString sasaran; // the namespace it names (its last part); a declaration's owner
    QString nama; // the name a declaration brings
    bool diRuang = false; // at namespace scope
};

// The functions a file defines with a body (and what stands for one: its
// macros, its variables at namespace or class scope), read from its text
// with comments and string contents blanked; the base classes of the
// classes it defines go into `induk`, its using statements into `pakai`.
// What a header keeps to itself (static, an unnamed namespace) still
// reaches every file that includes it.
inline QList<Definisi> definisi(const QString& t, int indeks, bool kepala, QHash<QString, QStringList>& induk,
                                QList<Pakai>& pakai)
{
    enum class Ruang { ns, kelas, lain };
    struct Lingkup {
        Ruang ruang;
        QString nama;
        bool anonim = false;
        qsizetype fungsi = -1; // the function whose body this is
    };
    QList<Lingkup> tumpukan{{Ruang::ns, {}}};
    QList<Definisi> hasil;
    QString kalimat; // kalimat[j] is t[awal + j]
    qsizetype awal = 0;
    bool awalBaris = true;
    static const QRegularExpression ruangNama(
        QStringLiteral("\\bnamespace\\b\\s*([\\w:]*)\\s*$|^\\s*extern\\s*\"\\s*\"\\s*$"));
    static const QRegularExpression pembuka(
        QStringLiteral("^\\s*(template\\s*<.*>\\s*)?(class|struct|union)\\s+(?:[A-Z_]+\\s+)*(\\w+)[^(]*$"));
    static const QRegularExpression akses(
        QStringLiteral("^\\s*(public|private|protected|signals|Q_SIGNALS)(\\s+(slots|Q_SLOTS))?\\s*:"));
    static const QRegularExpression makro(QStringLiteral("^#\\s*define\\s+([A-Za-z_]\\w*)(\\(([^)]*)\\))?"));
    static const QRegularExpression statis(QStringLiteral("^\\s*(inline\\s+)?static\\b"));
    static const QRegularExpression pakaiNama(
        QStringLiteral("^\\s*using\\s+(?:(namespace)\\s+)?((?:\\w+::)*)(\\w+)\\s*$"));
    static const QRegularExpression aliasRuang(
        QStringLiteral("^\\s*namespace\\s+(\\w+)\\s*=\\s*(?:\\w+::)*(\\w+)\\s*$"));
    // The statement read so far without the macro lines and the access
    // label in front, and where it starts in the text.
    const auto bersih = [&](qsizetype& geser) {
        QString k = sumber::tanpaMakroDepan(kalimat);
        const auto akhirAkses = akses.match(k);
        if (akhirAkses.hasMatch())
            k = QString(akhirAkses.capturedLength(), u' ') + k.mid(akhirAkses.capturedLength());
        geser = awal + kalimat.size() - k.size();
        return k;
    };
    // Owner and linkage of what is defined in the innermost scope.
    const auto tempatkan = [&](Definisi& d, const QString& k) {
        const Lingkup& l = tumpukan.last();
        d.berkas = indeks;
        if (d.pemilik.isEmpty()) {
            d.pemilik = l.nama;
            d.kelas = l.ruang == Ruang::kelas;
            // In an unnamed namespace: the namespace around it.
            for (auto it = tumpukan.crbegin(); !d.kelas && d.pemilik.isEmpty() && it != tumpukan.crend();
                 ++it)
                if (it->ruang == Ruang::ns)
                    d.pemilik = it->nama;
        }
        d.lokal = !kepala &&
            (std::any_of(tumpukan.begin(), tumpukan.end(), [](const Lingkup& x) { return x.anonim; }) ||
             (l.ruang == Ruang::ns && statis.match(k).hasMatch()));
        if (d.lokal && !d.kelas)
            d.pemilik.clear();
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (kalimat.isEmpty())
            awal = i;
        if (c == u'#' && awalBaris) {
            qsizetype akhir = i;
            do
                akhir = t.indexOf(u'\n', akhir + 1);
            while (akhir > 0 && t.mid(i, akhir - i).trimmed().endsWith(u'\\'));
            if (akhir < 0)
                akhir = t.size();
            if (const auto m = makro.match(t.mid(i, akhir - i)); m.hasMatch()) {
                Definisi d;
                d.jenis = Definisi::makro;
                d.berkas = indeks;
                d.nama = m.captured(1);
                d.posisiNama = i + m.capturedStart(1);
                for (const QString& p : m.captured(3).split(u',', Qt::SkipEmptyParts))
                    d.param << p.trimmed();
                d.badan = i + m.capturedEnd() - 1;
                d.akhir = akhir;
                hasil << d;
            }
            for (qsizetype j = i; j < akhir; ++j)
                kalimat += t[j] == u'\n' ? u'\n' : u' ';
            i = akhir - 1;
            continue;
        }
        awalBaris = c == u'\n' || (awalBaris && c.isSpace());
        if (c == u'{') {
            const Lingkup l = tumpukan.last();
            if (l.ruang == Ruang::lain) {
                tumpukan << Lingkup{Ruang::lain, {}};
            } else {
                qsizetype geser = 0;
                const QString k = bersih(geser);
                Definisi d;
                qsizetype mulai = -1;
                if (const auto m = ruangNama.match(k); m.hasMatch()) {
                    tumpukan << Lingkup{Ruang::ns, m.captured(1).section(QStringLiteral("::"), -1),
                                        m.captured(1).isEmpty() && !k.contains(u'"')};
                } else if (const auto p = pembuka.match(k); p.hasMatch()) {
                    tumpukan << Lingkup{Ruang::kelas, p.captured(3)};
                    static const QRegularExpression dasar(QStringLiteral("(\\w+)\\s*(<[^<>]*>)?\\s*(,|$)"));
                    const qsizetype titikDua = k.indexOf(u':', p.capturedEnd(3));
                    if (titikDua >= 0 && k.mid(titikDua, 2) != QLatin1String("::"))
                        for (auto it = dasar.globalMatch(k.mid(titikDua + 1)); it.hasNext();)
                            induk[p.captured(3)] << it.next().captured(1);
                } else if (bacaKepala(k, geser, d)) {
                    tempatkan(d, k);
                    hasil << d;
                    tumpukan << Lingkup{Ruang::lain, {}, false, hasil.size() - 1};
                } else if (bacaVariabel(k, d, mulai)) {
                    tempatkan(d, k);
                    d.posisiNama += geser;
                    d.badan = mulai < 0 ? i : geser + mulai;
                    d.akhir = akhirEkspresi(t, mulai < 0 ? i : d.badan + 1);
                    hasil << d;
                    tumpukan << Lingkup{Ruang::lain, {}};
                } else {
                    tumpukan << Lingkup{Ruang::lain, {}};
                }
            }
            kalimat.clear();
        } else if (c == u'}') {
            if (tumpukan.size() > 1) {
                if (tumpukan.last().fungsi >= 0)
                    hasil[tumpukan.last().fungsi].akhir = i;
                tumpukan.removeLast();
            }
            kalimat.clear();
        } else if (c == u';') {
            qsizetype geser = 0;
            const QString k = bersih(geser);
            const Lingkup& l = tumpukan.last();
            QString ruang;
            for (const Lingkup& x : tumpukan)
                if (x.ruang == Ruang::ns)
                    ruang = x.nama;
            Definisi d;
            qsizetype mulai = -1;
            if (const auto m = pakaiNama.match(k);
                m.hasMatch() && !(m.captured(1) + m.captured(2)).isEmpty()) {
                const bool direktif = !m.captured(1).isEmpty();
                QString pemilik = m.captured(2);
                pemilik.chop(2);
                pakai << Pakai{direktif ? Pakai::direktif : Pakai::deklarasi,
                               Rentang{geser, i},
                               ruang,
                               direktif ? m.captured(3) : pemilik.section(QStringLiteral("::"), -1),
                               direktif ? QString() : m.captured(3),
                               l.ruang == Ruang::ns};
            } else if (const auto a = aliasRuang.match(k); a.hasMatch()) {
                pakai << Pakai{Pakai::alias, Rentang{geser, i}, a.captured(1), a.captured(2), {}, true};
            } else if (l.ruang != Ruang::lain && bacaVariabel(k, d, mulai) && mulai >= 0) {
                tempatkan(d, k);
                d.posisiNama += geser;
                d.badan = geser + mulai;
                d.akhir = i;
                hasil << d;
            }
            kalimat.clear();
        } else {
            kalimat += c;
        }
    }
    return hasil;
}

inline QList<Sebutan> sebutan(const QString& t, qsizetype awal, qsizetype akhir)
{
    QList<Sebutan> hasil;
    for (auto it = polaSebutan().globalMatch(t, awal); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() >= akhir)
            break;
        if (m.capturedStart() > 0 && t[m.capturedStart() - 1].isDigit())
            continue;
        Sebutan s;
        s.posisi = m.capturedStart(2);
        QString kual = m.captured(1);
        kual.chop(2);
        s.kualifikasi = kual.section(QStringLiteral("::"), -1);
        s.nama = m.captured(2);
        qsizetype j = m.capturedEnd();
        while (j < t.size() && t[j].isSpace())
            ++j;
        s.panggil = j < t.size() && t[j] == u'(';
        qsizetype h = m.capturedStart() - 1;
        while (h >= 0 && t[h].isSpace())
            --h;
        s.anggota = h >= 0 && (t[h] == u'.' || (t[h] == u'>' && h > 0 && t[h - 1] == u'-'));
        hasil << s;
    }
    return hasil;
}

// The lambdas in a span: where each starts ("[") and its body.
inline QList<std::pair<qsizetype, Rentang>> lambda(const QString& t, qsizetype awal, qsizetype akhir)
{
    QList<std::pair<qsizetype, Rentang>> hasil;
    for (qsizetype i = t.indexOf(u'[', awal); i >= 0 && i < akhir; i = t.indexOf(u'[', i + 1)) {
        qsizetype h = i - 1;
        while (h >= 0 && t[h].isSpace())
            --h;
        if (h >= 0 &&
            (t[h].isLetterOrNumber() || t[h] == u'_' || t[h] == u')' || t[h] == u']' || t[h] == u'['))
            if (!t.left(h + 1).endsWith(QLatin1String("return")))
                continue; // a subscript or an attribute
        if (i + 1 < t.size() && t[i + 1] == u'[')
            continue;
        qsizetype j = pasangan(t, i);
        if (j < 0)
            continue;
        ++j;
        while (j < t.size() && t[j].isSpace())
            ++j;
        if (j < t.size() && t[j] == u'(')
            j = pasangan(t, j) + 1;
        static const QRegularExpression ekor(QStringLiteral("^[\\s\\w:<>&*,\\-]*\\{"));
        const auto m = ekor.match(t.mid(j, 200));
        if (!m.hasMatch())
            continue;
        const qsizetype buka = j + m.capturedLength() - 1;
        hasil << std::pair{i, Rentang{buka, pasangan(t, buka)}};
    }
    return hasil;
}

} // namespace jalan_tulis
