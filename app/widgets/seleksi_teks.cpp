/*
 * Sets a widget's palette so selected text keeps the given colour over the accent dimmed at 0.22.
 * ikutiTema reapplies only that background each time the active theme reports a change.
 */
#include "widgets/seleksi_teks.h"

#include "widgets/kit.h"

#include <QWidget>

namespace seleksi_teks {
namespace {

void pasangLatar(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Highlight, kit::redup(kit::aksen(), 0.22));
    w->setPalette(pal);
}

} // namespace

void pasang(QWidget* w, QColor teks)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::HighlightedText, teks);
    w->setPalette(pal);
    pasangLatar(w);
}

void ikutiTema(QWidget* w)
{
    QObject::connect(&Tema::aktif(), &NilaiDasar::berubah, w, [w] { pasangLatar(w); });
}

} // namespace seleksi_teks
