#include "print/label_teks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

// A size in dots of the painter's device, whatever its resolution; no
// hinting, so the preview and the printed label break lines alike.
QFont fontLabel(QPaintDevice* d, const GayaTeksLabel& g, double ukuran)
{
    QFont f(g.keluarga);
    f.setWeight(QFont::Weight(g.berat));
    f.setPointSizeF(ukuran * 72.0 / d->logicalDpiY());
    f.setLetterSpacing(QFont::AbsoluteSpacing, g.jarakHuruf);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

// Lays the text out in lines of `lebarMaks`; answers how many lines it took.
int tata(QTextLayout& t, double lebarMaks, bool bungkus)
{
    QTextOption o;
    o.setWrapMode(bungkus ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    t.setTextOption(o);
    t.beginLayout();
    int n = 0;
    for (QTextLine l = t.createLine(); l.isValid(); l = t.createLine()) {
        l.setLineWidth(lebarMaks);
        ++n;
    }
    t.endLayout();
    return n;
}

} // namespace

TeksLabel::TeksLabel(QPainter& p, const QString& teks, Qt::Alignment rata, double ukuran, double lebarMaks,
                     const GayaTeksLabel& gaya)
    : _warna(gaya.warna), _ukuran(ukuran)
{
    if (!(ukuran > 0) || teks.isEmpty())
        return;
    QPaintDevice* d = p.device();
    const QFont font = fontLabel(d, gaya, ukuran);
    const int maks = std::max(1, gaya.maksBaris);
    lebarMaks = std::max(0.0, lebarMaks);
    _tata = std::make_unique<QTextLayout>(teks, font, d);
    int n = tata(*_tata, lebarMaks, maks > 1);
    const bool kelebaran = n == 1 && _tata->lineAt(0).naturalTextWidth() > lebarMaks;
    if (n > maks || kelebaran) {
        // The last line that shows takes the rest of the text, cut with "…".
        const int awal = _tata->lineAt(maks - 1).textStart();
        const QFontMetricsF fm(font, d);
        QString sisa = teks.mid(awal);
        sisa.replace(QLatin1Char('\n'), QLatin1Char(' '));
        _tata = std::make_unique<QTextLayout>(
            teks.left(awal) + fm.elidedText(sisa, Qt::ElideRight, lebarMaks), font, d);
        n = std::min(tata(*_tata, lebarMaks, maks > 1), maks);
    }
    const double tinggiBaris = 1.05 * ukuran;
    for (int i = 0; i < n; ++i)
        _lebar = std::max(_lebar, _tata->lineAt(i).naturalTextWidth());
    for (int i = 0; i < _tata->lineCount(); ++i) {
        QTextLine l = _tata->lineAt(i);
        // The line box is 1.05 × size; ascent and descent share it in their
        // own proportion.
        const double a = l.ascent();
        const double dsc = l.descent();
        const double garisDasar = a + dsc > 0 ? tinggiBaris * a / (a + dsc) : a;
        double x = 0;
        if (rata & Qt::AlignHCenter)
            x = (_lebar - l.naturalTextWidth()) / 2;
        else if (rata & Qt::AlignRight)
            x = _lebar - l.naturalTextWidth();
        l.setPosition(QPointF(x, i * tinggiBaris + garisDasar - a));
    }
    _baris = n;
    _tinggi = n * tinggiBaris;
}

TeksLabel::~TeksLabel() = default;
TeksLabel::TeksLabel(TeksLabel&&) noexcept = default;
TeksLabel& TeksLabel::operator=(TeksLabel&&) noexcept = default;

void TeksLabel::lukis(QPainter& p, QPointF kiriAtas) const
{
    if (!_tata)
        return;
    p.save();
    p.setPen(_warna);
    // Only the lines that show: the rest was cut.
    for (int i = 0; i < _baris; ++i)
        _tata->lineAt(i).draw(&p, kiriAtas);
    p.restore();
}

namespace label_cetak {

TeksLabel teksLabel(QPainter& p, const QString& teks, Qt::Alignment rata, double ukuran, double lebarMaks,
                const GayaTeksLabel& gaya)
{
    return TeksLabel(p, teks, rata, ukuran, lebarMaks, gaya);
}

TeksLabel teksMuatLabel(QPainter& p, const QString& teks, double ukuran, double lebarMaks, int berat,
                    QColor warna)
{
    const GayaTeksLabel gaya{.berat = berat, .warna = warna};
    const double tanpaBatas = 1e9;
    TeksLabel t(p, teks, Qt::AlignLeft, ukuran, tanpaBatas, gaya);
    while (t.lebar() > lebarMaks && ukuran > 6) {
        ukuran -= 1;
        t = TeksLabel(p, teks, Qt::AlignLeft, ukuran, tanpaBatas, gaya);
    }
    return t;
}

} // namespace label_cetak
