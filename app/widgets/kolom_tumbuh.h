#pragma once
// The columns of a painted list whose amount columns grow with the widest
// amount its rows show (never narrower than given), so that an amount is
// shown whole: the list's header and its row delegate take the same
// columns from here, and the list panel measures them after every change
// of the rows (a DelegasiKolomTumbuh in PanelDaftar).
#include "ui_state/model_daftar.h"
#include "widgets/grid.h"
#include "widgets/kit.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

class KolomTumbuh {
public:
    struct Tumbuh {
        int kolom = 0; // the column that grows
        kit::Gaya gaya; // the style its texts are painted in
        // The text a row shows in that column.
        std::function<QString(const QModelIndex&)> teks{};
    };

    KolomTumbuh(std::vector<Kol> dasar, std::vector<Tumbuh> tumbuh);

    // A growing column whose text a row of a ModelDaftar<T> gives.
    template <typename T> static Tumbuh dari(int kolom, kit::Gaya gaya, std::function<QString(const T&)> teks)
    {
        return {kolom, std::move(gaya), [teks = std::move(teks)](const QModelIndex& i) {
                    const ModelDaftar<T>* m = modelDari<T>(i);
                    return m && i.row() < m->rowCount() ? teks(m->baris(i.row())) : QString();
                }};
    }

    // The columns for the rows last measured (the given ones before).
    const std::vector<Kol>& kolom() const { return _kolom; }
    // Measures the rows of m; true when a column's width changed.
    bool ukur(const QAbstractItemModel& m);

    // The width that shows the widest of teks whole in gaya (2 px to
    // spare), at least paling.
    static int lebarTerlebar(const QStringList& teks, const kit::Gaya& gaya, int paling);

private:
    std::vector<Kol> _dasar;
    std::vector<Tumbuh> _tumbuh;
    std::vector<Kol> _kolom;
};

// A row delegate that paints in growing columns: the list panel measures
// them (PanelDaftar), the delegate paints its cells in kolom().
class DelegasiKolomTumbuh : public QStyledItemDelegate {
    Q_OBJECT
public:
    const std::vector<Kol>& kolom() const { return _kolom.kolom(); }
    // The growing columns of d when it is such a delegate, else null.
    static KolomTumbuh* kolomDari(QAbstractItemDelegate* d);

protected:
    explicit DelegasiKolomTumbuh(KolomTumbuh kolom, QObject* parent = nullptr);

private:
    KolomTumbuh _kolom;
};
