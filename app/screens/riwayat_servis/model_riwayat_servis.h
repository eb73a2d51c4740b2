#pragma once
// The history's rows as a list model over the page state: a day header
// before each run of services of one check-in day, then the services.
// Replaced as a whole on every load.
#include "data/riwayat_servis.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>

class RiwayatServisPageState;

class ModelRiwayatServis : public QAbstractListModel {
    Q_OBJECT
public:
    enum Peran { PeranId = Qt::UserRole + 1, PeranDipilih, PeranKepala };

    // A day header: the day, its services on this page and their value
    // without the cancelled ones.
    struct Kepala {
        QDate hari;
        int jumlah = 0;
        qint64 nilai = 0;
    };
    struct Entri {
        std::optional<Kepala> kepala;
        int baris = -1; // index into the state's rows for a service
    };

    explicit ModelRiwayatServis(RiwayatServisPageState* state, QObject* parent = nullptr);

    // The entries of rows in the service's order.
    static QList<Entri> susun(const QList<ServisRiwayat>& baris);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the code or the day; PeranId: a service's id (none for a
    // header); PeranDipilih: selected; PeranKepala: a day header.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const Entri& entri(int i) const { return _entri.at(i); }
    const ServisRiwayat& servis(int i) const;
    // The entry of a service, or -1.
    int entriDari(qint64 id) const;

private:
    void _segarkan();
    void _pilihanBerubah();

    RiwayatServisPageState* _state;
    QList<ServisRiwayat> _baris;
    QList<Entri> _entri;
};
