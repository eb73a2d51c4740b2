/*
 * Links the base model to its list. A change of the list's rows resets the model whole; a move of
 * the selection emits dataChanged on PeranDipilih for only the old and the new marked rows.
 */
#include "ui_state/model_daftar.h"

ModelDaftarDasar::ModelDaftarDasar(DaftarBerhalaman* daftar, QObject* parent)
    : QAbstractListModel(parent), _daftar(daftar)
{}

void ModelDaftarDasar::_sambung()
{
    _salin();
    _tanda = _daftar->idDitandai();
    connect(_daftar, &DaftarBerhalaman::barisBerubah, this, &ModelDaftarDasar::_segarkan);
    connect(_daftar, &DaftarBerhalaman::pilihanBerubah, this, &ModelDaftarDasar::_pilihanBerubah);
}

void ModelDaftarDasar::_segarkan()
{
    beginResetModel();
    _salin();
    _tanda = _daftar->idDitandai();
    endResetModel();
}

void ModelDaftarDasar::_pilihanBerubah()
{
    const std::optional<qint64> baru = _daftar->idDitandai();
    if (baru == _tanda)
        return;
    const std::optional<qint64> lama = std::exchange(_tanda, baru);
    // Either id may be absent or gone from the rows (-1); those are skipped.
    for (const std::optional<qint64>& id : {lama, baru})
        if (const int b = id ? barisDari(*id) : -1; b >= 0)
            Q_EMIT dataChanged(index(b), index(b), {PeranDipilih});
}
