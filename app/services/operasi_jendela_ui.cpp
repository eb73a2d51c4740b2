/*
 * Null-tolerant wrappers over the QWidget and QWindow window calls. Each operation does nothing
 * for a null widget, or returns false where it returns a result.
 */
#include "services/operasi_jendela_ui.h"

#include <QWidget>
#include <QWindow>

namespace operasi_jendela {

bool maksimal(const QWidget* jendela)
{
    return jendela && jendela->isMaximized();
}

void besarkan(QWidget* jendela)
{
    if (jendela)
        jendela->showMaximized();
}

void pulihkan(QWidget* jendela)
{
    if (jendela)
        jendela->showNormal();
}

void alihMaksimal(QWidget* jendela)
{
    if (maksimal(jendela))
        pulihkan(jendela);
    else
        besarkan(jendela);
}

void kecilkan(QWidget* jendela)
{
    if (jendela)
        jendela->showMinimized();
}

void tutup(QWidget* jendela)
{
    if (jendela)
        jendela->close();
}

bool mulaiGeser(QWidget* jendela)
{
    // windowHandle is null until the widget has a native window, so the move is refused then;
    // startSystemMove's own false is passed on.
    QWindow* w = jendela ? jendela->windowHandle() : nullptr;
    return w && w->startSystemMove();
}

bool mulaiUbahUkuran(QWidget* jendela, Qt::Edges tepi)
{
    QWindow* w = jendela ? jendela->windowHandle() : nullptr;
    return w && w->startSystemResize(tepi);
}

} // namespace operasi_jendela
