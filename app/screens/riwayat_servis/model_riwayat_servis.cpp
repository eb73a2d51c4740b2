#include "screens/riwayat_servis/model_riwayat_servis.h"

ModelRiwayatServis::ModelRiwayatServis(DaftarBaris<ServisRiwayat>* daftar, QObject* parent)
    : ModelDaftar<ServisRiwayat>(daftar, parent), _entri(susun(_semua()))
{}

QList<ModelRiwayatServis::Entri> ModelRiwayatServis::susun(const QList<ServisRiwayat>& baris)
{
    QList<Entri> out;
    for (int i = 0; i < baris.size(); ++i) {
        const QDate hari = baris[i].masuk.date();
        if (i == 0 || baris[i - 1].masuk.date() != hari) {
            Kepala k{hari, 0, 0};
            // Over the whole page: a day in two runs gets two equal headers.
            for (const ServisRiwayat& s : baris)
                if (s.masuk.date() == hari) {
                    ++k.jumlah;
                    if (!s.batal())
                        k.nilai += s.total;
                }
            out.append({k, -1});
        }
        out.append({std::nullopt, i});
    }
    return out;
}

int ModelRiwayatServis::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_entri.size());
}

const ServisRiwayat& ModelRiwayatServis::servis(int i) const
{
    return baris(_entri.at(i).baris);
}

QVariant ModelRiwayatServis::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _entri.size())
        return {};
    const Entri& e = _entri.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return e.kepala ? QVariant(e.kepala->hari) : QVariant(servis(index.row()).kode);
    case PeranId:
        return e.kepala ? QVariant() : QVariant(servis(index.row()).id);
    case PeranDipilih:
        return !e.kepala && _ditandai(servis(index.row()).id);
    case PeranKepala:
        return bool(e.kepala);
    default:
        return {};
    }
}

int ModelRiwayatServis::barisDari(qint64 id) const
{
    for (int i = 0; i < _entri.size(); ++i)
        if (!_entri[i].kepala && baris(_entri[i].baris).id == id)
            return i;
    return -1;
}

void ModelRiwayatServis::_salin()
{
    ModelDaftar<ServisRiwayat>::_salin();
    _entri = susun(_semua());
}
