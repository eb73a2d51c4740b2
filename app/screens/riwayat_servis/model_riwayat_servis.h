#pragma once
// The history's rows as a list model over the page's list: a day header
// before each run of services of one check-in day, then the services.
// Replaced as a whole on every load.
#include "data/riwayat_servis.h"
#include "ui_state/model_daftar.h"

#include <QDate>
#include <QList>

#include <optional>

class ModelRiwayatServis : public ModelDaftar<ServisRiwayat> {
    Q_OBJECT
public:
    // A day header: the day, its services on this page and their value
    // without the cancelled ones.
    struct Kepala {
        QDate hari;
        int jumlah = 0;
        qint64 nilai = 0;
    };
    struct Entri {
        std::optional<Kepala> kepala;
        int baris = -1; // index into the rows for a service
    };

    explicit ModelRiwayatServis(DaftarBaris<ServisRiwayat>* daftar, QObject* parent = nullptr);

    // The entries of rows in the service's order.
    static QList<Entri> susun(const QList<ServisRiwayat>& baris);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the code or the day; PeranId: a service's id (none for a
    // header); PeranDipilih: selected; PeranKepala: a day header.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const Entri& entri(int i) const { return _entri.at(i); }
    const ServisRiwayat& servis(int i) const;
    // The entry of a service, or -1.
    int barisDari(qint64 id) const override;
    int entriDari(qint64 id) const { return barisDari(id); }

protected:
    void _salin() override;

private:
    QList<Entri> _entri;
};
