/*
 * Builds the strip as one row: an optional left widget with 8 px after it, the tab group, a
 * stretch, the tile group and an optional right widget. aturTab and aturUbin refill two widget
 * pools in place. Entries past the pool's end are created and appended to their layout, and
 * existing ones are reset. Widgets left over from a longer earlier call are hidden with their
 * object names cleared, so a refresh reuses widgets instead of rebuilding them.
 */
#include "screens/shell/bar_tab.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/kit.h"

#include <QHBoxLayout>

// Delegates with the default Param: 6/4/12/4 padding, 8 px between tiles, no side widgets and no
// wrapper.
BarTab::BarTab() : BarTab(Param{})
{}

BarTab::BarTab(Param p, QWidget* parent)
    : Pita(Qt::white, {.atas = std::nullopt, .bawah = kit::rgba(warna::garisBingkai)}, parent)
{
    auto* l = tataKotak<QHBoxLayout>(this, tepi(p.pad), 0);
    if (p.kiri) {
        l->addWidget(p.kiri, 0, Qt::AlignVCenter);
        l->addSpacing(8);
    }
    auto* tab = new QWidget;
    _tataTab = tataKotak<QHBoxLayout>(tab, {}, 0);
    // The wrapper gets the bare tab widget, and its result goes into the row instead; _tataTab
    // still points at the inner layout, so tabs land inside whatever frame wraps them.
    l->addWidget(p.bungkusTab ? p.bungkusTab(tab) : tab);
    // The stretch pushes the tiles and the right widget to the right edge.
    l->addStretch(1);
    auto* ubin = new QWidget;
    _tataUbin = tataKotak<QHBoxLayout>(ubin, {}, p.jarakUbin);
    l->addWidget(ubin);
    if (p.kanan)
        l->addWidget(p.kanan);
}

namespace {

// Shows the first `n` of the pool; those after are hidden and nameless.
template <typename W> void sembunyikanSisa(std::vector<W*>& pool, size_t n)
{
    // Example: with a pool of 5 and n = 3, indices 3 and 4 are hidden; when n is at least the
    // size, nothing changes. Clearing the name means a lookup by object name finds only shown
    // widgets.
    for (size_t i = n; i < pool.size(); ++i) {
        pool[i]->setObjectName(QString());
        pool[i]->hide();
    }
}

} // namespace

void BarTab::aturTab(std::vector<Tab> tab)
{
    for (size_t i = 0; i < tab.size(); ++i) {
        // An empty name falls back to "tab:" plus the label, so the label "Semua" gives
        // "tab:Semua".
        const QString nama = tab[i].nama.isEmpty() ? QStringLiteral("tab:") + tab[i].p.label : tab[i].nama;
        // Each pass grows the pool by at most one, so i reaches its size exactly when a new tab
        // must be appended in order.
        if (i == _tab.size()) {
            _tab.push_back(new TabHitung(std::move(tab[i].p)));
            _tataTab->addWidget(_tab.back());
        } else {
            _tab[i]->atur(std::move(tab[i].p));
        }
        _tab[i]->setObjectName(nama);
        _tab[i]->show();
    }
    sembunyikanSisa(_tab, tab.size());
}

void BarTab::aturUbin(std::vector<Ubin> ubin)
{
    for (size_t i = 0; i < ubin.size(); ++i) {
        Ubin& u = ubin[i];
        if (i == _ubin.size()) {
            // A new tile takes the callback by move; a reused tile gets its label, value with
            // colour, and callback reset one by one.
            _ubin.push_back(Statistik::selebarIsi(u.label, u.nilai, u.warna, std::move(u.saatTekan)));
            _tataUbin->addWidget(_ubin.back());
        } else {
            _ubin[i]->aturLabel(u.label);
            _ubin[i]->aturNilai(u.nilai, u.warna);
            _ubin[i]->aturSaatTekan(std::move(u.saatTekan));
        }
        _ubin[i]->setObjectName(u.nama);
        _ubin[i]->show();
    }
    sembunyikanSisa(_ubin, ubin.size());
}
