#pragma once
// The opname editor's table: ModelHitungOpname in a table view with the
// column widths of the layout, rows 32 high built only as they scroll into
// view, and its delegate. The delegate paints the cells (the selection box,
// names and held stock that wrap, the count as a field, the difference in
// its colour, the "Sesuai" link and the remove mark or the adjustment) and
// edits the count in place: every keystroke reaches the state. A click on
// the box, the link or the mark and Space on a row's box act on the row.
#include <QStyledItemDelegate>
#include <QTableView>

class ModelHitungOpname;
class OpnamePageState;

class DelegasiHitungOpname : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegasiHitungOpname(OpnamePageState* s, QObject* parent = nullptr);

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QWidget* createEditor(QWidget* induk, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& o, const QModelIndex& i) override;

    // Where the action cell's link and mark lie.
    static QRect kotakSesuai(const QRect& sel);
    static QRect kotakHapus(const QRect& sel);

private:
    OpnamePageState* _s;
};

class TabelHitungOpname : public QTableView {
    Q_OBJECT
public:
    explicit TabelHitungOpname(OpnamePageState* s, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Coming in by keyboard: the current row's count (the first row's).
    void focusInEvent(QFocusEvent* e) override;

private:
    void _aturKolom();

    OpnamePageState* _s;
    ModelHitungOpname* _model;
};
