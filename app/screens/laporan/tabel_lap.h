#pragma once
// A table of a report: the grey header over a list of painted rows as tall
// as all its rows (the report scrolls, not the table), or a note when there
// is no row. The rows come from a report model (model_lap.h), usually
// through its SaringLap; a link cell runs the table's link action.
#include "widgets/grid.h"
#include "widgets/kit_fwd.h"

#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <set>
#include <vector>

class CatatKecil;
class QAbstractItemModel;

class DelegasiLap : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegasiLap(std::vector<Kol> kolom, int jarak, int tinggi, std::function<void(const QModelIndex&)> saatTautan,
        QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& opsi, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& opsi, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* e, QAbstractItemModel* model, const QStyleOptionViewItem& opsi,
        const QModelIndex& index) override;

private:
    std::vector<Kol> _kolom;
    int _jarak;
    int _tinggi;
    std::function<void(const QModelIndex&)> _saatTautan;
    int _barisTekan = -1;
    quint64 _waktuTekan = 0;
};

class TabelLap : public QWidget {
    Q_OBJECT
public:
    struct Param {
        QString nama;
        std::vector<Kol> kolom;
        std::vector<Unsur> judul;
        std::set<int> kanan{};
        int jarak = 8;
        int tinggi = 26;
        QString teksKosong{};
        std::function<void(const QModelIndex&)> saatTautan{};
    };
    TabelLap(Param p, QAbstractItemModel* model, QWidget* parent = nullptr);
    static QWidget* kepala(const Param& p);
    QListView* tampilan() const { return _tampilan; }
    // Shows other header titles (a sort arrow that moved).
    void aturJudul(std::vector<Unsur> judul);
    CatatKecil* kosong() const { return _kosong; }

private:
    void _sesuaikan();

    Param _p;
    QWidget* _kepala;
    QAbstractItemModel* _model;
    QListView* _tampilan;
    CatatKecil* _kosong;
    int _tinggi;
};
