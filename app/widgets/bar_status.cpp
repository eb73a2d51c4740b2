#include "widgets/bar_status.h"

#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>

#include <algorithm>

BarStatus::BarStatus(std::vector<Unsur> petunjuk, const QString& pesan, QWidget* kanan, QColor warna,
                     QWidget* parent)
    : Pita(warna, {.atas = kit::rgba(warna::garisBingkai), .bawah = std::nullopt}, parent)
{
    auto* l = tataKotak<QHBoxLayout>(this, tepi({10, 0, 10, 0}), 0);
    // A hidden hint leaves no gap: the spacing is the row's own.
    _kiri = new QWidget;
    auto* lKiri = tataKotak<QHBoxLayout>(_kiri, {}, 14);
    for (const Unsur& u : petunjuk) {
        QWidget* w = u.widget ? u.widget : ringkas::txLepas(u.teks, gayaPetunjuk());
        lKiri->addWidget(w, 0, Qt::AlignVCenter);
        _petunjuk.push_back(w);
    }
    l->addWidget(_kiri, 0, Qt::AlignVCenter);
    // The message takes the room the hints leave, right-aligned; one longer
    // than the whole row wraps onto a second line and the strip grows with it.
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
    _beriRuang();
}

void BarStatus::resizeEvent(QResizeEvent* e)
{
    Pita::resizeEvent(e);
    _beriRuang();
}

void BarStatus::_beriRuang()
{
    // Showing or hiding a hint can resize the bar at once: that turn is
    // this one's.
    if (_menata)
        return;
    _menata = true;
    const auto disisihkan = [this](const QWidget* w) {
        return std::find(_disisihkan.cbegin(), _disisihkan.cend(), w) != _disisihkan.cend();
    };
    // The hints shown but for this bar (a page hides some itself).
    std::vector<QWidget*> tampil;
    for (QWidget* w : _petunjuk)
        if (!w->isHidden() || disisihkan(w))
            tampil.push_back(w);
    std::vector<QWidget*> sisih;
    if (_keadaan != Keadaan::kosong) {
        const QMargins m = layout()->contentsMargins();
        const int ruang = width() - m.left() - m.right() - 14 - _pesan->sizeHint().width();
        const int jarak = _kiri->layout()->spacing();
        int lebar = 0;
        for (const QWidget* w : tampil)
            lebar += w->sizeHint().width() + jarak;
        lebar -= jarak;
        for (auto it = tampil.rbegin(); it != tampil.rend() && lebar > ruang; ++it) {
            lebar -= (*it)->sizeHint().width() + jarak;
            sisih.push_back(*it);
        }
    }
    for (QWidget* w : _disisihkan)
        if (std::find(sisih.cbegin(), sisih.cend(), w) == sisih.cend())
            w->show();
    for (QWidget* w : sisih)
        w->hide();
    _disisihkan = std::move(sisih);
    _menata = false;
}

QString BarStatus::pesanTampil() const { return _keadaan == Keadaan::kosong ? QString() : _pesan->teks(); }
