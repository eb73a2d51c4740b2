#pragma once
// A paged list's rows under day headers, for the history lists: a header
// before each run of rows of one day, then the rows, in the list's order.
// A header counts the rows of its day on the whole page and sums their
// value (a day in two runs gets two equal headers). The final model names
// a row's day and value (0 for a row that does not count, such as a void
// one). Replaced as a whole on every load.
#include "ui_state/model_daftar.h"

#include <QDate>
#include <QList>
#include <QVariant>

#include <optional>

struct KepalaHari {
    QDate hari;
    int jumlah = 0;
    qint64 nilai = 0;
};
Q_DECLARE_METATYPE(KepalaHari)

template <typename T> class ModelDaftarHari : public ModelDaftar<T> {
public:
    struct Entri {
        std::optional<KepalaHari> kepala;
        int baris = -1; // index into the rows for a row
    };
    using FungsiHari = QDate (*)(const T&);
    using FungsiNilai = qint64 (*)(const T&);

    ModelDaftarHari(DaftarBaris<T>* daftar, FungsiHari hari, FungsiNilai nilai, QObject* parent)
        : ModelDaftar<T>(daftar, parent), _hari(hari), _nilai(nilai),
          _entri(susun(this->_semua(), hari, nilai))
    {}

    // The entries of rows in their order.
    static QList<Entri> susun(const QList<T>& baris, FungsiHari hari, FungsiNilai nilai)
    {
        QList<Entri> out;
        for (int i = 0; i < baris.size(); ++i) {
            const QDate h = hari(baris[i]);
            if (i == 0 || hari(baris[i - 1]) != h) {
                KepalaHari k{h, 0, 0};
                for (const T& b : baris)
                    if (hari(b) == h) {
                        ++k.jumlah;
                        k.nilai += nilai(b);
                    }
                out.append({k, -1});
            }
            out.append({std::nullopt, i});
        }
        return out;
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(_entri.size());
    }
    // Display: a row's code or a header's day; PeranId: a row's id (none
    // for a header); PeranDipilih: selected; PeranKepala: a day header;
    // PeranHari: the header itself.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= _entri.size())
            return {};
        const Entri& e = _entri.at(index.row());
        if (role == ModelDaftarDasar::PeranKepala)
            return bool(e.kepala);
        if (e.kepala) {
            if (role == ModelDaftarDasar::PeranHari)
                return QVariant::fromValue(*e.kepala);
            return role == Qt::DisplayRole ? QVariant(e.kepala->hari) : QVariant();
        }
        return ModelDaftar<T>::data(this->index(e.baris), role);
    }
    const Entri& entri(int i) const { return _entri.at(i); }
    // The row of an entry (which must not be a header).
    const T& barisEntri(int i) const { return this->baris(_entri.at(i).baris); }
    // The entry of a row's id, or -1.
    int barisDari(qint64 id) const override
    {
        for (int i = 0; i < _entri.size(); ++i)
            if (!_entri[i].kepala && this->baris(_entri[i].baris).id == id)
                return i;
        return -1;
    }

protected:
    void _salin() override
    {
        ModelDaftar<T>::_salin();
        _entri = susun(this->_semua(), _hari, _nilai);
    }

private:
    FungsiHari _hari;
    FungsiNilai _nilai;
    QList<Entri> _entri;
};
