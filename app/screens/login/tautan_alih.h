#pragma once
// A small hover link whose text the owner changes ("Lihat"/"Sembunyikan").
#include "widgets/sorot.h"

class TautanAlih : public Sorot {
    Q_OBJECT
public:
    TautanAlih(QString teks, Aksi saatTekan, QWidget* parent = nullptr);
    void aturTeks(const QString& teks);
    const QString& teks() const { return _teks; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _teks;
};
