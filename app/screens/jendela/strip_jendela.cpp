#include "screens/jendela/strip_jendela.h"

#include "screens/jendela/area_seret_jendela.h"
#include "screens/jendela/kontrol_jendela.h"

#include <QHBoxLayout>

StripJendela::StripJendela(QWidget* parent)
    : QWidget(parent), _seret(new AreaSeretJendela), _kontrol(new KontrolJendela)
{
    auto* baris = new QHBoxLayout(this);
    baris->setContentsMargins(0, 0, 0, 0);
    baris->setSpacing(0);
    baris->addWidget(_seret, 1);
    baris->addWidget(_kontrol);
    setFixedHeight(tinggi);
}
