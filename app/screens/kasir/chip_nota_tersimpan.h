#pragma once
// The saved-notes chip of the note's header: "Nota Tersimpan", a badge with
// the number of saved notes and the key hint "F3"; its border takes the
// accent colour while hovered.
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

class ChipNotaTersimpan : public Sorot {
    Q_OBJECT
public:
    explicit ChipNotaTersimpan(Aksi saatTekan, QWidget* parent = nullptr);
    void aturJumlah(int jumlah);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Teks* _jumlah;
};
