/*
 * Shows how the opening cash a cashier counts compares with the closing cash of their last shift.
 * It displays either a no-history note, or the last closing balance with its closing time and the
 * difference. atur takes the last shift (or none) plus the counted amount, switches which rows
 * show, colours the difference, and fades the rounded background between the window colour and a
 * warning colour, which paintEvent draws.
 */
#include "screens/login/perbandingan_kas.h"

#include "screens/login/login_teks.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

PerbandinganKas::PerbandinganKas(QWidget* parent)
    : QWidget(parent), _latar(kit::rgba(warna::latarJendela)), _anim(new QVariantAnimation(this))
{
    // A 140 ms fade, with a repaint on every intermediate colour.
    _anim->setDuration(140);
    connect(_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _latar = v.value<QColor>();
        update();
    });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(12, 10, 12, 10);
    _kosong = ringkas::tx2(QStringLiteral("Belum ada riwayat shift sebelumnya untuk akunmu."),
        kit::t(12, 400, kit::rgba(warna::sekunder)));
    l->addWidget(_kosong);
    _rinci = new QWidget;
    auto* kisi = new QGridLayout(_rinci);
    kisi->setContentsMargins(0, 0, 0, 0);
    kisi->setVerticalSpacing(4);
    kisi->addWidget(ringkas::tx(QStringLiteral("Saldo akhir shift terakhirmu"), kit::t(12, 400, kit::rgba(warna::teks))), 0, 0);
    _saldo = ringkas::txKanan(QString(), kit::mono(12, 600, kit::rgba(warna::teks)));
    kisi->addWidget(_saldo, 0, 1);
    _ditutup = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    kisi->addWidget(_ditutup, 1, 0);
    _selisih = ringkas::txKanan(QString(), kit::mono(12, 700, kit::rgba(warna::sukses)));
    _selisih->setObjectName(QStringLiteral("teks-selisih"));
    kisi->addWidget(_selisih, 1, 1);
    kisi->setColumnStretch(0, 1);
    kisi->setColumnStretch(1, 1);
    l->addWidget(_rinci);
}

void PerbandinganKas::atur(const std::optional<ShiftTerakhir>& terakhir, qint64 nominal)
{
    // Without history, the amount is compared against 0. For example, 500000 with no history gives
    // selisih 500000, so the warning background shows even though the detail rows are hidden.
    const qint64 selisih = nominal - (terakhir ? terakhir->kasPenutupan : 0);
    _kosong->setVisible(!terakhir);
    _rinci->setVisible(bool(terakhir));
    if (terakhir) {
        _saldo->aturTeks(QStringLiteral("Rp ") + format::ribuan(terakhir->kasPenutupan));
        _ditutup->aturTeks(login_screen::teksDitutup(terakhir->waktuTutup));
        _selisih->aturTeks(login_screen::teksSelisih(selisih));
        _selisih->aturGaya(kit::mono(12, 700, kit::rgba(selisih == 0 ? warna::sukses : warna::teksKurang)));
    } else {
        _selisih->aturTeks(QString());
    }
    const QColor tujuan = kit::rgba(selisih == 0 ? warna::latarJendela : warna::latarPeringatan);
    // The fade restarts only when the target colour changes, so typing further digits that keep
    // the same outcome does not restart it. Before the first start, endValue holds no colour, so
    // the first call always animates.
    if (tujuan != _anim->endValue().value<QColor>()) {
        _anim->stop();
        // Starting from the current _latar lets an interrupted fade continue from the colour
        // already on screen.
        _anim->setStartValue(_latar);
        _anim->setEndValue(tujuan);
        _anim->start();
    }
}

// Returns the text last set on the difference label, which is empty when there is no history.
QString PerbandinganKas::teksSelisih() const { return _selisih->teks(); }

void PerbandinganKas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_latar);
    // The background is a rounded rectangle with a 4 px radius, filled with the colour the
    // animation last produced.
    p.drawRoundedRect(QRectF(rect()), 4, 4);
}
