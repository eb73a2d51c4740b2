#pragma once
// The work-order board's list panel: the header with its two sortable
// columns, the rows (ModelDaftarWo painted by DelegasiWo), the empty,
// loading and error texts, and the pager.
#include <QStyledItemDelegate>
#include <QWidget>

class ModelDaftarWo;
class Paginasi;
class QHBoxLayout;
class QListView;
class QStackedLayout;
class QVBoxLayout;
class Teks;
class WoPageState;

class DelegasiWo : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarWo : public QWidget {
    Q_OBJECT
public:
    explicit DaftarWo(WoPageState* s, QWidget* parent = nullptr);
    QListView* tampilan() const { return _tampilan; }
    ModelDaftarWo* model() const { return _model; }
    Paginasi* paginasi() const { return _paginasi; }
    // The pager's info text ("1–25 dari 40", "0 dari 0").
    QString teksPaginasi() const;

private:
    void _segarkan();
    void _pilihanBerubah();
    QWidget* _kepala();

    WoPageState* _s;
    QVBoxLayout* _kolom;
    QWidget* _kepalaW = nullptr;
    QString _urutTampil; // the sort the header shows
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QListView* _tampilan;
    ModelDaftarWo* _model;
    Paginasi* _paginasi;
};
