/*
 * Builds the small widgets for showing information. KisiInfo lays out cells in a grid with 1-px
 * gaps over a ground in the divider colour, and the white cells and white fillers leave that
 * ground visible only as lines. SelInfo stacks a label over a value, BarisNilai puts a label and a
 * value on one line, and BatangKecil is a rounded bar filled to a percentage. Statistik is a
 * clickable tile whose side padding follows its window's width through an event filter on that
 * window. With _selebarIsi set, it also takes its width from its label and value.
 */
#include "widgets/info.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// White filler for the grid slots that have no cell, so the last row shows no divider-coloured
// blocks.
class SelPutih : public QWidget {
    Q_OBJECT
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};
} // namespace

KisiInfo::KisiInfo(int kolom, std::vector<QWidget*> sel, QWidget* parent) : QWidget(parent)
{
    // At least one column, so the divisions below never divide by zero.
    kolom = std::max(1, kolom);
    auto* g = new QGridLayout(this);
    // A spacing of 1 and a bottom margin of 1 leave the divider ground visible between cells and
    // under the last row.
    g->setContentsMargins(0, 0, 0, 1);
    g->setSpacing(1);
    const int jumlah = int(sel.size());
    // Rounds up: 7 cells in 3 columns give 3 rows, or 9 slots, of which 2 are fillers.
    const int baris = (jumlah + kolom - 1) / kolom;
    for (int i = 0; i < baris * kolom; ++i)
        g->addWidget(i < jumlah ? sel[i] : new SelPutih, i / kolom, i % kolom);
    for (int k = 0; k < kolom; ++k)
        g->setColumnStretch(k, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KisiInfo::kolomMenurutIsi()
{
    // A column with a stretch takes no account of its cells' preferred
    // widths, only of their least.
    auto* g = static_cast<QGridLayout*>(layout());
    for (int k = 0; k < g->columnCount(); ++k)
        g->setColumnStretch(k, 0);
}

void KisiInfo::paintEvent(QPaintEvent*)
{
    // Only the gaps and the bottom line stay uncovered by the white cells.
    QPainter(this).fillRect(rect(), kit::rgba(warna::garisBingkai));
}

SelInfo::SelInfo(const QString& label, const QString& nilai, std::optional<kit::Gaya> gaya, QMargins pad, QWidget* parent)
    : QWidget(parent)
{
    auto* l = tataKotak<QVBoxLayout>(this, pad, 0);
    _label = ringkas::tx(label, kit::t(10, 400, kit::rgba(warna::sekunder)));
    l->addWidget(_label);
    _nilai = ringkas::tx2(nilai, gaya.value_or(kit::t(12, 600, kit::rgba(warna::judul))));
    l->addWidget(_nilai);
    // The stretch holds the label and value at the top when the grid's row is taller.
    l->addStretch(1);
}

void SelInfo::aturNilai(const QString& nilai)
{
    _nilai->aturTeks(nilai);
}

void SelInfo::aturLabel(const QString& label)
{
    _label->aturTeks(label);
}

void SelInfo::aturGayaNilai(const kit::Gaya& gaya)
{
    _nilai->aturGaya(gaya);
}

void SelInfo::nilaiUtuh()
{
    _nilai->aturBarisMaks(0);
}

void SelInfo::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

BarisNilai::BarisNilai(const QString& label, const QString& nilai, std::optional<kit::Gaya> gayaLabel,
    std::optional<kit::Gaya> gayaNilai, QWidget* parent)
    : QWidget(parent)
{
    auto* l = tataKotak<QHBoxLayout>(this, {}, 0);
    // The label takes the free room with stretch 1, pushing the value to the right end.
    l->addWidget(ringkas::tx(label, gayaLabel.value_or(kit::t(12, 400, kit::rgba(warna::teksRedup)))), 1,
                 Qt::AlignVCenter);
    l->addWidget(ringkas::txLepas(nilai, gayaNilai.value_or(kit::mono(12))), 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

Statistik::Statistik(const QString& label, const QString& nilai, std::optional<QColor> warna, Aksi saatTekan,
                     QWidget* parent)
    : Sorot(parent), _label(label)
{
    auto* l = new QVBoxLayout(this);
    l->setSpacing(0);
    l->addStretch(1);
    _teksLabel = ringkas::tx(label, kit::t(10, 400, kit::rgba(warna::sekunder)));
    l->addWidget(_teksLabel);
    // A tile squeezed by its neighbours cuts its figure, whole in the
    // tooltip, rather than paint it over the next tile.
    _nilai = ringkas::txRingkasan(nilai, kit::mono(13, 700, warna.value_or(kit::rgba(warna::teks))));
    l->addWidget(_nilai);
    l->addStretch(1);
    aturSaatTekan(std::move(saatTekan));
    // Until the tile has a parent, window() is the tile itself, so the padding starts at 10.
    aturPad();
}

void Statistik::aturNilai(const QString& nilai, std::optional<QColor> warna)
{
    _nilai->aturTeks(nilai);
    _nilai->aturGaya(kit::mono(13, 700, warna.value_or(kit::rgba(warna::teks))));
    // A tile sized by its content measures its width again for the new value.
    if (_selebarIsi)
        _aturLebar();
}

void Statistik::aturLabel(const QString& label)
{
    if (label == _label)
        return;
    _label = label;
    _teksLabel->aturTeks(label);
    if (_selebarIsi)
        _aturLebar();
}

Statistik* Statistik::selebarIsi(const QString& label, const QString& nilai, std::optional<QColor> warna, Aksi saatTekan)
{
    auto* t = new Statistik(label, nilai, warna, std::move(saatTekan));
    t->_selebarIsi = true;
    t->_aturLebar();
    return t;
}

void Statistik::_aturLebar()
{
    // The label always whole; the figure too while the row has room.
    setMinimumWidth(int(Teks::lebarTeks(_label, kit::t(10))) + 32);
    updateGeometry();
}

QSize Statistik::sizeHint() const
{
    QSize s = Sorot::sizeHint();
    if (_selebarIsi) {
        // Prefers the wider of label and value plus 32: a label 40 wide and a value 70 wide give
        // at least 102.
        const double lebar =
            std::max(Teks::lebarTeks(_label, kit::t(10)), Teks::lebarTeks(_nilai->teks(), kit::mono(13, 700)));
        s.setWidth(std::max(s.width(), int(lebar) + 32));
    }
    return s;
}

void Statistik::aturPad()
{
    const QWidget* jendela = window();
    // A tile with no window of its own measures against width 0 and gets 10.
    const int pad = padSisi(jendela == this ? 0 : jendela->width());
    // The left line takes one pixel before the padding.
    layout()->setContentsMargins(1 + pad, 0, pad, 0);
}

bool Statistik::event(QEvent* e)
{
    if (e->type() == QEvent::Show || e->type() == QEvent::ParentChange) {
        // Follow the window's width.
        if (window() != this)
            window()->installEventFilter(this);
        aturPad();
    }
    return Sorot::event(e);
}

bool Statistik::eventFilter(QObject* o, QEvent* e)
{
    // When the window is resized, the padding is worked out again; widening it from 1280 to 1366
    // moves the padding from 10 to 14.
    if (o == window() && e->type() == QEvent::Resize)
        aturPad();
    return Sorot::eventFilter(o, e);
}

void Statistik::paintEvent(QPaintEvent*)
{
    // Only the 1-px divider at the left edge is painted.
    QPainter(this).fillRect(QRect(0, 0, 1, height()), kit::rgba(warna::garisBaris));
}

BatangKecil::BatangKecil(double persen, QColor warna, int tinggi, QWidget* parent)
    : QWidget(parent), _persen(persen), _warna(warna)
{
    setFixedHeight(tinggi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Out-of-range percentages are clamped: 150 fills the bar and −5 leaves it empty.
double BatangKecil::porsi() const { return std::clamp(_persen / 100.0, 0.0, 1.0); }

void BatangKecil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath jalur;
    jalur.addRoundedRect(QRectF(rect()), 2, 2);
    // Clipping to the rounded shape gives both fills rounded corners.
    p.setClipPath(jalur);
    p.fillRect(rect(), kit::rgba(warna::garisBaris));
    // 40 percent of a bar 200 wide fills the first 80 px.
    p.fillRect(QRectF(0, 0, width() * porsi(), height()), _warna);
}

Kosong::Kosong(const QString& teks, int padV, QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(12, padV, 12, padV);
    auto* label = _label = new QLabel(teks);
    const kit::Gaya g = kit::t(12, 400, kit::rgba(warna::sekunder));
    // Plain text, so markup in teks is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(g.font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, g.c);
    label->setPalette(pal);
    l->addWidget(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Kosong::aturTeks(const QString& teks)
{
    _label->setText(teks);
}

#include "info.moc"
