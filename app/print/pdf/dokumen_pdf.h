#pragma once
// Page compositions: a flow of pages with a header and footer per page, or a
// single page with its footer at the bottom. Both answer the PDF bytes.
#include "print/pdf/elemen.h"

#include <QByteArray>

#include <limits>

namespace pdf {

struct Format {
    double lebar = 595.2756;   // A4
    double tinggi = 841.8898;  // infinity: one page as high as its content
    Tepi margin;

    static constexpr double tanpaBatas = std::numeric_limits<double>::infinity();
    bool tinggiBebas() const { return !(tinggi < tanpaBatas); }
};

// Builds the header or footer of page `halaman` (from 1) of `jumlah` pages;
// an empty element leaves it out.
using FungsiHalaman = std::function<Elemen(int halaman, int jumlah)>;

// The elements flow over as many pages as they need, broken only between
// elements: columns that stretch their children are opened up, tables break
// between rows, everything else moves whole to the next page (an
// unsplittable block higher than a whole page is opened up after all).
QByteArray alirHalaman(const Format& format, const QList<Elemen>& isi,
                       const FungsiHalaman& kepala = {}, const FungsiHalaman& kaki = {});

// The elements with a closing footer after them (a gap of `jarakKaki`
// between): the footer never stands alone on a page; when it does not fit
// where the content ends, the last element moves with it.
QList<Elemen> denganKaki(QList<Elemen> isi, const Elemen& kaki, double jarakKaki = 0);

// One page: the elements from the top, the footer at the bottom. Content
// higher than the page flows on over more pages, the footer after it.
QByteArray satuHalaman(const Format& format, const QList<Elemen>& isi, const Elemen& kaki);

} // namespace pdf
