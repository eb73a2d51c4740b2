/*
 * Draws two report charts. GrafikHarian is a daily revenue bar chart with scale labels, dashed
 * grid lines, a label under each bar and a hover tooltip. batang(i) is its single geometry for
 * painting, hit testing and placing the tooltip. BatangTumpuk is a thin rounded stacked bar whose
 * segment widths are proportional to weights fixed at construction.
 */
#include "screens/laporan/grafik_lap.h"

#include "data/laporan_tampil.h"
#include "data/pembelian.h"
#include "screens/laporan/bantu_lap.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/garis_putus.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

// Colours repeat every five series, so index 5 gets the same colour as 0.
QColor warnaSeri(int i)
{
    switch (i % 5) {
    case 0: return kit::aksen();
    case 1:
        return kit::rgba(warna::teksRedup);
    case 2:
        return kit::rgba(warna::titikMenunggu);
    case 3:
        return kit::rgba(warna::teksInfo);
    default:
        return kit::rgba(warna::titikSiap);
    }
}

GrafikHarian::GrafikHarian(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("laporan-grafik-harian"));
    setMouseTracking(true);
    // The extra 20 px below the plot hold the day labels.
    setFixedHeight(tinggiGrafik + 20);
    // The tooltip appears 200 ms after the pointer reaches a new bar.
    _tunda.setSingleShot(true);
    _tunda.setInterval(200);
    connect(&_tunda, &QTimer::timeout, this, &GrafikHarian::_tampilkanTip);
}

// _terbesar becomes the largest revenue. It is 0 for an empty list or when no revenue is above 0.
void GrafikHarian::atur(QList<HariOmzet> hari)
{
    _hari = std::move(hari);
    _terbesar = 0;
    for (const HariOmzet& h : _hari)
        _terbesar = std::max(_terbesar, h.omzet);
    update();
}

// Labels for the top, middle and bottom of the scale: the largest revenue, half of it, and zero.
QStringList GrafikHarian::labelSkala() const
{
    return {format::ringkas(double(_terbesar)), format::ringkas(double(_terbesar) / 2), QStringLiteral("0")};
}

// Bars share the plot width after 3 px gaps are taken out, and are never narrower than 1 px.
// Example: plot width 300 and n = 10 give (300 − 27) / 10 = 27.3 px per bar, 30.3 px apart. i must
// be a valid index into _hari.
QRectF GrafikHarian::batang(int i) const
{
    const int n = int(_hari.size());
    const double kiri = lebarSkala + 6;
    const double lebar = std::max(0.0, double(width()) - kiri);
    const double w = n > 0 ? std::max(1.0, (lebar - 3.0 * (n - 1)) / n) : 0;
    const double h = laporan_page::tinggiBatang(_hari.at(i).omzet, _terbesar);
    return {kiri + i * (w + 3), tinggiGrafik - h, w, h};
}

void GrafikHarian::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QStringList skala = labelSkala();
    const kit::Gaya gSkala = kit::mono(10, 400, kit::rgba(warna::samar));
    Teks::lukis(p, QRectF(0, 0, lebarSkala, 14), skala.at(0), gSkala, Qt::AlignRight);
    // The middle label is centred on y 95, the same height as the lower dashed grid line drawn
    // below.
    Teks::lukis(p, QRectF(0, 95 - 7, lebarSkala, 14), skala.at(1), gSkala, Qt::AlignRight);
    Teks::lukis(p, QRectF(0, tinggiGrafik - 14, lebarSkala, 14), skala.at(2), gSkala, Qt::AlignRight);
    const double kiri = lebarSkala + 6;
    const double lebar = width() - kiri;
    for (double y : {0.0, 95.0}) {
        p.save();
        p.translate(kiri, y);
        putus::lukisGaris(p, lebar, kit::rgba(warna::garisBingkai));
        p.restore();
    }
    p.fillRect(QRectF(kiri, tinggiGrafik - 1, lebar, 1), kit::rgba(warna::garisSumbu));
    const int n = int(_hari.size());
    const kit::Gaya gHari = kit::mono(10, 400, kit::rgba(warna::sekunder));
    const kit::Gaya gMinggu = kit::mono(10, 400, kit::rgba(warna::galat));
    for (int i = 0; i < n; ++i) {
        const QRectF b = batang(i);
        // Sunday (dayOfWeek 7) bars are drawn at half alpha, and their labels in the error colour.
        const bool minggu = _hari.at(i).tanggal.dayOfWeek() == 7;
        QColor c = kit::aksen();
        if (minggu)
            c.setAlphaF(c.alphaF() * 0.5);
        // The bar's height is capped so its fill stops above the axis line at tinggiGrafik − 1.
        if (b.height() > 0)
            p.fillRect(QRectF(b.left(), b.top(), b.width(), std::min(b.height(), double(tinggiGrafik - 1))), c);
        // An empty label leaves that day unlabelled. labelHari gets the day count n as well as the
        // date.
        const QString label = laporan_page::labelHari(_hari.at(i).tanggal, n);
        if (!label.isEmpty()) {
            // a label is clipped to its bar's slot; long labels stand only
            // under wide bars (10 days or fewer)
            p.save();
            const QRectF slot(b.left() - 1.5, tinggiGrafik + 3, b.width() + 3, 14);
            p.setClipRect(slot);
            const kit::Gaya& g = minggu ? gMinggu : gHari;
            p.setFont(g.font);
            p.setPen(g.c);
            p.drawText(slot, Qt::AlignHCenter | Qt::AlignVCenter, label);
            p.restore();
        }
    }
}

int GrafikHarian::_indeksDi(QPointF pos) const
{
    for (int i = 0; i < _hari.size(); ++i) {
        const QRectF b = batang(i);
        // Each bar's hit area reaches across the 3 px gap to the next bar, so there is no dead
        // zone between bars. Points below the plot, over the day labels, match no bar.
        if (pos.x() >= b.left() && pos.x() < b.right() + 3 && pos.y() <= tinggiGrafik)
            return i;
    }
    return -1;
}

void GrafikHarian::mouseMoveEvent(QMouseEvent* e)
{
    const int i = _indeksDi(e->position());
    // Work happens only when the hovered bar changes: the old tip hides, then the timer restarts,
    // or stops when off any bar.
    if (i != _sorot) {
        _sorot = i;
        QToolTip::hideText();
        if (i >= 0)
            _tunda.start();
        else
            _tunda.stop();
    }
}

void GrafikHarian::leaveEvent(QEvent*)
{
    _sorot = -1;
    _tunda.stop();
    QToolTip::hideText();
}

void GrafikHarian::_tampilkanTip()
{
    // Guards against the pointer having left, or the data shrinking, before the timer fired.
    if (_sorot < 0 || _sorot >= _hari.size())
        return;
    const HariOmzet& h = _hari.at(_sorot);
    const QString teks = laporan_page::namaHariPendek(h.tanggal) + QLatin1Char(' ') +
        format::tglRingkas(h.tanggal.startOfDay()) + QLatin1Char('\n') + QStringLiteral("Omzet Rp ") +
        format::angka(h.omzet);
    // The tooltip is anchored at the hovered bar's top-left corner.
    QToolTip::showText(mapToGlobal(batang(_sorot).topLeft().toPoint()), teks, this);
}

// Weights come from bobotKomposisi once and do not follow later data.
BatangTumpuk::BatangTumpuk(const QList<BagianLap>& bagian, QWidget* parent) : QWidget(parent)
{
    setFixedHeight(10);
    for (const BagianLap& b : bagian)
        _bobot << laporan_page::bobotKomposisi(b.nilai);
}

// Each segment gets width times its share of the total weight. Example: weights 1 and 3 at width
// 200 give 50 and 150. A total of 0 gives every segment width 0.
QList<double> BatangTumpuk::lebarSegmen() const
{
    qint64 total = 0;
    for (qint64 b : _bobot)
        total += b;
    QList<double> hasil;
    for (qint64 b : _bobot)
        hasil << (total > 0 ? double(width()) * double(b) / double(total) : 0.0);
    return hasil;
}

void BatangTumpuk::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bentuk;
    bentuk.addRoundedRect(QRectF(rect()), 2, 2);
    // The rounded clip shapes both outer ends of the stacked segments.
    p.setClipPath(bentuk);
    double x = 0;
    const QList<double> lebar = lebarSegmen();
    for (int i = 0; i < lebar.size(); ++i) {
        p.fillRect(QRectF(x, 0, lebar.at(i), height()), warnaSeri(i));
        x += lebar.at(i);
    }
}
