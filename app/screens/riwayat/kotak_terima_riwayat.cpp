/*
 * Builds the receive-payment box once and refreshes it in place for each note. The constructor
 * wires every control to a RiwayatPageState setter, and segarkan reads the state back, so the
 * method, typed amount and chosen account live in the state, not in the widgets. A press or
 * keystroke goes to the state, and the next segarkan call shows what it kept. "Terima", and Enter
 * in the amount field, act on the note the state shows at that moment (kini()), not on the note
 * last passed to segarkan.
 */
#include "screens/riwayat/kotak_terima_riwayat.h"

#include "screens/riwayat/riwayat_page_state.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bagian_panel.h"
#include "widgets/bantu_panel.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The fixed order of the payment methods: the arrow keys step through it by index, and segarkan
// builds the segments from it.
const QStringList& daftarMetode()
{
    static const QStringList metode{QStringLiteral("Tunai"), QStringLiteral("QRIS"),
                                    QStringLiteral("Transfer"), QStringLiteral("Debit")};
    return metode;
}

} // namespace

KotakTerimaRiwayat::KotakTerimaRiwayat(RiwayatPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    setObjectName(QStringLiteral("kotakTerima"));
    auto* l = tataKotak<QVBoxLayout>(this, {10, 8, 10, 8}, 6);
    l->addWidget(bagian_panel::teksJudul(QStringLiteral("TERIMA PEMBAYARAN")));

    auto* baris = new QWidget;
    auto* lb = tataKotak<QHBoxLayout>(baris, {}, 6);
    _metode = new Segmen<QString>({});
    _metode->setObjectName(QStringLiteral("metodeTerima"));
    // Tab reaches the method; the arrows step through it.
    const auto geserMetode = [this](int arah) {
        // A method not in the list gives index -1, so either arrow lands on "Tunai". Otherwise the
        // step is clamped at both ends: from "QRIS" (1) left gives "Tunai" (0), and from "Debit"
        // (3) right stays on "Debit".
        const int i = std::clamp(int(daftarMetode().indexOf(_s->metodeTerima())) + arah, 0,
                                 int(daftarMetode().size()) - 1);
        _s->aturMetodeTerima(daftarMetode().at(i));
    };
    lb->addWidget(new KendaliFokus(
        _metode, {.mundur = [geserMetode] { geserMetode(-1); }, .maju = [geserMetode] { geserMetode(1); }}));
    // Looked up when pressed; with no note shown the press does nothing.
    const auto terima = [this] {
        if (const NotaRiwayat* kini = _s->kini())
            _s->terimaDari(*kini);
    };
    _jumlah = new Isian({.saatUbah = [this](const QString& t) { _s->aturJumlahTerima(t); },
                         .saatKirim = [terima](const QString&) { terima(); },
                         .tinggi = 26,
                         .gaya = kit::mono(12.5, 700),
                         .rata = Qt::AlignRight,
                         .angka = true});
    _jumlah->setObjectName(QStringLiteral("jumlahTerima"));
    lb->addWidget(_jumlah, 1);
    _terima = new Tbl({.label = QStringLiteral("Terima"), .gaya = GayaTombol::merah});
    _terima->setObjectName(QStringLiteral("riwayat-terima"));
    auto* kunciTerima = new KendaliFokus(_terima, {.tekan = terima});
    kunciTerima->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lb->addWidget(kunciTerima);
    l->addWidget(baris);

    _barisAkun = new QWidget;
    auto* la = tataKotak<QHBoxLayout>(_barisAkun, {}, 0);
    _akun = new Pilih<qint64>({});
    _akun->setObjectName(QStringLiteral("akunTerima"));
    // Steps only through the bank accounts; with none the arrows do nothing. An account id not
    // found leaves i at -1, so either arrow picks the first account. If an id occurs twice, the
    // last match counts.
    const auto geserAkun = [this](int arah) {
        const QList<AkunBank>& bank = _s->akunBank();
        if (bank.isEmpty())
            return;
        int i = -1;
        for (int j = 0; j < bank.size(); ++j)
            if (_s->akunTerima() == bank.at(j).id)
                i = j;
        _s->aturAkunTerima(bank.at(std::clamp(i + arah, 0, int(bank.size()) - 1)).id);
    };
    la->addWidget(
        new KendaliFokus(_akun,
                         {.mundur = [geserAkun] { geserAkun(-1); }, .maju = [geserAkun] { geserAkun(1); }}),
        1);
    l->addWidget(_barisAkun);

    _catatan = ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::teksRedup)));
    _catatan->setObjectName(QStringLiteral("catatanTerima"));
    l->addWidget(_catatan);
}

void KotakTerimaRiwayat::segarkan(const NotaRiwayat& n)
{
    // The segments are rebuilt only when the state's method differs from the one last shown.
    // _metodeTampil starts empty, so the first refresh always builds them.
    if (_metodeTampil != _s->metodeTerima()) {
        _metodeTampil = _s->metodeTerima();
        std::vector<Segmen<QString>::Opsi> metode;
        for (const QString& m : daftarMetode())
            metode.emplace_back(m, m);
        // Narrow enough to leave the amount room for millions in the panel.
        _metode->atur({.pilihan = metode,
                       .nilai = _metodeTampil,
                       .saatUbah = [this](const QString& m) { _s->aturMetodeTerima(m); },
                       .tampilan = {.tinggi = 26, .ukuran = 11.5, .padH = 6}});
    }

    // An empty typed amount shows the note's open receivable; any typed text is shown as typed,
    // and the field is set only when its text differs.
    const QString tampil = _s->jumlahTerima().isEmpty() ? format::angka(n.sisaPiutang) : _s->jumlahTerima();
    if (_jumlah->teks() != tampil)
        _jumlah->aturTeks(tampil);

    const qint64 jumlah = _s->jumlahAkanDiterima(n);
    // "Terima" is disabled while the state is busy or when the amount to be received is below 1.
    const bool mati = _s->sibuk() || jumlah < 1;
    // Bound to the note shown when pressed.
    _terima->aturBilaBerubah({.label = _s->mengirim() ? QStringLiteral("…") : QStringLiteral("Terima"),
                              .saatTekan =
                                  [this] {
                                      if (const NotaRiwayat* kini = _s->kini())
                                          _s->terimaDari(*kini);
                                  },
                              .gaya = GayaTombol::merah,
                              .mati = mati});

    // The account row exists only for methods other than cash, and its choices are rebuilt from
    // the state's bank accounts on every refresh.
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
    // With a receivable of 500000 and an amount of 200000 this reads as a partial payment with
    // 300000 left; an amount equal to or above the receivable gives the full-settlement text.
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
    // The half-pixel inset keeps the 1 px frame inside the widget's rectangle.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}
