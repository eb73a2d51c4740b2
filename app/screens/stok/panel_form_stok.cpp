/*
 * Sets up the shared frame as a stacked widget: the hint page is added at construction, and
 * `pasang` adds the form page once; `tampilkan` then switches between the two. `aturData` writes
 * to `_judulData` and `_kunci`, which only `bagianData` creates. So a panel builds its data
 * section with `bagianData` (usually inside `pasang`'s blocks) before it calls `aturData`.
 * `keyPressEvent` keeps Up and Down from leaving the panel.
 */
#include "screens/stok/panel_form_stok.h"

#include "screens/stok/bingkai_form_stok.h"
#include "screens/stok/stok_page_state.h"
#include "theme/warna.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

PanelFormStok::PanelFormStok(StokPageState* s, const QString& petunjuk, const QString& namaPetunjuk,
                             const QString& namaIsi, QWidget* parent)
    : QWidget(parent), _s(s), _tumpuk(new QStackedWidget), _namaIsi(namaIsi)
{
    latarPutih(this);
    tataKotak<QVBoxLayout>(this, {}, 0)->addWidget(_tumpuk);

    // Added first, the hint becomes the stack's current page, so a panel with no form open shows
    // it from the start.
    _petunjuk = bingkai_stok::petunjuk(petunjuk, namaPetunjuk);
    _tumpuk->addWidget(_petunjuk);
}

void PanelFormStok::pasang(std::initializer_list<QWidget*> blok)
{
    _isi = new QWidget;
    _isi->setObjectName(_namaIsi);
    auto* l = tataKotak<QVBoxLayout>(_isi, {}, 0);
    _kepala = new KepalaFormStok(_s);
    l->addWidget(_kepala);
    auto* badan = new QWidget;
    latarPutih(badan);
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 12}, 12);
    for (QWidget* b : blok)
        lb->addWidget(b);
    // The trailing stretch keeps the blocks packed at the top when they are shorter than the
    // visible area.
    lb->addStretch(1);
    // Only the body goes into the scroll panel, with stretch 1, so the header above and the footer
    // below stay fixed while the fields scroll.
    l->addWidget(gulirPanel(badan), 1);
    _kaki = new KakiFormStok(_s);
    l->addWidget(_kaki);
    _tumpuk->addWidget(_isi);
}

QWidget* PanelFormStok::bagianData(QWidget* isi)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 8);
    _judulData = ringkas::txLepas(QString(), kit::t(10.5, 700, kit::rgba(warna::sekunder)));
    l->addWidget(_judulData);
    _kunci = new KunciMaster(isi);
    l->addWidget(_kunci);
    return w;
}

bool PanelFormStok::tampilkan(bool ada)
{
    _tumpuk->setCurrentWidget(ada ? _isi : _petunjuk);
    return ada;
}

void PanelFormStok::aturData(const QString& judul)
{
    // A new record gets " BARU" appended, e.g. "Data" becomes "Data BARU"; the lock follows the
    // state's head-office lock on every call.
    _judulData->aturTeks(_s->baru() ? judul + QStringLiteral(" BARU") : judul);
    _kunci->aturKunci(_s->masterTerkunci());
}

void PanelFormStok::keyPressEvent(QKeyEvent* e)
{
    // Up and Down are accepted and dropped here, so they stop at the panel instead of reaching an
    // ancestor. Every other key goes to the default handler.
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}
