/*
 * Mirrors the page state's rows in a flat Qt list model. Each daftarBerubah replaces the rows with
 * a full model reset. Each pilihanBerubah marks only the PeranDipilih role changed on every row,
 * because data reads the selection from the state when asked.
 */
#include "screens/estimasi/model_daftar_estimasi.h"

#include "screens/estimasi/estimasi_page_state.h"

ModelDaftarEstimasi::ModelDaftarEstimasi(EstimasiPageState* state, QObject* parent)
    : QAbstractListModel(parent), _state(state), _baris(state->_daftar())
{
    connect(state, &EstimasiPageState::daftarBerubah, this, &ModelDaftarEstimasi::_segarkan);
    connect(state, &EstimasiPageState::pilihanBerubah, this, &ModelDaftarEstimasi::_pilihanBerubah);
}

int ModelDaftarEstimasi::rowCount(const QModelIndex& parent) const
{
    // Flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(_baris.size());
}

QVariant ModelDaftarEstimasi::data(const QModelIndex& index, int role) const
{
    // Out-of-range rows give an empty QVariant instead of reading past the copied rows.
    if (!index.isValid() || index.row() >= _baris.size())
        return {};
    const EstimasiRuvo& e = _baris.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return e.kode;
    case PeranId:
        return e.id;
    case PeranDipilih:
        return _state->_terpilihId() == e.id;
    default:
        return {};
    }
}

int ModelDaftarEstimasi::barisDari(qint64 id) const
{
    for (int i = 0; i < _baris.size(); ++i)
        if (_baris[i].id == id)
            return i;
    return -1;
}

void ModelDaftarEstimasi::_segarkan()
{
    beginResetModel();
    _baris = _state->_daftar();
    endResetModel();
}

void ModelDaftarEstimasi::_pilihanBerubah()
{
    // An empty list emits nothing, since index(0) would not be valid. Otherwise every row is
    // marked, because the old and new selected rows are not tracked.
    if (!_baris.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(_baris.size()) - 1), {PeranDipilih});
}
