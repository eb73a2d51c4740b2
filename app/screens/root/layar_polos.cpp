#include "screens/root/layar_polos.h"

#include "screens/jendela/strip_jendela.h"
#include "widgets/bantu_panel.h"

#include <QVBoxLayout>

namespace layar_polos {

QVBoxLayout* susun(QWidget* layar, int lebarKolom)
{
    layar->setAutoFillBackground(true);
    // only the background: every other colour still comes from the root view
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::white);
    layar->setPalette(pal);

    auto* luar = tataKotak<QVBoxLayout>(layar, {}, 0);
    luar->addWidget(new StripJendela);
    luar->addStretch(1);
    auto* kolom = new QWidget;
    kolom->setFixedWidth(lebarKolom);
    auto* isi = tataKotak<QVBoxLayout>(kolom, {}, 0);
    luar->addWidget(kolom, 0, Qt::AlignHCenter);
    luar->addStretch(1);
    return isi;
}

} // namespace layar_polos
