#include "screens/pembelian/sel_pembelian.h"

#include "widgets/bantu_panel.h"
#include "widgets/jarak_kit.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tip_sel.h"

#include <QVBoxLayout>

namespace pembelian_page {

namespace {
}

QWidget* kepalaKecil(const std::vector<Kol>& kolom, const QStringList& judul)
{
    const kit::Gaya gaya = kit::t(9.5, 600, kit::rgba(warna::samar), 0.6);
    std::vector<QWidget*> sel;
    for (qsizetype i = 0; i < judul.size(); ++i)
        sel.push_back(ringkas::tx(judul[i], gaya, i == 0 ? Qt::AlignLeft : Qt::AlignRight));
    return new Grid(kolom, std::move(sel), kit::jarakKolomRapat);
}

QWidget* namaMeta(const QString& nama, const QString& meta, const QColor& warna)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 1);
    // Each line cut is shown whole one click away, or in its tooltip.
    Teks* atas = ringkas::txRingkasan(nama, kit::t(12, 500));
    atas->setObjectName(QStringLiteral("nama"));
    Teks* bawah = ringkas::txRingkasan(meta, kit::mono(9.5, 400, warna));
    bawah->setObjectName(QStringLiteral("meta"));
    // A figure beside the code (its stock), shown whole when there is one.
    Teks* angka = ringkas::tx(QString(), kit::mono(9.5, 400, warna), Qt::AlignRight);
    angka->setObjectName(QStringLiteral("metaAngka"));
    angka->hide();
    l->addWidget(atas);
    auto* baris = new QHBoxLayout;
    baris->setContentsMargins(0, 0, 0, 0);
    baris->setSpacing(4);
    baris->addWidget(bawah, 1);
    baris->addWidget(angka);
    l->addLayout(baris);
    return w;
}

Teks* judulKecil(const QString& teks, Qt::Alignment rata)
{
    return ringkas::tx(teks, kit::t(9.5, 600, kit::rgba(warna::samar), 0.6), rata);
}

} // namespace pembelian_page
