#include "widgets/tampilan_daftar.h"

#include <QListView>

namespace tampilan_daftar {

QListView* buat(const QString& nama, bool seragam)
{
    auto* v = new QListView;
    v->setObjectName(nama);
    v->setFrameShape(QFrame::NoFrame);
    v->setUniformItemSizes(seragam);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setFocusPolicy(Qt::NoFocus);
    v->setMouseTracking(true);
    return v;
}

} // namespace tampilan_daftar
