#pragma once
// The rows of a paged list as a list model, for every list page: replaced
// as a whole when the list's rows are, and only the rows whose mark changed
// are repainted when the selection moves. ModelDaftarDasar is what needs no
// row type (a view and a delegate reach it); ModelDaftar<T> holds the rows.
#include "ui_state/daftar_berhalaman.h"

#include <QAbstractListModel>
#include <QList>

#include <optional>

class ModelDaftarDasar : public QAbstractListModel {
    Q_OBJECT
public:
    // PeranHari: a day header's KepalaHari (ModelDaftarHari).
    enum Peran { PeranId = Qt::UserRole + 1, PeranDipilih, PeranKepala, PeranHari };

    // The row (entry) of an id, or -1.
    virtual int barisDari(qint64 id) const = 0;
    const DaftarBerhalaman* daftar() const { return _daftar; }

protected:
    explicit ModelDaftarDasar(DaftarBerhalaman* daftar, QObject* parent);
    // Connects the list; called by the final class's constructor, once its
    // rows can be taken.
    void _sambung();
    // Takes the list's rows (inside the reset).
    virtual void _salin() = 0;
    bool _ditandai(qint64 id) const { return _tanda == id; }

private:
    void _segarkan();
    void _pilihanBerubah();

    DaftarBerhalaman* _daftar;
    // The selection last marked, so that a change repaints only its rows.
    std::optional<qint64> _tanda;
};

template <typename T>
class ModelDaftar : public ModelDaftarDasar {
public:
    explicit ModelDaftar(DaftarBaris<T>* daftar, QObject* parent = nullptr)
        : ModelDaftarDasar(daftar, parent), _sumber(daftar)
    {
        _sambung();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(_baris.size());
    }
    // Display: the row's code (when it has one); PeranId: its id;
    // PeranDipilih: whether the selection marks it.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= _baris.size())
            return {};
        const T& b = _baris.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            if constexpr (requires { b.kode; })
                return b.kode;
            return {};
        case PeranId:
            return b.id;
        case PeranDipilih:
            return _ditandai(b.id);
        default:
            return {};
        }
    }
    const T& baris(int i) const { return _baris.at(i); }
    int barisDari(qint64 id) const override
    {
        for (int i = 0; i < _baris.size(); ++i)
            if (_baris[i].id == id)
                return i;
        return -1;
    }

protected:
    void _salin() override { _baris = _sumber->baris(); }
    const QList<T>& _semua() const { return _baris; }

private:
    DaftarBaris<T>* _sumber;
    QList<T> _baris;
};

// The model of an index when it is a ModelDaftar<T> (for row delegates).
template <typename T>
const ModelDaftar<T>* modelDari(const QModelIndex& i)
{
    return dynamic_cast<const ModelDaftar<T>*>(i.model());
}
