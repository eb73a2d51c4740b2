#pragma once
// Under the top bar while the kept memory of unknown writes could not be
// read: where the file was set aside, and that what is on screen must be
// checked before anything is sent again. Closed by its mark.
#include <QWidget>

class StripSpanduk;

class SpandukTakPasti : public QWidget {
    Q_OBJECT
public:
    explicit SpandukTakPasti(QWidget* parent = nullptr);
    StripSpanduk* strip() const { return _strip; }

private:
    void _segarkan();

    StripSpanduk* _strip = nullptr;
};
