#pragma once
// A small hover link whose text the owner changes ("Lihat"/"Sembunyikan").
#include "widgets/sorot_teks.h"

class TautanAlih : public SorotTeks {
    Q_OBJECT
public:
    TautanAlih(QString teks, Aksi saatTekan, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};
