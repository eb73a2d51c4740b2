/*
 * Field and column labels that paint their own text in fixed styles and size themselves from
 * measured text width. Their minimum width is 0, so layouts may squeeze them and the painted text
 * is then cut. Both ignore the mouse so clicks reach what lies beneath. kolomIsian stacks a
 * required label over a field.
 */
#include "widgets/label.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

kit::Gaya gayaLabel()
{
    return kit::t(10, 600, kit::rgba(warna::sekunder));
}
kit::Gaya gayaWajib()
{
    return kit::t(10, 600, kit::rgba(warna::titikGalat));
}
kit::Gaya gayaCatatanLabel()
{
    return kit::t(10, 400, kit::rgba(warna::sekunder));
}
kit::Gaya gayaKolom()
{
    return kit::t(10.5, 600, kit::rgba(warna::sekunder));
}

struct Potongan {
    QString teks;
    kit::Gaya gaya;
};

} // namespace

LabelIsian::LabelIsian(QString label, bool wajib, QString catatan, QWidget* parent)
    : QWidget(parent), _label(std::move(label)), _catatan(std::move(catatan)), _wajib(wajib)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize LabelIsian::sizeHint() const
{
    // The width hint is the sum of the parts painted side by side, each measured in its own style.
    double w = Teks::lebarTeks(_label, gayaLabel());
    if (_wajib)
        w += Teks::lebarTeks(QStringLiteral(" *"), gayaWajib());
    if (!_catatan.isEmpty())
        w += Teks::lebarTeks(QLatin1Char(' ') + _catatan, gayaCatatanLabel());
    // The extra 2 px is the gap kept below the line; paintEvent leaves it out of the text rect.
    return {int(std::ceil(w)), int(std::ceil(gayaLabel().tinggiBaris())) + 2};
}

// A width of 0 lets the layout narrow the label below its text; the height is never reduced.
QSize LabelIsian::minimumSizeHint() const { return {0, sizeHint().height()}; }

void LabelIsian::paintEvent(QPaintEvent*)
{
    // Drawn one part after the other; what does not fit ends in an ellipsis.
    std::vector<Potongan> bagian{{_label, gayaLabel()}};
    if (_wajib)
        bagian.push_back({QStringLiteral(" *"), gayaWajib()});
    if (!_catatan.isEmpty())
        bagian.push_back({QLatin1Char(' ') + _catatan, gayaCatatanLabel()});
    QPainter p(this);
    const double h = height() - 2;
    double x = 0;
    for (const auto& b : bagian) {
        // Each part may use all the width left. Example: width 100 with a label of 80, " *" of 10
        // and a note of 30 puts the star at 80 and leaves the note 10 px to be cut.
        const double sisa = width() - x;
        if (sisa <= 0)
            break;
        const double w = Teks::lebarTeks(b.teks, b.gaya);
        Teks::lukis(p, QRectF(x, 0, sisa, h), b.teks, b.gaya, Qt::AlignLeft);
        // x moves by the full text width, not the painted width, so after a part overflows sisa
        // drops to 0 or below and later parts are skipped.
        x += w;
    }
}

LabelKolom::LabelKolom(QString teks, QWidget* parent) : QWidget(parent), _teks(std::move(teks))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize LabelKolom::sizeHint() const
{
    // The extra 3 px is the gap below a column label, left out of the painted rect.
    return {int(std::ceil(Teks::lebarTeks(_teks, gayaKolom()))), int(std::ceil(gayaKolom().tinggiBaris())) + 3};
}

QSize LabelKolom::minimumSizeHint() const { return {0, sizeHint().height()}; }

void LabelKolom::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Teks::lukis(p, QRectF(0, 0, width(), height() - 3), _teks, gayaKolom(), Qt::AlignLeft);
}

QWidget* kolomIsian(const QString& label, QWidget* isian)
{
    auto* w = new QWidget;
    auto* k = tataKotak<QVBoxLayout>(w, {}, 0);
    // Always marked required.
    k->addWidget(new LabelIsian(label, true));
    k->addWidget(isian);
    return w;
}
