/*
 * Tbl is a button built from a Param. atur replaces the Param and rebuilds the children;
 * aturBilaBerubah rebuilds only when a compared field differs; a hover change only restyles the
 * label and the hint. A counter, _versi, goes up on show, move, new parameters, a new action or
 * barukanSemua, and event() drops a double click whose press came before the last change.
 * TombolUtama is a filled button whose colour animates toward its target on hover or when its
 * action changes. jadikanBelumTersedia turns a Tbl into one without an action that looks
 * unavailable.
 */
#include "widgets/tombol.h"

#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "widgets/kbd.h"
#include "widgets/ringkas.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QVariantAnimation>

namespace {
QColor c(unsigned int v) { return kit::rgba(v); }
} // namespace

Tbl::Warna Tbl::warnaUntuk(GayaTombol gaya, bool sorot, bool mati)
{
    switch (gaya) {
    case GayaTombol::merah: {
        // Only this style reads mati; the other styles ignore it here.
        const QColor isi = mati ? kit::aksenMati() : sorot ? kit::campurPutih(kit::aksen(), 0.10) : kit::aksen();
        return {isi, isi, Qt::white, 700};
    }
    case GayaTombol::garis:
        return {Qt::white, c(sorot ? warna::samar : warna::garis), c(sorot ? warna::judul : warna::teksNetral),
                400};
    case GayaTombol::abu: {
        const QColor isi = c(sorot ? warna::garisPanel : warna::isiNetral);
        return {isi, isi, c(sorot ? warna::judul : warna::teksNetral), 400};
    }
    case GayaTombol::gelap: {
        const QColor isi = c(sorot ? warna::teksNetral : warna::judul);
        return {isi, isi, Qt::white, 700};
    }
    case GayaTombol::merahGaris:
        return {sorot ? kit::aksenPucat() : QColor(Qt::white), kit::aksen(), kit::aksenTua(), 600};
    case GayaTombol::bahaya:
        return {c(sorot ? warna::isiGalat : warna::putih), c(sorot ? warna::galat : warna::garis),
                c(warna::galat), 600};
    }
    return {};
}

Tbl::Tbl(Param p, QWidget* parent) : Sorot(parent)
{
    _baris = new QHBoxLayout(this);
    _baris->setSpacing(0);
    atur(std::move(p));
}

Tbl::Warna Tbl::warnaSekarang() const
{
    Warna w = warnaUntuk(_p.gaya, sorot(), _p.mati);
    // Colours set in Param override the style after hover is applied, so an overridden colour does
    // not change on hover.
    if (_p.tebal)
        w.tebal = *_p.tebal;
    if (_p.warnaTeks)
        w.teks = *_p.warnaTeks;
    if (_p.warnaIsi)
        w.isi = *_p.warnaIsi;
    if (_p.warnaBingkai)
        w.bingkai = *_p.warnaBingkai;
    return w;
}

void Tbl::atur(Param p)
{
    // The old icon is deleted only when the new Param does not carry the same widget; bangun makes
    // the icon a child of the button.
    if (_p.ikon && _p.ikon != p.ikon)
        delete _p.ikon;
    _p = std::move(p);
    // New parameters count as a new button for the double-click rule.
    ++_versi;
    aturSaatTekan(_p.saatTekan);
    bangun();
}

void Tbl::aturBilaBerubah(Param p)
{
    const auto sama = [](const Param& a, const Param& b) {
        // saatTekan is left out, so a change of action alone takes the path below, which skips the
        // rebuild.
        return a.label == b.label && a.gaya == b.gaya && a.pintasan == b.pintasan && a.tinggi == b.tinggi &&
               a.padH == b.padH && a.ukuran == b.ukuran && a.tebal == b.tebal && a.warnaTeks == b.warnaTeks &&
               a.warnaIsi == b.warnaIsi && a.warnaBingkai == b.warnaBingkai && a.mati == b.mati &&
               a.penuh == b.penuh && a.ikon == b.ikon && a.sudut == b.sudut;
    };
    if (!sama(p, _p)) {
        atur(std::move(p));
        return;
    }
    _p.saatTekan = std::move(p.saatTekan);
    aturSaatTekan(_p.saatTekan);
    // A new action counts as a new button for the double-click rule.
    ++_versi;
}

void Tbl::barukanSemua(QWidget* akar)
{
    // findChildren searches recursively, so this reaches every Tbl under akar.
    for (Tbl* t : akar->findChildren<Tbl*>())
        ++t->_versi;
}

bool Tbl::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Move:
        // A button that appears, or moves under the pointer, counts as a new target.
        ++_versi;
        break;
    case QEvent::MouseButtonPress: {
        _versiTekan = _versi;
        _waktuTekan = static_cast<QMouseEvent*>(e)->timestamp();
        _abaikanLepas = false;
        break;
    }
    case QEvent::MouseButtonDblClick: {
        const quint64 waktu = static_cast<QMouseEvent*>(e)->timestamp();
        const auto selang = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // The double click passes only if its press hit this same version within the system
        // interval; waktu >= _waktuTekan keeps the unsigned subtraction from wrapping. With an
        // interval of 400, a press at 1000 and a double click at 1300 pass, unless _versi went up
        // in between.
        const bool tekanDiSini = _versiTekan == _versi && waktu >= _waktuTekan && waktu - _waktuTekan <= selang;
        if (!tekanDiSini) {
            // The release that follows a dropped double click is dropped as well, so the base
            // class sees neither.
            _abaikanLepas = true;
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (_abaikanLepas) {
            _abaikanLepas = false;
            e->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return Sorot::event(e);
}

void Tbl::bangun()
{
    // Empties the layout and deletes its widgets except the icon, which _p still holds; stretches
    // and spacings are plain items.
    while (QLayoutItem* it = _baris->takeAt(0)) {
        if (it->widget() && it->widget() != _p.ikon)
            delete it->widget();
        delete it;
    }
    // Both pointed at widgets that were just deleted.
    _label = nullptr;
    _petunjuk = nullptr;
    _baris->setContentsMargins(_p.padH, 0, _p.padH, 0);
    // A stretch on each side centres the content in a full-width button.
    if (_p.penuh)
        _baris->addStretch(1);
    if (_p.ikon) {
        _p.ikon->setParent(this);
        // The icon lets presses through to the button.
        _p.ikon->setAttribute(Qt::WA_TransparentForMouseEvents);
        _baris->addWidget(_p.ikon, 0, Qt::AlignVCenter);
        _baris->addSpacing(6);
    }
    const Warna w = warnaSekarang();
    kit::Gaya g = kit::t(_p.ukuran, w.tebal, w.teks);
    _label = ringkas::tx(_p.label, g, Qt::AlignHCenter);
    _label->setContentsMargins(dasar::angkatTeks(g));
    _baris->addWidget(_label, 0, Qt::AlignVCenter);
    if (!_p.pintasan.isEmpty()) {
        _baris->addSpacing(8);
        // Filled styles get a Kbd. The others get a dimmed mono text, which warnai restyles on
        // hover; the Kbd is not restyled.
        if (_p.gaya == GayaTombol::merah || _p.gaya == GayaTombol::gelap) {
            _baris->addWidget(new Kbd(_p.pintasan, true), 0, Qt::AlignVCenter);
        } else {
            _petunjuk = ringkas::txLepas(_p.pintasan, kit::mono(9, 400, kit::redup(w.teks, 0.5)));
            _baris->addWidget(_petunjuk, 0, Qt::AlignVCenter);
        }
    }
    if (_p.penuh)
        _baris->addStretch(1);
    setFixedHeight(_p.tinggi);
    setMinimumWidth(0);
    setSizePolicy(_p.penuh ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

void Tbl::warnai()
{
    const Warna w = warnaSekarang();
    // Hover only restyles the existing label and hint; nothing is rebuilt.
    if (_label)
        _label->aturGaya(kit::t(_p.ukuran, w.tebal, w.teks));
    if (_petunjuk)
        _petunjuk->aturGaya(kit::mono(9, 400, kit::redup(w.teks, 0.5)));
}

void Tbl::sorotBerubah()
{
    warnai();
    update();
}

void Tbl::paintEvent(QPaintEvent*)
{
    const Warna w = warnaSekarang();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(w.bingkai, 1));
    p.setBrush(w.isi);
    // The half-pixel inset puts the 1 px pen on pixel centres, inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _p.sudut, _p.sudut);
}

void jadikanBelumTersedia(Tbl* t)
{
    Tbl::Param p = t->param();
    p.saatTekan = {};
    // Both filled styles become a disabled merah; the other styles keep their look with a muted
    // text and border. aturBilaBerubah rebuilds only if this changed a compared field.
    if (p.gaya == GayaTombol::merah || p.gaya == GayaTombol::gelap) {
        p.gaya = GayaTombol::merah;
        p.mati = true;
    } else {
        p.warnaTeks = c(warna::samar);
        p.warnaBingkai = c(warna::garisPanel);
    }
    t->aturBilaBerubah(std::move(p));
    t->setToolTip(Kilasan::teksBelumTersedia);
}

TombolUtama::TombolUtama(QWidget* anak, Aksi saatTekan, int tinggi, QWidget* parent)
    : Sorot(parent), _anim(new QVariantAnimation(this))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 0, 12, 0);
    l->addStretch(1);
    if (anak) {
        // The child lets presses through to the button.
        anak->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->addWidget(anak, 0, Qt::AlignVCenter);
    }
    l->addStretch(1);
    setFixedHeight(tinggi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _anim->setDuration(100);
    // Each animation step stores the colour and repaints.
    connect(_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _isi = v.value<QColor>();
        update();
    });
    aturSaatTekan(std::move(saatTekan));
    // _isi is still invalid during aturSaatTekan above, so animasikan returns early and the first
    // colour is set here without animation.
    _isi = isiTujuan();
}

kit::Gaya TombolUtama::gayaTeks() { return kit::t(13, 700, Qt::white); }

Teks* TombolUtama::teks(const QString& s)
{
    Teks* t = ringkas::tx(s, gayaTeks(), Qt::AlignHCenter);
    t->setContentsMargins(dasar::angkatTeks(gayaTeks()));
    return t;
}

void TombolUtama::aturSaatTekan(Aksi saatTekan)
{
    Sorot::aturSaatTekan(std::move(saatTekan));
    animasikan();
}

QColor TombolUtama::isiTujuan() const
{
    // Without an action the fill stays the dimmed accent, whatever the hover flag.
    if (!adaAksi())
        return kit::redup(kit::aksen(), 0.55);
    return sorot() ? kit::campurPutih(kit::aksen(), 0.10) : kit::aksen();
}

void TombolUtama::animasikan()
{
    if (!_isi.isValid())
        return;
    _anim->stop();
    _anim->setStartValue(_isi);
    _anim->setEndValue(isiTujuan());
    _anim->start();
}

void TombolUtama::sorotBerubah() { animasikan(); }

void TombolUtama::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_isi);
    p.drawRoundedRect(QRectF(rect()), 3, 3);
}
