#pragma once
// Resizing the frameless window from its edges: near an edge the pointer
// shows the resize cursor and a press hands the resize to the system.
#include "widgets/kit_fwd.h"

#include <QObject>
#include <QPointer>

class QWindow;

class TepiJendela : public QObject {
    Q_OBJECT
public:
    // Width of the band along each edge that grabs the pointer.
    static constexpr int lebarTepi = 5;

    // Follows the window for as long as both live.
    static void pasang(QWidget* jendela);
    // The edges the point (in window coordinates) lies on; none inside.
    static Qt::Edges tepiDi(QPoint titik, QSize ukuran);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit TepiJendela(QWidget* jendela);
    QPointer<QWidget> _jendela;
    bool _kursorDiubah = false;
};
