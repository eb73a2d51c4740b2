#include "screens/pengumuman/spanduk_pengumuman.h"

#include "screens/pembaruan/strip_spanduk.h"
#include "services/pengumuman_api.h"
#include "widgets/kit.h"

#include <QVBoxLayout>

namespace {

StripSpanduk::Warna warnaUntuk(TingkatPengumuman t)
{
    switch (t) {
    case TingkatPengumuman::peringatan:
        return {kit::rgba(0xFFFBF0D6), kit::rgba(0xFF946500)};
    case TingkatPengumuman::penting:
        return {kit::rgba(0xFFFDECED), kit::rgba(0xFFC8262D)};
    case TingkatPengumuman::info:
        break;
    }
    return {kit::rgba(0xFFE6EEFB), kit::rgba(0xFF2A5BB8)};
}

} // namespace

SpandukPengumuman::SpandukPengumuman(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("spanduk-pengumuman"));
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    connect(&pengumuman_api::daftarPengumuman(), &NilaiDasar::berubah, this, [this] { _segarkan(); });
    connect(&pengumuman_api::pengumumanDitutup(), &NilaiDasar::berubah, this, [this] { _segarkan(); });
    _segarkan();
}

void SpandukPengumuman::_segarkan()
{
    // The old strips may hold the close mark being clicked.
    for (StripSpanduk* s : std::as_const(_strip)) {
        s->hide();
        s->deleteLater();
    }
    _strip.clear();
    const QList<Pengumuman> tampil = pengumuman_api::pengumumanTampil();
    for (const Pengumuman& p : tampil) {
        const QString id = QString::number(p.id);
        auto* s = new StripSpanduk(
            {
                .warna = warnaUntuk(p.tingkat),
                .judul = p.judul,
                .isi = p.isi,
                .saatTutup = [p] { pengumuman_api::tutupPengumuman(p); },
                .kunciTutup = QStringLiteral("pengumuman-tutup-") + id,
            },
            this);
        s->setObjectName(QStringLiteral("pengumuman-") + id);
        layout()->addWidget(s);
        _strip.append(s);
    }
    setVisible(!tampil.isEmpty());
}
