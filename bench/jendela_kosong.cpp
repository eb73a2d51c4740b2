// The yardstick: a bare Qt Widgets program showing one empty window, with
// the same first-frame mark as pelta (OVRA_TANDA_FRAME).
#include "utils/tanda_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(1366, 768);
    w.winId();
    tanda_frame::pasang(w.windowHandle());
    w.show();
    return app.exec();
}
