#include "widgets/ruang_tetap.h"

#include "widgets/ringkas.h"

#include <cmath>

namespace ruang_tetap {

Teks* tahan(Teks* t, int baris)
{
    const int tinggi = int(std::ceil(Teks::tinggiBaris(t->gaya()) * baris));
    // A wrapping line grows past its room with a longer message.
    if (t->mode() == Teks::Mode::duaBaris)
        t->setMinimumHeight(tinggi);
    else
        t->setFixedHeight(tinggi);
    QSizePolicy kebijakan = t->sizePolicy();
    kebijakan.setRetainSizeWhenHidden(true);
    t->setSizePolicy(kebijakan);
    return t;
}

} // namespace ruang_tetap
