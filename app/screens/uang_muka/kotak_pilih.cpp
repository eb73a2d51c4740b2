/*
 * Draws and drives two controls the keyboard can reach. KotakPilih stores its text, its
 * placeholder flag and its mark, and relays out and repaints only when one of the three changes.
 * Space is sent to the same press action a click runs. BingkaiKunci wraps one child in 2-pixel
 * margins and paints an accent frame only while it has the focus. It turns a bare Left or Right
 * into a step of −1 or +1 and passes that step to its callback.
 */
#include "screens/uang_muka/kotak_pilih.h"

#include "theme/warna_tetap.h"
#include "widgets/ikon.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

KotakPilih::KotakPilih(Aksi saatTekan, QWidget* parent) : Sorot(parent)
{
    aturSaatTekan(std::move(saatTekan));
    setFocusPolicy(Qt::StrongFocus);
    // The fixed height equals the 26 that both size hints report, so a layout never stretches the
    // box vertically.
    setFixedHeight(26);
}

void KotakPilih::atur(const QString& teks, bool kosong, bool tandai)
{
    // The form refreshes this box on every change, so identical settings return early and skip a
    // relayout and a repaint.
    if (teks == _teks && kosong == _kosong && tandai == _tandai)
        return;
    _teks = teks;
    _kosong = kosong;
    _tandai = tandai;
    setAccessibleName(teks);
    // A choice too long for the box is cut; its whole is the tooltip.
    setToolTip(kosong ? QString() : teks);
    updateGeometry();
    update();
}

QSize KotakPilih::sizeHint() const
{
    // The width is the text at 12 semi-bold plus 36: 8 of left inset and 26 of right inset, the
    // same insets paintEvent uses.
    return {int(Teks::lebarTeks(_teks, kit::t(12, 600))) + 36, 26};
}

QSize KotakPilih::minimumSizeHint() const
{
    return {60, 26};
}

void KotakPilih::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor garis = _tandai ? kit::rgba(warna::galat) : (sorot() || hasFocus()) ? kit::aksen() : kit::rgba(warna::garis);
    p.setPen(QPen(garis, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // The text area is inset 8 on the left and 26 on the right. That leaves room for the 14-pixel
    // mark, which spans from width−22 to width−8.
    const QRectF r = QRectF(rect()).adjusted(8, 0, -26, 0);
    // One line in a box of one line's height.
    const kit::Gaya gaya = kit::t(12, 600, _kosong ? kit::rgba(warna::teksLemah) : kit::rgba(warna::judul));
    if (_kosong)
        Teks::lukis(p, r, _teks, gaya, Qt::AlignLeft);
    else
        Teks::lukisRingkasan(p, r, _teks, gaya, Qt::AlignLeft);
    Ikon::lukis(p, QRectF(width() - 22, (height() - 14) / 2.0, 14, 14), JenisIkon::bukaBawah, kit::rgba(warna::teksLemah));
}

void KotakPilih::keyPressEvent(QKeyEvent* e)
{
    // Only Space with no modifier presses the box; Shift+Space and every other key go to the base
    // class.
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        e->accept();
        tekan();
        return;
    }
    Sorot::keyPressEvent(e);
}

BingkaiKunci::BingkaiKunci(QWidget* anak, std::function<void(int)> geser, QWidget* parent)
    : QWidget(parent), _geser(std::move(geser))
{
    setFocusPolicy(Qt::StrongFocus);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(anak);
}

void BingkaiKunci::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::aksen(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void BingkaiKunci::keyPressEvent(QKeyEvent* e)
{
    // Left and Right are accepted even without a callback, so they never propagate to a parent
    // widget.
    if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        e->accept();
        if (_geser)
            _geser(e->key() == Qt::Key_Right ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(e);
}
