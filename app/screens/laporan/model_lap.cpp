/*
 * Proxy over the report models. It keeps only rows whose PeranSaring equals the key, and sorts
 * column 0 in descending order by the chosen role.
 */
#include "screens/laporan/model_lap.h"

SaringLap::SaringLap(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void SaringLap::aturSaring(std::optional<QVariant> kunci)
{
    if (kunci == _kunci)
        return;
    _kunci = std::move(kunci);
    invalidateFilter();
}

void SaringLap::aturUrut(int peran)
{
    // Skips re-sorting when it is already sorted by this role on column 0.
    if (sortRole() == peran && sortColumn() == 0)
        return;
    setSortRole(peran);
    sort(0, Qt::DescendingOrder);
}

bool SaringLap::filterAcceptsRow(int baris, const QModelIndex& induk) const
{
    if (!_kunci)
        return true;
    return sourceModel()->index(baris, 0, induk).data(ModelLapDasar::PeranSaring) == *_kunci;
}
