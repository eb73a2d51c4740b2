#include "print/dm_teks.h"

#include <algorithm>

namespace {

// Replacement of a character outside 32..126; none when it has no entry.
std::optional<QLatin1String> gantiKarakter(char32_t c)
{
    // A tab becomes a space and a carriage return is dropped. The other entries swap typographic
    // and accented characters for plain ASCII, sometimes of a different length.
    switch (c) {
    case 0x00B7: case 0x2013: case 0x2014: case 0x2212: return QLatin1String("-");
    case 0x2022: return QLatin1String("*");
    case 0x2018: case 0x2019: return QLatin1String("'");
    case 0x201C: case 0x201D: return QLatin1String("\"");
    case 0x2026: return QLatin1String("...");
    case 0x00D7: return QLatin1String("x");
    case 0x00BD: return QLatin1String("1/2");
    case 0x00B2: return QLatin1String("2");
    case 0x00B3: return QLatin1String("3");
    case 0x00B0: return QLatin1String("o");
    case 0x00E1: case 0x00E0: case 0x00E2: case 0x00E4: return QLatin1String("a");
    case 0x00E9: case 0x00E8: case 0x00EA: case 0x00EB: return QLatin1String("e");
    case 0x00ED: case 0x00EC: case 0x00EF: return QLatin1String("i");
    case 0x00F3: case 0x00F2: case 0x00F4: case 0x00F6: return QLatin1String("o");
    case 0x00FA: case 0x00F9: case 0x00FC: return QLatin1String("u");
    case 0x00F1: return QLatin1String("n");
    case 0x00E7: return QLatin1String("c");
    case 0x00C1: return QLatin1String("A");
    case 0x00C9: return QLatin1String("E");
    case 0x00CD: return QLatin1String("I");
    case 0x00D3: return QLatin1String("O");
    case 0x00DA: return QLatin1String("U");
    case 0x00D1: return QLatin1String("N");
    case 0x09: return QLatin1String(" ");
    case 0x0D: return QLatin1String("");
    default: return std::nullopt;
    }
}

// Only trailing whitespace is removed, so leading indentation survives, which trimmed() would
// lose.
QString tanpaSpasiAkhir(QString s)
{
    int n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    s.truncate(n);
    return s;
}

// A negative count gives an empty string instead of failing.
QString spasi(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

} // namespace

BarisDm BarisDm::teks(const QString& teks, bool tebal)
{
    const QString t = DmTeks::bersih(teks);
    // Text that cleans to nothing gives a line with no runs, which berdampingan treats as "no
    // right-hand line".
    if (t.isEmpty())
        return {};
    return BarisDm{{PotongDm{t, tebal, false}}};
}

int BarisDm::kolom() const
{
    int n = 0;
    // Double-width runs count twice, so "AB" at double width takes 4 columns.
    for (const auto& p : potong)
        n += p.teks.size() * (p.lebarGanda ? 2 : 1);
    return n;
}

BarisDm BarisDm::isiSampai(int n) const
{
    const int k = kolom();
    // Padding only lengthens the line; a line already at or past n is returned unchanged and never
    // cut.
    if (k >= n)
        return *this;
    BarisDm b = *this;
    b.potong.append(PotongDm{spasi(n - k), false, false});
    return b;
}

DokumenDmTeks DokumenDmTeks::polos(const QStringList& teks)
{
    DokumenDmTeks d;
    for (const auto& t : teks)
        d.baris.append(BarisDm::teks(t));
    return d;
}

DmTeks::DmTeks(PengaturanCetak atur) : _atur(std::move(atur)) {}


int DmTeks::lebar() const { return _atur.isi.kecil ? 96 : 80; }
int DmTeks::barisLembar() const { return _atur.dmPenuh ? 66 : 33; }

// These are the blank lines kept at the top and bottom of each sheet, which lembar subtracts twice
// from the sheet height.
int DmTeks::marginBaris() const
{
    if (_atur.margin == u"s")
        return 0;
    if (_atur.margin == u"l")
        return 3;
    return 1;
}

QString DmTeks::bersih(const QString& teks)
{
    QString out;
    out.reserve(teks.size());
    for (qsizetype i = 0; i < teks.size(); ++i) {
        const QChar c = teks.at(i);
        char32_t kode = c.unicode();
        // A surrogate pair is read as one code point, so a character outside the 16-bit range
        // becomes a single '?'. A lone surrogate also becomes '?'.
        if (c.isHighSurrogate() && i + 1 < teks.size() && teks.at(i + 1).isLowSurrogate()) {
            kode = QChar::surrogateToUcs4(c, teks.at(i + 1));
            ++i;
        }
        if (kode >= 32 && kode <= 126) {
            out.append(QChar(static_cast<char16_t>(kode)));
        } else if (const auto ganti = gantiKarakter(kode)) {
            out.append(*ganti);
        } else {
            // A newline becomes a space; any other unmapped character becomes '?'.
            out.append(kode == 10 ? QLatin1Char(' ') : QLatin1Char('?'));
        }
    }
    return out;
}

QString DmTeks::kiri(const QString& teks, int n)
{
    // The string is cut to n after cleaning as well as padded, so the result is exactly n
    // characters long.
    return bersih(teks).leftJustified(std::max(0, n), QLatin1Char(' '), true);
}

QString DmTeks::kanan(const QString& teks, int n)
{
    const QString t = bersih(teks);
    n = std::max(0, n);
    // Overlong text keeps its rightmost n characters: kanan("12345", 3) gives "345".
    return t.size() > n ? t.right(n) : t.rightJustified(n, QLatin1Char(' '));
}

// Each newline-separated paragraph is wrapped greedily, and words longer than n are chopped into
// n-size pieces. Worked with n = 5: "abc defghij" gives "abc", "defgh", "ij". An empty paragraph
// yields an empty string, so blank lines survive.
QStringList DmTeks::bungkus(const QString& teks, int n)
{
    n = std::max(1, n);
    QStringList out;
    for (const QString& paragraf : teks.split(QLatin1Char('\n'))) {
        QString baris;
        for (QString kata : bersih(paragraf).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            while (kata.size() > n) {
                if (!baris.isEmpty()) {
                    out << baris;
                    baris.clear();
                }
                out << kata.left(n);
                kata = kata.mid(n);
            }
            if (!baris.isEmpty() && baris.size() + 1 + kata.size() <= n) {
                baris += QLatin1Char(' ') + kata;
            } else {
                if (!baris.isEmpty())
                    out << baris;
                baris = kata;
            }
        }
        out << baris;
    }
    return out;
}

BarisDm DmTeks::teks(const QString& teks, bool tebal) const { return BarisDm::teks(teks, tebal); }

BarisDm DmTeks::garis(const OpsiGaris& opsi) const
{
    const int w = std::max(0, opsi.w.value_or(lebar()));
    if (opsi.ganda)
        return BarisDm::teks(QString(w, QLatin1Char('=')));
    if (opsi.putus)
        return BarisDm::teks(QStringLiteral("- ").repeated((w + 1) / 2).left(w));
    return BarisDm::teks(QString(w, QLatin1Char('-')));
}

BarisDm DmTeks::nilai(const QString& label, const QString& nilai, int lebar, bool tebal) const
{
    const QString v = bersih(nilai);
    // The value is right-aligned at lebar and the label fills what is left. Worked with lebar 20
    // and "45.000": ruang 13, then 13 label columns, a space and 6 value columns. If the value
    // leaves no room, only the value prints.
    const int ruang = lebar - (static_cast<int>(v.size()) + 1);
    return BarisDm::teks(ruang > 0 ? kiri(label, ruang) + QLatin1Char(' ') + v : v, tebal);
}

QList<BarisDm> DmTeks::jarak() const
{
    // Vertical gaps exist only on full sheets; half sheets get none.
    if (_atur.dmPenuh)
        return {BarisDm{}};
    return {};
}

QList<BarisDm> DmTeks::paragraf(const QString& teks, int indent, std::optional<int> w) const
{
    const int lebarP = w.value_or(lebar());
    QList<BarisDm> out;
    for (const QString& b : bungkus(teks, lebarP - indent))
        out << (b.isEmpty() ? BarisDm{} : BarisDm{{PotongDm{spasi(indent) + b, false, false}}});
    return out;
}

QStringList DmTeks::_pasangan(const PasanganDm& p, int lebarP, int lebarLabelP) const
{
    const QString kepala = kiri(p.first, lebarLabelP) + QStringLiteral(" : ");
    // The value column keeps at least 8 columns even when the label head takes the whole width.
    const int ruang = std::max(8, std::min(lebarP - static_cast<int>(kepala.size()), lebarP));
    const QStringList bagian = bungkus(p.second.isEmpty() ? QStringLiteral("-") : p.second, ruang);
    QStringList out;
    for (int i = 0; i < bagian.size(); ++i) {
        const QString awal = i == 0 ? kepala : spasi(static_cast<int>(kepala.size()));
        // Continuation lines are indented under the value. Every line is padded or cut to lebarP
        // so the right column of dataDuaKolom lines up.
        out << bersih(awal + bagian.at(i)).leftJustified(lebarP, QLatin1Char(' '), true);
    }
    return out;
}

int DmTeks::_lbl(const QList<PasanganDm>& pasangan)
{
    int n = 0;
    for (const auto& p : pasangan)
        n = std::max(n, static_cast<int>(bersih(p.first).size()));
    // The shared label width is the longest cleaned label, held between 6 and 14 columns.
    return std::clamp(n, 6, 14);
}

QList<BarisDm> DmTeks::dataSatuBaris(const QString& label, const QString& nilai) const
{
    // A label wider than the stored width widens only its own row.
    const int kolomLabel = std::max(static_cast<int>(bersih(label).size()), _lebarLabel);
    QList<BarisDm> out;
    for (const QString& s : _pasangan({label, nilai}, lebar(), kolomLabel))
        out << BarisDm::teks(tanpaSpasiAkhir(s));
    return out;
}

QList<BarisDm> DmTeks::dataDuaKolom(const QList<PasanganDm>& pasangan)
{
    _lebarLabel = _lbl(pasangan);
    // Each half gets (width − 4) / 2 columns, leaving the four-space gap below: 38 at 80 columns
    // and 46 at 96.
    const int kolom = (lebar() - 4) / 2;
    QList<BarisDm> out;
    for (int i = 0; i < pasangan.size(); i += 2) {
        // A last unpaired field spans the full width instead of half.
        if (i + 1 >= pasangan.size()) {
            out << dataSatuBaris(pasangan.at(i).first, pasangan.at(i).second);
            break;
        }
        const QStringList kiriB = _pasangan(pasangan.at(i), kolom, _lebarLabel);
        const QStringList kananB = _pasangan(pasangan.at(i + 1), kolom, _lebarLabel);
        const auto n = std::max(kiriB.size(), kananB.size());
        for (qsizetype j = 0; j < n; ++j) {
            const QString k = j < kiriB.size() ? kiriB.at(j) : spasi(kolom);
            const QString r = j < kananB.size() ? kananB.at(j) : QString();
            out << BarisDm::teks(tanpaSpasiAkhir(k + QStringLiteral("    ") + r));
        }
    }
    return out;
}

QList<BarisDm> DmTeks::kop(const QString& alamat, const QString& judul, const QString& namaToko,
                           const QString& telepon, const QString& npwp) const
{
    const int w = lebar();
    const QString n = bersih(namaToko.trimmed().toUpper());
    const QString j = bersih(judul);
    const int pn = static_cast<int>(n.size());
    const int pj = static_cast<int>(j.size());
    QList<BarisDm> out;
    // The name is printed double-width only when twice its length plus the title and 2 columns
    // fits. Worked at 80 columns with a 24-character name and a 14-character title: 48 + 14 + 2 =
    // 64, with 18 spaces between. Otherwise the name goes normal width, and as a last resort the
    // name and title are stacked.
    if (!n.isEmpty() && w >= 2 * pn + pj + 2) {
        out << BarisDm{{PotongDm{n, true, true}, PotongDm{spasi(w - 2 * pn - pj), false, false}, PotongDm{j, true, false}}};
    } else if (w >= pn + pj + 2) {
        out << BarisDm{{PotongDm{n, true, false}, PotongDm{spasi(w - pn - pj), false, false}, PotongDm{j, true, false}}};
    } else {
        if (!n.isEmpty())
            out << BarisDm::teks(tanpaSpasiAkhir(kiri(n, w)), true);
        out << BarisDm{{PotongDm{kanan(j, w), true, false}}};
    }

    QStringList kontak;
    if (_atur.isi.alamat && !telepon.trimmed().isEmpty())
        kontak << QStringLiteral("Telp ") + telepon.trimmed();
    if (_atur.isi.npwp && !npwp.trimmed().isEmpty())
        kontak << QStringLiteral("NPWP ") + npwp.trimmed();
    QStringList baris;
    if (_atur.isi.alamat && !alamat.trimmed().isEmpty())
        baris << alamat.trimmed();
    if (!kontak.isEmpty())
        baris << kontak.join(QStringLiteral(" - "));
    // On a half sheet, the address and contacts merge into one wrapped paragraph.
    if (!_atur.dmPenuh && baris.size() > 1)
        baris = QStringList{baris.join(QStringLiteral(" - "))};
    for (const QString& b : std::as_const(baris))
        if (!b.isEmpty())
            out << paragraf(b);
    out << garis({.ganda = true, .putus = false, .w = std::nullopt});
    out << jarak();
    return out;
}

QList<BarisDm> DmTeks::berdampingan(QList<BarisDm> kiriB, int lebarKiri, QList<BarisDm> kananB,
                                    int jeda, bool rataBawah) const
{
    const auto n = std::max(kiriB.size(), kananB.size());
    // The shorter block is padded with empty lines at the top when bottom-aligned, or at the
    // bottom otherwise, so both have n lines.
    auto isi = [&](QList<BarisDm>& blok) {
        while (blok.size() < n) {
            if (rataBawah)
                blok.prepend(BarisDm{});
            else
                blok.append(BarisDm{});
        }
    };
    isi(kiriB);
    isi(kananB);
    QList<BarisDm> out;
    for (qsizetype i = 0; i < n; ++i) {
        // When the right line is empty, the left line is kept as is, without trailing padding.
        if (kananB.at(i).potong.isEmpty()) {
            out << kiriB.at(i);
            continue;
        }
        BarisDm b = kiriB.at(i).isiSampai(lebarKiri + jeda);
        b.potong.append(kananB.at(i).potong);
        out << b;
    }
    return out;
}

QList<BarisDm> DmTeks::ttd(const QList<PasanganDm>& pasangan, const QList<BarisDm>& kiriB, int wKiri) const
{
    const int jumlah = std::max<int>(1, static_cast<int>(pasangan.size()));
    // Each signature gets an equal share of the width right of wKiri, and its line is that share
    // minus 4, held to 10..26. Worked at 80 columns, no left block, three signers: cells of 26 and
    // lines of 22.
    const int w = (lebar() - wKiri) / jumlah;
    const int g = std::clamp(w - 4, 10, 26);
    auto sel = [w](const QString& teks) {
        const QString t = bersih(teks);
        if (t.size() < w)
            return (spasi((w - static_cast<int>(t.size())) / 2) + t).leftJustified(w, QLatin1Char(' '));
        return t.left(w);
    };
    auto baris = [&](auto teksSel) {
        QString s;
        for (const auto& p : pasangan)
            s += sel(teksSel(p));
        return BarisDm::teks(tanpaSpasiAkhir(s));
    };
    QList<BarisDm> rows;
    rows << baris([](const PasanganDm& p) { return p.first + QLatin1Char(','); });
    // Signing space is three blank lines on a full sheet and two on a half sheet.
    for (int i = 0; i < (_atur.dmPenuh ? 3 : 2); ++i)
        rows << BarisDm{};
    rows << baris([g](const PasanganDm&) { return QString(g, QLatin1Char('-')); });
    rows << baris([g](const PasanganDm& p) { return bersih(p.second).left(g); });
    if (wKiri != 0)
        return berdampingan(kiriB, wKiri, rows, 0, true);
    return rows;
}

QList<QList<BarisDm>> DmTeks::lembar(const DokumenDmTeks& dok) const
{
    // The usable lines per sheet: 66 − 2 = 64 on a full sheet with the default margin.
    const int a = barisLembar() - 2 * marginBaris();
    // A document that fits one sheet gets no continuation header and no page number.
    if (dok.baris.size() + dok.kaki.size() <= a)
        return {dok.baris + dok.kaki};

    QList<QList<BarisDm>> isi;
    QList<BarisDm> kini;
    // The first sheet keeps one line free for the page number; later sheets keep two, adding the
    // continuation header.
    auto kapasitas = [&] { return isi.isEmpty() ? a - 1 : a - 2; };
    auto tutup = [&] {
        if (!kini.isEmpty()) {
            isi << kini;
            kini.clear();
        }
    };
    auto tambah = [&](const BarisDm& b) {
        if (kini.size() >= kapasitas())
            tutup();
        kini << b;
    };
    for (const auto& b : dok.baris)
        tambah(b);
    // A footer that no longer fits on the current sheet, but would fit on an empty one, starts a
    // new sheet so it stays together. A longer footer just flows.
    if (dok.kaki.size() > kapasitas() - kini.size() && dok.kaki.size() <= a - 2)
        tutup();
    for (const auto& b : dok.kaki)
        tambah(b);
    tutup();

    const auto n = isi.size();
    QList<QList<BarisDm>> out;
    for (qsizetype j = 0; j < n; ++j) {
        QList<BarisDm> l;
        if (j > 0) {
            const QString lanjut = dok.judul.isEmpty() ? QStringLiteral("(lanjutan)")
                                                       : dok.judul + QStringLiteral(" (lanjutan)");
            l << BarisDm{{PotongDm{bersih(lanjut), true, false}}};
        }
        l << isi.at(j);
        // Blank lines push the page number onto the last usable line of every sheet.
        while (l.size() < a - 1)
            l << BarisDm{};
        l << BarisDm::teks(kanan(QStringLiteral("hal %1/%2").arg(j + 1).arg(n), lebar()));
        out << l;
    }
    return out;
}

QByteArray DmTeks::byte(const DokumenDmTeks& dok, int salinan) const
{
    const auto lembarDok = lembar(dok);
    QByteArray out;
    // The setup bytes are sent once per job, before any copy. One choice depends on the small
    // switch, and the byte after them carries barisLembar (66 or 33).
    out += QByteArray("\x1b\x40\x1b\x78\x00", 5);
    out += _atur.isi.kecil ? QByteArray("\x1b\x4d") : QByteArray("\x1b\x50");
    out += QByteArray("\x1b\x32\x1b\x43");
    out += static_cast<char>(barisLembar());
    out += QByteArray("\x1b\x4f");
    // Each copy repeats every sheet, and a count of 0 or less yields only the setup bytes.
    for (int s = 0; s < salinan; ++s) {
        for (const auto& l : lembarDok) {
            // Only the top margin is written as blank lines; each sheet then ends with a form
            // feed.
            for (int m = 0; m < marginBaris(); ++m)
                out += "\r\n";
            for (const auto& b : l) {
                for (const auto& p : b.potong) {
                    // Bold and double-width are switched on before each run and off after it, so
                    // no style carries into the next run or line.
                    if (p.tebal)
                        out += "\x1b\x45";
                    if (p.lebarGanda)
                        out += QByteArray("\x1b\x57\x01", 3);
                    // Cleaned here as well: nothing but printable ASCII reaches the printer.
                    out += bersih(p.teks).toLatin1();
                    if (p.lebarGanda)
                        out += QByteArray("\x1b\x57\x00", 3);
                    if (p.tebal)
                        out += "\x1b\x46";
                }
                out += "\r\n";
            }
            out += '\x0c';
        }
    }
    return out;
}
