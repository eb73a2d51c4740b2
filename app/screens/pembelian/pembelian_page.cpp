/*
 * Hosts one of the purchasing page's two views and replaces it whenever the page state emits
 * tampilanBerubah. The state is made on first show, since the user is read from the session's
 * window through Sesi::penggunaDari. Each view gets a factory for the switch in its header. The
 * switch offers only the views the user may open and passes a choice to aturBelanja, which in turn
 * leads back to _tampilkan.
 */
#include "screens/pembelian/pembelian_page.h"

#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/pembelian_page_state.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/shell/kerangka_halaman.h"
#include "screens/shell/sesi.h"
#include "ui_state/kilasan.h"
#include "widgets/bantu_panel.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PembelianPage::PembelianPage(FokusHalaman* fokus, QWidget* parent) : PembelianPage(fokus, Opsi{}, parent)
{}

PembelianPage::PembelianPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : QWidget(parent), _fokus(fokus), _opsi(opsi)
{
    latarPutih(this);
    _tata = tataKotak<QVBoxLayout>(this, {}, 0);
    setMinimumSize(1, 1);
    // Each time the page is shown, the current view's state refreshes itself; before any view
    // exists both accessors return null and nothing runs.
    new SegarSaatTampil(this, [this] {
        if (PoView* v = po())
            v->state()->segarSaatTampil();
        if (BelanjaView* v = belanja())
            v->state()->segarSaatTampil();
    });
}

void PembelianPage::showEvent(QShowEvent* e)
{
    // The user is known once the page sits in the session's window.
    if (!_s) {
        _s = new PembelianPageState(Sesi::penggunaDari(this)(), this);
        connect(_s, &PembelianPageState::tampilanBerubah, this, &PembelianPage::_tampilkan);
        // The first view is built at once rather than waiting for a signal.
        _tampilkan();
    }
    QWidget::showEvent(e);
}

PoView* PembelianPage::po() const
{
    return qobject_cast<PoView*>(_tampilan);
}

BelanjaView* PembelianPage::belanja() const
{
    return qobject_cast<BelanjaView*>(_tampilan);
}

void PembelianPage::_tampilkan()
{
    if (_tampilan) {
        // The switch that asked for this sits in the old view: it goes once
        // its click has ended.
        _tata->removeWidget(_tampilan);
        // Hidden at once so the old view does not draw beside the new one before its deferred
        // deletion.
        _tampilan->hide();
        _tampilan->deleteLater();
    }
    // Direct purchases show when chosen or when purchase orders are not allowed, so a user with
    // neither read key still lands on the direct-purchase view.
    if (_s->belanja() || !_s->bolehPo())
        _tampilan = new BelanjaView(_fokus, {.tundaCari = _opsi.tundaCari,
                                             .sakelar = [this] { return _sakelar(); },
                                             .pilihBerkas = _opsi.pilihBerkas});
    else
        _tampilan =
            new PoView(_fokus, {.tundaCari = _opsi.tundaCari, .sakelar = [this] { return _sakelar(); }});
    _tata->addWidget(_tampilan);
    // A child added after its parent is already shown stays hidden unless shown explicitly; on a
    // hidden page it appears with the page.
    if (isVisible())
        _tampilan->show();
}

// Each call builds a new switch. There is one option per view the user may open, so a user who may
// open one view sees a single option.
QWidget* PembelianPage::_sakelar()
{
    std::vector<Segmen<bool>::Opsi> pilihan;
    if (_s->bolehPo())
        pilihan.emplace_back(false, QStringLiteral("Purchase Order"));
    if (_s->bolehBelanja())
        pilihan.emplace_back(true, QStringLiteral("Belanja Langsung"));
    auto* s = new Segmen<bool>({.pilihan = std::move(pilihan),
                                .nilai = _s->belanja(),
                                .saatUbah = [this](const bool& b) { _s->aturBelanja(b); }});
    s->setObjectName(QStringLiteral("sakelarPembelian"));
    return s;
}
