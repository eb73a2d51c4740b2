#include "screens/shell/spanduk_tak_pasti.h"

#include "screens/pembaruan/strip_spanduk.h"
#include "theme/warna_tetap.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"

#include <QVBoxLayout>

SpandukTakPasti::SpandukTakPasti(QWidget* parent) : QWidget(parent)
{
    tataKotak<QVBoxLayout>(this, {}, 0);
    connect(&IngatanTakPasti::aplikasi(), &IngatanTakPasti::berubah, this, [this] { _segarkan(); });
    _segarkan();
}

void SpandukTakPasti::_segarkan()
{
    const QString pesan = IngatanTakPasti::aplikasi().pesanBerkas();
    if (_strip && _strip->param().isi == pesan)
        return;
    // The old strip may be the one whose close mark is being clicked.
    if (_strip) {
        _strip->hide();
        _strip->deleteLater();
        _strip = nullptr;
    }
    setVisible(!pesan.isEmpty());
    if (pesan.isEmpty())
        return;
    _strip = new StripSpanduk({.warna = {kit::rgba(warna::isiPeringatan), kit::rgba(warna::teksPeringatanTua)},
                               .judul = QStringLiteral("Catatan kiriman tidak terbaca"),
                               .isi = pesan,
                               .saatTutup = [] { IngatanTakPasti::aplikasi().tutupPesanBerkas(); },
                               .kunciTutup = QStringLiteral("spanduk-tak-pasti-tutup")},
                              this);
    _strip->setObjectName(QStringLiteral("spanduk-tak-pasti"));
    layout()->addWidget(_strip);
}
