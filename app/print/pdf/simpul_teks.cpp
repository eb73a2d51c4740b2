// Text elements, measured with Qt's text layout. Qt sets text in whole pixel
// sizes, so texts are laid out and drawn on a scale of `skala` device units
// per point: sizes like 12.6 or 7.65 points stay exact.
//
// A line is as high as the font's ascent plus descent from its horizontal
// header ("hhea"), the metrics the page designs were drawn with; Qt's own
// line height may come from the OS/2 table instead, which for Roboto is 13 %
// higher. Each line's baseline is put at its top plus that ascent, so the
// text is painted where it was measured.
#include "print/pdf/simpul.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

namespace pdf {
namespace {

constexpr int skala = 100;

class PerangkatUkur final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72 * skala;
        case PdmWidth:
        case PdmHeight:
            return 100000 * skala;
        case PdmWidthMM:
        case PdmHeightMM:
            return 35278;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }
};

QPaintDevice* perangkat()
{
    static PerangkatUkur p;
    return &p;
}

// Qt scales a font's absolute letter spacing by the device's resolution
// against the screen's; measured once, so that the spacing comes out in
// points on any screen.
double faktorJarakHuruf()
{
    static const double faktor = [] {
        QFont biasa;
        biasa.setPointSizeF(10);
        QFont renggang = biasa;
        renggang.setLetterSpacing(QFont::AbsoluteSpacing, 10);
        const QFontMetricsF a(biasa, perangkat());
        const QFontMetricsF b(renggang, perangkat());
        const QString lima = QStringLiteral("xxxxx");
        const QString empat = QStringLiteral("xxxx");
        const double satu = (b.horizontalAdvance(lima) - a.horizontalAdvance(lima))
            - (b.horizontalAdvance(empat) - a.horizontalAdvance(empat));
        return satu > 0 ? 10 / satu : 1.0;
    }();
    return faktor;
}

// Ascent and descent of a font per unit of its size.
struct MetrikBaris {
    double naik = 0;
    double turun = 0;
};

std::optional<MetrikBaris> dariTabel(const QRawFont& raw)
{
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray head = raw.fontTable("head");
    if (hhea.size() < 10 || head.size() < 20)
        return std::nullopt;
    const auto* h = reinterpret_cast<const uchar*>(hhea.constData());
    const double em = qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(head.constData()) + 18);
    const double naik = qFromBigEndian<qint16>(h + 4);
    const double turun = -qFromBigEndian<qint16>(h + 6);
    if (em <= 0 || naik + turun <= 0)
        return std::nullopt;
    return MetrikBaris{naik / em, turun / em};
}

MetrikBaris metrikBaris(const QFont& font)
{
    static QMutex kunci;
    static QHash<QString, MetrikBaris> tersimpan;
    const QString kunciFont = font.family() + QLatin1Char('/') + QString::number(font.weight());
    QMutexLocker terkunci(&kunci);
    if (auto it = tersimpan.constFind(kunciFont); it != tersimpan.constEnd())
        return *it;
    MetrikBaris m;
    if (auto dariFont = dariTabel(QRawFont::fromFont(font))) {
        m = *dariFont;
    } else {
        // A font without readable tables: Qt's own metrics.
        const QFontMetricsF fm(font, perangkat());
        const double ukuran = font.pointSizeF() * skala;
        m = {fm.ascent() / ukuran, fm.descent() / ukuran};
    }
    tersimpan.insert(kunciFont, m);
    return m;
}

Qt::Alignment keQt(Rata r)
{
    switch (r) {
    case Rata::tengah: return Qt::AlignHCenter;
    case Rata::kanan: return Qt::AlignRight;
    case Rata::kiri: break;
    }
    return Qt::AlignLeft;
}

class SimpulTeks final : public Simpul {
public:
    SimpulTeks(QString isi, Gaya gaya) : isi_(std::move(isi)), gaya_(std::move(gaya))
    {
        isi_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        isi_.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }

    double lebarAlami() const override
    {
        if (!alami_)
            alami_ = susun(-1).lebar;
        return *alami_;
    }

    double lebarUtuh() const override
    {
        if (!gaya_.kode)
            return lebarAlami();
        if (!utuh_)
            utuh_ = bagianTerlebar().second;
        return *utuh_;
    }

    Tata tata(double lebar) const override
    {
        if (gaya_.utuh && lebar >= 0 && lebarAlami() > lebar + kelonggaran(lebar))
            return susun(lebar, ukuranMuat(isi_, lebar));
        if (gaya_.kode && lebar >= 0 && lebarAlami() > lebar + kelonggaran(lebar))
            return susunKode(lebar);
        return susun(lebar);
    }

private:
    // A hair of slack so that a text given its own natural width never
    // wraps on rounding, nor a monospace line sized to fill its width
    // exactly: laid out, Cousine's advance comes out a little over 0.6 em,
    // and a full 32-column receipt line would otherwise drop its last
    // character onto the next line.
    static double kelonggaran(double lebar) { return std::max(0.01, lebar * 0.002); }

    // The size at which a whole text fits its width: in proportion first,
    // then a little smaller while it is still wider.
    double ukuranMuat(const QString& teks, double lebar) const
    {
        double ukuran = gaya_.ukuran * lebar / susun(-1, std::nullopt, teks).lebar;
        for (int i = 0; i < 20 && susun(-1, ukuran, teks).lebar > lebar + kelonggaran(lebar); ++i)
            ukuran *= 0.98;
        return ukuran;
    }

    // The parts of a code, each up to and with its hyphen.
    QStringList bagianKode() const
    {
        QStringList bagian;
        qsizetype awal = 0;
        for (qsizetype i = 0; i < isi_.size(); ++i)
            if (isi_.at(i) == u'-' || i == isi_.size() - 1) {
                bagian << isi_.mid(awal, i + 1 - awal);
                awal = i + 1;
            }
        return bagian;
    }

    // The widest part of a code, with its width at the style's size.
    std::pair<QString, double> bagianTerlebar() const
    {
        std::pair<QString, double> terlebar;
        for (const QString& b : bagianKode())
            if (const double w = susun(-1, std::nullopt, b).lebar; w > terlebar.second)
                terlebar = {b, w};
        return terlebar;
    }

    // A code too long for its width: its parts as many to a line as fit,
    // at its size, or smaller where its widest part is wider than the
    // width.
    Tata susunKode(double lebar) const
    {
        const auto [terlebar, lebarTerlebar] = bagianTerlebar();
        std::optional<double> ukuran;
        if (lebarTerlebar > lebar + kelonggaran(lebar))
            ukuran = ukuranMuat(terlebar, lebar);
        QStringList baris;
        for (const QString& b : bagianKode()) {
            if (!baris.isEmpty() && susun(-1, ukuran, baris.last() + b).lebar <= lebar + kelonggaran(lebar))
                baris.last() += b;
            else
                baris << b;
        }
        return susun(lebar, ukuran, baris.join(QChar::LineSeparator));
    }

    QFont font(double ukuran) const
    {
        QFont f(gaya_.keluarga);
        f.setPointSizeF(ukuran);
        f.setWeight(gaya_.tebal ? QFont::Bold : QFont::Normal);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(true);
        if (gaya_.jarakHuruf != 0)
            f.setLetterSpacing(QFont::AbsoluteSpacing, gaya_.jarakHuruf * skala * faktorJarakHuruf());
        if (gaya_.tanpaCadangan)
            f.setStyleStrategy(QFont::NoFontMerging);
        return f;
    }

    // Lays the text (or `teks` in its place) out in `lebar` points, or on
    // unwrapped lines when `lebar` is negative (the natural width), set at
    // `ukuran` on the lines of the style's own size.
    Tata susun(double lebar, std::optional<double> ukuran = std::nullopt,
               std::optional<QString> teks = std::nullopt) const
    {
        const QFont f = font(ukuran.value_or(gaya_.ukuran));
        const MetrikBaris m = metrikBaris(f);
        const double naik = m.naik * gaya_.ukuran * skala;
        const double tinggiBaris = (m.naik + m.turun) * gaya_.ukuran * skala;
        auto lay = std::make_shared<QTextLayout>(teks.value_or(isi_), f, perangkat());
        const bool bebas = lebar < 0;
        QTextOption opsi;
        opsi.setUseDesignMetrics(true);
        // A text that must keep its lines (monospace columns) is never
        // wrapped: a width rounded up by the layout must not push its last
        // word onto a line of its own.
        // A code is broken into its lines before it is laid out.
        opsi.setWrapMode(bebas || gaya_.tanpaBungkus || gaya_.utuh || gaya_.kode
                             ? QTextOption::NoWrap
                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
        opsi.setAlignment(bebas ? Qt::AlignLeft : keQt(gaya_.rata));
        lay->setTextOption(opsi);
        lay->beginLayout();
        double y = 0;
        double terlebar = 0;
        for (int n = 0;; ++n) {
            QTextLine ln = lay->createLine();
            if (!ln.isValid())
                break;
            const double lebarBaris = std::max(0.0, lebar);
            ln.setLineWidth(bebas ? 1e7 : (lebarBaris + kelonggaran(lebarBaris)) * skala);
            if (n > 0)
                y += gaya_.spasiBaris * skala;
            ln.setPosition(QPointF(0, y + naik - ln.ascent()));
            y += tinggiBaris;
            terlebar = std::max(terlebar, ln.naturalTextWidth());
        }
        lay->endLayout();
        Tata t;
        t.lebar = bebas ? terlebar / skala : lebar;
        t.tinggi = y / skala;
        const QColor warna = gaya_.warna;
        t.lukis = [lay, warna](QPainter& p, QPointF di) {
            p.save();
            p.setPen(warna);
            p.scale(1.0 / skala, 1.0 / skala);
            lay->draw(&p, di * skala);
            p.restore();
        };
        return t;
    }

    QString isi_;
    Gaya gaya_;
    mutable std::optional<double> alami_;
    mutable std::optional<double> utuh_;
};

} // namespace

Elemen teks(const QString& isi, const Gaya& gaya)
{
    return std::make_shared<SimpulTeks>(isi, gaya);
}

} // namespace pdf
