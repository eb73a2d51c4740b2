#pragma once
// The top strip of a screen without a bar of its own: a drag area across the
// width and the window buttons at its right end; 28 high, transparent.
#include <QWidget>

class AreaSeretJendela;
class KontrolJendela;

class StripJendela : public QWidget {
    Q_OBJECT
public:
    static constexpr int tinggi = 28;

    explicit StripJendela(QWidget* parent = nullptr);
    AreaSeretJendela* areaSeret() const { return _seret; }
    KontrolJendela* kontrol() const { return _kontrol; }

private:
    AreaSeretJendela* _seret;
    KontrolJendela* _kontrol;
};
