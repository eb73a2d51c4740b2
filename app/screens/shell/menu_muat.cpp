/*
 * Lays the menu entries out in one row from left to right, showing as many as fit and folding the
 * rest into a "Lainnya" item that opens a popup. Item widgets are rebuilt only when the list
 * changes. tata runs again on every resize and every change of the active entry: it gets the count
 * that fits from tata_bar::jumlahTampil, then places, relabels or hides each item. When the active
 * entry is folded away, Lainnya takes its label and selected look. Any width left after the last
 * item goes to a window drag area.
 */
#include "screens/shell/menu_muat.h"

#include "screens/jendela/area_seret_jendela.h"
#include "utils/tata_bar.h"
#include "widgets/ikon.h"
#include "widgets/menu_munculan.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

namespace {

// The selected item is semibold; the others are regular, and use the darker text colour only while
// hovered.
kit::Gaya gayaItem(bool terpilih, bool sorot)
{
    if (terpilih)
        return kit::t(12, 600, kit::rgba(warna::teks));
    return kit::t(12, 400, kit::rgba(sorot ? warna::teks : warna::sekunder));
}

const QString lainnya = QStringLiteral("Lainnya");

} // namespace

ItemMenu::ItemMenu(QString label, bool terpilih, Aksi saatTekan, bool panah, QWidget* parent)
    : Sorot(parent), _label(std::move(label)), _terpilih(terpilih), _panah(panah)
{
    aturSaatTekan(std::move(saatTekan));
}

void ItemMenu::atur(QString label, bool terpilih)
{
    // An unchanged label and state skip the geometry update and the repaint.
    if (label == _label && terpilih == _terpilih)
        return;
    _label = std::move(label);
    _terpilih = terpilih;
    updateGeometry();
    update();
}

double ItemMenu::lebarTeks(const QString& label)
{
    // Width is measured at the selected weight of 600, plus the bar's extra per item.
    return Teks::lebarTeks(label, kit::t(12, 600)) + tata_bar::tambahanItem;
}

QSize ItemMenu::sizeHint() const
{
    // Example: a 50-px label gives 50 + 28 = 78 px; with the arrow, 78 + 18 = 96 px.
    double w = Teks::lebarTeks(_label, gayaItem(_terpilih, sorot())) + 28;
    if (_panah)
        w += 2 + 16;
    return {int(std::ceil(w)), 34};
}

void ItemMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Only unselected items get the hover fill; the selected one shows a 2-px accent line along
    // its bottom instead.
    if (sorot() && !_terpilih)
        p.fillRect(rect(), kit::rgba(warna::hover));
    if (_terpilih)
        p.fillRect(QRect(0, height() - 2, width(), 2), kit::aksen());
    const kit::Gaya g = gayaItem(_terpilih, sorot());
    const double lebarLabel = Teks::lebarTeks(_label, g);
    // The label starts 14 px from the left, and the arrow sits 2 px after it, centred vertically.
    Teks::lukis(p, QRectF(14, 0, lebarLabel + 1, height()), _label, g, Qt::AlignLeft, false);
    if (_panah)
        Ikon::lukis(p, QRectF(14 + lebarLabel + 2, (height() - 16) / 2.0, 16, 16), JenisIkon::bukaBawah, g.c);
}

MenuMuat::MenuMuat(Menu aktif, std::function<void(Menu)> saatBuka, QList<Menu> daftar, QWidget* parent)
    : QWidget(parent), _aktif(aktif), _saatBuka(std::move(saatBuka)), _daftar(std::move(daftar))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The drag area is a child whose geometry tata sets to the space after the last shown item.
    _seret = new AreaSeretJendela(nullptr, this);
    _seret->setObjectName(QStringLiteral("area-seret"));
    bangunItem();
}

void MenuMuat::aturAktif(Menu aktif)
{
    if (aktif == _aktif)
        return;
    _aktif = aktif;
    tata();
}

void MenuMuat::aturDaftar(QList<Menu> daftar)
{
    if (daftar == _daftar)
        return;
    _daftar = std::move(daftar);
    bangunItem();
}

void MenuMuat::bangunItem()
{
    // Old items are deleted and remade in _daftar's order, so _item[i] matches _daftar[i]; item()
    // relies on this.
    qDeleteAll(_item);
    _item.clear();
    for (const Menu m : _daftar) {
        auto* it = new ItemMenu(m.label(), m == _aktif, [this, m] { if (_saatBuka) _saatBuka(m); }, false, this);
        _item.append(it);
    }
    // The Lainnya item is made once and kept across rebuilds.
    if (!_lainnya)
        _lainnya = new ItemMenu(lainnya, false, [this] { bukaLainnya(); }, true, this);
    tata();
}

QList<Menu> MenuMuat::tampil() const { return _daftar.mid(0, _jumlahTampil); }
QList<Menu> MenuMuat::lebihan() const { return _daftar.mid(_jumlahTampil); }

ItemMenu* MenuMuat::item(Menu m) const
{
    const qsizetype i = _daftar.indexOf(m);
    // An entry not in the list gives nullptr; a hidden entry still returns its item.
    return i < 0 ? nullptr : _item.at(i);
}

ItemMenu* MenuMuat::tombolLainnya() const
{
    // Returns null when every entry fits, since Lainnya is hidden then.
    return _jumlahTampil < _daftar.size() ? _lainnya : nullptr;
}

void MenuMuat::resizeEvent(QResizeEvent*) { tata(); }

void MenuMuat::tata()
{
    QList<double> lebar;
    for (const Menu m : _daftar)
        lebar.append(ItemMenu::lebarTeks(m.label()));
    _jumlahTampil = tata_bar::jumlahTampil(lebar, ItemMenu::lebarTeks(lainnya), width());

    int x = 0;
    for (int i = 0; i < _item.size(); ++i) {
        ItemMenu* it = _item[i];
        // Labels and selection are refreshed on every pass; this is how a new active entry reaches
        // the items.
        it->atur(_daftar[i].label(), _daftar[i] == _aktif);
        if (i >= _jumlahTampil) {
            it->hide();
            continue;
        }
        const int w = it->sizeHint().width();
        it->setGeometry(x, 0, w, height());
        it->show();
        x += w;
    }
    const QList<Menu> luar = lebihan();
    if (luar.isEmpty()) {
        _lainnya->hide();
    } else {
        // Example: with five entries and three shown, an active fourth entry makes Lainnya show
        // that entry's label as selected.
        const bool aktifDiLuar = luar.contains(_aktif);
        _lainnya->atur(aktifDiLuar ? _aktif.label() : lainnya, aktifDiLuar);
        const int w = _lainnya->sizeHint().width();
        _lainnya->setGeometry(x, 0, w, height());
        _lainnya->show();
        x += w;
    }
    // std::max keeps the drag area's width at zero when the items fill or overflow the bar.
    _seret->setGeometry(x, 0, std::max(0, width() - x), height());
}

void MenuMuat::bukaLainnya()
{
    QList<MenuMunculan::Entri> entri;
    for (const Menu m : lebihan()) {
        entri.append(MenuMunculan::Entri{.label = m.label(),
            .gaya = kit::t(12, m == _aktif ? 700 : 400),
            .aksi = [this, m, diri = QPointer<MenuMuat>(this)] {
                if (diri && _saatBuka)
                    _saatBuka(m);
            }});
    }
    // Each open makes a new 180-px popup parented to the bar and places it under the Lainnya
    // item's bottom-left corner.
    _munculan = new MenuMunculan(std::move(entri), 180, this);
    _munculan->tampilkanDi(_lainnya->mapToGlobal(QPoint(0, _lainnya->height())));
}
