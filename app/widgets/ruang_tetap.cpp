#include "widgets/ruang_tetap.h"

#include "widgets/ringkas.h"

#include <cmath>

namespace ruang_tetap {

Teks* tahan(Teks* t, int baris)
{
    t->setFixedHeight(int(std::ceil(Teks::tinggiBaris(t->gaya()) * baris)));
    QSizePolicy kebijakan = t->sizePolicy();
    kebijakan.setRetainSizeWhenHidden(true);
    t->setSizePolicy(kebijakan);
    return t;
}

} // namespace ruang_tetap
