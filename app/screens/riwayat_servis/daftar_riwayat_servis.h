#pragma once
// The service history's list panel: the header, the day headers and rows
// (ModelRiwayatServis painted by DelegasiRiwayatServis), the empty, loading
// and error texts, and the pager.
#include <QStyledItemDelegate>
#include <QWidget>

class ModelRiwayatServis;
class Paginasi;
class QListView;
class QStackedLayout;
class RiwayatServisPageState;
class Teks;

class DelegasiRiwayatServis : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarRiwayatServis : public QWidget {
    Q_OBJECT
public:
    explicit DaftarRiwayatServis(RiwayatServisPageState* s, QWidget* parent = nullptr);
    QListView* tampilan() const { return _tampilan; }
    ModelRiwayatServis* model() const { return _model; }
    Paginasi* paginasi() const { return _paginasi; }
    // The empty-state text as shown ("" while rows show).
    QString teksKosong() const;

private:
    void _segarkan();
    void _pilihanBerubah();

    RiwayatServisPageState* _s;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QListView* _tampilan;
    ModelRiwayatServis* _model;
    Paginasi* _paginasi;
};
