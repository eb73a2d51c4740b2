/*
 * Shows one banner strip per announcement that pengumuman_api::pengumumanTampil() returns, under a
 * vertical layout with no margins. The constructor connects the berubah signals of both the
 * announcement list and the closed set to _segarkan and runs it once, so the strips always follow
 * both. Each refresh throws away every old strip and builds the set anew; closing a strip goes
 * back through tutupPengumuman, whose change to the closed set triggers the next refresh.
 */
#include "screens/pengumuman/spanduk_pengumuman.h"

#include "screens/pembaruan/strip_spanduk.h"
#include "services/pengumuman_api.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"

#include <QVBoxLayout>

namespace {

// Each level maps to a fill and an accent colour; info, and any value the switch does not name,
// falls through to the info pair.
StripSpanduk::Warna warnaUntuk(TingkatPengumuman t)
{
    switch (t) {
    case TingkatPengumuman::peringatan:
        return {kit::rgba(warna::isiPeringatan), kit::rgba(warna::peringatan)};
    case TingkatPengumuman::penting:
        return {kit::rgba(warna::isiGalat), kit::rgba(warna::galat)};
    case TingkatPengumuman::info:
        break;
    }
    return {kit::rgba(warna::isiInfo), kit::rgba(warna::teksInfo)};
}

} // namespace

SpandukPengumuman::SpandukPengumuman(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("spanduk-pengumuman"));
    tataKotak<QVBoxLayout>(this, {}, 0);
    connect(&pengumuman_api::daftarPengumuman(), &NilaiDasar::berubah, this, [this] { _segarkan(); });
    connect(&pengumuman_api::pengumumanDitutup(), &NilaiDasar::berubah, this, [this] { _segarkan(); });
    _segarkan();
}

void SpandukPengumuman::_segarkan()
{
    // The old strips may hold the close mark being clicked.
    for (StripSpanduk* s : std::as_const(_strip)) {
        // Hidden at once so it leaves the layout now, even though the deletion itself waits for
        // the event loop.
        s->hide();
        s->deleteLater();
    }
    _strip.clear();
    const QList<Pengumuman> tampil = pengumuman_api::pengumumanTampil();
    for (const Pengumuman& p : tampil) {
        const QString id = QString::number(p.id);
        // The close action captures its own copy of the announcement; the id goes into both the
        // strip's object name and its close key.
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
    // With nothing to show the whole banner hides, so it takes no room under the top bar.
    setVisible(!tampil.isEmpty());
}
