/*
 * Splits a row's width among columns and places cells by the result. lebarKolom does the
 * arithmetic: TataKolom uses it to place and measure widgets, and selKolom uses it to cut a
 * painted row into cells. Given the same columns, gap and width, widget rows and painted rows
 * therefore get the same column edges. Grid wraps a TataKolom around its widgets, KepalaTabel
 * fills a Grid with styled titles inside a band, and KepalaUrut is a clickable header cell in the
 * same text style.
 */
#include "widgets/grid.h"

#include "theme/warna_tetap.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <numeric>

namespace grid {

std::vector<int> lebarKolom(const std::vector<Kol>& kolom, int jarak, int total)
{
    const int n = int(kolom.size());
    // n columns have n − 1 gaps between them.
    int tetap = std::max(0, n - 1) * jarak;
    long long faktor = 0;
    for (const Kol& k : kolom) {
        if (k.lebar)
            tetap += *k.lebar;
        else
            faktor += std::llround(k.bobot * 100);
    }
    // Clamped at 0: when fixed widths and gaps exceed total, the flexible columns get 0 and the
    // fixed ones still keep their width.
    const int sisa = std::max(0, total - tetap);
    std::vector<int> hasil(n, 0);
    long long dipakai = 0, faktorJalan = 0;
    for (int i = 0; i < n; ++i) {
        if (kolom[i].lebar) {
            hasil[i] = *kolom[i].lebar;
            continue;
        }
        // Cumulative rounding: the shares add up to exactly the rest.
        faktorJalan += std::llround(kolom[i].bobot * 100);
        // With sisa 100 and three columns of weight 1 (faktor 300), sampai runs 33, 66, 100, so
        // the widths are 33, 33, 34.
        const long long sampai = faktor > 0 ? sisa * faktorJalan / faktor : 0;
        hasil[i] = int(sampai - dipakai);
        dipakai = sampai;
    }
    return hasil;
}

std::vector<QRect> selKolom(const std::vector<Kol>& kolom, int jarak, const QMargins& pad, const QRect& baris)
{
    const QRect isi = baris.marginsRemoved(pad);
    std::vector<QRect> out;
    int x = isi.left();
    // Each cell starts at the end of the one before plus the gap.
    for (int w : lebarKolom(kolom, jarak, isi.width())) {
        out.emplace_back(x, isi.top(), w, isi.height());
        x += w + jarak;
    }
    return out;
}

} // namespace grid

TataKolom::TataKolom(std::vector<Kol> kolom, int jarak, Qt::Alignment silang, QWidget* parent)
    : TataButir(parent), _kolom(std::move(kolom)), _jarak(jarak), _silang(silang)
{
    setContentsMargins(0, 0, 0, 0);
}

void TataKolom::aturKolom(std::vector<Kol> kolom)
{
    // Identical columns skip invalidate and so avoid a relayout.
    if (kolom == _kolom)
        return;
    _kolom = std::move(kolom);
    // invalidate makes the next layout pass run setGeometry with the new widths.
    invalidate();
}

QSize TataKolom::sizeHint() const
{
    // Fixed columns count with their width and flexible ones with their cell's preferred width;
    // the height is then measured at those widths.
    int w = std::max(0, int(_kolom.size()) - 1) * _jarak;
    std::vector<int> lebar;
    for (size_t i = 0; i < _kolom.size(); ++i) {
        const int l = _kolom[i].lebar ? *_kolom[i].lebar
                                      : (i < _item.size() ? _item[i]->sizeHint().width() : 0);
        lebar.push_back(l);
        w += l;
    }
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), tinggiUntuk(lebar) + m.top() + m.bottom()};
}

QSize TataKolom::minimumSize() const
{
    // Flexible columns may shrink to 0, so only fixed widths and gaps set the least width.
    int w = std::max(0, int(_kolom.size()) - 1) * _jarak;
    for (const Kol& k : _kolom)
        w += k.lebar.value_or(0);
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), sizeHint().height()};
}

int TataKolom::tinggiUntuk(const std::vector<int>& lebar) const
{
    int h = 0;
    // Only items that have a column count, hidden (empty) items are skipped, and the tallest item
    // sets the height.
    for (size_t i = 0; i < _item.size() && i < lebar.size(); ++i) {
        QLayoutItem* it = _item[i];
        if (it->isEmpty())
            continue;
        h = std::max(h, it->hasHeightForWidth() ? it->heightForWidth(lebar[i]) : it->sizeHint().height());
    }
    return h;
}

int TataKolom::heightForWidth(int w) const
{
    const QMargins m = contentsMargins();
    return tinggiUntuk(grid::lebarKolom(_kolom, _jarak, w - m.left() - m.right())) + m.top() + m.bottom();
}

void TataKolom::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    const QRect isi = r.marginsRemoved(contentsMargins());
    const std::vector<int> lebar = grid::lebarKolom(_kolom, _jarak, isi.width());
    int x = isi.left();
    for (size_t i = 0; i < _item.size(); ++i) {
        QLayoutItem* it = _item[i];
        // Items beyond the columns are hidden rather than placed.
        if (i >= lebar.size()) {
            if (QWidget* w = it->widget())
                w->hide();
            continue;
        }
        int h = isi.height();
        int y = isi.top();
        // When _silang is 0, each cell gets the full height; otherwise its own height, capped at
        // the row's.
        if (_silang) {
            h = std::min(isi.height(),
                it->hasHeightForWidth() ? it->heightForWidth(lebar[i]) : it->sizeHint().height());
            // AlignTop leaves y as it is; with a row 30 high and a cell 20 high, AlignVCenter
            // moves the cell down 5 and AlignBottom moves it down 10.
            if (_silang & Qt::AlignVCenter)
                y += (isi.height() - h) / 2;
            else if (_silang & Qt::AlignBottom)
                y += isi.height() - h;
        }
        it->setGeometry(QRect(x, y, lebar[i], h));
        x += lebar[i] + _jarak;
    }
}

Grid::Grid(std::vector<Kol> kolom, std::vector<QWidget*> anak, int jarak, Qt::Alignment silang, QWidget* parent)
    : QWidget(parent)
{
    auto* l = new TataKolom(std::move(kolom), jarak, silang, this);
    for (QWidget* w : anak)
        l->addWidget(w ? w : new QWidget);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Grid::aturKolom(std::vector<Kol> kolom)
{
    // The layout is the TataKolom the constructor made with this widget as its parent.
    static_cast<TataKolom*>(layout())->aturKolom(std::move(kolom));
}

const kit::Gaya& KepalaTabel::gaya()
{
    // Built once on first use and shared by every header and KepalaUrut.
    static const kit::Gaya g = kit::t(10, 600, kit::rgba(warna::sekunder), 0.6);
    return g;
}

KepalaTabel::KepalaTabel(Param p, QWidget* parent)
    : Pita(kit::rgba(warna::hover), {.atas = std::nullopt, .bawah = kit::rgba(warna::garisBingkai)}, parent)
{
    std::vector<QWidget*> sel;
    for (size_t i = 0; i < p.judul.size(); ++i) {
        const Unsur& u = p.judul[i];
        // A widget given by the caller is used as it is; the kanan and tengah sets do not apply to
        // it.
        if (u.widget) {
            sel.push_back(u.widget);
            continue;
        }
        const int idx = int(i);
        // An index in both kanan and tengah aligns right.
        const Qt::Alignment rata = p.kanan.count(idx) ? Qt::AlignRight
            : p.tengah.count(idx)                      ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
        sel.push_back(ringkas::tx(u.teks, gaya(), rata));
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(tepi(p.pad));
    l->addWidget(new Grid(p.kolom, sel, p.jarak, Qt::AlignVCenter));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KepalaTabel::aturKolom(std::vector<Kol> kolom)
{
    // Finds the Grid the constructor placed directly in this band.
    findChild<Grid*>(QString(), Qt::FindDirectChildrenOnly)->aturKolom(std::move(kolom));
}

KepalaUrut::KepalaUrut(const QString& label, const QString& panah, Aksi saatTekan, bool kanan, QWidget* parent)
    : Sorot(parent)
{
    // The arrow follows the label after a space; an empty arrow shows the label alone.
    const QString teks = panah.isEmpty() ? label : label + QLatin1Char(' ') + panah;
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ringkas::tx(teks, KepalaTabel::gaya(), kanan ? Qt::AlignRight : Qt::AlignLeft));
    aturSaatTekan(std::move(saatTekan));
    setCursor(Qt::PointingHandCursor);
}
