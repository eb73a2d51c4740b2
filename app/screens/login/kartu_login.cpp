/*
 * Gives every login step card its layout and frame. The layout has fixed margins and zero spacing,
 * so subclasses add every gap themselves. A white rounded rectangle with a one-pixel frame is
 * painted behind the content. The helpers append a title block or an error line to the layout in
 * the order they are called.
 */
#include "screens/login/kartu_login.h"

#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QPainter>
#include <QVBoxLayout>

KartuLogin::KartuLogin(QWidget* parent) : QWidget(parent), _isi(new QVBoxLayout(this))
{
    _isi->setContentsMargins(28, 26, 28, 24);
    _isi->setSpacing(0);
    // With a fixed vertical policy, the card takes its content's height instead of stretching.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KartuLogin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::rgba(warna::garisBingkai), 1));
    p.setBrush(Qt::white);
    // The half-pixel inset puts the one-pixel pen on whole pixels, so the frame is neither blurred
    // nor clipped at the edges.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void KartuLogin::tambahJudul(const QString& judul, const QString& sub)
{
    _isi->addWidget(ringkas::tx(judul, kit::t(20, 700, kit::rgba(warna::judul))));
    _isi->addSpacing(4);
    _isi->addWidget(ringkas::tx2(sub, kit::t(12.5, 400, kit::rgba(warna::sekunder))));
}

Teks* KartuLogin::tambahBarisGalat()
{
    // A line kept free while there is no error; a long one wraps whole.
    Teks* galat = ringkas::tx2(QString(), kit::t(12, 500, kit::rgba(warna::galat)));
    galat->aturBarisMaks(0);
    galat->setObjectName(QStringLiteral("teks-galat"));
    galat->setMinimumHeight(20);
    _isi->addWidget(galat);
    return galat;
}
