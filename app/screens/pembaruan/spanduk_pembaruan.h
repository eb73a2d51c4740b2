#pragma once
// The banner of an available (not mandatory) update under the shell's top
// bar, until the user closes it for that version.
#include <QWidget>

class PembukaTautan;
class StripSpanduk;

class SpandukPembaruan : public QWidget {
    Q_OBJECT
public:
    // pembuka: opens the download link; the system's without one.
    explicit SpandukPembaruan(PembukaTautan* pembuka = nullptr, QWidget* parent = nullptr);
    // The shown strip, or null while nothing is shown.
    StripSpanduk* strip() const { return _strip; }

private:
    void _segarkan();

    PembukaTautan* _pembuka;
    StripSpanduk* _strip = nullptr;
};
