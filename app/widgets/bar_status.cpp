#include "widgets/bar_status.h"

#include "widgets/ringkas.h"

#include <QHBoxLayout>

BarStatus::BarStatus(std::vector<Unsur> petunjuk, const QString& pesan, QWidget* kanan, QColor warna, QWidget* parent)
    : Pita(warna, {.atas = kit::rgba(0xFFDCDFE4), .bawah = std::nullopt}, parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(tepi({10, 0, 10, 0}));
    l->setSpacing(0);
    const kit::Gaya gayaPetunjuk = kit::t(10.5, 400, kit::rgba(0xFF6B717B));
    for (size_t i = 0; i < petunjuk.size(); ++i) {
        if (i)
            l->addSpacing(14);
        QWidget* w = petunjuk[i].widget ? petunjuk[i].widget : ringkas::txLepas(petunjuk[i].teks, gayaPetunjuk);
        l->addWidget(w, 0, Qt::AlignVCenter);
    }
    l->addStretch(1);
    if (pesan.isEmpty()) {
        if (kanan)
            l->addWidget(kanan, 0, Qt::AlignVCenter);
    } else if (pesan.front() == tandaGalat) {
        _keadaan = Keadaan::galat;
        _pesan = ringkas::txLepas(pesan.mid(1), kit::t(10.5, 600, kit::rgba(0xFFD8323A)));
    } else {
        _keadaan = Keadaan::sukses;
        _pesan = ringkas::txLepas(QStringLiteral("✓ ") + pesan, kit::t(10.5, 600, kit::rgba(0xFF1D8A52)));
    }
    if (_pesan)
        l->addWidget(_pesan, 0, Qt::AlignVCenter);
    if (kanan && !pesan.isEmpty())
        kanan->deleteLater();
    setFixedHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString BarStatus::pesanTampil() const { return _pesan ? _pesan->teks() : QString(); }
