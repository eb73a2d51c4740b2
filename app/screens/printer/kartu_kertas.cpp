/*
 * Painting for the paper cards of the printer page. IkonKertas draws a white sheet with solid top
 * and bottom edges and sides that are either solid or dashed; LubangKertas draws a column of round
 * holes. GambarIkonKertas and StripLubang are fixed-size widgets that run those painters over
 * their whole area with antialiasing. KartuKertas lays out the icon, label and note, fades itself
 * when unsupported, and paints its own rounded frame whose colour follows selection and hover
 * (sorot()).
 */
#include "screens/printer/kartu_kertas.h"

#include "screens/printer/bantu_printer.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

void IkonKertas::paint(QPainter& p, QSizeF ukuran) const
{
    const double w = ukuran.width(), h = ukuran.height();
    // The 0.75 inset is half the 1.5 px pen, so the strokes stay inside the widget.
    const double k = 0.75, kanan = w - 0.75, bawah = h - 0.75;
    p.fillRect(QRectF(QPointF(k, k), QPointF(kanan, bawah)), Qt::white);
    p.setPen(QPen(warna, 1.5));
    p.drawLine(QPointF(k, k), QPointF(kanan, k));
    p.drawLine(QPointF(k, bawah), QPointF(kanan, bawah));
    // Dashed sides: a 1.2 px dash every 3 px, the last one cut at bawah; for h = 40, bawah is
    // 39.25 and the dashes start at 0.75, 3.75 … 36.75.
    if (dm) {
        for (double y = 0.75; y < bawah; y += 3) {
            const double y2 = std::min(y + 1.2, bawah);
            p.drawLine(QPointF(k, y), QPointF(k, y2));
            p.drawLine(QPointF(kanan, y), QPointF(kanan, y2));
        }
    } else {
        p.drawLine(QPointF(k, k), QPointF(k, bawah));
        p.drawLine(QPointF(kanan, k), QPointF(kanan, bawah));
    }
}

void LubangKertas::paint(QPainter& p, QSizeF ukuran) const
{
    p.setPen(Qt::NoPen);
    p.setBrush(kit::rgba(warna::garisKertas));
    // Holes of radius 3.5 are centred across the strip, every 18 px from y = 9; a 60 px strip gets
    // holes at 9, 27 and 45.
    for (double y = 9; y < ukuran.height(); y += 18)
        p.drawEllipse(QPointF(ukuran.width() / 2, y), 3.5, 3.5);
}

GambarIkonKertas::GambarIkonKertas(IkonKertas ikon, QSize ukuran, QWidget* parent) : QWidget(parent), _ikon(ikon)
{
    setFixedSize(ukuran);
}

void GambarIkonKertas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    _ikon.paint(p, size());
}

StripLubang::StripLubang(QWidget* parent) : QWidget(parent) { setFixedWidth(22); }

void StripLubang::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    LubangKertas{}.paint(p, size());
}

KartuKertas::KartuKertas(const printer_page::PilihanKertas& k, bool dipilih, bool didukung, Aksi saatTekan,
                         QWidget* parent)
    : Sorot(parent), _dipilih(dipilih)
{
    setObjectName(QStringLiteral("kertas-") + k.kunci);
    aturSaatTekan(std::move(saatTekan));
    setMinimumHeight(104);
    auto* l = tataKotak<QVBoxLayout>(this, {3, 10, 3, 8}, 2);
    auto* kotak = new QWidget;
    kotak->setFixedHeight(46);
    auto* lk = new QVBoxLayout(kotak);
    lk->setContentsMargins(0, 0, 0, 0);
    lk->addStretch(1);
    // The icon takes the accent colour only on the selected card.
    const QColor warnaIkon = dipilih ? kit::aksen() : kit::rgba(warna::teksKosong);
    // The card with key "dm" gets the dashed-side icon; the icon's size comes from the paper
    // choice.
    lk->addWidget(new GambarIkonKertas({warnaIkon, k.kunci == u"dm"}, k.ikon), 0, Qt::AlignHCenter);
    l->addWidget(kotak);
    l->addSpacing(4);
    l->addWidget(ringkas::tx(k.label, kit::t(11.5, 700), Qt::AlignHCenter));
    l->addWidget(ringkas::tx(k.catatan, kit::t(9.5, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter));
    // Only an unsupported card that is not selected fades, so the current choice always stays at
    // full strength.
    if (!didukung && !dipilih) {
        auto* efek = new QGraphicsOpacityEffect(this);
        efek->setOpacity(0.55);
        setGraphicsEffect(efek);
    }
}

void KartuKertas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the widest pen (1.5 px) so the border is not clipped at the edges.
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QPainterPath jalur;
    jalur.addRoundedRect(r, 5, 5);
    p.fillPath(jalur, _dipilih ? kit::aksenPucat() : QColor(Qt::white));
    // Selection wins over hover, and hover over the plain border; only the selected card gets the
    // thicker 1.5 px pen.
    const QColor bingkai = _dipilih ? kit::aksen()
        : sorot()                   ? kit::rgba(warna::samar)
                                    : kit::rgba(warna::garisKertas);
    p.setPen(QPen(bingkai, _dipilih ? 1.5 : 1));
    p.drawPath(jalur);
}
