// Text elements, measured with Qt's text layout. Qt sets text in whole pixel
// sizes, so texts are laid out and drawn on a scale of `skala` device units
// per point: sizes like 12.6 or 7.65 points stay exact.
#include "print/pdf/simpul.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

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

    Tata tata(double lebar) const override { return susun(lebar); }

private:
    QFont font() const
    {
        QFont f(gaya_.keluarga);
        f.setPointSizeF(gaya_.ukuran);
        f.setWeight(gaya_.tebal ? QFont::Bold : QFont::Normal);
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setKerning(true);
        if (gaya_.jarakHuruf != 0)
            f.setLetterSpacing(QFont::AbsoluteSpacing, gaya_.jarakHuruf * skala * faktorJarakHuruf());
        if (gaya_.tanpaCadangan)
            f.setStyleStrategy(QFont::NoFontMerging);
        return f;
    }

    // Lays the text out in `lebar` points, or on unwrapped lines when
    // `lebar` is negative (the natural width).
    Tata susun(double lebar) const
    {
        auto lay = std::make_shared<QTextLayout>(isi_, font(), perangkat());
        const bool bebas = lebar < 0;
        QTextOption opsi;
        opsi.setUseDesignMetrics(true);
        opsi.setWrapMode(bebas ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
        opsi.setAlignment(bebas ? Qt::AlignLeft : keQt(gaya_.rata));
        lay->setTextOption(opsi);
        lay->beginLayout();
        double y = 0;
        double terlebar = 0;
        for (int n = 0;; ++n) {
            QTextLine ln = lay->createLine();
            if (!ln.isValid())
                break;
            // A hair of slack so that a text given its own natural width
            // never wraps on rounding.
            ln.setLineWidth(bebas ? 1e7 : (std::max(0.0, lebar) + 0.01) * skala);
            if (n > 0)
                y += gaya_.spasiBaris * skala;
            ln.setPosition(QPointF(0, y));
            y += ln.height();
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
};

} // namespace

Elemen teks(const QString& isi, const Gaya& gaya)
{
    return std::make_shared<SimpulTeks>(isi, gaya);
}

} // namespace pdf
