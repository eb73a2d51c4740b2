// The house rules no compiler checks, read from the sources under app/: no
// public name in a header starts with "_", no colour literal outside the
// theme (and the printed documents' own colours), no theme colour copied
// into a constant of its own outside the theme, logging categories only in
// utils/catatan, includes go downwards.
// Each rule is first shown to catch a planted fault, then run on the tree.
#include "sumber_app.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace sumber;

// The name a declaration at class or namespace scope declares.
QString namaDideklarasikan(QString d)
{
    // Replacing innermost template arguments with "<>" until nothing changes keeps a "(" or "="
    // inside them from cutting the declaration. For example, "std::function<void()> _f = {}"
    // becomes "std::function<> _f = {}".
    static const QRegularExpression argTemplat(QStringLiteral("<[^<>]*>"));
    QString lama;
    while (lama != d) {
        lama = d;
        d.replace(argTemplat, QStringLiteral("<>"));
    }
    // Matches a lone "=" but not one inside "==", "!=", "<=" or ">=". Cutting at "(" or at this
    // "=", whichever comes first, drops parameters and initialisers: "void _muat(int a = 1)"
    // becomes "void _muat", and "int _boleh = 0" becomes "int _boleh".
    static const QRegularExpression sama(QStringLiteral("(?<![=!<>])=(?!=)"));
    const qsizetype kurung = d.indexOf(u'(');
    const qsizetype tetapan = d.indexOf(sama);
    if (kurung >= 0 && (tetapan < 0 || kurung < tetapan))
        d = d.left(kurung);
    else if (tetapan >= 0)
        d = d.left(tetapan);
    // Takes the last identifier left at the end, skipping trailing array brackets, so "int _a[4]"
    // gives "_a". Text that ends in no identifier, such as an empty statement, gives an empty
    // name, which never starts with "_".
    static const QRegularExpression terakhir(QStringLiteral("([A-Za-z_]\\w*)\\s*(\\[[^\\]]*\\]\\s*)*$"));
    const auto m = terakhir.match(d);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Names in a header that start with "_" though every includer reaches them:
// public members (a struct's or class's public part) and names at namespace
// scope (a free function, a variable).
QStringList namaGarisBawahPublik(const Berkas& b)
{
    // Only headers are scanned, because names in a .cpp are not reached by includers.
    if (!b.jalur.endsWith(QLatin1String(".h")))
        return {};
    // String contents are blanked as well, so a "_x" inside a quoted string never looks like a
    // declaration.
    const QString t = kosongkan(b.teks, true);
    // ns is a namespace body, kelas is a class, struct or union body, and lain is any other brace
    // (function body, braced initialiser, enum). Nothing inside lain is checked.
    enum class Ruang { ns, kelas, lain };
    struct Lingkup {
        Ruang ruang;
        bool publik;
    };
    // The bottom entry is the global namespace, which is public. It is never popped.
    QList<Lingkup> tumpukan{{Ruang::ns, true}};
    // awal is where in t the statement's first character sits. It is used to turn an offset into a
    // line number.
    QString kalimat; // the statement so far; kalimat[j] is t[awal + j]
    qsizetype awal = 0;
    QStringList hasil;
    // Reports only at namespace scope or in a public class part. The position is awal, plus the
    // length of the macro lines tanpaMakroDepan stripped, plus the name's offset in what remains,
    // so "Q_DECLARE_METATYPE(X)\nclass A ..." still reports the name's own line.
    auto periksa = [&] {
        const Lingkup& l = tumpukan.last();
        if (l.ruang == Ruang::lain || !l.publik)
            return;
        const QString k = tanpaMakroDepan(kalimat);
        const QString nama = namaDideklarasikan(k);
        if (nama.startsWith(u'_'))
            hasil << QStringLiteral("%1: %2").arg(
                tempat(b, awal + kalimat.size() - k.size() + k.indexOf(QRegularExpression(
                                                                   QStringLiteral("\\b%1\\b").arg(nama)))),
                nama);
    };
    // A statement that ends in an access label. signals and Q_SIGNALS count as public, because
    // only "private" and "protected" turn publik off.
    static const QRegularExpression akses(
        QStringLiteral("\\b(public|private|protected|signals|Q_SIGNALS)(\\s+(slots|Q_SLOTS))?\\s*$"));
    // A class, struct or union head, possibly templated, with no "(" after the keyword. This
    // excludes a function returning a struct, while a base list such as "class A : public B" still
    // matches.
    static const QRegularExpression pembuka(
        QStringLiteral("^\\s*(template\\s*<.*>\\s*)?(class|struct|union)\\b[^(]*$"));
    // The empty quotes match extern "C" after kosongkan has blanked the string contents to spaces.
    static const QRegularExpression ruangNama(QStringLiteral("\\bnamespace\\b|^\\s*extern\\s*\"\\s*\"\\s*$"));
    // True while only whitespace has been seen since the last line break, so "#" counts as a
    // directive only at the start of a line.
    bool awalBaris = true;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (kalimat.isEmpty())
            awal = i;
        if (c == u'#' && awalBaris) {
            // A preprocessor line, with the lines it continues with "\\":
            // blanked in the statement, its line breaks kept.
            qsizetype akhir = i;
            // Finds the directive's line end and keeps going while the text up to that break, once
            // trimmed, ends in a backslash. This is how a continued #define spans its lines.
            do
                akhir = t.indexOf(u'\n', akhir + 1);
            while (akhir > 0 && t.left(akhir).trimmed().endsWith(u'\\'));
            // A directive on the last line with no break after it ends the scan.
            if (akhir < 0)
                break;
            // The directive becomes spaces in kalimat, with its breaks kept, so kalimat stays
            // aligned with t from awal.
            for (qsizetype j = i; j < akhir; ++j)
                kalimat += t[j] == u'\n' ? u'\n' : u' ';
            // Stepping back one lets the next pass handle the "\n", which appends it and sets
            // awalBaris again.
            i = akhir - 1; // the line break itself comes next
            continue;
        }
        awalBaris = c == u'\n' || (awalBaris && c.isSpace());
        if (c == u'{') {
            const Lingkup& l = tumpukan.last();
            const QString k = tanpaMakroDepan(kalimat);
            // A namespace or class opened inside a lain scope (a local struct in a function body)
            // is treated as lain too, so it is never checked.
            if (l.ruang != Ruang::lain && ruangNama.match(k).hasMatch()) {
                tumpukan << Lingkup{Ruang::ns, true};
            } else if (l.ruang != Ruang::lain && pembuka.match(k).hasMatch()) {
                tumpukan << Lingkup{Ruang::kelas, !k.contains(QLatin1String("class"))};
            } else {
                // Enum bodies skip the check, so enumerators such as "_a" pass.
                if (!kalimat.contains(QLatin1String("enum")))
                    periksa(); // a function defined in place, or a braced initialiser
                // Everything up to the matching "}" is ignored, because any scope opened inside is
                // also lain.
                tumpukan << Lingkup{Ruang::lain, false};
            }
            kalimat.clear();
        } else if (c == u'}') {
            // A stray "}" never pops the global namespace.
            if (tumpukan.size() > 1)
                tumpukan.removeLast();
            // Clearing here means the ";" after "};" checks an empty statement, whose empty name
            // is never reported.
            kalimat.clear();
        } else if (c == u';') {
            periksa();
            kalimat.clear();
        } else if (c == u':' && tumpukan.last().ruang == Ruang::kelas && t.mid(i - 1, 3).count(u':') == 1 &&
                   akses.match(kalimat).hasMatch()) {
            tumpukan.last().publik =
                !kalimat.contains(QLatin1String("private")) && !kalimat.contains(QLatin1String("protected"));
            kalimat.clear();
        } else {
            kalimat += c;
        }
    }
    return hasil;
}

// The few colour literals that are truly one-off and stay where they are
// ("file|literal").
const QStringList& warnaSekali()
{
    // Each entry is "path|text" and must equal the file's path joined to exactly the text
    // warnaLiteral would report.
    static const QStringList daftar{
        // shades laid over the accent or over a photo-like surface
        QStringLiteral("screens/cabang/pemilih_cabang.cpp|QColor(255, 255, 255, sorot()"),
        QStringLiteral("screens/jendela/kontrol_jendela.cpp|0x14000000"),
        QStringLiteral("screens/kasir/panel_bayar.cpp|0xE6FFFFFF"),
        QStringLiteral("screens/login/pesan_mengambang.cpp|0xF0303338"),
        QStringLiteral("widgets/kotak_modal.cpp|0x2E14161A"),
    };
    return daftar;
}

// Colour literals (0xAARRGGBB, QColor(r, g, b), qRgb, "#RRGGBB") outside app/theme/
// and the printed documents' colours (print/warna_dokumen.h).
QStringList warnaLiteral(const Berkas& b)
{
    // The theme and the printed documents' colour header are where literals belong.
    if (b.jalur.startsWith(QLatin1String("theme/")) || b.jalur == QLatin1String("print/warna_dokumen.h"))
        return {};
    // Matches an eight-digit hex number; QColor built from a digit, possibly through a named
    // variable as in "QColor b{1"; fromRgb or fromRgba with a digit or 0x; qRgb or qRgba with a
    // digit; and "#" with 8, 6 or 3 hex digits.
    static const QRegularExpression literal(QStringLiteral(
        "\\b0x[0-9A-Fa-f]{8}\\b|\\bQColor(\\s+\\w+)?\\s*[({]\\s*\\d|\\bQColor::fromRgba?\\s*\\(\\s*(\\d|0x)"
        "|\\bqRgba?\\s*\\(\\s*\\d|#[0-9A-Fa-f]{8}\\b|#[0-9A-Fa-f]{6}\\b|#[0-9A-Fa-f]{3}\\b"));
    // Extends a QColor or qRgb match to the first ")" or "}" on the same line, so "QColor(221" is
    // reported as "QColor(221, 221, 221)".
    static const QRegularExpression sampaiAkhir(QStringLiteral("^[^)}\\n]*[)}]?"));
    // Comments are blanked but strings are kept, since "#1C1E22" inside a style sheet string must
    // be caught.
    const QString t = kosongkan(b.teks, false);
    QStringList hasil;
    for (auto it = literal.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        // A hex or "#" match is reported as it stands: "kit::rgba(0xFF6B717B)" gives just
        // "0xFF6B717B".
        const QString teks = m.captured().startsWith(u'Q') || m.captured().startsWith(u'q')
            ? m.captured() + sampaiAkhir.match(t.mid(m.capturedEnd())).captured()
            : m.captured();
        if (warnaSekali().contains(b.jalur + u'|' + teks))
            continue;
        hasil << QStringLiteral("%1: %2").arg(tempat(b, m.capturedStart()), teks);
    }
    return hasil;
}

// Constants outside app/theme/ that copy a colour of the theme under a name
// of their own (constexpr QRgb abu = warna::sekunder;): the page uses the
// theme's name itself.
QStringList warnaSalinan(const Berkas& b)
{
    // The theme itself may name its colours under other names.
    if (b.jalur.startsWith(QLatin1String("theme/")))
        return {};
    // A const or constexpr QRgb, QColor or auto constant whose whole initialiser is warna::name.
    // That name may carry a leading "::" and be wrapped once in QColor::fromRgba, kit::rgba or a
    // QColor constructor. Because ";" must follow the closing brackets, ternaries, calls such as
    // warna::nada(n), and structured bindings do not match.
    static const QRegularExpression salinan(QStringLiteral(
        "\\b(?:constexpr|const)\\s+(?:QRgb|QColor|auto)\\s+(\\w+)\\s*(?:=\\s*|(?=\\{))[({]?\\s*"
        "(?:QColor::fromRgba\\s*\\(|kit::rgba\\s*\\(|QColor\\s*[({])?\\s*(?:::)?(warna::\\w+)\\s*[)}]*\\s*;"));
    // Strings and comments are blanked, so a declaration written in a comment is not reported.
    const QString t = kosongkan(b.teks, true);
    QStringList hasil;
    for (auto it = salinan.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        // Reported at the constant's name, for example "screens/a.cpp:1: abuA = warna::sekunder".
        hasil << QStringLiteral("%1: %2 = %3").arg(tempat(b, m.capturedStart(1)), m.captured(1), m.captured(2));
    }
    return hasil;
}

// Logging categories defined or declared anywhere but utils/catatan.*, and
// a category name defined twice.
QStringList kategoriLog(const QList<Berkas>& semua)
{
    // Captures the category's quoted name, which is what a second definition must not repeat.
    static const QRegularExpression definisi(
        QStringLiteral("\\bQ_LOGGING_CATEGORY\\s*\\(\\s*\\w+\\s*,\\s*\"([^\"]*)\""));
    static const QRegularExpression deklarasi(QStringLiteral("\\bQ_DECLARE_LOGGING_CATEGORY\\s*\\("));
    // A category object made by hand: QLoggingCategory k("ovra.x").
    static const QRegularExpression objek(
        QStringLiteral("\\bQLoggingCategory\\s+\\w+\\s*[({]\\s*\"([^\"]*)\""));
    QStringList hasil;
    // Maps each category name to the place it was first seen, in the order of semua, across all
    // files.
    QHash<QString, QString> nama;
    for (const Berkas& b : semua) {
        // Strings are kept, because the category name is a string literal.
        const QString t = kosongkan(b.teks, false);
        // All macro definitions come before hand-made objects, so within a file their reports
        // follow that order rather than the text order.
        QList<QRegularExpressionMatch> temu;
        for (auto it = definisi.globalMatch(t); it.hasNext();)
            temu << it.next();
        for (auto it = objek.globalMatch(t); it.hasNext();)
            temu << it.next();
        for (const auto& m : temu) {
            // A definition outside catatan.cpp is reported, and a repeated name is reported as
            // well, even when both are inside catatan.cpp.
            if (b.jalur != QLatin1String("utils/catatan.cpp"))
                hasil << QStringLiteral("%1: defined outside utils/catatan.cpp")
                             .arg(tempat(b, m.capturedStart()));
            if (nama.contains(m.captured(1)))
                hasil << QStringLiteral("%1: \"%2\" defined again (first at %3)")
                             .arg(tempat(b, m.capturedStart()), m.captured(1), nama.value(m.captured(1)));
            else
                nama.insert(m.captured(1), tempat(b, m.capturedStart()));
        }
        // Declarations are allowed only in utils/catatan.h.
        if (b.jalur == QLatin1String("utils/catatan.h"))
            continue;
        for (auto it = deklarasi.globalMatch(t); it.hasNext();)
            hasil << QStringLiteral("%1: declared outside utils/catatan.h")
                         .arg(tempat(b, it.next().capturedStart()));
    }
    return hasil;
}

// The folders a file of a layer may not include (README, "Layout";
// CONTRIBUTING.md, "Layers").
QStringList terlarang(const QString& jalur)
{
    // The layer is the first folder of the path relative to app/. ui is true for a file ending in
    // "_ui.h" or "_ui.cpp".
    const QString lapisan = jalur.section(u'/', 0, 0);
    const bool ui = QRegularExpression(QStringLiteral("_ui\\.(h|cpp)$")).match(jalur).hasMatch();
    const QStringList atas{QStringLiteral("screens"), QStringLiteral("widgets"), QStringLiteral("ui_state")};
    if (lapisan == QLatin1String("utils"))
        return atas + QStringList{"data", "services", "print", "theme"};
    if (lapisan == QLatin1String("data"))
        return atas + QStringList{"services", "print", "theme"};
    if (lapisan == QLatin1String("print"))
        return ui ? QStringList{"services", "theme"} : atas + QStringList{"services", "theme"};
    // For example, services/c.cpp may not include screens/. A services _ui file falls past both
    // branches and has no limit.
    if ((lapisan == QLatin1String("services") || lapisan == QLatin1String("theme")) && !ui)
        return atas;
    // Only the _ui files of theme reach this branch, because the other theme files returned above.
    if (lapisan == QLatin1String("theme") || lapisan == QLatin1String("ui_state") ||
        lapisan == QLatin1String("widgets"))
        return {QStringLiteral("screens")};
    // screens, and any other folder, may include anything.
    return {};
}

QStringList arahInclude(const Berkas& b)
{
    const QStringList larangan = terlarang(b.jalur);
    // Only quoted includes whose path has a folder, one per line start. The first folder is
    // captured: "#include \"data/x.h\"" gives "data". Angle-bracket includes are not matched.
    static const QRegularExpression include(QStringLiteral("^[ \\t]*#\\s*include\\s*\"([^/\"]+)/"),
                                            QRegularExpression::MultilineOption);
    // Strings are kept because the include path is a string. Comments are blanked, so a
    // commented-out include passes.
    const QString t = kosongkan(b.teks, false);
    QStringList hasil;
    for (auto it = include.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        if (larangan.contains(m.captured(1)))
            hasil << QStringLiteral("%1: includes %2/").arg(tempat(b, m.capturedStart()), m.captured(1));
    }
    return hasil;
}

using Aturan = QStringList (*)(const QList<Berkas>&);

// Turns a one-file rule into an Aturan by joining its findings file by file, in list order.
template <QStringList (*F)(const Berkas&)> QStringList tiapBerkas(const QList<Berkas>& semua)
{
    QStringList hasil;
    for (const Berkas& b : semua)
        hasil << F(b);
    return hasil;
}

// Any name not listed falls through to the include rule, which is how "include" reaches it.
Aturan aturan(const QString& nama)
{
    if (nama == QLatin1String("nama"))
        return tiapBerkas<namaGarisBawahPublik>;
    if (nama == QLatin1String("warna"))
        return tiapBerkas<warnaLiteral>;
    if (nama == QLatin1String("salinan"))
        return tiapBerkas<warnaSalinan>;
    if (nama == QLatin1String("log"))
        return kategoriLog;
    return tiapBerkas<arahInclude>;
}

} // namespace

// Each rule runs twice: against planted files whose expected findings are listed, and against the
// real sources under app/.
class TestAturanRumah : public QObject {
    Q_OBJECT
private slots:
    // A planted file (or two) and the places the rule must name in it.
    void tertanam_data()
    {
        QTest::addColumn<QString>("aturan");
        QTest::addColumn<QStringList>("jalur");
        QTest::addColumn<QStringList>("teks");
        QTest::addColumn<QStringList>("temuan");
        const QString kelas = QStringLiteral("class A : public B {\n    Q_OBJECT\npublic:\n%1\nprivate:\n"
                                             "    int _boleh = 0;\n    void _bolehJuga();\n};\n");
        QTest::newRow("public method")
            << "nama" << QStringList{"a.h"} << QStringList{kelas.arg("    void _muat(int a = 1);")}
            << QStringList{"a.h:4: _muat"};
        QTest::newRow("public static in place")
            << "nama" << QStringList{"a.h"}
            << QStringList{kelas.arg("    static QColor _gelapkan(QColor c) { return c; }")}
            << QStringList{"a.h:4: _gelapkan"};
        QTest::newRow("public field")
            << "nama" << QStringList{"a.h"} << QStringList{kelas.arg("    std::function<void()> _f = {};")}
            << QStringList{"a.h:4: _f"};
        QTest::newRow("struct member")
            << "nama" << QStringList{"a.h"} << QStringList{"struct S {\n    int _x;\n};\n"}
            << QStringList{"a.h:2: _x"};
        // The macro call has no ";", so it joins the class head until tanpaMakroDepan strips it.
        QTest::newRow("class after a macro line")
            << "nama" << QStringList{"a.h"}
            << QStringList{"Q_DECLARE_METATYPE(X)\nclass A {\npublic:\n    void _muat();\n};\n"}
            << QStringList{"a.h:4: _muat"};
        // Q_GADGET and Q_PROPERTY sit in the member's statement and are stripped before the name
        // is taken.
        QTest::newRow("member after a macro line")
            << "nama" << QStringList{"a.h"}
            << QStringList{"struct S {\n    Q_GADGET\n    Q_PROPERTY(int x MEMBER x)\n    void _f() {}\n};\n"}
            << QStringList{"a.h:4: _f"};
        QTest::newRow("class after a continued #define")
            << "nama" << QStringList{"a.h"}
            << QStringList{"#define B(x) \\\n    x\nclass A {\npublic:\n    int _n = 0;\n};\n"}
            << QStringList{"a.h:5: _n"};
        // A body, a constructor initialiser, a comment, a .cpp file and an enumerator each use "_"
        // names and must all pass.
        QTest::newRow("private, bodies, sources and comments pass")
            << "nama" << QStringList{"a.h", "a.cpp", "b.h"}
            << QStringList{kelas.arg("    int f() const { return _x; } // _y();\n    A() : _z(1) {}"),
                           "int _lokal();\n", "namespace n {\nint i(const Json& j);\nenum class E { _a };\n}\n"}
            << QStringList{};
        QTest::newRow("namespace scope")
            << "nama" << QStringList{"a.h"}
            << QStringList{"namespace n {\nint _i(const Json& j);\ninline QString _s() { return {}; }\n"
                           "extern double _skala;\n}\n"}
            << QStringList{"a.h:2: _i", "a.h:3: _s", "a.h:4: _skala"};
        // The "#FFFFFF" in the comment is blanked, so it yields no finding.
        QTest::newRow("colour literals")
            << "warna" << QStringList{"screens/a.cpp"}
            << QStringList{"auto a = kit::rgba(0xFF6B717B);\nconst QColor b{1, 2, 3}; QColor c = QColor(221, "
                           "221, 221);\n"
                           "s = \"color: #1C1E22;\"; // #FFFFFF in a comment\n"}
            << QStringList{"screens/a.cpp:1: 0xFF6B717B", "screens/a.cpp:2: QColor b{1, 2, 3}",
                           "screens/a.cpp:2: QColor(221, 221, 221)", "screens/a.cpp:3: #1C1E22"};
        QTest::newRow("the theme holds them")
            << "warna" << QStringList{"theme/warna.h"} << QStringList{"constexpr QRgb teks = 0xFF1C1E22;\n"}
            << QStringList{};
        // Only the first three declarations match. The structured binding, the ternary, the call
        // argument, the comment and the theme file all pass.
        QTest::newRow("theme colour copied outside the theme")
            << "salinan" << QStringList{"screens/a.cpp", "theme/b.h"}
            << QStringList{"constexpr QRgb abuA = warna::sekunder;\nconst QColor merah = QColor::fromRgba(::warna::galat);\n"
                           "void f() {\n    static const QColor g{kit::rgba(warna::garis)};\n"
                           "    const auto [isi, teks] = warna::nada(n);\n    QColor c = x ? kit::rgba(warna::teks) : y;\n"
                           "    p.setPen(kit::rgba(warna::galat)); // const QRgb b = warna::teks;\n}\n",
                           "inline constexpr QRgb galat = warna::titikGalat;\n"}
            << QStringList{"screens/a.cpp:1: abuA = warna::sekunder", "screens/a.cpp:2: merah = warna::galat",
                           "screens/a.cpp:4: g = warna::garis"};
        // Hand-made QLoggingCategory objects are read by the objek pattern in kategoriLog.
        QTest::newRow("category made by hand")
            << "log" << QStringList{"utils/catatan.cpp", "ui_state/a.cpp"}
            << QStringList{"Q_LOGGING_CATEGORY(daftar, \"ovra.daftar\")\n",
                           "const QLoggingCategory& k()\n{\n    static const QLoggingCategory k(\"ovra.daftar\");\n}\n"}
            << QStringList{"ui_state/a.cpp:3: defined outside utils/catatan.cpp",
                           "ui_state/a.cpp:3: \"ovra.daftar\" defined again (first at utils/catatan.cpp:1)"};
        QTest::newRow("category outside catatan, twice")
            << "log" << QStringList{"utils/catatan.cpp", "screens/a.cpp", "screens/b.cpp"}
            << QStringList{"Q_LOGGING_CATEGORY(api, \"ovra.api\")\n",
                           "\nQ_LOGGING_CATEGORY(logA, \"ovra.api\")\n", "Q_DECLARE_LOGGING_CATEGORY(logA)\n"}
            << QStringList{"screens/a.cpp:2: defined outside utils/catatan.cpp",
                           "screens/a.cpp:2: \"ovra.api\" defined again (first at utils/catatan.cpp:1)",
                           "screens/b.cpp:1: declared outside utils/catatan.h"};
        // services/c_ui.cpp including screens passes because services _ui files have no limit. The
        // second include in utils/a.cpp is its own layer.
        QTest::newRow("includes upwards")
            << "include"
            << QStringList{"utils/a.cpp", "data/b.h", "services/c.cpp", "services/c_ui.cpp", "print/d.cpp"}
            << QStringList{"#include \"data/x.h\"\n#include \"utils/y.h\"\n", "#include \"theme/warna.h\"\n",
                           "#include \"screens/x.h\"\n", "#include \"screens/x.h\"\n",
                           "\n#include \"services/x.h\"\n#include \"theme/warna_tetap.h\"\n"}
            << QStringList{"utils/a.cpp:1: includes data/", "data/b.h:1: includes theme/",
                           "services/c.cpp:1: includes screens/", "print/d.cpp:2: includes services/",
                           "print/d.cpp:3: includes theme/"};
    }
    // jalur and teks are paired by index, so every row gives them the same length.
    void tertanam()
    {
        QFETCH(QString, aturan);
        QFETCH(QStringList, jalur);
        QFETCH(QStringList, teks);
        QFETCH(QStringList, temuan);
        QList<Berkas> berkas;
        for (qsizetype i = 0; i < jalur.size(); ++i)
            berkas << Berkas{jalur[i], teks[i]};
        // The "::" reaches the free function aturan, which the fetched QString of the same name
        // hides.
        QCOMPARE(::aturan(aturan)(berkas), temuan);
    }

    void pohon_data()
    {
        QTest::addColumn<QString>("aturan");
        // One row per rule name that aturan() knows.
        for (const char* a : {"nama", "warna", "salinan", "log", "include"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void pohon()
    {
        QFETCH(QString, aturan);
        // Paths are made relative to the folder in OVRA_SUMBER_APP, which is what the rules'
        // "theme/" and "utils/catatan.cpp" checks expect.
        const QList<Berkas> semua = semuaSumber();
        // Without this guard, an unset or wrong folder would give no files and the rule would pass
        // with no findings.
        QVERIFY2(semua.size() > 100, "the sources under app/ were not found (OVRA_SUMBER_APP)");
        const QStringList temuan = ::aturan(aturan)(semua);
        // Every finding is printed first, so the failure message needs to carry only the count.
        for (const QString& t : temuan)
            qInfo().noquote() << t;
        QVERIFY2(temuan.isEmpty(), qPrintable(QStringLiteral("%1 places break the rule").arg(temuan.size())));
    }
};

// No GUI application is created. The sources are only read as text.
QTEST_GUILESS_MAIN(TestAturanRumah)
#include "tst_aturan_rumah.moc"
