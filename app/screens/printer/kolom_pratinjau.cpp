/*
 * Builds the right column: a bar showing paper, printer and a copy picker, above a scroll area
 * with the sample sheet that lembar_pratinjau::lembar draws from the active kind's settings.
 * segarkan rebuilds both parts from PrinterPageState. Picking a copy calls pilihSalinanPratinjau
 * on the state.
 */
#include "screens/printer/kolom_pratinjau.h"

#include "print/contoh_pratinjau.h"
#include "screens/printer/bantu_printer.h"
#include "screens/printer/lembar_pratinjau.h"
#include "screens/printer/printer_page_state.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

KolomPratinjau::KolomPratinjau(PrinterPageState* state, QWidget* parent) : QWidget(parent), _state(state)
{
    _tata = tataKotak<QVBoxLayout>(this, {}, 0);
    gantiWidget(_tata, _barW, _bar());
    _area = bantu_printer::areaGulir(this);
    // Horizontal scrolling is allowed because a sheet can be wider than the column. The dot matrix
    // content alone is 560 pixels wide before its strips.
    _area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The stylesheet colours the scroll area and the container named wadahPratinjau in _isi. The
    // object name there must match for the background to apply.
    _area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget#wadahPratinjau "
                                        "{ background: %1; }")
                             .arg(warna::css(warna::latarPratinjau)));
    _tata->addWidget(_area, 1);
    bantu_printer::gantiIsi(_area, _isi());
}

void KolomPratinjau::segarkan()
{
    gantiWidget(_tata, _barW, _bar());
    bantu_printer::gantiIsi(_area, _isi());
}

QWidget* KolomPratinjau::_bar()
{
    const printer_page::Atur& c = _state->c();
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("barPratinjau"));
    auto* l = tataKotak<QHBoxLayout>(w, {16, 8, 16, 8}, 10);
    l->addWidget(new Teks(QStringLiteral("PRATINJAU"), kit::t(10.5, 700, kit::rgba(warna::sekunder), 0.6)));
    QString info =
        printer_page::labelKertas(c.kertas) + QStringLiteral(" · ") + _state->pr(c.printer).singkat;
    // For dot matrix the bar adds the form size: "half" shows the half form, and any other value
    // shows the full form.
    if (c.kertas == u"dm")
        info += QStringLiteral(" · ") + (c.formDm == u"half" ? QStringLiteral("½ form") : QStringLiteral("form penuh"));
    auto* teks = ringkas::tx(info, kit::mono(11, 400, kit::rgba(warna::teks)));
    teks->setObjectName(QStringLiteral("infoPratinjau"));
    l->addWidget(teks, 1);

    Segmen<int>::Param p;
    // With fewer than two copies the picker has one entry and no callback. Otherwise entries 0 to
    // salinan−1 are labelled from labelSalinan; three copies give "1. …", "2. …" and "3. …", with
    // an empty name where the list is shorter.
    if (c.salinan < 2) {
        p.pilihan = {{0, QStringLiteral("1 salinan")}};
    } else {
        const QStringList nama = pratinjau::labelSalinan(_state->aktif());
        for (int i = 0; i < c.salinan; ++i)
            p.pilihan.emplace_back(i, QStringLiteral("%1. %2").arg(i + 1).arg(nama.value(i)));
        p.nilai = _state->salinanTerpilih();
        p.saatUbah = [s = _state](const int& i) { s->pilihSalinanPratinjau(i); };
    }
    p.tampilan.ukuran = 11;
    auto* seg = new Segmen<int>(p);
    seg->setObjectName(QStringLiteral("salinanPratinjau"));
    l->addWidget(seg);
    return w;
}

QWidget* KolomPratinjau::_isi()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("wadahPratinjau"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(22, 22, 22, 22);
    // The sheet receives the active kind, its settings, the selected copy index and the server
    // footer. It is centred at the top of the padded container.
    const lembar_pratinjau::Masukan m{_state->aktif(), _state->c(), _state->salinanTerpilih(), _state->footerServer()};
    l->addWidget(lembar_pratinjau::lembar(m), 0, Qt::AlignHCenter | Qt::AlignTop);
    l->addStretch(1);
    return w;
}
