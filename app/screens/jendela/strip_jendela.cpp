/*
 * Gives the drag area all spare width, packs the window buttons to its right, and fixes the strip
 * at height tinggi.
 */
#include "screens/jendela/strip_jendela.h"

#include "screens/jendela/area_seret_jendela.h"
#include "screens/jendela/kontrol_jendela.h"
#include "widgets/bantu_panel.h"

#include <QHBoxLayout>

StripJendela::StripJendela(QWidget* parent)
    : QWidget(parent), _seret(new AreaSeretJendela), _kontrol(new KontrolJendela)
{
    auto* baris = tataKotak<QHBoxLayout>(this, {}, 0);
    baris->addWidget(_seret, 1);
    baris->addWidget(_kontrol);
    setFixedHeight(tinggi);
}
