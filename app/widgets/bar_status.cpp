#include "widgets/bar_status.h"

#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>

BarStatus::BarStatus(std::vector<Unsur> petunjuk, const QString& pesan, QWidget* kanan, QColor warna,
                     QWidget* parent)
    : Pita(warna, {.atas = kit::rgba(warna::garisBingkai), .bawah = std::nullopt}, parent)
{
    auto* l = tataKotak<QHBoxLayout>(this, tepi({10, 0, 10, 0}), 0);
    for (size_t i = 0; i < petunjuk.size(); ++i) {
        if (i)
            l->addSpacing(14);
        QWidget* w =
            petunjuk[i].widget ? petunjuk[i].widget : ringkas::txLepas(petunjuk[i].teks, gayaPetunjuk());
        l->addWidget(w, 0, Qt::AlignVCenter);
    }
    // The message takes the room the hints leave, right-aligned; a long one
    // wraps onto a second line and the strip grows with it.
    l->addSpacing(14);
    _pesan = ringkas::tx2(QString(), kit::t(10.5, 600));
    _pesan->aturRata(Qt::AlignRight);
    l->addWidget(_pesan, 1, Qt::AlignVCenter);
    // Room only while the message is hidden (the message's stretch takes
    // it otherwise): it keeps the hints together and kanan at the right.
    l->addStretch(0);
    _kanan = kanan;
    if (_kanan)
        l->addWidget(_kanan, 0, Qt::AlignVCenter);
    aturPesan(pesan);
    setMinimumHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

kit::Gaya BarStatus::gayaPetunjuk()
{
    return kit::t(10.5, 400, kit::rgba(warna::sekunder));
}

void BarStatus::aturPesan(const QString& pesan)
{
    const bool galat = Kilasan::adalahGalat(pesan);
    _keadaan = pesan.isEmpty() ? Keadaan::kosong : galat ? Keadaan::galat : Keadaan::sukses;
    _pesan->aturTeks(Kilasan::teksTampil(pesan));
    _pesan->aturGaya(kit::t(10.5, 600, kit::rgba(galat ? warna::titikGalat : warna::sukses)));
    _pesan->setVisible(!pesan.isEmpty());
    if (_kanan)
        _kanan->setVisible(pesan.isEmpty());
}

QString BarStatus::pesanTampil() const { return _keadaan == Keadaan::kosong ? QString() : _pesan->teks(); }
