/*
 * Draws and wires the minimise, maximise/restore and close buttons of the frameless window.
 * TombolJendela paints its own glyph inside a fixed-size square centred in its 40×28 area, and its
 * hover state picks the fill. KontrolJendela builds the three buttons, and each one calls
 * operasi_jendela on the top-level window. When shown, it filters that window's events, so every
 * state change resets _maksimal and swaps the middle glyph between maximise and restore.
 */
#include "screens/jendela/kontrol_jendela.h"

#include "services/operasi_jendela_ui.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace {

// Glyph sizes in logical pixels.
int ukuranIkon(TombolJendela::Ikon ikon)
{
    switch (ikon) {
    case TombolJendela::Ikon::kecilkan: return 14;
    case TombolJendela::Ikon::besarkan: return 13;
    case TombolJendela::Ikon::pulihkan: return 11;
    case TombolJendela::Ikon::tutup: return 14;
    }
    // This line is reached only for a value outside the enum, which gets the largest size.
    return 14;
}

} // namespace

TombolJendela::TombolJendela(Ikon ikon, Aksi saatTekan, QWidget* parent)
    : Sorot(parent), _ikon(ikon)
{
    aturSaatTekan(std::move(saatTekan));
    setCursor(Qt::ArrowCursor);
    setFixedSize(40, 28);
}

void TombolJendela::aturIkon(Ikon ikon)
{
    // Skipping an unchanged glyph avoids a repaint on every state change that keeps it.
    if (ikon == _ikon)
        return;
    _ikon = ikon;
    update();
}

QColor TombolJendela::warnaLatar() const
{
    // Without hover the background stays transparent. On hover, the close button gets its own
    // colour and the others share one fixed colour.
    if (!sorot())
        return Qt::transparent;
    return QColor::fromRgba(_ikon == Ikon::tutup ? warna::sorotTutup : 0x14000000);
}

QColor TombolJendela::warnaIkon() const
{
    // The glyph is white only on the close button's hover colour; otherwise it uses the dimmed
    // text colour.
    return sorot() && _ikon == Ikon::tutup ? QColor(Qt::white) : QColor::fromRgba(warna::teksRedup);
}

void TombolJendela::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), warnaLatar());
    p.setRenderHint(QPainter::Antialiasing);
    QPen pena(warnaIkon(), 1.0);
    pena.setCapStyle(Qt::FlatCap);
    pena.setJoinStyle(Qt::MiterJoin);
    p.setPen(pena);
    p.setBrush(Qt::NoBrush);

    // Worked numbers for the maximise glyph: s is 13, and the centre of 40×28 is (20,14). The
    // square then spans x 13.5..26.5 and y 7.5..20.5, and the 1.5 inset draws the outline over x
    // 15..25 and y 9..19.
    const double s = ukuranIkon(_ikon);
    const QPointF pusat = QRectF(rect()).center();
    const QRectF kotak(pusat.x() - s / 2, pusat.y() - s / 2, s, s);
    switch (_ikon) {
    case Ikon::kecilkan: {
        // The line sits half a pixel below the centre so that a 1-pixel pen covers exactly one
        // pixel row.
        const double y = pusat.y() + 0.5;
        p.drawLine(QPointF(kotak.left() + 2, y), QPointF(kotak.right() - 2, y));
        break;
    }
    case Ikon::besarkan:
        p.drawRect(kotak.adjusted(1.5, 1.5, -1.5, -1.5));
        break;
    case Ikon::pulihkan: {
        // The front square is pulled in 2.5 at the top and right to leave room for the back
        // square, which is the same square shifted 2 right and 2 up.
        const QRectF depan = kotak.adjusted(0.5, 2.5, -2.5, -0.5);
        p.drawRect(depan);
        // the back square shows only above and right of the front one
        const QRectF belakang = depan.translated(2, -2);
        // These four segments trace only the part of the back square outside the front one: up
        // from the front's top edge, across, down the right side, and back to the front's right
        // edge.
        p.drawLine(QPointF(belakang.left(), depan.top()), belakang.topLeft());
        p.drawLine(belakang.topLeft(), belakang.topRight());
        p.drawLine(belakang.topRight(), belakang.bottomRight());
        p.drawLine(belakang.bottomRight(), QPointF(depan.right(), belakang.bottom()));
        break;
    }
    case Ikon::tutup: {
        const QRectF x = kotak.adjusted(2, 2, -2, -2);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
        break;
    }
    }
}

KontrolJendela::KontrolJendela(QWidget* parent) : QWidget(parent)
{
    auto* baris = tataKotak<QHBoxLayout>(this, {}, 0);
    _kecilkan = new TombolJendela(TombolJendela::Ikon::kecilkan, [this] { operasi_jendela::kecilkan(window()); });
    _besarkan = new TombolJendela(TombolJendela::Ikon::besarkan, [this] {
        // _maksimal, kept current by aturMaksimal, decides whether this press restores or
        // maximises.
        if (_maksimal)
            operasi_jendela::pulihkan(window());
        else
            operasi_jendela::besarkan(window());
    });
    _tutup = new TombolJendela(TombolJendela::Ikon::tutup, [this] { operasi_jendela::tutup(window()); });
    baris->addWidget(_kecilkan);
    baris->addWidget(_besarkan);
    baris->addWidget(_tutup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

KontrolJendela::~KontrolJendela()
{
    // The filter is installed on another object, so it must be removed here. The QPointer is null
    // if that window is already gone.
    if (_jendela)
        _jendela->removeEventFilter(this);
}

void KontrolJendela::showEvent(QShowEvent*)
{
    // window() can differ after reparenting, so each show checks it again.
    amati();
}

void KontrolJendela::amati()
{
    QWidget* jendela = window();
    // If the window is unchanged, it is already being filtered and nothing needs doing.
    if (jendela == _jendela)
        return;
    if (_jendela)
        _jendela->removeEventFilter(this);
    _jendela = jendela;
    _jendela->installEventFilter(this);
    // The current state is read at once, because the filter only reports later changes.
    aturMaksimal(operasi_jendela::maksimal(jendela));
}

bool KontrolJendela::eventFilter(QObject* o, QEvent* e)
{
    if (o == _jendela && e->type() == QEvent::WindowStateChange)
        aturMaksimal(operasi_jendela::maksimal(_jendela));
    // Returning false lets the window still handle every event itself.
    return false;
}

void KontrolJendela::aturMaksimal(bool maksimal)
{
    _maksimal = maksimal;
    _besarkan->aturIkon(maksimal ? TombolJendela::Ikon::pulihkan : TombolJendela::Ikon::besarkan);
}
