/*
 * Builds the left column: one row per document kind from printer_page::dokumen(), then a heading
 * with a "Cari ulang" link, then one row per detected printer. Rows read drafts, dirty flags and
 * the printer list from PrinterPageState. Clicks go back to it through pilihDokumen and
 * cariPrinter(true). segarkan replaces the whole scroll content, and the constructor calls it once
 * to fill the column.
 */
#include "screens/printer/kolom_dokumen.h"

#include "screens/printer/bantu_printer.h"
#include "screens/printer/printer_page_state.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_pilih.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget* judulBagianDokumen(const QString& teks, QWidget* kanan = nullptr)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(14, 14, 14, 6);
    l->addWidget(new Teks(teks, kit::t(10.5, 700, kit::rgba(warna::sekunder), 0.6)), 1);
    if (kanan)
        l->addWidget(kanan);
    return w;
}

QWidget* barisDokumen(PrinterPageState* s, const printer_page::Dokumen& d)
{
    // The draft is read with at(), so every kind that dokumen() lists needs a draft entry.
    const printer_page::Atur& a = s->draf().at(d.kunci);
    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {0, 8, 0, 8}, 3);
    auto* atas = new QHBoxLayout;
    atas->setSpacing(6);
    atas->addWidget(ringkas::tx(d.label, kit::t(13, 700)));
    // A small dot after the label marks a kind with unsaved changes.
    if (s->kotor(d.kunci)) {
        auto* titik = new Titik(kit::rgba(warna::titikMenunggu), 7);
        titik->setObjectName(QStringLiteral("titik-belum-disimpan"));
        atas->addWidget(titik, 0, Qt::AlignVCenter);
    }
    atas->addStretch(1);
    kolom->addLayout(atas);
    kolom->addWidget(ringkas::tx2(d.keterangan, kit::t(11, 400, kit::rgba(warna::sekunder))));
    auto* lencana = new QHBoxLayout;
    lencana->setSpacing(4);
    // Three badges summarise the draft: the printer's short name, the paper label in dark fill
    // with white text, and the copy count. For example, salinan 2 gives "2× salinan".
    lencana->addWidget(new Lencana({.teks = s->pr(a.printer).singkat}));
    lencana->addWidget(new Lencana(
        {.teks = printer_page::labelKertas(a.kertas), .warnaIsi = kit::rgba(warna::teks), .warnaTeks = Qt::white}));
    lencana->addWidget(new Lencana({.teks = QString::number(a.salinan) + QStringLiteral("× salinan")}));
    lencana->addStretch(1);
    kolom->addLayout(lencana);
    // The row is drawn as selected when this kind is the active one. A click makes it active
    // through pilihDokumen.
    auto* baris = new BarisPilih({.tinggiMin = 64,
                                  .dipilih = s->aktif() == d.kunci,
                                  .saatTekan = [s, k = d.kunci] { s->pilihDokumen(k); },
                                  .anak = isi,
                                  .pad = {14, 0, 12, 0}});
    baris->setObjectName(QStringLiteral("dokumen-") + d.kunci);
    return baris;
}

QWidget* barisPrinter(const printer_page::Printer& p)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("printer-terpasang"));
    auto* l = tataKotak<QHBoxLayout>(w, {14, 6, 12, 6}, 8);
    l->addWidget(new Titik(p.ada ? kit::rgba(warna::titikSiap) : kit::rgba(warna::titikMenunggu), 8), 0, Qt::AlignTop);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(1);
    auto* nama = ringkas::tx(p.nama, kit::t(12, 600));
    // An Ignored width keeps a long printer name from widening the fixed 250-pixel column.
    nama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kolom->addWidget(nama);
    kolom->addWidget(ringkas::tx(p.jenis + QStringLiteral(" · ") + p.keterangan, kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    kolom->addWidget(ringkas::tx(p.status, kit::t(10.5, 500, p.ada ? kit::rgba(warna::titikSiap) : kit::rgba(warna::teksBelumSiap))));
    l->addLayout(kolom, 1);
    return w;
}

} // namespace

KolomDokumen::KolomDokumen(PrinterPageState* state, QWidget* parent) : QWidget(parent), _state(state)
{
    setFixedWidth(250);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    _area = bantu_printer::areaGulir(this);
    l->addWidget(_area);
    // Fills the scroll area once at construction; later refreshes come through the same call.
    segarkan();
}

void KolomDokumen::segarkan() { bantu_printer::gantiIsi(_area, _isi()); }

QWidget* KolomDokumen::_isi()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {0, 0, 0, 12}, 0);
    l->addWidget(judulBagianDokumen(QStringLiteral("DOKUMEN CETAK")));
    for (const printer_page::Dokumen& d : printer_page::dokumen())
        l->addWidget(barisDokumen(_state, d));
    auto* cari = new TautanKecil(QStringLiteral("Cari ulang"), [s = _state] { s->cariPrinter(true); });
    cari->setObjectName(QStringLiteral("cari-ulang"));
    l->addWidget(judulBagianDokumen(QStringLiteral("PRINTER TERPASANG"), cari));
    // Entries with an empty id are skipped, so only printers with an id are listed. The middle
    // column's chooser still offers those entries.
    for (const printer_page::Printer& p : _state->daftar())
        if (!p.id.isEmpty())
            l->addWidget(barisPrinter(p));
    l->addStretch(1);
    return w;
}
