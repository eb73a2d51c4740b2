#include "screens/riwayat/kotak_terima_riwayat.h"

#include "screens/riwayat/riwayat_page_state.h"
#include "theme/tema.h"
#include "utils/format.h"
#include "widgets/bagian_panel.h"
#include "widgets/bantu_panel.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

KotakTerimaRiwayat::KotakTerimaRiwayat(RiwayatPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    setObjectName(QStringLiteral("kotakTerima"));
    auto* l = tataKotak<QVBoxLayout>(this, {10, 8, 10, 8}, 6);
    l->addWidget(bagian_panel::teksJudul(QStringLiteral("TERIMA PEMBAYARAN")));

    auto* baris = new QWidget;
    auto* lb = tataKotak<QHBoxLayout>(baris, {}, 6);
    _metode = new Segmen<QString>({});
    _metode->setObjectName(QStringLiteral("metodeTerima"));
    lb->addWidget(_metode);
    _jumlah = new Isian({.saatUbah = [this](const QString& t) { _s->aturJumlahTerima(t); },
                         .tinggi = 26,
                         .gaya = kit::mono(12.5, 700),
                         .rata = Qt::AlignRight,
                         .angka = true});
    _jumlah->setObjectName(QStringLiteral("jumlahTerima"));
    lb->addWidget(_jumlah, 1);
    _terima = new Tbl({.label = QStringLiteral("Terima"), .gaya = GayaTombol::merah});
    _terima->setObjectName(QStringLiteral("riwayat-terima"));
    lb->addWidget(_terima);
    l->addWidget(baris);

    _barisAkun = new QWidget;
    auto* la = tataKotak<QHBoxLayout>(_barisAkun, {}, 0);
    _akun = new Pilih<qint64>({});
    _akun->setObjectName(QStringLiteral("akunTerima"));
    la->addWidget(_akun, 1);
    l->addWidget(_barisAkun);

    _catatan = ringkas::tx(QString(), kit::t(11, 400, kit::rgba(0xFF5D636D)));
    _catatan->setObjectName(QStringLiteral("catatanTerima"));
    l->addWidget(_catatan);
}

void KotakTerimaRiwayat::segarkan(const NotaRiwayat& n)
{
    if (_metodeTampil != _s->metodeTerima()) {
        _metodeTampil = _s->metodeTerima();
        std::vector<Segmen<QString>::Opsi> metode;
        for (const char* m : {"Tunai", "QRIS", "Transfer", "Debit"})
            metode.emplace_back(QString::fromLatin1(m), QString::fromLatin1(m));
        _metode->atur({.pilihan = metode, .nilai = _metodeTampil, .saatUbah = [this](const QString& m) {
                           _s->aturMetodeTerima(m);
                       }});
    }

    const QString tampil = _s->jumlahTerima().isEmpty() ? format::angka(n.sisaPiutang) : _s->jumlahTerima();
    if (_jumlah->teks() != tampil)
        _jumlah->aturTeks(tampil);

    const qint64 jumlah = _s->jumlahAkanDiterima(n);
    const bool mati = _s->sibuk() || jumlah < 1;
    // Bound to the note shown when pressed.
    _terima->aturBilaBerubah({.label = _s->sibuk() ? QStringLiteral("…") : QStringLiteral("Terima"),
                              .saatTekan =
                                  [this] {
                                      if (const NotaRiwayat* kini = _s->kini())
                                          _s->terimaDari(*kini);
                                  },
                              .gaya = GayaTombol::merah,
                              .mati = mati});

    const bool tunai = _s->metodeTerima() == QLatin1String("Tunai");
    _barisAkun->setVisible(!tunai);
    if (!tunai) {
        std::vector<Pilih<qint64>::Opsi> akun;
        for (const AkunBank& b : _s->akunBank())
            akun.emplace_back(b.id, (b.bank + u' ' + b.noRekening).trimmed());
        _akun->atur({.nilai = _s->akunTerima(),
                     .pilihan = akun,
                     .saatUbah = [this](const qint64& id) { _s->aturAkunTerima(id); },
                     .tampilan = {.tinggi = 26, .petunjuk = QStringLiteral("Pilih akun tujuan")}});
    }
    _catatan->aturTeks(jumlah < n.sisaPiutang
                           ? QStringLiteral("Bayar sebagian · sisa ") + format::rp(n.sisaPiutang - jumlah)
                           : QStringLiteral("Pelunasan penuh · status menjadi LUNAS"));
}

void KotakTerimaRiwayat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(W::aksenBingkai(), 1));
    p.setBrush(W::aksenSamar());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}
