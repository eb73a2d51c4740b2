#include "screens/shell/panel_daftar.h"

#include "widgets/bantu_panel.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"

#include <QStackedLayout>
#include <QVBoxLayout>

PanelDaftar::PanelDaftar(Bagian b, QWidget* parent)
    : QWidget(parent), _saatHalaman(std::move(b.saatHalaman)), _saatUkuran(std::move(b.saatUkuran)),
      _kolom(tataKotak<QVBoxLayout>(this, {}, 0)), _kepala(b.kepala)
{
    latarPutih(this);
    _kolom->addWidget(_kepala);

    auto* badan = new QWidget;
    _tumpuk = new QStackedLayout(badan);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(0xFF8A9099)), Qt::AlignCenter);
    _kosong->setObjectName(b.namaKosong);
    b.model->setParent(this);
    b.delegasi->setParent(this);
    _tampilan = new TampilanDaftar(b.namaDaftar, b.model, b.delegasi);
    _tumpuk->addWidget(_kosong);
    _tumpuk->addWidget(_tampilan);
    _kolom->addWidget(badan, 1);

    _paginasi = new Paginasi({});
    _paginasi->setObjectName(b.namaPaginasi);
    _kolom->addWidget(_paginasi);
}

QString PanelDaftar::teksKosong() const
{
    return _tumpuk->currentIndex() == 0 ? _kosong->teks() : QString();
}

void PanelDaftar::tampilkan(Keadaan k)
{
    if (!k.adaBaris)
        _kosong->aturTeks(k.teksKosong);
    _tumpuk->setCurrentIndex(k.adaBaris ? 1 : 0);
    const auto sama = [](const Keadaan& a, const Keadaan& b) {
        return a.info == b.info && a.halaman == b.halaman && a.jumlahHalaman == b.jumlahHalaman &&
            a.ukuran == b.ukuran && a.ukuranPilihan == b.ukuranPilihan && a.tambahan == b.tambahan;
    };
    if (_pager && sama(*_pager, k))
        return;
    _pager = k;
    _paginasi->atur({.info = k.info,
                     .halaman = k.halaman,
                     .jumlahHalaman = k.jumlahHalaman,
                     .saatHalaman = _saatHalaman,
                     .ukuranPilihan = std::move(k.ukuranPilihan),
                     .ukuran = k.ukuran,
                     .saatUkuran = _saatUkuran,
                     .ujung = false,
                     .tambahan = std::move(k.tambahan)});
}

void PanelDaftar::gulirKe(int baris)
{
    if (baris >= 0)
        _tampilan->scrollTo(_tampilan->model()->index(baris, 0));
}

void PanelDaftar::gantiKepala(QWidget* kepala)
{
    gantiWidget(_kolom, _kepala, kepala);
}
