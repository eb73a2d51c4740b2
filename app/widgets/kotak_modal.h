#pragma once
// The frame every dialog is drawn in: white, 3 px accent along the top,
// 1 px grey on the other sides, radius 4, an optional drop shadow.
#include <QMargins>
#include <QWidget>

#include <optional>

class KotakModal : public QWidget {
    Q_OBJECT
public:
    struct Param {
        int lebar = 420;
        std::optional<int> tinggi{}; // absent = the content's height
        QMargins pad{18, 16, 18, 14};
        bool bayangan = true;
        QWidget* anak = nullptr;
    };
    explicit KotakModal(Param p, QWidget* parent = nullptr);

    // Without a height of its own: as high as its content at the box's
    // width (a message that wraps makes the box taller).
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};
