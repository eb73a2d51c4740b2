/*
 * Builds the banner strip as one row: the text widget stretched at the left, then an optional
 * underlined action link and an optional close mark, all over a background filled in the banner's
 * own colour. TeksSpanduk puts the title (bold) and the body (regular) into one QTextLayout
 * wrapped at the widget's width. It reports the height of at most two lines, so the parent layout
 * gives it one or two lines of room. When the text needs three or more lines, it draws the first
 * line as laid out and folds everything after it into a second line cut with an ellipsis.
 */
#include "screens/pembaruan/strip_spanduk.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/tautan.h"
#include "widgets/teks_potong.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// The link and the close mark: bold in the banner's text colour, near-black
// under the pointer.
class TautanSpanduk : public TeksSorot {
    Q_OBJECT
public:
    // The colour is captured by value, so the normal-colour callback always returns the banner's
    // text colour; the pointer-over colour is computed from warna::judul on each call.
    TautanSpanduk(const QString& teks, QColor warna, bool garisBawah, Aksi saat)
        : TeksSorot(
              teks, gaya(garisBawah), [warna] { return warna; }, [] { return kit::rgba(warna::judul); },
              std::move(saat), Qt::AlignLeft, nullptr)
    {}

private:
    static kit::Gaya gaya(bool garisBawah)
    {
        // Same size and weight as the title's bold run, so the link and the close mark match the
        // title's text.
        kit::Gaya g = kit::t(12, 700);
        g.font.setUnderline(garisBawah);
        return g;
    }
};

// The title and body, two lines at most, the second ending in an ellipsis.
class TeksSpanduk : public QWidget {
    Q_OBJECT
public:
    TeksSpanduk(QString judul, std::optional<QString> isi, QColor warna)
        : _judul(std::move(judul)), _isi(std::move(isi)), _warna(warna)
    {
        QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Height-for-width lets the row ask for the height at the real width, so the strip grows
        // from one line to two as it narrows.
        sp.setHeightForWidth(true);
        setSizePolicy(sp);
    }
    // Built the same way as StripSpanduk::teks(); paintEvent compares offsets in this string with
    // _judul.size(), so the title must come first.
    QString teks() const { return _isi ? _judul + QStringLiteral("  ·  ") + *_isi : _judul; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        QTextLayout tl;
        // The laid-out height is fractional and is rounded up so the second line is not clipped:
        // two lines of 15.4 give 30.8, reported as 31.
        return int(std::ceil(tata(tl, w).second));
    }
    QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    // At 40 wide the text wraps into two lines in most cases, so the minimum height is normally
    // the full two-line height.
    QSize minimumSizeHint() const override { return {40, heightForWidth(40)}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QTextLayout tl;
        tata(tl, width());
        p.setPen(_warna);
        if (tl.lineCount() <= 2) {
            tl.draw(&p, QPointF(0, 0));
            return;
        }
        // More than two lines: the first as laid out, the rest cut short.
        tl.lineAt(0).draw(&p, QPointF(0, 0));
        const QTextLine kedua = tl.lineAt(1);
        const QString sisa = teks().mid(kedua.textStart()).simplified();
        const bool dalamJudul = kedua.textStart() < _judul.size();
        // The whole remainder takes a single weight: bold when the second line still starts inside
        // the title, in which case the body after it is drawn bold too.
        const QFont f = kit::t(12, dalamJudul ? 700 : 400).font;
        p.setFont(f);
        const QFontMetricsF fm(f);
        const QString tampil = fm.elidedText(sisa, Qt::ElideRight, width());
        // Reported only when the remainder was actually cut.
        if (tampil != sisa)
            teks_potong::lapor(p, teks(), fm.horizontalAdvance(sisa), width());
        // QPainter::drawText takes a baseline, so the second line's top is shifted down by the
        // font's ascent.
        p.drawText(QPointF(0, kedua.y() + fm.ascent()), tampil);
    }

private:
    // Lines and the height of up to two of them at width w.
    std::pair<int, double> tata(QTextLayout& tl, double w) const
    {
        tl.setText(teks());
        tl.setFont(kit::t(12, 400).font);
        // The bold format covers exactly the title's characters; the body and the separator keep
        // the regular weight of 400.
        QTextLayout::FormatRange tebal;
        tebal.start = 0;
        tebal.length = int(_judul.size());
        tebal.format.setFontWeight(QFont::Bold);
        tl.setFormats({tebal});
        QTextOption o;
        // A word wider than the line is broken anywhere rather than running past the edge.
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(o);
        double y = 0;
        int n = 0;
        tl.beginLayout();
        for (QTextLine l = tl.createLine(); l.isValid(); l = tl.createLine()) {
            // A width below 1, such as before the first layout, is treated as 1.
            l.setLineWidth(std::max(1.0, w));
            l.setPosition(QPointF(0, y));
            // Every line is positioned, but only the first two add to the height the widget asks
            // for.
            if (n < 2)
                y += l.height();
            ++n;
        }
        tl.endLayout();
        return {n, y};
    }

    QString _judul;
    std::optional<QString> _isi;
    QColor _warna;
};

} // namespace

StripSpanduk::StripSpanduk(Param p, QWidget* parent) : QWidget(parent), _p(std::move(p))
{
    // Margins of 12/4/8/4 with 12 between the parts.
    auto* baris = tataKotak<QHBoxLayout>(this, {12, 4, 8, 4}, 12);
    auto* teks = new TeksSpanduk(_p.judul, _p.isi, _p.warna.teks);
    teks->setObjectName(QStringLiteral("teks-spanduk"));
    // Stretch 1: the text takes whatever width the link and the close mark leave over.
    baris->addWidget(teks, 1);
    // The link needs both its label and its action; with either one missing, no link is added.
    if (_p.teksAksi && _p.aksi) {
        auto* aksi = new TautanSpanduk(*_p.teksAksi, _p.warna.teks, true, _p.aksi);
        aksi->setObjectName(QStringLiteral("spanduk-unduh"));
        baris->addWidget(aksi, 0, Qt::AlignVCenter);
    }
    // A line that stays while what it tells holds has no close mark.
    if (_p.saatTutup) {
        auto* tutup = new TautanSpanduk(QStringLiteral("✕"), _p.warna.teks, false, _p.saatTutup);
        // The close mark's object name comes from the caller's kunciTutup.
        tutup->setObjectName(_p.kunciTutup);
        baris->addWidget(tutup, 0, Qt::AlignVCenter);
    }
}

QString StripSpanduk::teks() const
{
    return _p.isi ? _p.judul + QStringLiteral("  ·  ") + *_p.isi : _p.judul;
}

void StripSpanduk::paintEvent(QPaintEvent*)
{
    // Only the background is painted here; the child widgets draw the text and the marks.
    QPainter(this).fillRect(rect(), _p.warna.latar);
}

#include "strip_spanduk.moc"
