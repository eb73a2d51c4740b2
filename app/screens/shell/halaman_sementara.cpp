/*
 * Builds a placeholder page with the menu entry's label and a note, inside a KerangkaHalaman with
 * no shortcuts, so the entry takes focus like a real page.
 */
#include "screens/shell/halaman_sementara.h"

#include "screens/shell/kerangka_halaman.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QVBoxLayout>

HalamanSementara::HalamanSementara(Menu menu, FokusHalaman* fokus, QWidget* parent) : QWidget(parent)
{
    auto* isi = new QWidget;
    auto* kolom = new QVBoxLayout(isi);
    kolom->setContentsMargins(24, 20, 24, 20);
    kolom->setSpacing(6);
    kolom->addWidget(new Teks(menu.label(), kit::t(18, 700, kit::rgba(warna::judul))));
    kolom->addWidget(new Teks(QStringLiteral("Halaman ini belum tersedia di versi ini."),
        kit::t(12, 400, kit::rgba(warna::sekunder))));
    // The stretch keeps the two lines at the top of the page.
    kolom->addStretch(1);

    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(new KerangkaHalaman(fokus, {}, isi, this));
}
