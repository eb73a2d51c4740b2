/*
 * Lets a frameless window be resized from a band along its edges. pasang attaches one filter
 * object per window to its native window handle. On moves with no button held, the filter sets the
 * matching resize cursor, and restores the cursor of the widget underneath when the pointer leaves
 * the band. A left press inside the band hands the resize to operasi_jendela.
 */
#include "screens/jendela/tepi_jendela.h"

#include "services/operasi_jendela_ui.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

Qt::CursorShape kursorUntuk(Qt::Edges t)
{
    // Corners are checked first: top-left and bottom-right share one diagonal, and top-right and
    // bottom-left share the other. A single edge gets the horizontal or vertical cursor.
    if (t == (Qt::TopEdge | Qt::LeftEdge) || t == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (t == (Qt::TopEdge | Qt::RightEdge) || t == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (t & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

} // namespace

TepiJendela::TepiJendela(QWidget* jendela) : QObject(jendela), _jendela(jendela) {}

void TepiJendela::pasang(QWidget* jendela)
{
    if (!jendela)
        return;
    // A direct TepiJendela child means the window is already followed, so a repeated call adds no
    // second filter.
    if (jendela->findChild<TepiJendela*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    jendela->winId(); // the window handle must exist before it can be watched
    if (QWindow* w = jendela->windowHandle())
        w->installEventFilter(new TepiJendela(jendela));
}

Qt::Edges TepiJendela::tepiDi(QPoint titik, QSize ukuran)
{
    Qt::Edges t;
    // Example with lebarTepi 5 and size 800×600: x 2 gives the left edge, x 796 gives the right
    // edge (796 ≥ 795), and a point at a corner gets two edges.
    if (titik.x() < lebarTepi)
        t |= Qt::LeftEdge;
    if (titik.x() >= ukuran.width() - lebarTepi)
        t |= Qt::RightEdge;
    if (titik.y() < lebarTepi)
        t |= Qt::TopEdge;
    if (titik.y() >= ukuran.height() - lebarTepi)
        t |= Qt::BottomEdge;
    return t;
}

bool TepiJendela::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWindow*>(o);
    if (!w || !_jendela)
        return false;
    if (e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonPress)
        return false;
    auto* m = static_cast<QMouseEvent*>(e);
    // A maximised or full-screen window gets no edges, so it shows no resize cursor and starts no
    // resize.
    const bool bisa = !(_jendela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const Qt::Edges t = bisa ? tepiDi(m->position().toPoint(), w->size()) : Qt::Edges();

    if (e->type() == QEvent::MouseMove && m->buttons() == Qt::NoButton) {
        if (t) {
            w->setCursor(kursorUntuk(t));
            _kursorDiubah = true;
        } else if (_kursorDiubah) {
            // back to the cursor of whatever lies under the pointer
            QWidget* bawah = _jendela->childAt(m->position().toPoint());
            w->setCursor((bawah ? bawah : _jendela.data())->cursor());
            _kursorDiubah = false;
        }
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton && t)
        return operasi_jendela::mulaiUbahUkuran(_jendela, t);
    return false;
}
