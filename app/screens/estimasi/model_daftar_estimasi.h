#pragma once
// The estimate page's rows as a list model over the page state; replaced as
// a whole on every load.
#include "data/estimasi.h"

#include <QAbstractListModel>
#include <QList>

class EstimasiPageState;

class ModelDaftarEstimasi : public QAbstractListModel {
    Q_OBJECT
public:
    enum Peran { PeranId = Qt::UserRole + 1, PeranDipilih };

    explicit ModelDaftarEstimasi(EstimasiPageState* state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the code; PeranId: the id; PeranDipilih: whether selected.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const EstimasiRuvo& estimasi(int baris) const { return _baris.at(baris); }
    // The row of an estimate, or -1.
    int barisDari(qint64 id) const;

private:
    void _segarkan();
    void _pilihanBerubah();

    EstimasiPageState* _state;
    QList<EstimasiRuvo> _baris;
};
