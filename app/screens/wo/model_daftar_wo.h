#pragma once
// The board's rows as a list model over the board state, in the shown
// order; replaced as a whole on every load or sort.
#include "data/work_order.h"

#include <QAbstractListModel>
#include <QList>

#include <optional>

class WoPageState;

class ModelDaftarWo : public QAbstractListModel {
    Q_OBJECT
public:
    enum Peran { PeranId = Qt::UserRole + 1, PeranDipilih };

    explicit ModelDaftarWo(WoPageState* state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the code; PeranId: the id; PeranDipilih: whether selected.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The work order of a row (for the row delegate).
    const WoRuvo& wo(int baris) const { return _baris.at(baris); }
    // The row of a work order, or -1.
    int barisDari(qint64 id) const;

private:
    void _segarkan();
    void _pilihanBerubah();

    WoPageState* _state;
    QList<WoRuvo> _baris;
    // The selection last shown, so that a change repaints only its rows.
    std::optional<qint64> _dipilih;
};
