#pragma once
// The sales history's rows as a list model over the page's list: a day
// header before each run of notes of one day (the day's notes shown and
// their total without the void ones), then the notes.
#include "data/riwayat.h"
#include "ui_state/model_daftar_hari.h"

class ModelRiwayat : public ModelDaftarHari<NotaRiwayat> {
    Q_OBJECT
public:
    explicit ModelRiwayat(DaftarBaris<NotaRiwayat>* daftar, QObject* parent = nullptr);

    const NotaRiwayat& nota(int i) const { return barisEntri(i); }
};
