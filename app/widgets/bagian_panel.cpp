/*
 * Small builders for detail-panel sections: a grey bold title, a white strip holding it with an
 * optional right-hand element, a label-and-value row appended to a column, and an empty column for
 * pooled rows.
 */
#include "widgets/bagian_panel.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace bagian_panel {

Teks* teksJudul(const QString& teks)
{
    return ringkas::txLepas(teks, kit::t(10, 700, kit::rgba(warna::teksLemah), 0.8));
}

QWidget* judul(Teks* teks, QWidget* kanan)
{
    auto* w = new Pita(Qt::white, {.atas = kit::rgba(warna::garisPanel), .bawah = std::nullopt});
    auto* l = tataKotak<QHBoxLayout>(w, w->tepi({0, 8, 0, 4}), 8);
    l->addWidget(teks);
    l->addStretch(1);
    // Without kanan the stretch leaves the title alone at the left.
    if (kanan)
        l->addWidget(kanan);
    return w;
}

Teks* barisNilai(QVBoxLayout* tata, const QString& label, const kit::Gaya& gayaNilai, Teks** labelKeluar)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {0, 2, 0, 2}, 6);
    Teks* teksLabel = ringkas::txLepas(label, kit::t(12, 500, kit::rgba(warna::teksRedup)));
    if (labelKeluar)
        *labelKeluar = teksLabel;
    l->addWidget(teksLabel);
    l->addStretch(1);
    // The value starts empty; the caller fills it through the returned pointer.
    Teks* n = ringkas::txLepas(QString(), gayaNilai);
    l->addWidget(n);
    tata->addWidget(w);
    return n;
}

QVBoxLayout* wadah(QWidget*& w, int jarak)
{
    w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, jarak);
    // This zero spacing is the last item that the pooled rows are inserted before.
    l->addSpacing(0);
    return l;
}

} // namespace bagian_panel
