/*
 * Shows a dismissible strip announcing an optional update, rebuilt whenever the update answer or
 * the dismissed version changes. The strip hides for mandatory updates, for answers without a
 * version, and for the version already dismissed. Closing it stores that version, so a different
 * later version shows again. When a download link exists, the strip's action opens it through the
 * given opener, or through the system's when none was given.
 */
#include "screens/pembaruan/spanduk_pembaruan.h"

#include "screens/pembaruan/strip_spanduk.h"
#include "services/pembaruan.h"
#include "services/pembuka_tautan.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"

#include <QVBoxLayout>

SpandukPembaruan::SpandukPembaruan(PembukaTautan* pembuka, QWidget* parent)
    : QWidget(parent), _pembuka(pembuka ? pembuka : &tautan_ui::pembukaSistem())
{
    tataKotak<QVBoxLayout>(this, {}, 0);
    connect(&pembaruan::infoPembaruan(), &NilaiDasar::berubah, this, [this] { _segarkan(); });
    connect(&pembaruan::versiSpandukDitutup(), &NilaiDasar::berubah, this, [this] { _segarkan(); });
    _segarkan();
}

void SpandukPembaruan::_segarkan()
{
    // The old strip may be the one whose close mark is being clicked.
    if (_strip) {
        _strip->hide();
        _strip->deleteLater();
    }
    _strip = nullptr;
    const auto& info = pembaruan::infoPembaruan().nilai();
    // An answer without a version counts as closed: there is nothing to name.
    const bool tampil = info && info->tersedia && !info->wajib && info->terbaru &&
        info->terbaru != pembaruan::versiSpandukDitutup().nilai();
    setVisible(tampil);
    if (!tampil)
        return;
    std::optional<QString> isi;
    // Replacing "\r\n" before "\n" makes a Windows line break one space, not two, so the notes
    // read as one line.
    if (info->catatan)
        isi = QString(*info->catatan)
                  .replace(QLatin1String("\r\n"), QLatin1String(" "))
                  .replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString versi = *info->terbaru;
    StripSpanduk::Param p{
        .warna = {kit::rgba(warna::isiInfo), kit::rgba(warna::teksInfo)},
        .judul = QStringLiteral("Versi ") + versi + QStringLiteral(" tersedia"),
        .isi = isi,
        .saatTutup = [versi] { pembaruan::versiSpandukDitutup().atur(versi); },
        .kunciTutup = QStringLiteral("spanduk-tutup"),
    };
    if (info->urlUnduh) {
        p.teksAksi = QStringLiteral("Unduh");
        // The opener and link are captured by value, so the action does not depend on this
        // widget's later rebuilds.
        p.aksi = [pembuka = _pembuka, url = *info->urlUnduh] { pembuka_tautan::bukaAman(*pembuka, url); };
    }
    _strip = new StripSpanduk(std::move(p), this);
    _strip->setObjectName(QStringLiteral("spanduk-pembaruan"));
    layout()->addWidget(_strip);
}
