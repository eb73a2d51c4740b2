#include "widgets/panel.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
const QColor garisPanel = kit::rgba(0xFFDCDFE4);
} // namespace

DuaPanel::DuaPanel(std::vector<QWidget*> anak, std::vector<Kol> kolom, QWidget* parent) : QWidget(parent)
{
    auto* l = new TataKolom(std::move(kolom), 1, {}, this);
    for (QWidget* w : anak)
        l->addWidget(w);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DuaPanel::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), garisPanel);
}

KepalaPanel::KepalaPanel(std::vector<QWidget*> kiri, QWidget* kanan, int tinggiMin, QMargins pad, QWidget* parent)
    : Pita(kit::rgba(0xFFF5F6F8), {.atas = std::nullopt, .bawah = garisPanel}, parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(tepi(pad));
    l->setSpacing(8);
    for (QWidget* w : kiri)
        l->addWidget(w, 0, Qt::AlignVCenter);
    l->addStretch(1);
    if (kanan)
        l->addWidget(kanan, 0, Qt::AlignVCenter);
    setMinimumHeight(tinggiMin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

KakiPanel::KakiPanel(std::vector<QWidget*> kiri, std::vector<QWidget*> kanan, QMargins pad, QWidget* parent)
    : Pita(Qt::transparent, {.atas = garisPanel, .bawah = std::nullopt}, parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(tepi(pad));
    l->setSpacing(0);
    for (size_t i = 0; i < kiri.size(); ++i) {
        if (i)
            l->addSpacing(4);
        l->addWidget(kiri[i], 0, Qt::AlignVCenter);
    }
    l->addStretch(1);
    for (size_t i = 0; i < kanan.size(); ++i) {
        if (i)
            l->addSpacing(4);
        l->addWidget(kanan[i], 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

BarisRincian::BarisRincian(std::optional<int> tinggi, QWidget* anak, QMargins pad, QColor warnaIsi, QWidget* parent)
    : Pita(warnaIsi, {.atas = kit::rgba(0xFFECEEF1), .bawah = std::nullopt}, parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(tepi(pad));
    l->setSpacing(0);
    if (anak)
        l->addWidget(anak, 1, Qt::AlignVCenter);
    if (tinggi)
        setFixedHeight(*tinggi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PemisahTegak::PemisahTegak(QWidget* parent) : QWidget(parent) { setFixedSize(1, 14); }

void PemisahTegak::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), garisPanel);
}
