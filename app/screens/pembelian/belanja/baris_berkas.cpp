#include "screens/pembelian/belanja/baris_berkas.h"

#include "theme/warna.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"

#include <QHBoxLayout>

BarisBerkas::BarisBerkas()
{
    auto* l = tataKotak<QHBoxLayout>(this, {0, 2, 0, 2}, 6);
    l->addWidget(ringkas::txLepas(QStringLiteral("•"), kit::t(12, 400, kit::rgba(warna::sekunder))));
    _nama = ringkas::tx(QString(), kit::t(12));
    l->addWidget(_nama, 1);
    _tunggu = ringkas::txLepas(QStringLiteral("diunggah saat disimpan"),
                               kit::t(10.5, 400, kit::rgba(warna::samar)));
    l->addWidget(_tunggu);
    _hapus = new TandaHapus({});
    l->addWidget(_hapus);
}

void BarisBerkas::atur(const Isi& isi)
{
    setObjectName(QStringLiteral("barisBerkas"));
    _nama->aturTeks(isi.nama);
    _nama->setToolTip(isi.nama);
    _tunggu->setVisible(isi.menunggu);
    // One press removes: a second one (a double click) finds no action
    // until the row is set again after the removal or its failure.
    Aksi hapus;
    if (isi.hapus)
        hapus = [this, aksi = isi.hapus] {
            _hapus->aturSaatTekan({});
            aksi();
        };
    _hapus->aturSaatTekan(std::move(hapus));
}

QString BarisBerkas::nama() const
{
    return _nama->teks();
}
