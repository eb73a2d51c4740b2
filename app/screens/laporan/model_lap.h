#pragma once
// The tables of the reports page as list models: one row per record, its
// cells as painted texts (SelLap) worked out by the report's own function,
// a filter key and sort keys as roles. SaringLap, the proxy over them,
// filters by the key and sorts by a sort role, largest first.
#include "theme/warna.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaType>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <functional>
#include <optional>

// One painted cell of a report table.
struct SelLap {
    QString teks{};
    QRgb warna = warna::teks;
    int tebal = 400;
    bool mono = false;
    bool kanan = false;
    bool nomor = false;              // the row's position from 1, in light grey
    std::optional<QRgb> lencana{};   // a badge in this fill, its text in `warna`
    std::optional<double> batang{};  // a small bar filled 0 … 1, `teks` beside it
    bool tautan = false;             // a link the page acts on
};
using BarisSel = QList<SelLap>;
Q_DECLARE_METATYPE(BarisSel)

class ModelLapDasar : public QAbstractListModel {
    Q_OBJECT
public:
    enum Peran { PeranSel = Qt::UserRole + 1, PeranSaring, PeranUrut1, PeranUrut2 };
    using QAbstractListModel::QAbstractListModel;
};

template <typename T>
class ModelLap : public ModelLapDasar {
public:
    struct Fungsi {
        std::function<BarisSel(const T&)> sel;
        std::function<QVariant(const T&)> saring{};
        std::function<QVariant(const T&)> urut1{};
        std::function<QVariant(const T&)> urut2{};
    };

    explicit ModelLap(Fungsi f, QObject* parent = nullptr) : ModelLapDasar(parent), _f(std::move(f)) {}

    // Replaces every row (the cells' function may read more than the row:
    // it is asked again for every row).
    void isi(QList<T> baris)
    {
        beginResetModel();
        _baris = std::move(baris);
        endResetModel();
    }
    const QList<T>& baris() const { return _baris; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_baris.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= _baris.size())
            return {};
        const T& b = _baris.at(index.row());
        switch (role) {
        case PeranSel: return QVariant::fromValue(_f.sel(b));
        case PeranSaring: return _f.saring ? _f.saring(b) : QVariant();
        case PeranUrut1: return _f.urut1 ? _f.urut1(b) : QVariant();
        case PeranUrut2: return _f.urut2 ? _f.urut2(b) : QVariant();
        default: return {};
        }
    }

private:
    Fungsi _f;
    QList<T> _baris;
};

class SaringLap : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SaringLap(QObject* parent = nullptr);
    // Only the rows whose PeranSaring equals the key; none: every row.
    void aturSaring(std::optional<QVariant> kunci);
    // Sorts by the role, largest first.
    void aturUrut(int peran);

protected:
    bool filterAcceptsRow(int baris, const QModelIndex& induk) const override;

private:
    std::optional<QVariant> _kunci;
};
