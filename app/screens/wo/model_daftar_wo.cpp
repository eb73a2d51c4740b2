/*
 * Mirrors the board state's work-order list as a flat Qt list model. A list change resets the
 * whole model from WoPageState. A selection change only emits dataChanged for PeranDipilih on the
 * rows of the previous and new selected ids. _dipilih remembers the selection last announced, so
 * the next change knows which old row to repaint.
 */
#include "screens/wo/model_daftar_wo.h"

#include "screens/wo/wo_page_state.h"

ModelDaftarWo::ModelDaftarWo(WoPageState* state, QObject* parent) : QAbstractListModel(parent), _state(state)
{
    connect(state, &WoPageState::daftarBerubah, this, &ModelDaftarWo::_segarkan);
    connect(state, &WoPageState::pilihanBerubah, this, &ModelDaftarWo::_pilihanBerubah);
    _baris = state->_daftar();
    _dipilih = state->_idTerpilih();
}

int ModelDaftarWo::rowCount(const QModelIndex& parent) const
{
    // A flat list: any valid parent has no child rows.
    return parent.isValid() ? 0 : int(_baris.size());
}

QVariant ModelDaftarWo::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _baris.size())
        return {};
    const WoRuvo& w = _baris.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return w.kode;
    case PeranId:
        return w.id;
    case PeranDipilih:
        // Reads the state's current selection rather than _dipilih, so a row repainted by
        // _pilihanBerubah reports the new value.
        return _state->_idTerpilih() == w.id;
    default:
        return {};
    }
}

int ModelDaftarWo::barisDari(qint64 id) const
{
    // Linear scan returning the first row with this id.
    for (int i = 0; i < _baris.size(); ++i)
        if (_baris[i].id == id)
            return i;
    return -1;
}

void ModelDaftarWo::_segarkan()
{
    beginResetModel();
    _baris = _state->_daftar();
    _dipilih = _state->_idTerpilih();
    endResetModel();
}

void ModelDaftarWo::_pilihanBerubah()
{
    const std::optional<qint64> baru = _state->_idTerpilih();
    // Same id, or both empty: no row repaints.
    if (baru == _dipilih)
        return;
    const std::optional<qint64> lama = std::exchange(_dipilih, baru);
    // Example: selection moves from id 7 on row 2 to id 9 on row 0, so rows 2 and 0 each get
    // dataChanged. An empty side, or an id no longer listed (-1), is skipped.
    for (const std::optional<qint64>& id : {lama, baru})
        if (const int b = id ? barisDari(*id) : -1; b >= 0)
            Q_EMIT dataChanged(index(b), index(b), {PeranDipilih});
}
