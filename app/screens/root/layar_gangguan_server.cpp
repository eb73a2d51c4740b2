/*
 * Builds the screen shown when restoring a stored session failed at the service: a struck-through
 * cloud, the given message, a retry button and a link to log in with another account. Both actions
 * start coroutines from lambdas and drop the returned task. Neither touches this screen; they
 * change the session values that PeltaApp watches, and PeltaApp then replaces the screen.
 */
#include "screens/root/layar_gangguan_server.h"

#include "screens/root/layar_polos.h"
#include "services/layanan.h"
#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// A cloud struck through: the service is out of reach.
class IkonAwanPutus : public QWidget {
    Q_OBJECT
public:
    // The drawing coordinates in paintEvent assume this fixed 56 by 56 box.
    IkonAwanPutus() { setFixedSize(56, 56); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Pen colour is read on each paint, so a repaint picks up the current palette value.
        QPen pena(kit::rgba(warna::samar), 3.2);
        pena.setCapStyle(Qt::RoundCap);
        pena.setJoinStyle(Qt::RoundJoin);
        p.setPen(pena);
        p.setBrush(Qt::NoBrush);
        QPainterPath awan;
        // The outline starts at the flat base from (14,40) to (42,40) and then runs through three
        // arcs: right lobe, top, left lobe. arcTo joins each arc to the previous point with a
        // straight line.
        awan.moveTo(14, 40);
        awan.lineTo(42, 40);
        awan.arcTo(QRectF(34, 24, 16, 16), -90, 180);
        awan.arcTo(QRectF(18, 12, 24, 24), 20, 150);
        awan.arcTo(QRectF(7, 22, 18, 18), 100, 160);
        p.drawPath(awan);
        // The strike runs corner to corner, past the cloud on both ends.
        p.drawLine(QPointF(10, 10), QPointF(46, 46));
    }
};

QCoro::Task<void> akunLain()
{
    // Log out first, then clear the fault. With no user and no fault, PeltaApp's key becomes
    // "login" and it shows the login screen.
    co_await layanan::keluar();
    layanan::gangguanPulihSesi().atur(std::nullopt);
}

QCoro::Task<void> cobaLagi()
{
    try {
        // Every exception is swallowed here, so the task started from the button never propagates
        // one.
        co_await layanan::pulihkanSesi();
    } catch (...) {
        // anything else than a service fault leaves the user on the login screen
    }
}

} // namespace

LayarGangguanServer::LayarGangguanServer(const QString& teks, QWidget* parent) : QWidget(parent), _teks(teks)
{
    QVBoxLayout* isi = layar_polos::susun(this, 360);
    isi->addWidget(new IkonAwanPutus, 0, Qt::AlignHCenter);
    isi->addSpacing(14);
    isi->addWidget(ringkas::tx(QStringLiteral("Tidak dapat memuat"), kit::t(18, 700, kit::rgba(warna::judul)),
        Qt::AlignHCenter));
    isi->addSpacing(6);
    auto* pesan = ringkas::tx2(teks, kit::t(13, 400, kit::rgba(warna::sekunder)));
    pesan->aturRata(Qt::AlignHCenter);
    pesan->setObjectName(QStringLiteral("teks-gangguan"));
    isi->addWidget(pesan);
    isi->addSpacing(20);
    // The lambda only starts the coroutine; it returns at the first suspension and the task object
    // is discarded.
    auto* coba = new TombolUtama(TombolUtama::teks(QStringLiteral("Coba lagi")), [] { cobaLagi(); }, 40);
    coba->setObjectName(QStringLiteral("tombol-coba-lagi"));
    isi->addWidget(coba);
    isi->addSpacing(14);
    auto* lain = new Tautan(QStringLiteral("Masuk dengan akun lain"), [] { akunLain(); }, Qt::AlignHCenter);
    lain->setObjectName(QStringLiteral("tautan-akun-lain"));
    isi->addWidget(lain, 0, Qt::AlignHCenter);
}

#include "layar_gangguan_server.moc"
