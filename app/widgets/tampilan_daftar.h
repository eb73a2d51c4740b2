#pragma once
// A list of painted rows: a list view without frame, selection or focus,
// with rows of one height and the mouse tracked for the hover fill; the
// model and the delegate paint everything. Also the fill every such row
// starts with.
#include "widgets/kit_fwd.h"

#include <QColor>
#include <QListView>

class QAbstractItemModel;
class QPainter;

class TampilanDaftar : public QListView {
    Q_OBJECT
public:
    TampilanDaftar(const QString& nama, QAbstractItemModel* model, QAbstractItemDelegate* delegasi,
                   QWidget* parent = nullptr);

    // The pale accent when selected, the hover grey under the mouse, the
    // accent bar at the left of a selected row, and the light rule under
    // every row.
    static void latarBaris(QPainter& p, const QRect& r, bool dipilih, bool sorot);
    // A list row's fill: the pale accent when selected, the hover grey under
    // the pointer (so the two never look alike), else `biasa`.
    static QColor isiBaris(bool dipilih, bool sorot, QColor biasa = Qt::transparent);
};
