#pragma once
// A hover control showing one text its owner changes; a subclass paints
// the text and sizes itself to it.
#include "widgets/sorot.h"

#include <QString>

class SorotTeks : public Sorot {
    Q_OBJECT
public:
    SorotTeks(QString teks, Aksi saatTekan, QWidget* parent = nullptr);
    // A new text lays the control out again.
    void aturTeks(const QString& teks);
    const QString& teks() const { return _teks; }

private:
    QString _teks;
};
