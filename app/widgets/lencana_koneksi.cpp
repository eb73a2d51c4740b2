/*
 * A clickable pill that mirrors the shared connection flag koneksi::koneksiTerputus(), reading it
 * at each use instead of keeping a copy. When the flag signals berubah, the widget rechecks its
 * layout, as the text width differs between states, and repaints. The tooltip is built on demand
 * from the last successful reply, and clicks go through the Sorot base to the saatTekan action.
 */
#include "widgets/lencana_koneksi.h"

#include "services/koneksi.h"
#include "theme/warna_tetap.h"
#include "widgets/ringkas.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

kit::Gaya gayaLencanaKoneksi(bool terputus)
{
    return kit::t(11, 600, kit::rgba(terputus ? warna::galat : warna::sukses));
}

// Zero-pads to two digits: 7 becomes "07".
QString dua(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

} // namespace

LencanaKoneksi::LencanaKoneksi(Aksi saatTekan, QWidget* parent) : Sorot(parent)
{
    setObjectName(QStringLiteral("lencana-koneksi"));
    aturSaatTekan(std::move(saatTekan));
    setFixedHeight(20);
    connect(&koneksi::koneksiTerputus(), &NilaiDasar::berubah, this, [this] {
        updateGeometry();
        update();
    });
}

bool LencanaKoneksi::terputus() const { return koneksi::koneksiTerputus().nilai(); }

QString LencanaKoneksi::teks() const
{
    return terputus() ? QStringLiteral("Offline") : QStringLiteral("Online");
}

QString LencanaKoneksi::petunjuk() const
{
    if (terputus())
        return QStringLiteral("Tidak terhubung ke server. Transaksi baru tidak bisa disimpan sampai tersambung. "
                              "Klik untuk memeriksa ulang.");
    // The last successful reply's time, shown in local time.
    const QTime t = koneksi::terakhirBerhasil().toLocalTime().time();
    return QStringLiteral("Terhubung ke server · terakhir menjawab ") + dua(t.hour()) + QLatin1Char(':')
        + dua(t.minute()) + QLatin1Char(':') + dua(t.second()) + QStringLiteral(". Klik untuk memeriksa ulang.");
}

QSize LencanaKoneksi::sizeHint() const
{
    // 8 + dot 7 + 5 + text + 8
    return {int(std::ceil(28 + Teks::lebarTeks(teks(), gayaLencanaKoneksi(terputus())))), 20};
}

bool LencanaKoneksi::event(QEvent* e)
{
    // The tooltip is written when it is asked for, so its time is current.
    if (e->type() == QEvent::ToolTip) {
        // Returning true stops the base class from showing its own tooltip.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), petunjuk(), this);
        return true;
    }
    return Sorot::event(e);
}

void LencanaKoneksi::paintEvent(QPaintEvent*)
{
    const bool putus = terputus();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Offline always fills red whatever the hover state; online fills green only while highlighted
    // and is otherwise transparent.
    QColor latar = Qt::transparent;
    if (putus)
        latar = kit::rgba(warna::isiGalat);
    else if (sorot())
        latar = kit::rgba(warna::isiSukses);
    p.setPen(Qt::NoPen);
    p.setBrush(latar);
    // A radius of half the 20 px height gives round ends.
    p.drawRoundedRect(QRectF(rect()), 10, 10);
    p.setBrush(kit::rgba(putus ? warna::titikGalat : warna::titikSiap));
    // The 7 px dot starts at x 8 and is centred vertically.
    p.drawEllipse(QRectF(8, height() / 2.0 - 3.5, 7, 7));
    // The text starts at x 20: the dot ends at 15, plus a 5 px gap.
    Teks::lukis(p, QRectF(20, 0, width() - 20, height()), teks(), gayaLencanaKoneksi(putus), Qt::AlignLeft, false);
}
