/*
 * Builds the panel bands used around list pages. DuaPanel lays its children out in a TataKolom
 * with 1 px spacing and paints its whole area in the frame-line colour, so the gaps show as lines.
 * KakiPanel puts its left and right controls into two groups. AlirKaki then watches the footer's
 * events and switches the box direction, stacking the two groups when the footer is too narrow.
 */
#include "widgets/panel.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// A footer's two groups of controls side by side while they fit its
// width, else the right group on a row of its own under the left one.
class AlirKaki : public QObject {
    Q_OBJECT
public:
    AlirKaki(QWidget* kaki, QBoxLayout* l, QWidget* kiri, QWidget* kanan)
        : QObject(kaki), _kaki(kaki), _l(l), _kiri(kiri), _kanan(kanan)
    {
        // As a child of kaki, the filter is deleted together with the footer.
        kaki->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The check runs again on a resize and when a layout request arrives, for example because
        // a group's size hint may have changed.
        if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) {
            const QMargins m = _l->contentsMargins();
            // The width needed side by side is both groups' hints, 8 px between them, and the side
            // margins; for example, 200 + 150 + 8 + 10 + 10 = 378, so a 370 px footer stacks them.
            const int perlu =
                _kiri->sizeHint().width() + _kanan->sizeHint().width() + 8 + m.left() + m.right();
            const auto arah = _kaki->width() >= perlu ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
            if (_l->direction() != arah)
                _l->setDirection(arah);
        }
        // Returns false, so the footer itself still handles every event.
        return false;
    }

private:
    QWidget* _kaki;
    QBoxLayout* _l;
    QWidget* _kiri;
    QWidget* _kanan;
};

// The controls in a row 4 px apart, in a widget of their own.
QWidget* kelompok(const std::vector<QWidget*>& anak)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 4);
    for (QWidget* a : anak)
        l->addWidget(a, 0, Qt::AlignVCenter);
    return w;
}

} // namespace

DuaPanel::DuaPanel(std::vector<QWidget*> anak, std::vector<Kol> kolom, QWidget* parent) : QWidget(parent)
{
    // The spacing of 1 is what leaves the painted background visible as the dividers.
    auto* l = new TataKolom(std::move(kolom), 1, {}, this);
    for (QWidget* w : anak)
        l->addWidget(w);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DuaPanel::paintEvent(QPaintEvent*)
{
    // Fills the whole area; the children cover everything except the 1 px gaps.
    QPainter(this).fillRect(rect(), kit::rgba(warna::garisBingkai));
}

KepalaPanel::KepalaPanel(std::vector<QWidget*> kiri, QWidget* kanan, int tinggiMin, QMargins pad,
                         QWidget* parent)
    : Pita(kit::rgba(warna::hover), {.atas = std::nullopt, .bawah = kit::rgba(warna::garisBingkai)}, parent)
{
    auto* l = tataKotak<QHBoxLayout>(this, tepi(pad), 8);
    for (QWidget* w : kiri)
        l->addWidget(w, 0, Qt::AlignVCenter);
    // The stretch pushes kanan to the right edge.
    l->addStretch(1);
    if (kanan)
        l->addWidget(kanan, 0, Qt::AlignVCenter);
    setMinimumHeight(tinggiMin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

KakiPanel::KakiPanel(std::vector<QWidget*> kiri, std::vector<QWidget*> kanan, QMargins pad, QWidget* parent)
    : Pita(Qt::transparent, {.atas = kit::rgba(warna::garisBingkai), .bawah = std::nullopt}, parent)
{
    auto* l = new QBoxLayout(QBoxLayout::LeftToRight, this);
    l->setContentsMargins(tepi(pad));
    l->setSpacing(4);
    QWidget* gKiri = kelompok(kiri);
    QWidget* gKanan = kelompok(kanan);
    l->addWidget(gKiri, 0, Qt::AlignVCenter | Qt::AlignLeft);
    // When stacked, the stretch lies between the groups vertically, while the alignments keep the
    // left group at the left and the right group at the right.
    l->addStretch(1);
    l->addWidget(gKanan, 0, Qt::AlignVCenter | Qt::AlignRight);
    new AlirKaki(this, l, gKiri, gKanan);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

BarisRincian::BarisRincian(std::optional<int> tinggi, QWidget* anak, QMargins pad, QColor warnaIsi,
                           QWidget* parent)
    : Pita(warnaIsi, {.atas = kit::rgba(warna::garisBaris), .bawah = std::nullopt}, parent)
{
    auto* l = tataKotak<QHBoxLayout>(this, tepi(pad), 0);
    // A stretch of 1 lets the child take the whole width inside the padding.
    if (anak)
        l->addWidget(anak, 1, Qt::AlignVCenter);
    // Without tinggi, the fixed vertical policy makes the height follow the size hint.
    if (tinggi)
        setFixedHeight(*tinggi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PemisahTegak::PemisahTegak(QWidget* parent) : QWidget(parent) { setFixedSize(1, 14); }

void PemisahTegak::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kit::rgba(warna::garisBingkai));
}

#include "panel.moc"
