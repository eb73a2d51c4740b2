/*
 * Shows the finished card: a green circle with a tick, then a centred title and a centred message,
 * both taken from the status. The layout is built once, and segarkan only replaces the two texts.
 */
#include "screens/login/kartu_selesai.h"

#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

class TandaSelesai : public QWidget {
    Q_OBJECT
public:
    // The fixed square size makes the ellipse drawn over rect() a circle.
    TandaSelesai() { setFixedSize(56, 56); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kit::rgba(warna::isiSukses));
        p.drawEllipse(QRectF(rect()));
        Teks::lukis(p, QRectF(rect()), QStringLiteral("✓"), kit::t(26, 700, kit::rgba(warna::sukses)),
            Qt::AlignHCenter, false);
    }
};

} // namespace

KartuSelesai::KartuSelesai(const StatusLogin& s, QWidget* parent) : KartuLogin(parent)
{
    // Replaces the base card's 26/24 vertical margins with 36 at the top and 36 at the bottom.
    isi()->setContentsMargins(28, 36, 28, 36);
    isi()->addWidget(new TandaSelesai, 0, Qt::AlignHCenter);
    isi()->addSpacing(16);
    _judul = ringkas::tx(QString(), kit::t(18, 700, kit::rgba(warna::judul)), Qt::AlignHCenter);
    _judul->setObjectName(QStringLiteral("judul-selesai"));
    isi()->addWidget(_judul);
    isi()->addSpacing(6);
    _pesan = ringkas::tx2(QString(), kit::t(13, 400, kit::rgba(warna::sekunder)));
    _pesan->aturRata(Qt::AlignHCenter);
    _pesan->setObjectName(QStringLiteral("pesan-selesai"));
    isi()->addWidget(_pesan);
    segarkan(s);
}

void KartuSelesai::segarkan(const StatusLogin& s)
{
    _judul->aturTeks(s.judulSelesai);
    _pesan->aturTeks(s.pesanSelesai);
}

#include "kartu_selesai.moc"
