#pragma once
// Detail panels built once and set in place: a pool of row widgets that
// follows a record's list, and optional parts shown under their name.
#include <QBoxLayout>
#include <QList>
#include <QString>
#include <QWidget>

namespace pool_baris {

// Shows one row of `pool` per entry of `isi` (made by `buat` when the pool
// is short, put into `tata` before `sebelum`, or before its last item when
// none), hides the rest and takes their names.
template <typename Baris, typename Isi, typename Buat, typename Tata>
void isi(QList<Baris*>& pool, const QList<Isi>& isi, Buat buat, Tata* tata, QWidget* sebelum)
{
    while (pool.size() < isi.size()) {
        Baris* b = buat();
        tata->insertWidget(sebelum ? tata->indexOf(sebelum) : tata->count() - 1, b);
        pool.append(b);
    }
    for (int i = 0; i < pool.size(); ++i) {
        if (i < isi.size())
            pool[i]->atur(isi[i]);
        else
            pool[i]->setObjectName(QString());
        pool[i]->setVisible(i < isi.size());
    }
}

// Shows w under its name, or hides it without one, so that a search by
// name finds only what is shown.
inline void tampilkan(QWidget* w, const QString& nama, bool tampil)
{
    w->setObjectName(tampil ? nama : QString());
    w->setVisible(tampil);
}

} // namespace pool_baris
