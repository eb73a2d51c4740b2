/*
 * Builds a list's column widths from fixed base columns, widening each growing column to the
 * widest text its rows show. ukur measures a model and swaps in the new columns only when they
 * differ. The delegate owns one such set, and kolomDari lets a caller reach it through a plain
 * item delegate pointer.
 */
#include "widgets/kolom_tumbuh.h"

#include "widgets/ringkas.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <cmath>

KolomTumbuh::KolomTumbuh(std::vector<Kol> dasar, std::vector<Tumbuh> tumbuh)
    : _dasar(std::move(dasar)), _tumbuh(std::move(tumbuh)), _kolom(_dasar)
{}

int KolomTumbuh::lebarTerlebar(const QStringList& teks, const kit::Gaya& gaya, int paling)
{
    // Example: text widths 41.2 and 57.6 with paling 50 give ceil 58 plus 2, so 60. No texts give
    // max(paling, 2).
    double lebar = 0;
    for (const QString& t : teks)
        lebar = std::max(lebar, Teks::lebarTeks(t, gaya));
    return std::max(paling, int(std::ceil(lebar)) + 2);
}

bool KolomTumbuh::ukur(const QAbstractItemModel& m)
{
    // Each measure starts again from the base columns, so a column shrinks back when its widest
    // row goes away.
    std::vector<Kol> baru = _dasar;
    for (const Tumbuh& t : _tumbuh) {
        // at() throws on a column index outside the base list.
        Kol& k = baru.at(size_t(t.kolom));
        QStringList teks;
        for (int i = 0; i < m.rowCount(); ++i)
            teks << t.teks(m.index(i, 0));
        // The base column's width is the floor; a base column with no width gives 0.
        k = Kol::tetap(lebarTerlebar(teks, t.gaya, k.lebar.value_or(0)));
    }
    // False when nothing changed, so callers can skip relayout and repaint.
    if (baru == _kolom)
        return false;
    _kolom = std::move(baru);
    return true;
}

DelegasiKolomTumbuh::DelegasiKolomTumbuh(KolomTumbuh kolom, QObject* parent)
    : QStyledItemDelegate(parent), _kolom(std::move(kolom))
{}

KolomTumbuh* DelegasiKolomTumbuh::kolomDari(QAbstractItemDelegate* d)
{
    auto* tumbuh = qobject_cast<DelegasiKolomTumbuh*>(d);
    // The pointer lives as long as the delegate does.
    return tumbuh ? &tumbuh->_kolom : nullptr;
}
