/*
 * Lays the visible items in a grid whose column count kolomUntuk picks from the width. tata uses
 * that count both to place items (setGeometry) and to measure (heightForWidth), so both agree.
 * sizeHint assumes the full _maks columns, while minimumSize assumes one.
 */
#include "widgets/tata_kisi.h"

#include <algorithm>

// At least one column, so the row divisions below never divide by zero.
TataKisi::TataKisi(int maksKolom, int jarak, QWidget* parent)
    : TataButir(parent), _maks(std::max(1, maksKolom)), _jarak(jarak)
{
}

std::vector<QLayoutItem*> TataKisi::tampil() const
{
    std::vector<QLayoutItem*> out;
    // Hidden widget items report isEmpty, so they take no cell and do not widen the columns.
    std::copy_if(_item.begin(), _item.end(), std::back_inserter(out), [](QLayoutItem* i) { return !i->isEmpty(); });
    return out;
}

int TataKisi::kolomUntuk(int lebar) const
{
    const std::vector<QLayoutItem*> item = tampil();
    const int n = int(item.size());
    if (n == 0)
        return 1;
    int terlebar = 0;
    for (const QLayoutItem* i : item)
        terlebar = std::max(terlebar, i->sizeHint().width());
    const QMargins m = contentsMargins();
    const int isi = lebar - m.left() - m.right();
    int muat = std::min(_maks, n);
    // Drops a column while each cell, the inner width less the gaps shared out, is narrower than
    // the widest item; one column stays even if it is still too narrow.
    while (muat > 1 && (isi - (muat - 1) * _jarak) / muat < terlebar)
        --muat;
    // The same number of rows, as even as they go.
    const int baris = (n + muat - 1) / muat;
    // Rows first, then the fewest columns that fill them: 4 items in room for 3 give 2 rows, then
    // 2 columns; 5 items in room for 4 give 2 rows and 3 columns.
    return (n + baris - 1) / baris;
}

QSize TataKisi::sizeHint() const
{
    const std::vector<QLayoutItem*> item = tampil();
    int terlebar = 0, tinggi = 0;
    for (const QLayoutItem* i : item) {
        terlebar = std::max(terlebar, i->sizeHint().width());
        tinggi = std::max(tinggi, i->sizeHint().height());
    }
    // The width the layout wants with every allowed column, not what the current width gives.
    const int kolom = std::min<int>(_maks, int(item.size()));
    const int baris = kolom ? (int(item.size()) + kolom - 1) / kolom : 0;
    const QMargins m = contentsMargins();
    return {kolom * terlebar + std::max(0, kolom - 1) * _jarak + m.left() + m.right(),
        baris * tinggi + std::max(0, baris - 1) * _jarak + m.top() + m.bottom()};
}

QSize TataKisi::minimumSize() const
{
    int terlebar = 0;
    for (const QLayoutItem* i : tampil())
        terlebar = std::max(terlebar, i->sizeHint().width());
    const QMargins m = contentsMargins();
    // One column wide: the widest item plus margins, with the height that one-column stack needs.
    return {terlebar + m.left() + m.right(), heightForWidth(terlebar + m.left() + m.right())};
}

void TataKisi::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    tata(r, true);
}

int TataKisi::heightForWidth(int w) const { return tata(QRect(0, 0, w, 0), false); }

int TataKisi::tata(const QRect& r, bool terapkan) const
{
    const std::vector<QLayoutItem*> item = tampil();
    const QRect isi = r.marginsRemoved(contentsMargins());
    // kolomUntuk removes the margins itself, so the full width goes in.
    const int kolom = kolomUntuk(r.width());
    // With an inner width of 200 at x 0, 3 columns and gap 6: (200 − 12) / 3 = 62; the last column
    // starts at 136 and takes 64, the 2 px the division dropped.
    const int lebar = (isi.width() - (kolom - 1) * _jarak) / std::max(1, kolom);
    int y = isi.y();
    for (size_t awal = 0; awal < item.size(); awal += size_t(kolom)) {
        int tinggi = 0;
        // Every item in a row is stretched to that row's tallest item.
        for (size_t i = awal; i < std::min(item.size(), awal + size_t(kolom)); ++i)
            tinggi = std::max(tinggi, item[i]->sizeHint().height());
        for (size_t i = awal; terapkan && i < std::min(item.size(), awal + size_t(kolom)); ++i) {
            // The last column takes what the division left over.
            const int k = int(i - awal);
            const int x = isi.x() + k * (lebar + _jarak);
            const int w = k == kolom - 1 ? isi.right() + 1 - x : lebar;
            item[i]->setGeometry(QRect(x, y, w, tinggi));
        }
        y += tinggi + _jarak;
    }
    // Takes back the gap after the last row; with no items y stays at the top and only the margins
    // count.
    if (!item.empty())
        y -= _jarak;
    return y - r.y() + contentsMargins().bottom();
}
