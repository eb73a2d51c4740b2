/*
 * Builds the full-window mandatory-update screen: a drag strip with the window buttons on top, and
 * a centred card rebuilt from _info and _galat whenever either changes. The card names the
 * required version and shows release notes when there are any. It offers a download button when a
 * link exists, or a note to contact an admin otherwise. Pressing download opens the link; when
 * that fails, the link is copied and an error line explains it, which triggers another rebuild.
 */
#include "screens/pembaruan/layar_wajib_update.h"

#include "build_config.h"
#include "screens/jendela/area_seret_jendela.h"
#include "screens/jendela/kontrol_jendela.h"
#include "services/pembaruan.h"
#include "services/pembuka_tautan.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kotak_garis.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The release notes on a light grey ground.
QWidget* kotakCatatanWajibUpdate(const QString& catatan)
{
    auto* kotak = new KotakIsi(kit::rgba(warna::hover));
    auto* l = new QVBoxLayout(kotak);
    l->setContentsMargins(12, 10, 12, 10);
    l->addWidget(new Paragraf(catatan, kit::t(12, 400, kit::rgba(warna::teksNetral))));
    return kotak;
}

} // namespace

// Without an opener the system's one is used, so _pembuka is not null afterwards.
LayarWajibUpdate::LayarWajibUpdate(InfoPembaruan info, PembukaTautan* pembuka, QWidget* parent)
    : QWidget(parent), _info(std::move(info)), _pembuka(pembuka ? pembuka : &tautan_ui::pembukaSistem())
{
    setObjectName(QStringLiteral("layar-wajib-update"));
    setFocusPolicy(Qt::StrongFocus);
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
    auto* atas = new QHBoxLayout;
    atas->setContentsMargins(0, 0, 0, 0);
    atas->setSpacing(0);
    auto* seret = new AreaSeretJendela;
    // The drag area is 34 high and stretches; the window controls keep their own width.
    seret->setFixedHeight(34);
    atas->addWidget(seret, 1);
    atas->addWidget(new KontrolJendela);
    kolom->addLayout(atas);
    _tengah = new QVBoxLayout;
    // Stretch 1 gives the centre all remaining height, so the card sits in the middle of the
    // window.
    kolom->addLayout(_tengah, 1);

    // A later answer that still says "must update" replaces what is shown.
    connect(&pembaruan::infoPembaruan(), &NilaiDasar::berubah, this, [this] {
        const auto& baru = pembaruan::infoPembaruan().nilai();
        // Only a mandatory answer that differs from the shown one causes a rebuild; a
        // non-mandatory or empty answer leaves the screen as it is.
        if (baru && baru->wajib && *baru != _info) {
            _info = *baru;
            _bangun();
        }
    });
    _bangun();
}

QString LayarWajibUpdate::galat() const
{
    return _galat;
}

void LayarWajibUpdate::_bangun()
{
    // The old card is hidden at once but deleted later, because unduh can run from a press of that
    // card's own button.
    if (_kotak) {
        _kotak->hide();
        _kotak->deleteLater();
    }
    auto* isi = new QWidget;
    auto* k = tataKotak<QVBoxLayout>(isi, {}, 12);
    k->addWidget(ringkas::tx(QStringLiteral("Perbarui aplikasi"), kit::t(20, 700, kit::rgba(warna::judul))));
    // Without a known latest version the text falls back to a generic too-old message; otherwise
    // it names both the required and the installed version.
    const QString pesan = _info.terbaru
        ? QStringLiteral("Versi ") + *_info.terbaru +
            QStringLiteral(" wajib dipasang untuk melanjutkan. Versi terpasang: ") +
            QString::fromUtf8(build_config::appVersion) + QLatin1Char('.')
        : QStringLiteral("Versi Ovra POS ini sudah terlalu lama. Pasang versi terbaru untuk melanjutkan.");
    auto* teks = new Paragraf(pesan, kit::t(13, 400, kit::rgba(warna::teksNetral)));
    teks->setObjectName(QStringLiteral("teks-wajib-update"));
    k->addWidget(teks);
    if (_info.catatan)
        k->addWidget(kotakCatatanWajibUpdate(*_info.catatan));
    const kit::Gaya abu = kit::t(11.5, 400, kit::rgba(warna::sekunder));
    // No link means no button, and unduh then returns without doing anything.
    if (!_info.urlUnduh) {
        k->addWidget(new Paragraf(QStringLiteral("Hubungi admin untuk mendapatkan versi terbaru."),
                                  kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter));
    } else {
        auto* tombol = new Tbl({.label = QStringLiteral("Unduh pembaruan"),
                                .saatTekan = [this] { unduh(); },
                                .gaya = GayaTombol::merah,
                                .tinggi = 38,
                                .ukuran = 13,
                                .tebal = 700,
                                .penuh = true});
        tombol->setObjectName(QStringLiteral("tombol-perbarui"));
        k->addWidget(tombol);
        k->addWidget(
            new Paragraf(QStringLiteral("Setelah terunduh, tutup Ovra POS lalu jalankan installernya. "
                                        "Pengaturan printer dan akun tidak hilang."),
                         abu, Qt::AlignHCenter));
    }
    // _galat is not cleared by a rebuild, so the error line stays when a newer answer replaces the
    // card.
    if (!_galat.isEmpty()) {
        auto* g = new Paragraf(_galat, kit::t(11.5, 400, kit::rgba(warna::galat)), Qt::AlignHCenter);
        g->setObjectName(QStringLiteral("galat-wajib-update"));
        k->addWidget(g);
    }
    _kotak = new KotakModal({.lebar = 460, .anak = isi});
    _tengah->addWidget(_kotak, 0, Qt::AlignCenter);
}

void LayarWajibUpdate::unduh()
{
    if (!_info.urlUnduh)
        return;
    const QString url = *_info.urlUnduh;
    // A successful open changes nothing on screen; only a failure copies the link and rebuilds to
    // show the error.
    if (pembuka_tautan::bukaAman(*_pembuka, url))
        return;
    _pembuka->salin(url);
    _galat = QStringLiteral("Browser tidak bisa dibuka. Alamat unduhan sudah disalin: tempel di browser.");
    _bangun();
}

void LayarWajibUpdate::paintEvent(QPaintEvent*)
{
    // The whole area is painted, so nothing underneath shows through this overlay.
    QPainter(this).fillRect(rect(), kit::rgba(warna::garisBaris));
}

