#pragma once
// The list view of a page's rows: painted by a delegate, one row height,
// no frame, no selection or focus of its own (the page's state holds the
// selection and the page takes the keys), hover tracked for the delegate.
#include <QListView>

namespace daftar_baris {

inline QListView* buat(const QString& nama)
{
    auto* v = new QListView;
    v->setObjectName(nama);
    v->setFrameShape(QFrame::NoFrame);
    v->setUniformItemSizes(true);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setFocusPolicy(Qt::NoFocus);
    v->setMouseTracking(true);
    return v;
}

} // namespace daftar_baris
