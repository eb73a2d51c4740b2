// Every write a page, dialog, widget or state sends goes through a step of
// its page's action runner (PelaksanaAksi::Langkah::kirim), read from the
// sources under app/.
//
// The writes: a function of the core (services/, data/) whose body sends a
// POST, PUT, PATCH or DELETE through the client (ApiKlien::ambil with a
// method other than GET, the client's login and logout), or calls such a
// function; and a client call with such a method in the interface itself.
//
// A use of a write in screens/, widgets/ or ui_state/ is on the road when
//  - it runs inside the step: inside a lambda that starts in the expression
//    given to `.kirim =`, or it is named there without a call (the function
//    itself is the step);
//  - or inside a lambda that starts in what reaches `.kirim =`: the value of
//    a local handed on there, or an argument for a parameter of a function
//    that hands that parameter on (Tugas permintaan -> .kirim = permintaan);
//  - or inside a function of the interface all of whose uses elsewhere are
//    on the road (a named coroutine that only steps call).
// A call after the runner (.sesudah, after jalankan), a value awaited before
// the step and captured by it, a function also called outside a step: off
// the road, named with the place of the use.
// A few uses are known to stay outside (login, logout); each is listed with
// its reason, and a listed use that is no longer off the road fails too.
//
// Names are matched by their spelling, not by their types: a member called
// on an object (x.simpan()) may be any class's, so a function counts as a
// step only if every such call is on the road. A task handed on to a
// callable held in a variable (a std::function the page passed down) is not
// followed there: it must also reach `.kirim =` where it is written.
#include "sumber_app.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

using namespace sumber;

// A function defined with a body.
struct Definisi {
    int berkas = 0; // index into the files
    QString nama; // "simpanPelanggan"
    QString pemilik; // its class or namespace ("pelanggan_api"); empty at global scope
    bool kelas = false; // a class's member
    bool lokal = false; // in an unnamed namespace, or static: its file's own
    QStringList param; // the parameters' names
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

const QRegularExpression& polaSebutan()
{
    static const QRegularExpression p(QStringLiteral("\\b((?:[A-Za-z_]\\w*::)*)([A-Za-z_]\\w*)\\b"));
    return p;
}

// The closing bracket that matches the opening one at `buka`, or -1.
qsizetype pasangan(const QString& t, qsizetype buka)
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
qsizetype akhirEkspresi(const QString& t, qsizetype awal)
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
QList<Rentang> argumen(const QString& t, qsizetype buka)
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
QStringList namaParameter(const QString& daftar)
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
bool bacaKepala(const QString& k, qsizetype awal, Definisi& d)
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

// The functions a file defines with a body, read from its text with
// comments and string contents blanked; the base classes of the classes it
// defines go into `induk`.
QList<Definisi> definisi(const QString& t, int indeks, QHash<QString, QStringList>& induk)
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
                break;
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
                QString k = tanpaMakroDepan(kalimat);
                const auto akhirAkses = akses.match(k);
                if (akhirAkses.hasMatch())
                    k = QString(akhirAkses.capturedLength(), u' ') + k.mid(akhirAkses.capturedLength());
                const qsizetype geser = awal + kalimat.size() - k.size();
                Definisi d;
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
                    d.berkas = indeks;
                    if (d.pemilik.isEmpty()) {
                        d.pemilik = l.nama;
                        d.kelas = l.ruang == Ruang::kelas;
                    }
                    d.lokal = std::any_of(tumpukan.begin(), tumpukan.end(),
                                          [](const Lingkup& x) { return x.anonim; }) ||
                        (l.ruang == Ruang::ns &&
                         QRegularExpression(QStringLiteral("^\\s*static\\b")).match(k).hasMatch());
                    if (d.lokal && !d.kelas)
                        d.pemilik.clear();
                    hasil << d;
                    tumpukan << Lingkup{Ruang::lain, {}, false, hasil.size() - 1};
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
            kalimat.clear();
        } else {
            kalimat += c;
        }
    }
    return hasil;
}

QList<Sebutan> sebutan(const QString& t, qsizetype awal, qsizetype akhir)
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
QList<std::pair<qsizetype, Rentang>> lambda(const QString& t, qsizetype awal, qsizetype akhir)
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

// A write's use in the interface, and what it uses.
struct Temuan {
    int berkas = 0;
    qsizetype posisi = 0;
    QString tulis; // "booking_api::ubahStatusBooking", "ApiKlien::ambil PUT"
    int fungsi = -1; // the interface function it is in, or -1
    bool panggil = true; // called there, not only named
};

// A use the check lets stay off the road: the file (empty: anywhere) and
// the write as the findings name it.
struct Izin {
    QString tempat;
    QString tulis;
};

// A place in the files: file, position, the interface function it is in
// (or -1).
struct Tempat {
    int berkas = 0;
    qsizetype posisi = 0;
    int di = -1;
};

class Pemeriksa {
public:
    explicit Pemeriksa(QList<Berkas> semua) : _b(std::move(semua))
    {
        for (int i = 0; i < _b.size(); ++i) {
            _t << kosongkan(_b[i].teks, true);
            _s << kosongkan(_b[i].teks, false);
            _f << definisi(_t[i], i, _induk);
        }
        for (int g = 0; g < _f.size(); ++g) {
            _fungsiNama[_f[g].nama] << g;
            _fungsiBerkas[_f[g].berkas] << g;
        }
        for (int b = 0; b < _b.size(); ++b) {
            _sb << sebutan(_t[b], 0, _t[b].size());
            _di << QList<int>();
            for (qsizetype i = 0; i < _sb[b].size(); ++i) {
                _di[b] << _fungsiDi(b, _sb[b][i].posisi);
                if (_ui(b))
                    _namaUi[_sb[b][i].nama] << std::pair{b, i};
            }
            _lambda << lambda(_t[b], 0, _t[b].size());
        }
    }

    QStringList periksa(const QList<Izin>& izin)
    {
        _cariTulis();
        _cariSerahan();
        _cariLangkah();
        QStringList hasil;
        QList<bool> terpakai(izin.size(), false);
        for (const Temuan& w : std::as_const(_pakaiUi)) {
            if (_dijalan(Tempat{w.berkas, w.posisi, w.fungsi}, w.panggil))
                continue;
            const auto cocok = std::find_if(izin.begin(), izin.end(), [&](const Izin& z) {
                return (z.tempat.isEmpty() || z.tempat == _b[w.berkas].jalur) && z.tulis == w.tulis;
            });
            if (cocok != izin.end()) {
                terpakai[cocok - izin.begin()] = true;
                continue;
            }
            QString baris = QStringLiteral("%1: %2 in %3")
                                .arg(tempat(_b[w.berkas], w.posisi), w.tulis,
                                     w.fungsi >= 0 ? _f[w.fungsi].label() : QStringLiteral("(no function)"));
            // A function run in a step somewhere and also outside: where.
            if (w.fungsi >= 0) {
                QStringList luar;
                bool adaDiJalan = false;
                for (const auto& [p, panggil] : _pakai(w.fungsi))
                    if (!_dijalan(p, panggil))
                        luar << tempat(_b[p.berkas], p.posisi);
                    else
                        adaDiJalan = true;
                if (adaDiJalan && !luar.isEmpty())
                    baris +=
                        QStringLiteral(", used outside a runner step at ") + luar.join(QStringLiteral(", "));
            }
            hasil << baris;
        }
        for (qsizetype i = 0; i < izin.size(); ++i)
            if (!terpakai[i])
                hasil << QStringLiteral("%1: %2 is listed as off the road but is not: drop it from the list")
                             .arg(izin[i].tempat.isEmpty() ? QStringLiteral("(anywhere)") : izin[i].tempat,
                                  izin[i].tulis);
        return hasil;
    }

private:
    bool _ui(int berkas) const
    {
        const QString& j = _b[berkas].jalur;
        return j.startsWith(QLatin1String("screens/")) || j.startsWith(QLatin1String("widgets/")) ||
            j.startsWith(QLatin1String("ui_state/"));
    }
    bool _inti(int berkas) const
    {
        const QString& j = _b[berkas].jalur;
        return (j.startsWith(QLatin1String("services/")) || j.startsWith(QLatin1String("data/"))) &&
            j != QLatin1String("services/api_klien.cpp");
    }
    // The innermost function whose body holds the place, or -1.
    int _fungsiDi(int berkas, qsizetype posisi) const
    {
        int hasil = -1;
        for (int i : _fungsiBerkas.value(berkas))
            if (_f[i].memuat(posisi) && (hasil < 0 || _f[i].badan > _f[hasil].badan))
                hasil = i;
        return hasil;
    }

    // The client call at a mention that sends a write: "ApiKlien::ambil
    // POST" (a method not written out counts), and with `sesi` login and
    // logout; empty for a read and anything else.
    QString _kirimKlien(int berkas, const Sebutan& s, bool sesi) const
    {
        if (!s.anggota || !s.panggil)
            return {};
        if (sesi && (s.nama == QLatin1String("masuk") || s.nama == QLatin1String("keluar")))
            return QStringLiteral("ApiKlien::") + s.nama;
        if (s.nama != QLatin1String("ambil"))
            return {};
        const QList<Rentang> arg = argumen(_t[berkas], _t[berkas].indexOf(u'(', s.posisi));
        if (arg.size() < 2)
            return {};
        const QString metode = _s[berkas].mid(arg[1].awal, arg[1].akhir - arg[1].awal);
        static const QRegularExpression literal(QStringLiteral("\"(\\w+)\""));
        const auto m = literal.match(metode);
        if (m.hasMatch() && m.captured(1) == QLatin1String("GET"))
            return {};
        return QStringLiteral("ApiKlien::ambil ") + (m.hasMatch() ? m.captured(1) : metode.simplified());
    }

    // Whether a function is only compared there (minta == &mintaTerima):
    // no use that runs it.
    bool _dibanding(int berkas, const Sebutan& s) const
    {
        static const QRegularExpression sebelum(QStringLiteral("[=!]=\\s*&?\\s*(\\w+::)*$"));
        static const QRegularExpression sesudah(QStringLiteral("^\\s*[=!]="));
        const QString& t = _t[berkas];
        return sebelum.match(t.mid(std::max<qsizetype>(0, s.posisi - 80), std::min<qsizetype>(s.posisi, 80)))
                   .hasMatch() ||
            sesudah.match(t.mid(s.posisi + s.nama.size(), 8)).hasMatch();
    }

    // Whether class `kelas` is `dasar` or derives from it.
    bool _turunan(const QString& kelas, const QString& dasar, int dalam = 0) const
    {
        if (kelas == dasar)
            return true;
        const QStringList induk = _induk.value(kelas);
        return dalam < 20 && std::any_of(induk.begin(), induk.end(), [&](const QString& i) {
                   return _turunan(i, dasar, dalam + 1);
               });
    }

    // Whether a mention in function `di` names function `f`.
    bool _menyebut(const Sebutan& s, int berkas, int di, const Definisi& f) const
    {
        if (s.nama != f.nama || (s.anggota && !f.kelas))
            return false;
        if (f.lokal)
            return berkas == f.berkas && s.kualifikasi.isEmpty();
        if (!s.kualifikasi.isEmpty())
            return s.kualifikasi == f.pemilik;
        // A member on an object (x.simpan(), p->simpan()) may be any class's;
        // one named alone is the own class's or a base class's.
        if (f.kelas)
            return s.anggota || (di >= 0 && _f[di].kelas && _turunan(_f[di].pemilik, f.pemilik));
        if (f.pemilik.isEmpty())
            return true;
        // A namespace's function unqualified: from inside that namespace.
        return !s.anggota && di >= 0 && _f[di].pemilik == f.pemilik && !_f[di].kelas;
    }

    // The writes of the core, followed through its helpers, and their uses
    // in the interface.
    void _cariTulis()
    {
        _tulis.clear();
        for (int i = 0; i < _f.size(); ++i) {
            const Definisi& f = _f[i];
            if (!_inti(f.berkas))
                continue;
            for (const Sebutan& s : sebutan(_t[f.berkas], f.badan, f.akhir))
                if (!_kirimKlien(f.berkas, s, true).isEmpty())
                    _tulis.insert(i);
        }
        for (bool berubah = true; berubah;) {
            berubah = false;
            for (int i = 0; i < _f.size(); ++i) {
                const Definisi& f = _f[i];
                if (!_inti(f.berkas) || _tulis.contains(i))
                    continue;
                for (const Sebutan& s : sebutan(_t[f.berkas], f.badan, f.akhir)) {
                    const QList<int> sama = _fungsiNama.value(s.nama);
                    if (std::any_of(sama.begin(), sama.end(), [&](int w) {
                            return _tulis.contains(w) && _menyebut(s, f.berkas, i, _f[w]);
                        })) {
                        _tulis.insert(i);
                        berubah = true;
                        break;
                    }
                }
            }
        }
        _pakaiUi.clear();
        for (int b = 0; b < _b.size(); ++b) {
            if (!_ui(b))
                continue;
            for (qsizetype i = 0; i < _sb[b].size(); ++i) {
                const Sebutan& s = _sb[b][i];
                QString tulis = _kirimKlien(b, s, false);
                for (int w : _fungsiNama.value(s.nama))
                    if (tulis.isEmpty() && _tulis.contains(w) && !_f[w].lokal &&
                        (!_f[w].kelas || s.anggota) && _menyebut(s, b, _di[b][i], _f[w]))
                        tulis = _f[w].label();
                if (!tulis.isEmpty())
                    _pakaiUi << Temuan{b, s.posisi, tulis, _di[b][i], s.panggil};
            }
        }
    }

    // What each interface function hands on to a runner step: the spans
    // whose lambdas run in it, and its parameters that reach it.
    void _cariSerahan()
    {
        _serah.assign(_f.size(), {});
        _paramSerah.assign(_f.size(), {});
        static const QRegularExpression langkah(QStringLiteral("\\.\\s*kirim\\s*=(?!=)"));
        for (bool berubah = true; berubah;) {
            berubah = false;
            for (int i = 0; i < _f.size(); ++i) {
                const Definisi& f = _f[i];
                if (!_ui(f.berkas))
                    continue;
                const QString& t = _t[f.berkas];
                QList<Rentang> serah;
                for (auto it = langkah.globalMatch(t, f.badan); it.hasNext();) {
                    const auto m = it.next();
                    if (m.capturedStart() >= f.akhir)
                        break;
                    serah << Rentang{m.capturedEnd(), akhirEkspresi(t, m.capturedEnd())};
                }
                // The arguments for parameters that callees hand on.
                for (const Sebutan& s : sebutan(t, f.badan, f.akhir)) {
                    if (!s.panggil)
                        continue;
                    QList<int> tuju;
                    for (int g : _fungsiNama.value(s.nama))
                        if (_ui(_f[g].berkas) && _menyebut(s, f.berkas, i, _f[g]))
                            tuju << g;
                    if (tuju.isEmpty())
                        continue;
                    const QList<Rentang> arg = argumen(t, t.indexOf(u'(', s.posisi));
                    for (qsizetype a = 0; a < arg.size(); ++a)
                        if (std::all_of(tuju.begin(), tuju.end(),
                                        [&](int g) { return _paramSerah[g].contains(int(a)); }))
                            serah << arg[a];
                }
                // A local named there: what it is given is handed on too.
                QSet<QString> nama;
                for (qsizetype n = -1; n != serah.size();) {
                    n = serah.size();
                    for (const Rentang& r : std::as_const(serah))
                        for (const Sebutan& s : sebutan(t, r.awal, r.akhir))
                            if (s.kualifikasi.isEmpty() && !s.anggota)
                                nama.insert(s.nama);
                    for (const QString& v : std::as_const(nama)) {
                        const QRegularExpression beri(
                            QStringLiteral("(?<![\\w.>:])%1\\s*(=(?!=)|\\{)").arg(v));
                        for (auto it = beri.globalMatch(t, f.badan); it.hasNext();) {
                            const auto m = it.next();
                            if (m.capturedStart() >= f.akhir)
                                break;
                            const Rentang r = m.captured(1) == u'{'
                                ? Rentang{m.capturedStart(1), pasangan(t, m.capturedStart(1)) + 1}
                                : Rentang{m.capturedEnd(), akhirEkspresi(t, m.capturedEnd())};
                            if (std::none_of(serah.begin(), serah.end(),
                                             [&](const Rentang& x) { return x.awal == r.awal; }))
                                serah << r;
                        }
                    }
                }
                for (qsizetype p = 0; p < f.param.size(); ++p)
                    if (nama.contains(f.param[p]) && !_paramSerah[i].contains(int(p))) {
                        _paramSerah[i].insert(int(p));
                        berubah = true;
                    }
                _serah[i] = serah;
            }
        }
    }

    // The uses of an interface function outside its own body (not its
    // declarations), each with whether it calls it there.
    QList<std::pair<Tempat, bool>> _pakai(int g) const
    {
        QList<std::pair<Tempat, bool>> hasil;
        for (const auto& [b, i] : _namaUi.value(_f[g].nama)) {
            const int di = _di[b][i];
            if (di < 0 || di == g || !_menyebut(_sb[b][i], b, di, _f[g]) || _dibanding(b, _sb[b][i]))
                continue;
            hasil << std::pair{Tempat{b, _sb[b][i].posisi, di}, _sb[b][i].panggil};
        }
        return hasil;
    }

    // Interface functions all of whose uses are on the road.
    void _cariLangkah()
    {
        _langkah.clear();
        QList<QList<std::pair<Tempat, bool>>> pakai(_f.size());
        for (int g = 0; g < _f.size(); ++g)
            if (_ui(_f[g].berkas))
                pakai[g] = _pakai(g);
        for (bool berubah = true; berubah;) {
            berubah = false;
            for (int g = 0; g < _f.size(); ++g) {
                if (_langkah.contains(g) || pakai[g].isEmpty())
                    continue;
                if (std::all_of(pakai[g].begin(), pakai[g].end(),
                                [&](const auto& p) { return _dijalan(p.first, p.second); })) {
                    _langkah.insert(g);
                    berubah = true;
                }
            }
        }
    }

    // Whether a use runs in a runner step: in a step function, or in a
    // lambda (or named without a call) in what is handed to one.
    bool _dijalan(const Tempat& p, bool panggil) const
    {
        if (p.di < 0)
            return false;
        if (_langkah.contains(p.di))
            return true;
        for (const Rentang& r : _serah[p.di]) {
            if (!r.memuat(p.posisi))
                continue;
            if (!panggil)
                return true;
            for (const auto& [mulai, badan] : _lambda[p.berkas])
                if (r.memuat(mulai) && badan.memuat(p.posisi))
                    return true;
        }
        return false;
    }

    QList<Berkas> _b;
    QStringList _t; // comments and strings blanked
    QStringList _s; // comments blanked
    QList<Definisi> _f;
    QHash<QString, QList<int>> _fungsiNama;
    QHash<int, QList<int>> _fungsiBerkas;
    QHash<QString, QStringList> _induk; // base classes by class
    QList<QList<Sebutan>> _sb; // every file's mentions
    QList<QList<int>> _di; // the function each is in
    QHash<QString, QList<std::pair<int, qsizetype>>> _namaUi; // mentions in the interface by name
    QList<QList<std::pair<qsizetype, Rentang>>> _lambda;
    QSet<int> _tulis;
    QList<Temuan> _pakaiUi;
    std::vector<QList<Rentang>> _serah;
    std::vector<QSet<int>> _paramSerah;
    QSet<int> _langkah;
};

// The uses of a write that stay outside a runner step, each with its reason.
const QList<Izin>& izinLuar()
{
    static const QList<Izin> daftar{
        // The session's own requests: logging in, logging out (the user
        // menu, after the cash session closes, the login screen's way back,
        // the fault screen's other account) and restoring a stored session
        // (which logs out one not to be kept). They change no record of the
        // shop, so a runner would have nothing to reload or ask about.
        {{}, QStringLiteral("layanan::masuk")},
        {{}, QStringLiteral("layanan::keluar")},
        {{}, QStringLiteral("layanan::pulihkanSesi")},
        // The sale carries a request id the service recognises when it
        // comes again: it goes again as it is, under the cashier's own
        // guard (a lost answer keeps the note locked until it is known).
        {QStringLiteral("screens/kasir/kasir_page_state_jual.cpp"), QStringLiteral("kasir_api::bayarKasir")},
    };
    return daftar;
}

} // namespace

class TestJalanTulis : public QObject {
    Q_OBJECT
private slots:
    void tertanam_data();
    void tertanam();
    void pohon();
};

// The core every planted interface file uses: a read, a read with GET
// written out, a write, a write through a helper of its own, and a write
// whose method comes from its caller.
const char* intiTertanam = R"(namespace a_api {
namespace {
QCoro::Task<void> kirimAksi(qint64 id, const char* aksi)
{
    co_await layanan::klienWajib().ambil(QStringLiteral("/a/%1/%2").arg(id).arg(aksi), QStringLiteral("POST"),
                                         Json::object());
}
} // namespace
QCoro::Task<Json> muat(qint64 id) { co_return co_await layanan::klienWajib().ambil(jalur(id)); }
QCoro::Task<Json> muatLagi(qint64 id) { co_return co_await klien()->ambil(jalur(id), QStringLiteral("GET")); }
QCoro::Task<void> simpan(Json b) { co_await klien()->ambil(QStringLiteral("/a"), QStringLiteral("PUT"), b); }
QCoro::Task<void> selesai(qint64 id) { co_await kirimAksi(id, "done"); }
QCoro::Task<void> hapus(qint64 id, QString metode) { co_await klien()->ambil(jalur(id), metode); }
} // namespace a_api
)";

void TestJalanTulis::tertanam_data()
{
    QTest::addColumn<QStringList>("jalur");
    QTest::addColumn<QStringList>("teks");
    QTest::addColumn<QStringList>("izin");
    QTest::addColumn<QStringList>("temuan");
    const QString dialog = QStringLiteral(R"(QCoro::Task<void> Dialog::simpan()
{
    const Json isi = co_await a_api::muatLagi(co_await a_api::muat(1));
    co_await a_api::simpan(isi);
    co_await a_api::selesai(1);
}
)");
    QTest::newRow("a dialog sends by itself")
        << QStringList{"screens/a/dialog.cpp"} << QStringList{dialog} << QStringList{}
        << QStringList{"screens/a/dialog.cpp:4: a_api::simpan in Dialog::simpan",
                       "screens/a/dialog.cpp:5: a_api::selesai in Dialog::simpan"};
    QTest::newRow("the core's helpers and a method from the caller")
        << QStringList{"widgets/b.h"}
        << QStringList{"class B : public QWidget {\npublic:\n    void hapus() { a_api::hapus(_id, "
                       "QStringLiteral(\"DELETE\")); }\n"
                       "    void selesai() { a_api::selesai(_id); }\n};\n"}
        << QStringList{}
        << QStringList{"widgets/b.h:3: a_api::hapus in B::hapus",
                       "widgets/b.h:4: a_api::selesai in B::selesai"};
    QTest::newRow("the client in a widget")
        << QStringList{"widgets/c.cpp"}
        << QStringList{"void C::tekan()\n{\n    layanan::klienWajib().ambil(QStringLiteral(\"/c\"));\n"
                       "    layanan::klienWajib().ambil(QStringLiteral(\"/c\"), QStringLiteral(\"PATCH\"), "
                       "Json::object());\n}\n"}
        << QStringList{} << QStringList{"widgets/c.cpp:4: ApiKlien::ambil PATCH in C::tekan"};
    QTest::newRow("on the road") << QStringList{"screens/a/halaman.cpp", "ui_state/d.cpp",
                                                "screens/a/koreksi.h"}
                                 << QStringList{R"(namespace {
QCoro::Task<void> mintaSelesai(qint64 id) { co_await a_api::selesai(id); }
} // namespace

QCoro::Task<void> Halaman::selesai(qint64 id)
{
    co_await _pelaksana->jalankan({.kirim = [id] { return mintaSelesai(id); }, .hasil = _kilas});
}

QCoro::Task<void> Halaman::simpan(Json b)
{
    PelaksanaAksi::Tugas kerja = [b] { return a_api::simpan(b); };
    co_await _jalankan(std::move(kerja), QStringLiteral("Simpan (") + b.teks() + u')');
}

QCoro::Task<void> Halaman::hapus(qint64 id)
{
    co_await _jalankan([id] { return a_api::hapus(id, QStringLiteral("DELETE")); }, QStringLiteral("Hapus"));
}

QCoro::Task<void> Halaman::_jalankan(PelaksanaAksi::Tugas tugas, QString kiriman)
{
    PelaksanaAksi::Langkah langkah{.kirim = std::move(tugas), .tanpaId = PelaksanaAksi::TanpaId{.kiriman = kiriman}};
    co_await _pelaksana->jalankan(std::move(langkah));
}
)",
                                                R"(namespace {
QCoro::Task<void> mintaTerima(qint64 id) { co_await a_api::selesai(id); }
QCoro::Task<void> mintaBatal(qint64 id) { co_await a_api::hapus(id, QStringLiteral("DELETE")); }
} // namespace

QCoro::Task<void> D::_aksi(QCoro::Task<void> (*minta)(qint64), qint64 id)
{
    const QString teks = minta == &mintaTerima ? QStringLiteral("Terima") : QStringLiteral("Batal");
    co_await _pelaksana->jalankan({.kirim = [minta, id] { return minta(id); }});
}

QCoro::Task<void> D::terima(qint64 id) { co_await _aksi(&mintaTerima, id); }
QCoro::Task<void> D::batal(qint64 id) { co_await _aksi(&mintaBatal, id); }
)",
                                                R"(class Dasar : public QObject {
protected:
    QCoro::Task<void> _kirim(PelaksanaAksi::Tugas tugas) { co_await _pelaksana->jalankan({.kirim = tugas}); }
};
class Turunan : public Dasar {
public:
    QCoro::Task<void> simpan() { co_await _kirim([] { return a_api::simpan({}); }); }
};
)"} << QStringList{} << QStringList{};
    QTest::newRow("after the step, before it, and a step function called by itself")
        << QStringList{"screens/a/form.cpp"} << QStringList{R"(namespace {
QCoro::Task<void> minta(qint64 id)
{
    co_await a_api::selesai(id);
}
} // namespace

QCoro::Task<void> Form::buat(qint64 id)
{
    const Json isi = co_await a_api::simpan({});
    if (co_await _pelaksana->jalankan({.kirim = [id] { return minta(id); },
                                       .sesudah = [id] { return a_api::selesai(id); }}))
        co_await a_api::hapus(id, QStringLiteral("DELETE"));
    co_await minta(id);
}
)"} << QStringList{}
        << QStringList{"screens/a/form.cpp:4: a_api::selesai in minta, used outside a runner step at "
                       "screens/a/form.cpp:14",
                       "screens/a/form.cpp:10: a_api::simpan in Form::buat",
                       "screens/a/form.cpp:12: a_api::selesai in Form::buat",
                       "screens/a/form.cpp:13: a_api::hapus in Form::buat"};
    QTest::newRow("listed uses stay, a listed use on the road fails")
        << QStringList{"screens/a/dialog.cpp"} << QStringList{dialog}
        << QStringList{"screens/a/dialog.cpp|a_api::simpan", "|a_api::selesai",
                       "screens/a/lain.cpp|a_api::hapus"}
        << QStringList{"screens/a/lain.cpp: a_api::hapus is listed as off the road but is not: drop it from "
                       "the list"};
}

void TestJalanTulis::tertanam()
{
    QFETCH(QStringList, jalur);
    QFETCH(QStringList, teks);
    QFETCH(QStringList, izin);
    QFETCH(QStringList, temuan);
    QList<Berkas> berkas{Berkas{QStringLiteral("services/a_api.cpp"), QString::fromUtf8(intiTertanam)}};
    QCOMPARE(teks.size(), jalur.size());
    for (qsizetype i = 0; i < jalur.size(); ++i)
        berkas << Berkas{jalur[i], teks[i]};
    QList<Izin> daftar;
    for (const QString& z : izin)
        daftar << Izin{z.section(u'|', 0, 0), z.section(u'|', 1)};
    QCOMPARE(Pemeriksa(berkas).periksa(daftar), temuan);
}

void TestJalanTulis::pohon()
{
    const QList<Berkas> semua = semuaSumber();
    QVERIFY2(semua.size() > 100, "the sources under app/ were not found (OVRA_SUMBER_APP)");
    const QStringList temuan = Pemeriksa(semua).periksa(izinLuar());
    for (const QString& t : temuan)
        qInfo().noquote() << t;
    QVERIFY2(temuan.isEmpty(),
             qPrintable(QStringLiteral("%1 uses of a write outside a runner step").arg(temuan.size())));
}

QTEST_GUILESS_MAIN(TestJalanTulis)
#include "tst_jalan_tulis.moc"
