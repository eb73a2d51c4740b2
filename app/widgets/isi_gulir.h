#pragma once
// The body of a scroll area that holds wrapping texts (Paragraf): the
// scroll area gives it the viewport's width and the height its texts take
// at that width, so its scrolling ends at its last row. (Without it, the
// body's least height is its texts' height at their narrowest, far taller
// than what they take, and the area scrolls on into empty space.)
#include <QWidget>

class IsiGulir : public QWidget {
    Q_OBJECT
public:
    explicit IsiGulir(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
};
