/*
 * Builds one saved-account row: an avatar, the name, the role with the time since last use, a
 * hidden "Hapus" link and a key hint showing the row's number. It has two separate highlights:
 * hover, which comes from Sorot, and the selected flag, which is set through aturSorotan.
 */
#include "screens/login/baris_akun.h"

#include "screens/login/elemen_login.h"
#include "screens/login/login_teks.h"
#include "theme/warna_tetap.h"
#include "utils/jam.h"
#include "widgets/bantu_panel.h"
#include "widgets/kbd.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

BarisAkun::BarisAkun(const AkunTersimpan& akun, int nomor, Aksi saatPilih, Aksi saatLupakan, QWidget* parent)
    : Sorot(parent), _akun(akun)
{
    aturSaatTekan(std::move(saatPilih));
    setFixedHeight(56);
    auto* l = tataKotak<QHBoxLayout>(this, {14, 0, 12, 0}, 12);
    l->addWidget(new Avatar(akun.inisial(), akun.pemilik, 36), 0, Qt::AlignVCenter);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    kolom->addStretch(1);
    kolom->addWidget(ringkas::tx(akun.namaTampil(), kit::t(13.5, 600, kit::rgba(warna::judul))));
    kolom->addWidget(ringkas::tx(akun.peran + QStringLiteral(" · ")
            + login_screen::waktuTerakhir(akun.terakhir, jam::sekarang()),
        kit::t(11.5, 400, kit::rgba(warna::sekunder))));
    kolom->addStretch(1);
    l->addLayout(kolom, 1);
    _hapus = new TautanKecil(QStringLiteral("Hapus"), std::move(saatLupakan));
    _hapus->setVisible(false);
    l->addWidget(_hapus, 0, Qt::AlignVCenter);
    l->addWidget(new Kbd(QString::number(nomor)), 0, Qt::AlignVCenter);
}

QWidget* BarisAkun::tautanHapus() const { return _hapus; }

void BarisAkun::aturSorotan(bool disorot)
{
    // Skips the repaint when the flag does not change.
    if (disorot == _disorot)
        return;
    _disorot = disorot;
    update();
}

void BarisAkun::sorotBerubah()
{
    // The delete link is shown only while the row is hovered.
    _hapus->setVisible(sorot());
    update();
}

void BarisAkun::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // The hover fill takes precedence over the selected fill, but the 3px accent bar on the left
    // is drawn whenever the row is selected, even while it is hovered.
    p.fillRect(r, sorot() ? kit::aksenPucat() : _disorot ? kit::rgba(warna::latarPanel) : QColor(Qt::white));
    if (_disorot)
        p.fillRect(QRect(r.left(), r.top(), 3, r.height()), kit::aksen());
}
