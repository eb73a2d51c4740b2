/*
 * Sets up the list view, which also gets whole-text tooltips for its cells through tip_sel, and
 * paints the row background that delegates draw first.
 */
#include "widgets/tampilan_daftar.h"

#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/tip_sel.h"

#include <QPainter>

TampilanDaftar::TampilanDaftar(const QString& nama, QAbstractItemModel* model, QAbstractItemDelegate* delegasi,
                               QWidget* parent)
    : QListView(parent)
{
    setObjectName(nama);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setModel(model);
    setItemDelegate(delegasi);
    // A text a row cuts shows whole as its tooltip.
    tip_sel::pasang(this, [this](QStyleOptionViewItem* o) { initViewItemOption(o); });
}

QColor TampilanDaftar::isiBaris(bool dipilih, bool sorot, QColor biasa)
{
    return dipilih ? kit::aksenPucat() : sorot ? kit::rgba(warna::hover) : biasa;
}

void TampilanDaftar::latarBaris(QPainter& p, const QRect& r, bool dipilih, bool sorot)
{
    if (dipilih || sorot)
        p.fillRect(r, isiBaris(dipilih, sorot));
    // The 2 px bar is painted after the fill, so it covers the fill's left edge.
    if (dipilih)
        p.fillRect(QRect(r.left(), r.top(), 2, r.height()), kit::aksen());
    // The rule sits on r.bottom(), inside r, on every row whatever its state, and is painted last
    // so no fill hides it.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kit::rgba(warna::garisBaris));
}
