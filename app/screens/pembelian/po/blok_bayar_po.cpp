/*
 * Draws an order's supplier-payment block: the paid or unpaid status, the list of payments,
 * refunds and supplier discounts in a three-column grid, the refund and discount buttons, the due
 * date, the remaining debt and the payment form. atur takes an order and redraws everything, then
 * calls _segarkanForm. _segarkanForm also runs alone on the view state's bayarBerubah and redraws
 * only the form, reading the account list, the chosen account, the amount and the note from
 * PoViewState. Every action captures a copy of the order as it was drawn and hands it to the
 * state's method.
 */
#include "screens/pembelian/po/blok_bayar_po.h"

#include "screens/pembelian/po/po_view_state.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/pilih.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Date 70 wide, description taking the rest, and the amount starting at 96, which atur widens to
// fit the amounts.
const std::vector<Kol> kolomBayar{Kol::tetap(70), Kol::fleks(), Kol::tetap(96)};

bool lunas(const DetailPo& d)
{
    // Any remaining debt below 1, zero or negative, reads as paid.
    return d.sisa < 1;
}

// One money movement as the block writes it: date, description, amount, colour.
struct TeksBayar {
    QString tanggal, keterangan, jumlah;
    QRgb warna;
};

// A discount reads "Diskon supplier" plus its reason after a dot, and anything else reads its
// account name or a dash. A refund is negated and prefixed with "+": jumlah -25000 gives "+"
// followed by angka(25000), in amber.
TeksBayar teksBayar(const BayarPo& b)
{
    TeksBayar t;
    t.tanggal = format::tglRingkas(b.waktu());
    if (b.diskon)
        t.keterangan = QStringLiteral("Diskon supplier") +
            (b.alasan.isEmpty() ? QString() : QStringLiteral(" · ") + b.alasan);
    else
        t.keterangan = b.akun.isEmpty() ? QStringLiteral("—") : b.akun;
    if (b.kembali) {
        t.jumlah = u'+' + format::angka(-b.jumlah);
        t.warna = warna::peringatan;
    } else {
        t.jumlah = format::angka(b.jumlah);
        // A discount is grey and a payment is green.
        t.warna = b.diskon ? warna::teksNetral : warna::sukses;
    }
    return t;
}

Tbl* tombolKecil(const QString& label, const char* nama)
{
    auto* t = new Tbl({.label = label, .tinggi = 24, .padH = 8, .ukuran = 11});
    t->setObjectName(QString::fromLatin1(nama));
    return t;
}

QWidget* barisNilai(Teks* label, Teks* nilai)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {0, 1, 0, 1}, 8);
    l->addWidget(label, 1);
    // The label stretches and the value keeps its width at the top, so a wrapped label does not
    // push the value down.
    l->addWidget(nilai, 0, Qt::AlignTop);
    return w;
}

} // namespace

// One payment, refund or supplier discount, in the block's columns.
struct IsiBarisBayar {
    // The widths travel with each row, so every row uses the widths computed for the whole list.
    BayarPo bayar;
    std::vector<Kol> kolom;
};

// One payment, refund or supplier discount.
class BarisBayarPo : public QWidget {
    Q_OBJECT
public:
    BarisBayarPo()
    {
        setObjectName(QStringLiteral("barisBayarPo"));
        _tanggal = ringkas::tx2(QString(), kit::mono(10, 400, kit::rgba(warna::sekunder)));
        _ket = ringkas::tx2(QString(), kit::t(11.5));
        _jumlah = ringkas::txLepas(QString(), kit::mono(11, 600), Qt::AlignRight);
        _grid = new Grid(kolomBayar, {_tanggal, _ket, _jumlah}, 6, Qt::AlignTop);
        tataKotak<QVBoxLayout>(this, {0, 2, 0, 2}, 0)->addWidget(_grid);
    }
    void atur(const IsiBarisBayar& isi)
    {
        // The columns are set before the texts, so the texts lay out on the widths of the current
        // list.
        _grid->aturKolom(isi.kolom);
        const TeksBayar t = teksBayar(isi.bayar);
        _tanggal->aturTeks(t.tanggal);
        _ket->aturTeks(t.keterangan);
        _jumlah->aturTeks(t.jumlah);
        // The colour is set on every atur because a row built earlier may have shown another kind
        // of entry.
        _jumlah->aturGaya(kit::mono(11, 600, kit::rgba(t.warna)));
    }

private:
    Grid* _grid;
    Teks* _tanggal;
    Teks* _ket;
    Teks* _jumlah;
};

BlokBayarPo::BlokBayarPo(PoViewState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    setObjectName(QStringLiteral("blokBayarPo"));
    auto* l = tataKotak<QVBoxLayout>(this, {0, 6, 0, 0}, 2);
    _lunas = ringkas::txLepas(QString(), kit::t(10.5, 700), Qt::AlignRight);
    _lunas->setObjectName(QStringLiteral("statusLunasPo"));
    l->addWidget(barisNilai(
        ringkas::tx(QStringLiteral("PEMBAYARAN KE SUPPLIER"), kit::t(9.5, 600, kit::rgba(warna::samar), 0.6)),
        _lunas));
    auto* daftar = new QWidget;
    _tataBaris = tataKotak<QVBoxLayout>(daftar, {}, 0);
    _tataBaris->addStretch(1);
    l->addWidget(daftar);
    _catatanKembali = ringkas::tx2(
        QStringLiteral("Baris \"+\" = uang kembali dari supplier (sudah mengurangi pembayaran)."),
        kit::t(10.5, 400, kit::rgba(warna::sekunder)));
    _catatanKembali->setObjectName(QStringLiteral("catatanKembaliPo"));
    l->addWidget(_catatanKembali);

    _kembalikan = tombolKecil(QStringLiteral("Kembalikan uang…"), "tombolKembalikanPo");
    _diskon = tombolKecil(QStringLiteral("Diskon dari supplier…"), "tombolDiskonPo");
    // The buttons sit inside KendaliFokus wrappers whose actions are set in atur; visibility is
    // switched on the wrappers, not on the buttons.
    _kunciKembalikan = new KendaliFokus(_kembalikan, {});
    _kunciDiskon = new KendaliFokus(_diskon, {});
    _barisTombol = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(_barisTombol, {0, 2, 0, 2}, 6);
    lt->addWidget(_kunciKembalikan);
    lt->addWidget(_kunciDiskon);
    lt->addStretch(1);
    l->addWidget(_barisTombol);

    _labelJt = ringkas::tx2(QString(), kit::t(12, 400, kit::rgba(warna::sekunder)));
    _nilaiJt = ringkas::txLepas(QString(), kit::t(12, 600));
    _nilaiJt->setObjectName(QStringLiteral("jatuhTempoPo"));
    _barisJt = barisNilai(_labelJt, _nilaiJt);
    l->addWidget(_barisJt);
    _sisa = ringkas::txLepas(QString(), kit::mono(13, 700));
    _sisa->setObjectName(QStringLiteral("sisaHutangPo"));
    l->addWidget(barisNilai(ringkas::tx2(QStringLiteral("Sisa hutang"), kit::t(12, 600)), _sisa));

    _form = new QWidget;
    auto* lf = tataKotak<QVBoxLayout>(_form, {0, 4, 0, 0}, 4);
    _infoAkun = ringkas::tx2(QString(), kit::t(11.5));
    _infoAkun->setObjectName(QStringLiteral("infoAkunBayarPo"));
    lf->addWidget(_infoAkun);
    _isiForm = new QWidget;
    auto* li = tataKotak<QVBoxLayout>(_isiForm, {}, 4);
    _akun = new Pilih<qint64>({});
    _akun->setObjectName(QStringLiteral("pilihAkunBayarPo"));
    _nominal = new Isian({.gaya = kit::mono(12, 700), .rata = Qt::AlignRight, .angka = true, .uang = true});
    _nominal->setObjectName(QStringLiteral("nominalBayarPo"));
    _nominal->setFixedWidth(110);
    _bayar = new Tbl({.label = QStringLiteral("Bayar"), .gaya = GayaTombol::gelap, .tinggi = 26});
    _bayar->setObjectName(QStringLiteral("tombolBayarPo"));
    auto* baris = new QWidget;
    auto* lb = tataKotak<QHBoxLayout>(baris, {}, 6);
    lb->addWidget(_akun, 1);
    lb->addWidget(_nominal);
    lb->addWidget(_bayar);
    li->addWidget(baris);
    _catatan = new Isian({.petunjuk = QStringLiteral("Catatan pembayaran (opsional)")});
    _catatan->setObjectName(QStringLiteral("catatanBayarPo"));
    li->addWidget(_catatan);
    lf->addWidget(_isiForm);
    l->addWidget(_form);

    // Only the form follows bayarBerubah; the list and totals change only through atur.
    connect(s, &PoViewState::bayarBerubah, this, &BlokBayarPo::_segarkanForm);
}

void BlokBayarPo::atur(const DetailPo& d)
{
    // Kept so that _segarkanForm can redraw on bayarBerubah without being given an order.
    _d = d;
    _lunas->aturTeks(lunas(d) ? QStringLiteral("Lunas") : QStringLiteral("Belum lunas"));
    _lunas->aturGaya(kit::t(10.5, 700, kit::rgba(lunas(d) ? warna::sukses : warna::galat)));
    // The amount column grows with the widest amount: always whole.
    QStringList jumlah;
    for (const BayarPo& b : d.pembayaran)
        jumlah << teksBayar(b).jumlah;
    std::vector<Kol> kolom = kolomBayar;
    // The amount column takes the width KolomTumbuh::lebarTerlebar gives for every amount text in
    // the rows' font, with the 96 of kolomBayar passed in.
    kolom[2] =
        Kol::tetap(KolomTumbuh::lebarTerlebar(jumlah, kit::mono(11, 600), kolomBayar[2].lebar.value_or(0)));
    QList<IsiBarisBayar> isi;
    for (const BayarPo& b : d.pembayaran)
        isi.append({b, kolom});
    // pool_baris::isi fills _baris from isi inside _tataBaris, using BarisBayarPo for any row it
    // needs to create.
    pool_baris::isi(
        _baris, isi, [] { return new BarisBayarPo; }, _tataBaris, nullptr);
    const auto ada = [&d](auto syarat) {
        return std::any_of(d.pembayaran.begin(), d.pembayaran.end(), syarat);
    };
    _catatanKembali->setVisible(ada([](const BayarPo& b) { return b.kembali; }));
    // A refund is offered only when the order allows it and at least one entry still has a
    // refundable amount.
    const bool kembali = d.bisaKembalikan && ada([](const BayarPo& b) { return b.dapatKembali > 0; });
    _kunciKembalikan->setVisible(kembali);
    _kunciDiskon->setVisible(d.bisaDiskon);
    // The button row hides when neither button shows, so it leaves no empty gap.
    _barisTombol->setVisible(kembali || d.bisaDiskon);
    // Bound to the order shown when pressed.
    PoViewState* s = _s;
    // The order is captured by copy, so a press acts on the order as drawn and not on whatever _d
    // later holds.
    const Aksi bukaKembali([s, d] { s->kembalikan(d); });
    const Aksi bukaDiskon([s, d] { s->diskonSupplier(d); });
    _kembalikan->aturBilaBerubah(
        {.label = QStringLiteral("Kembalikan uang…"), .saatTekan = bukaKembali, .tinggi = 24, .padH = 8, .ukuran = 11});
    _diskon->aturBilaBerubah(
        {.label = QStringLiteral("Diskon dari supplier…"), .saatTekan = bukaDiskon, .tinggi = 24, .padH = 8, .ukuran = 11});
    // The wrappers get the same actions as the buttons.
    _kunciKembalikan->aturAksi({.tekan = bukaKembali});
    _kunciDiskon->aturAksi({.tekan = bukaDiskon});

    // The due-date line shows only while the order is unpaid and has a term in days.
    _barisJt->setVisible(!lunas(d) && d.terminHari);
    if (!lunas(d) && d.terminHari) {
        _labelJt->aturTeks(QStringLiteral("Jatuh tempo (") + QString::number(*d.terminHari) +
                           QStringLiteral(" hari)"));
        const std::optional<QDateTime> jt = d.jatuhTempoTanggal();
        const auto label = _s->jt(jt);
        // With no label from the state, the due date is shown as counted from receipt of the
        // goods, in grey.
        if (!label) {
            _nilaiJt->aturTeks(QStringLiteral("sejak barang diterima"));
            _nilaiJt->aturGaya(kit::t(12, 600, kit::rgba(warna::sekunder)));
        } else {
            QString sisa = label->teks;
            // The row's own label already names the due date, so a leading "JT " is cut from the
            // state's text.
            if (sisa.startsWith(QLatin1String("JT ")))
                sisa.remove(0, 3);
            _nilaiJt->aturTeks(format::tglRingkas(jt) + QStringLiteral(" · ") + sisa);
            _nilaiJt->aturGaya(kit::t(12, 600, warna::teksNada(label->nada)));
        }
    }
    _sisa->aturTeks(format::rp(d.sisa));
    _sisa->aturGaya(kit::mono(13, 700, kit::rgba(lunas(d) ? warna::sukses : warna::galat)));
    _segarkanForm();
}

void BlokBayarPo::_segarkanForm()
{
    // bayarBerubah can arrive before the first atur; with no order there is nothing to draw.
    if (!_d)
        return;
    const DetailPo& d = *_d;
    _form->setVisible(d.bisaBayar && !lunas(d));
    // isVisibleTo(this) reads the form's own flag against the block, so the rest is skipped even
    // while the block itself is off screen.
    if (!_form->isVisibleTo(this))
        return;
    const auto& akun = _s->akun();
    // No list means the accounts are still loading, and an empty list means there is no active
    // account; either way the info line stands in for the fields.
    _infoAkun->setVisible(!akun || akun->isEmpty());
    _isiForm->setVisible(akun && !akun->isEmpty());
    if (!akun || akun->isEmpty()) {
        _infoAkun->aturTeks(!akun ? QStringLiteral("Memuat akun kas…")
                                  : QStringLiteral("Belum ada akun kas/bank aktif untuk membayar."));
        _infoAkun->aturGaya(kit::t(11.5, 400, kit::rgba(!akun ? warna::samar : warna::galat)));
        return;
    }
    std::vector<std::pair<qint64, QString>> pilihan;
    for (const AkunDana& a : *akun)
        pilihan.emplace_back(
            a.id, a.nama + (a.saldo ? QStringLiteral(" · ") + format::angka(*a.saldo) : QString()));
    PoViewState* s = _s;
    _akun->atur({.nilai = _s->akunId(), .pilihan = std::move(pilihan), .saatUbah = [s](const qint64& id) {
                     s->aturAkun(id);
                 }});
    // An empty amount defaults to the full remaining debt.
    _nominal->atur({.teks = _s->nominal().isEmpty() ? format::angka(d.sisa) : _s->nominal(),
                    .saatUbah = [s](const QString& t) { s->aturNominal(t); },
                    .gaya = kit::mono(12, 700),
                    .rata = Qt::AlignRight,
                    .angka = true,
                    .uang = true});
    // Dimmed while a payment or other processing runs, or when the amount to pay is zero or less.
    const bool redup = _s->membayar() || _s->memproses() || _s->jumlahBayar(d) <= 0;
    // Copied so the button's action pays against this order even after _d changes.
    const DetailPo rekaman = d;
    _bayar->aturBilaBerubah({.label = QStringLiteral("Bayar"),
                             .saatTekan = Aksi([s, rekaman] { s->bayar(rekaman); }),
                             .gaya = GayaTombol::gelap,
                             .tinggi = 26,
                             .mati = redup});
    // The note goes straight to the state on each change and is read back from it on every redraw.
    _catatan->atur({.teks = _s->catatanBayar(),
                    .saatUbah = [s](const QString& t) { s->aturCatatanBayar(t); },
                    .petunjuk = QStringLiteral("Catatan pembayaran (opsional)")});
}

#include "blok_bayar_po.moc"
