/*
 * Makes a strip of the frameless window act as its title bar. A left press arms a drag, and a move
 * past the platform's drag distance starts a window move. A left double click toggles maximise.
 */
#include "screens/jendela/area_seret_jendela.h"

#include "services/operasi_jendela_ui.h"
#include "widgets/bantu_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>

AreaSeretJendela::AreaSeretJendela(QWidget* anak, QWidget* parent) : QWidget(parent), _anak(anak)
{
    auto* l = tataKotak<QHBoxLayout>(this, {}, 0);
    if (_anak)
        l->addWidget(_anak);
}

void AreaSeretJendela::mousePressEvent(QMouseEvent* e)
{
    _ditekan = e->button() == Qt::LeftButton;
    _awalTekan = e->position().toPoint();
    e->accept();
}

void AreaSeretJendela::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!_ditekan || !(e->buttons() & Qt::LeftButton))
        return;
    // This threshold keeps a plain click from moving the window. With a drag distance of 10, a
    // move of 3 right and 4 down (Manhattan length 7) is ignored.
    if ((e->position().toPoint() - _awalTekan).manhattanLength() < QApplication::startDragDistance())
        return;
    // The flag is cleared first so that later moves during the same press do not start a second
    // move.
    _ditekan = false;
    operasi_jendela::mulaiGeser(window());
}

void AreaSeretJendela::mouseReleaseEvent(QMouseEvent* e)
{
    _ditekan = false;
    e->accept();
}

void AreaSeretJendela::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton)
        operasi_jendela::alihMaksimal(window());
}
