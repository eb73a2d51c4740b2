#include "widgets/segar_saat_tampil.h"

#include <QEvent>
#include <QWidget>

SegarSaatTampil::SegarSaatTampil(QWidget* halaman, std::function<void()> segarSaatTampil)
    : QObject(halaman), _segarSaatTampil(std::move(segarSaatTampil))
{
    halaman->installEventFilter(this);
}

bool SegarSaatTampil::eventFilter(QObject* objek, QEvent* e)
{
    // Spontaneous events come from the window system (minimising the
    // window); they do not change which page is shown.
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && !e->spontaneous()) {
        const bool tampil = e->type() == QEvent::Show;
        const bool muncul = _tampilTerakhir == false && tampil;
        _tampilTerakhir = tampil;
        if (muncul && _segarSaatTampil)
            _segarSaatTampil();
    }
    return QObject::eventFilter(objek, e);
}
