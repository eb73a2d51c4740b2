#pragma once
// The customers page's list panel: the header of the mode's columns, the
// rows (a model over the state's customer or vehicle rows, painted by a
// delegate), the empty, loading and error texts, and the pager.
#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>

class PelangganPageState;
class Paginasi;
class QListView;
class QStackedLayout;
class QVBoxLayout;
class Teks;

class ModelDaftarPelanggan : public QAbstractListModel {
    Q_OBJECT
public:
    // The texts of a row's cells, in column order (for tests and access).
    static constexpr int peranSel = Qt::UserRole + 1;

    explicit ModelDaftarPelanggan(PelangganPageState* s, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& i, int peran) const override;
    // Resets the rows when the state holds other rows, else repaints them.
    void segarkan();
    QStringList sel(int baris) const;
    bool modeKendaraan() const { return _kendaraan; }

private:
    PelangganPageState* _s;
    bool _kendaraan = false;
    int _versi = -1;
};

class DelegasiPelanggan : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegasiPelanggan(PelangganPageState* s, QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    void _lukisPelanggan(QPainter& p, const QRect& r, int baris, bool sorot) const;
    void _lukisKendaraan(QPainter& p, const QRect& r, int baris, bool sorot) const;
    PelangganPageState* _s;
};

class DaftarPelanggan : public QWidget {
    Q_OBJECT
public:
    explicit DaftarPelanggan(PelangganPageState* s, QWidget* parent = nullptr);
    void segarkan();
    QListView* tampilan() const { return _tampilan; }
    ModelDaftarPelanggan* model() const { return _model; }
    Paginasi* paginasi() const { return _paginasi; }

private:
    PelangganPageState* _s;
    QVBoxLayout* _kolom;
    QWidget* _kepala = nullptr;
    bool _kepalaKendaraan = false;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QListView* _tampilan;
    ModelDaftarPelanggan* _model;
    Paginasi* _paginasi;
};
