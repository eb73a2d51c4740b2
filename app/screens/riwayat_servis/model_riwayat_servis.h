#pragma once
// The history's rows as a list model over the page's list: a day header
// before each run of services of one check-in day (its services on this
// page and their value without the cancelled ones), then the services.
#include "data/riwayat_servis.h"
#include "ui_state/model_daftar_hari.h"

class ModelRiwayatServis : public ModelDaftarHari<ServisRiwayat> {
    Q_OBJECT
public:
    explicit ModelRiwayatServis(DaftarBaris<ServisRiwayat>* daftar, QObject* parent = nullptr);

    const ServisRiwayat& servis(int i) const { return barisEntri(i); }
};
