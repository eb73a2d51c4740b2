/*
 * Builds the foot of a form: a red line naming what the form still lacks, set in its own padded
 * row, above a footer panel with a grey "Batal" button and a bold red save button. pasang adds
 * both rows to the given layout and returns the line and the save button. aturKurang later fills
 * the line and shows or hides its row.
 */
#include "widgets/kaki_form.h"

#include "theme/warna.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/tombol.h"

#include <QVBoxLayout>

std::pair<Paragraf*, Tbl*> kaki_form::pasang(QVBoxLayout* l, const Param& p, std::function<void()> saatBatal,
                                             std::function<void()> saatSimpan)
{
    auto* kurang = new Paragraf(QString(), kit::t(11.5, 500, QColor::fromRgba(warna::galat)));
    if (!p.namaKurang.isEmpty())
        kurang->setObjectName(p.namaKurang);
    auto* barisKurang = new QWidget;
    tataKotak<QVBoxLayout>(barisKurang, {12, 4, 12, 4}, 0)->addWidget(kurang);
    l->addWidget(barisKurang);

    auto* batal = new Tbl({.label = QStringLiteral("Batal"),
                           .saatTekan = std::move(saatBatal),
                           .gaya = GayaTombol::abu,
                           .tinggi = 30});
    batal->setObjectName(p.namaBatal);
    auto* simpan = new Tbl({.label = p.labelSimpan,
                            .saatTekan = std::move(saatSimpan),
                            .gaya = GayaTombol::merah,
                            .pintasan = p.pintasanSimpan,
                            .tinggi = 30,
                            .tebal = 700});
    simpan->setObjectName(p.namaSimpan);
    l->addWidget(new KakiPanel({}, {batal, simpan}, {12, 8, 12, 8}));
    return {kurang, simpan};
}

void kaki_form::aturKurang(Paragraf* kurang, const QStringList& daftar, bool tampil)
{
    kurang->aturTeks(tampil ? QStringLiteral("Lengkapi: ") + daftar.join(QStringLiteral(", ")) : QString());
    // This hides the whole row, not just the line, so its 4 px top and bottom margins leave no
    // gap. It relies on the line's parent still being the row that pasang built.
    kurang->parentWidget()->setVisible(tampil);
}
