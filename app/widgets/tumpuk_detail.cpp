/*
 * Builds a two-page stack: page 0 a centred grey text held between stretches, page 1 the given
 * content; tampilKosong and tampilIsi switch by those indices.
 */
#include "widgets/tumpuk_detail.h"

#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QVBoxLayout>

TumpukDetail::TumpukDetail(const QString& namaKosong, QWidget* isi)
{
    _kosong = ringkas::tx2(QString(), kit::t(12, 400, QColor::fromRgba(warna::samar)));
    _kosong->aturRata(Qt::AlignCenter);
    _kosong->setObjectName(namaKosong);
    auto* tengah = new QWidget;
    auto* lt = tataKotak<QVBoxLayout>(tengah, {16, 0, 16, 0}, 0);
    lt->addStretch(1);
    lt->addWidget(_kosong);
    lt->addStretch(1);
    addWidget(tengah);
    addWidget(isi);
}

void TumpukDetail::tampilKosong(const QString& teks)
{
    // The text is set before switching pages.
    _kosong->aturTeks(teks);
    setCurrentIndex(0);
}

void TumpukDetail::tampilIsi()
{
    setCurrentIndex(1);
}
