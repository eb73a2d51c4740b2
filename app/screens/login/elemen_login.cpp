/*
 * Painted widgets for the login screen: a round initials avatar, an animated remember-me checkbox,
 * a numbered step circle that fades between colours, a dark shift label and a selectable amount
 * chip. CentangIngat and BulatLangkah each drive a QVariantAnimation whose valueChanged sets a
 * field that paintEvent reads. CentangIngat and ChipNominal get their click action through Sorot's
 * aturSaatTekan.
 */
#include "screens/login/elemen_login.h"

#include "screens/login/login_teks.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

Avatar::Avatar(QString inisial, bool pemilik, int ukuran, QWidget* parent)
    : QWidget(parent), _inisial(std::move(inisial)), _pemilik(pemilik), _ukuran(ukuran)
{
    setFixedSize(ukuran, ukuran);
    // Mouse events go to the widget underneath, so a click on the avatar reaches the row that
    // holds it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Avatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_pemilik ? kit::rgba(warna::judul) : kit::aksenPucat());
    p.drawEllipse(QRectF(rect()));
    // The initials are 36% of the diameter, so a 36px avatar uses about 13pt. An owner gets white
    // on a title-coloured disc; other accounts get dark accent on pale accent.
    const kit::Gaya g = kit::t(_ukuran * 0.36, 700, _pemilik ? QColor(Qt::white) : kit::aksenTua());
    // The text rectangle is shortened at the bottom by half of dasar::angkat for this style before
    // the initials are centred.
    Teks::lukis(p, QRectF(rect()).adjusted(0, 0, 0, -dasar::angkat(g) * 0.5), _inisial, g, Qt::AlignHCenter, false);
}

CentangIngat::CentangIngat(QString teks, bool nilai, Aksi saatTekan, QWidget* parent)
    : Sorot(parent), _teks(std::move(teks)), _nilai(nilai), _isi(nilai ? 1 : 0), _anim(new QVariantAnimation(this))
{
    aturSaatTekan(std::move(saatTekan));
    _anim->setDuration(100);
    connect(_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _isi = v.toDouble();
        update();
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CentangIngat::aturNilai(bool nilai)
{
    if (nilai == _nilai)
        return;
    _nilai = nilai;
    // The animation restarts from the current _isi, so a toggle during a fade reverses from where
    // the fade had reached.
    _anim->stop();
    _anim->setStartValue(_isi);
    _anim->setEndValue(nilai ? 1.0 : 0.0);
    _anim->start();
}

QSize CentangIngat::sizeHint() const
{
    const kit::Gaya g = kit::t(12, 400, kit::rgba(warna::teksNetral));
    // The width is the 16px box, an 8px gap, the text width rounded up and 2px more, using the
    // same 12pt style as paintEvent.
    return {16 + 8 + static_cast<int>(std::ceil(Teks::lebarTeks(_teks, g))) + 2, 20};
}

void CentangIngat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A 15px box centred vertically, placed on half pixels so its 1px border is drawn sharply.
    const QRectF kotak(0.5, (height() - 16) / 2.0 + 0.5, 15, 15);
    const QColor aksen = kit::aksen();
    QColor isi = aksen;
    isi.setAlphaF(_isi);
    QColor bingkai = kit::rgba(warna::samar);
    // The border colour blends linearly from the muted colour to the accent by _isi; at 0.5 it
    // lies halfway between them.
    bingkai = QColor::fromRgbF(bingkai.redF() + (aksen.redF() - bingkai.redF()) * _isi,
        bingkai.greenF() + (aksen.greenF() - bingkai.greenF()) * _isi,
        bingkai.blueF() + (aksen.blueF() - bingkai.blueF()) * _isi);
    p.setPen(QPen(bingkai, 1));
    // A white base goes under the accent fill, which is translucent until _isi reaches 1.
    p.setBrush(Qt::white);
    p.drawRoundedRect(kotak, 3, 3);
    p.setBrush(isi);
    p.drawRoundedRect(kotak, 3, 3);
    // The check mark appears once the fill passes halfway.
    if (_isi > 0.5)
        Centang::lukisTanda(p, kotak);
    const kit::Gaya g = kit::t(12, 400, kit::rgba(warna::teksNetral));
    Teks::lukis(p, QRectF(24, 0, width() - 24, height()).adjusted(0, 0, 0, -dasar::angkat(g)), _teks, g,
        Qt::AlignLeft);
}

BulatLangkah::BulatLangkah(QWidget* parent) : QWidget(parent), _anim(new QVariantAnimation(this))
{
    setFixedSize(20, 20);
    _anim->setDuration(160);
    connect(_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _warna = v.value<QColor>();
        update();
    });
}

void BulatLangkah::atur(const QString& teks, QColor warna, QColor warnaTeks)
{
    _teks = teks;
    _warnaTeks = warnaTeks;
    // The first call sets the colour at once, because _warna starts invalid. Later calls start a
    // fade unless the same target is already being faded to, so repeated calls during a fade do
    // not restart it.
    if (!_warna.isValid()) {
        _warna = warna;
    } else if (warna != _anim->endValue().value<QColor>() || _anim->state() != QAbstractAnimation::Running) {
        _anim->stop();
        _anim->setStartValue(_warna);
        _anim->setEndValue(warna);
        _anim->start();
    }
    update();
}

void BulatLangkah::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_warna);
    p.drawEllipse(QRectF(rect()));
    Teks::lukis(p, QRectF(rect()), _teks, kit::mono(10, 700, _warnaTeks), Qt::AlignHCenter, false);
}

SegmenShift::SegmenShift(const QString& nama, const QString& jam, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    // A plain QWidget paints a stylesheet background only when WA_StyledBackground is set.
    setStyleSheet(QStringLiteral("background:%1;border-radius:3px;").arg(warna::css(warna::judul)));
    auto* l = tataKotak<QVBoxLayout>(this, {12, 8, 12, 8}, 2);
    l->addWidget(ringkas::tx(nama, kit::t(13, 700, Qt::white)));
    l->addWidget(ringkas::tx(jam, kit::mono(11, 400, Qt::white)));
}

ChipNominal::ChipNominal(qint64 nominal, bool terpilih, Aksi saatTekan, QWidget* parent)
    : Sorot(parent), _nominal(nominal), _terpilih(terpilih)
{
    aturSaatTekan(std::move(saatTekan));
    setFixedHeight(30);
    // The chips expand to share the row's width, with a minimum width of 40.
    setMinimumWidth(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChipNominal::aturTerpilih(bool terpilih)
{
    if (terpilih == _terpilih)
        return;
    _terpilih = terpilih;
    update();
}

QString ChipNominal::label() const { return login_screen::labelChip(_nominal); }

void ChipNominal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1px border inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A selected chip is filled with the title colour and shows white text. Otherwise the chip is
    // white, and its border turns darker while hovered.
    if (_terpilih) {
        p.setPen(QPen(kit::rgba(warna::judul), 1));
        p.setBrush(kit::rgba(warna::judul));
    } else {
        p.setPen(QPen(kit::rgba(sorot() ? warna::sekunder : warna::garis), 1));
        p.setBrush(Qt::white);
    }
    p.drawRoundedRect(r, 3, 3);
    Teks::lukis(p, QRectF(rect()), label(), kit::mono(12, 600, _terpilih ? QColor(Qt::white) : kit::rgba(warna::judul)),
        Qt::AlignHCenter, false);
}
