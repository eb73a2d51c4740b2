/*
 * Shared helpers for report panels, plus three widgets. KartuLap is a Sorot that paints its own
 * white rounded box and border. KartuKpi fills that box with a label, a value and an optional
 * change line. CatatKecil wraps one grey paragraph with fixed padding.
 */
#include "screens/laporan/bantu_lap.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace bantu_lap {

// Nada::biasa falls through to the title colour.
QRgb warnaNada(laporan_page::Nada n)
{
    using laporan_page::Nada;
    switch (n) {
    case Nada::hijau: return warna::sukses;
    case Nada::merah: return warna::galat;
    case Nada::amber: return warna::teksNadaAmber;
    case Nada::abu: return warna::sekunder;
    case Nada::samar: return warna::samar;
    case Nada::biasa: break;
    }
    return warna::judul;
}

Teks* judulKartu(const QString& teks)
{
    return ringkas::tx(teks, kit::t(11, 700, kit::rgba(warna::teksNetral)));
}

// Each card gets stretch 1, so the row splits its width evenly among them.
QWidget* barisKpi(const std::vector<QWidget*>& kartu)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    for (QWidget* k : kartu)
        l->addWidget(k, 1);
    return w;
}

} // namespace bantu_lap

// The layout margins add 1 px on each side to the padding, so content stays clear of the border.
KartuLap::KartuLap(QMargins pad, QRgb bingkai, Aksi saatTekan, QWidget* parent)
    : Sorot(parent), _tata(tataKotak<QVBoxLayout>(this, pad + QMargins(1, 1, 1, 1), 0)), _bingkai(bingkai)
{
    if (saatTekan)
        aturSaatTekan(std::move(saatTekan));
}

// An unchanged colour causes no repaint.
void KartuLap::aturBingkai(QRgb bingkai)
{
    if (bingkai == _bingkai)
        return;
    _bingkai = bingkai;
    update();
}

void KartuLap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRgb garis = _bingkai;
    // Under the pointer only the default border changes, and only on a card with an action. A
    // custom border colour stays as set.
    if (adaAksi() && sorot() && _bingkai == warna::garisBingkai)
        garis = warna::samar;
    p.setPen(QPen(kit::rgba(garis), 1));
    p.setBrush(Qt::white);
    // The half-pixel inset keeps the 1 px antialiased line inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

KartuKpi::KartuKpi(Isi isi, QWidget* parent) : KartuLap({10, 8, 10, 8}, warna::garisBingkai, {}, parent)
{
    _label = ringkas::tx(QString(), kit::t(11, 500, kit::rgba(warna::sekunder)));
    _nilai = ringkas::tx(QString(), kit::mono(17, 700, kit::rgba(warna::judul)));
    _bawah = new QWidget;
    auto* b = tataKotak<QHBoxLayout>(_bawah, {}, 4);
    _delta = ringkas::txLepas(QString(), kit::mono(11, 700, kit::rgba(warna::sekunder)));
    _sub = ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    b->addWidget(_delta);
    b->addWidget(_sub, 1);
    tata()->addWidget(_label);
    tata()->addSpacing(4);
    tata()->addWidget(_nilai);
    tata()->addSpacing(3);
    tata()->addWidget(_bawah);
    tata()->addStretch(1);
    atur(isi);
}

// The value's colour is taken from isi.warna on every call. Without a delta, the bottom row is
// hidden and the delta and sub texts keep their old contents.
void KartuKpi::atur(const Isi& isi)
{
    _label->aturTeks(isi.label);
    _nilai->aturTeks(isi.nilai);
    _nilai->aturGaya(kit::mono(17, 700, kit::rgba(isi.warna)));
    _bawah->setVisible(isi.delta.has_value());
    if (isi.delta) {
        _delta->aturTeks(isi.delta->teks);
        _delta->aturGaya(kit::mono(11, 700, kit::rgba(bantu_lap::warnaNada(isi.delta->nada))));
        _sub->aturTeks(isi.sub);
    }
}

QString KartuKpi::nilai() const
{
    return _nilai->teks();
}

QString KartuKpi::barisBawah() const
{
    // Tests visibility instead of the texts, since a hidden bottom row can still hold old texts.
    if (_bawah->isHidden())
        return {};
    // Example: delta "+5%" with sub "vs kemarin" gives "+5% vs kemarin". An empty sub gives just
    // "+5%".
    return _sub->teks().isEmpty() ? _delta->teks() : _delta->teks() + QLatin1Char(' ') + _sub->teks();
}

CatatKecil::CatatKecil(const QString& teks, QWidget* parent)
    : QWidget(parent), _p(new Paragraf(teks, kit::t(11, 400, kit::rgba(warna::sekunder))))
{
    tataKotak<QVBoxLayout>(this, {10, 6, 10, 6}, 0)->addWidget(_p);
}

void CatatKecil::aturTeks(const QString& teks)
{
    _p->aturTeks(teks);
}

QString CatatKecil::teks() const
{
    return _p->teks();
}
