#pragma once
// The row delegate of the history lists, whose model (ModelDaftarHari) puts
// a day header before each day's rows: a header is 24 high on a grey band,
// the long date (and " · Hari ini" for today) in bold, the count of its rows
// and their unit in grey, the value in rupiah at the right; a row is 34
// high (two lines of room for a name that wraps) and painted by the page's
// delegate.
#include <QMargins>
#include <QString>
#include <QStyledItemDelegate>

class DelegasiHari : public QStyledItemDelegate {
    Q_OBJECT
public:
    // satuan: what a header counts ("servis", "transaksi"); pad: the rows'
    // side padding, which the header keeps too.
    DelegasiHari(QString satuan, QMargins pad, QObject* parent = nullptr);

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const final;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

protected:
    // One row, the painter saved and antialiased.
    virtual void lukisBaris(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i) const = 0;

private:
    QString _satuan;
    QMargins _pad;
};
