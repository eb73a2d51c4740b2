/*
 * Builds the cashier's payment panel once and refreshes it from KasirPageState. The constructor
 * lays out a scrolling column: summary, method buttons, cash block, a box for the other methods,
 * the mixed-payment link and box, and an error line. BAYAR and the three action buttons sit below
 * it, outside the scroll. segarkan recomputes the totals through hitung and ringkas, picks which
 * of the cash, method and mixed blocks is visible, and fills only the visible ones. Every edit
 * goes back into the state through _ubah or a state setter, and the widgets are reset from the
 * state's values on the next refresh. Discount, estimate and mixed-payment dialogs are opened
 * through the Aksi callbacks.
 */
#include "screens/kasir/panel_bayar.h"

#include "screens/kasir/kasir_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/blok_potongan.h"
#include "widgets/garis_putus.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kbd.h"
#include "widgets/kotak_garis.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/segmen.h"
#include "widgets/sorot.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The minus sign put before every amount that is taken off the total.
const QString minus = QStringLiteral("−");

using Kotak = KotakGaris;

// Padding defaults to 10 on each side with 6 between items; the cash block passes 0.
QVBoxLayout* isiKotak(QWidget* w, int pad = 10)
{
    auto* l = tataKotak<QVBoxLayout>(w, {pad, pad, pad, pad}, 6);
    return l;
}

Teks* judulBagianBayar(const QString& teks) { return ringkas::tx(teks, kit::t(10, 600, kit::rgba(warna::sekunder), 0.5)); }

// A button of the method buttons' look, chosen or not.
Tbl::Param paramMetode(Tbl::Param p, bool pilih)
{
    // An unchosen button gets no fill and no border colour, falling back to its default look;
    // _aturMetode compares these two fields to decide whether to re-set.
    p.warnaIsi = pilih ? std::optional<QColor>(kit::aksenPucat()) : std::nullopt;
    p.warnaBingkai = pilih ? std::optional<QColor>(kit::aksen()) : std::nullopt;
    return p;
}

// Sets the order of the method buttons and of their grid cells.
const MetodeBayar semuaMetode[] = {
    MetodeBayar::tunai, MetodeBayar::qris, MetodeBayar::kartu, MetodeBayar::transfer, MetodeBayar::tempo};

} // namespace

// A label on the left and an amount on the right, both set in place.
class PanelBayar::BarisUang : public QWidget {
    Q_OBJECT
public:
    // The label takes the stretch, so the amount stays at the right edge.
    explicit BarisUang(const QString& label = QString(), QColor warna = kit::rgba(warna::judul))
    {
        auto* l = tataKotak<QHBoxLayout>(this, {}, 8);
        _label = ringkas::tx(label, kit::t(12, 400, kit::rgba(warna::teksRedup)));
        _nilai = ringkas::txLepas(QString(), kit::mono(12, 500, warna), Qt::AlignRight);
        l->addWidget(_label, 1);
        l->addWidget(_nilai);
    }

    void atur(const QString& nilai) { _nilai->aturTeks(nilai); }
    // For rows whose label changes with the data, such as the customer discount with its percent.
    void atur(const QString& label, const QString& nilai)
    {
        _label->aturTeks(label);
        _nilai->aturTeks(nilai);
    }

private:
    Teks* _label;
    Teks* _nilai;
};

// The band of the total in the accent colour.
class PanelBayar::PitaTotal : public QWidget {
    Q_OBJECT
public:
    PitaTotal()
    {
        auto* l = tataKotak<QVBoxLayout>(this, {12, 8, 12, 8}, 0);
        l->addWidget(ringkas::tx(QStringLiteral("TOTAL BAYAR"), kit::t(10, 600, kit::rgba(0xE6FFFFFF), 0.6)));
        _angka = ringkas::txKanan(format::rp(0), kit::mono(22, 700, Qt::white));
        _angka->setObjectName(QStringLiteral("totalBayar"));
        l->addWidget(_angka);
    }

    void atur(qint64 total) { _angka->aturTeks(format::rp(total)); }

protected:
    // Filled with kit::aksen() on each paint, so the band follows the current accent.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kit::aksen());
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }

private:
    Teks* _angka;
};

PanelBayar::PanelBayar(KasirPageState* state, Aksi aksi) : _state(state), _aksi(std::move(aksi))
{
    latarPutih(this);
    auto* luar = tataKotak<QVBoxLayout>(this, {}, 0);
    // Only the middle column scrolls, vertically; NoFocus keeps the scroll area out of the
    // keyboard focus chain.
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gulir->setFocusPolicy(Qt::NoFocus);
    auto* isi = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(isi, {12, 10, 12, 10}, 8);
    l->addWidget(_bangunRingkasan());
    l->addWidget(_bangunMetode());
    l->addWidget(_bangunTunai());
    l->addWidget(_bangunKotakMetode());
    _tautanCampuran = new Tautan(QStringLiteral("Bayar campuran (beberapa metode)…"), [this] { _aksi.campuran(); });
    _tautanCampuran->setObjectName(QStringLiteral("tautanCampuran"));
    l->addWidget(_tautanCampuran);
    l->addWidget(_bangunCampuran());
    _galat = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::galat)));
    // The line of an unknown sale says what to do: shown whole.
    _galat->aturBarisMaks(0);
    _galat->setObjectName(QStringLiteral("galatBayar"));
    l->addWidget(_galat);
    l->addStretch(1);
    gulir->setWidget(isi);
    luar->addWidget(gulir, 1);
    // Added to the outer layout after the scroll area, so the buttons stay visible however long
    // the column grows.
    luar->addWidget(_bangunTombol());
}

QWidget* PanelBayar::_bangunTombol()
{
    auto* bawah = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(bawah, {12, 8, 12, 10}, 6);
    // The task returned by bayar() is not awaited here; the button's label and disabled state
    // follow the state on the next segarkan.
    _tombolBayar = new Tbl({.label = QStringLiteral("BAYAR"), .saatTekan = [this] { _state->bayar(); },
        .gaya = GayaTombol::merah, .pintasan = QStringLiteral("F12"), .tinggi = 42, .ukuran = 15, .tebal = 700,
        .penuh = true});
    _tombolBayar->setObjectName(QStringLiteral("tombolBayar"));
    lb->addWidget(_tombolBayar);
    auto* tiga = new QHBoxLayout;
    tiga->setSpacing(6);
    tiga->addWidget(new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = [this] { _state->tahan(); },
                        .pintasan = QStringLiteral("F8"), .padH = 8, .penuh = true}),
        1);
    tiga->addWidget(new Tbl({.label = QStringLiteral("Estimasi"), .saatTekan = [this] { _aksi.estimasi(); },
                        .pintasan = QStringLiteral("F9"), .padH = 8, .penuh = true}),
        1);
    tiga->addWidget(new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { _state->kosongkan(); },
                        .pintasan = QStringLiteral("Esc"), .padH = 8, .warnaTeks = kit::rgba(warna::galat), .penuh = true}),
        1);
    lb->addLayout(tiga);
    return bawah;
}

void PanelBayar::segarkan()
{
    const TotalNota t = _state->hitung();
    const RingkasBayar r = _state->ringkas(t);
    // Settled by the deposit: nothing left for a non-zero total. Example: total 150000 with 150000
    // of deposit used gives sisa 0, so it is settled; an empty note with total 0 is not, so the
    // methods stay shown.
    const bool lunas = r.sisa == 0 && r.total >= 1;
    const bool campuran = !lunas && _state->pilihan().campuran.has_value();
    const MetodeBayar m = _state->pilihan().metode;

    _aturRingkasan(t, r);
    _aturMetode(r);
    // At most one of cash, other method or mixed is visible, and none when settled: lunas hides
    // all three, campuran shows only the mixed box, otherwise the chosen method picks cash or the
    // box.
    _blokTunai->setVisible(!lunas && !campuran && m == MetodeBayar::tunai);
    _kotakMetode->setVisible(!lunas && !campuran && m != MetodeBayar::tunai);
    _kotakCampuran->setVisible(campuran);
    _tautanCampuran->setVisible(!lunas && !campuran);
    // isVisibleTo(this) judges visibility relative to the panel, so it works while the panel
    // itself is hidden; hidden blocks are not refreshed.
    if (_blokTunai->isVisibleTo(this))
        _aturTunai(r);
    if (_kotakMetode->isVisibleTo(this)) {
        _aturRekening();
        _aturKartu();
        _aturTempo();
        _aturPotongan(r);
    }
    if (campuran)
        _aturCampuran();

    const auto& galat = _state->galatBayar();
    _galat->aturTeks(galat.value_or(QString()));
    _galat->setVisible(galat.has_value());

    const QString label = _state->membayar() ? QStringLiteral("MEMPROSES…") : QStringLiteral("BAYAR");
    const bool mati = !_state->bisaBayar();
    // The button is re-set only when its label or disabled state changed, so a refresh does not
    // rebuild it each time.
    if (_tombolBayar->param().label != label || _tombolBayar->param().mati != mati) {
        Tbl::Param p = _tombolBayar->param();
        p.label = label;
        p.mati = mati;
        _tombolBayar->atur(p);
    }
}

void PanelBayar::_ubah(const std::function<void(PilihanBayar&)>& ubah)
{
    // While a sale is on its way the payment stays as it is: what was
    // typed or chosen goes back to the state's values.
    _state->ubahPilihan(ubah);
}

void PanelBayar::fokusTunai()
{
    // Does nothing when the cash block is hidden, for example when a non-cash method or mixed
    // payment is chosen.
    if (!_tunai || !_tunai->isVisibleTo(this))
        return;
    _tunai->fokuskan();
    // The whole amount is selected, so typing replaces it.
    if (auto* e = qobject_cast<QLineEdit*>(_tunai->editor()))
        e->selectAll();
}

// ---- summary -----------------------------------------------------------------

QWidget* PanelBayar::_bangunRingkasan()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 5);
    _subtotal = new BarisUang(QStringLiteral("Subtotal"));
    l->addWidget(_subtotal);
    _diskonPelanggan = new BarisUang(QString(), kit::rgba(warna::galat));
    l->addWidget(_diskonPelanggan);
    {
        auto* b = new QWidget;
        auto* lb = new QHBoxLayout(b);
        lb->setContentsMargins(0, 0, 0, 0);
        // A voucher's label is long: it wraps beside the chip.
        _labelDiskon = ringkas::tx2(QStringLiteral("Diskon"), kit::t(12, 400, kit::rgba(warna::teksRedup)));
        lb->addWidget(_labelDiskon, 1);
        _chipDiskon = new Tbl({.label = QStringLiteral("Tambah diskon"), .saatTekan = [this] { _aksi.diskon(); },
            .gaya = GayaTombol::abu, .tinggi = 22, .padH = 8, .ukuran = 10.5});
        _chipDiskon->setObjectName(QStringLiteral("chipDiskon"));
        lb->addWidget(_chipDiskon);
        l->addWidget(b);
    }
    _ppn = new BarisUang;
    l->addWidget(_ppn);
    _total = new PitaTotal;
    l->addWidget(_total);

    auto* kotak = new Kotak(kit::rgba(warna::latarSukses), kit::rgba(warna::garisSukses));
    auto* lk = isiKotak(kotak, 8);
    _dpTersedia = new BarisUang(QStringLiteral("Uang muka tersedia"), kit::rgba(warna::sukses));
    lk->addWidget(_dpTersedia);
    // Toggles from the state's current pakaiDp rather than the check's own state, so the state
    // stays the source of the value.
    _pakaiDp = new CentangLabel(true, [this] { _state->aturPakaiDp(!_state->pilihan().pakaiDp); },
        QStringLiteral("Pakai uang muka"));
    lk->addWidget(_pakaiDp);
    _dpDipakai = new BarisUang(QStringLiteral("Dipakai"));
    lk->addWidget(_dpDipakai);
    _dpSisa = new BarisUang(QStringLiteral("Sisa dibayar"));
    lk->addWidget(_dpSisa);
    _kotakDp = kotak;
    l->addWidget(kotak);
    _lunas = ringkas::tx2(QStringLiteral("Lunas dari uang muka — tidak perlu metode pembayaran lain."),
        kit::t(11.5, 600, kit::rgba(warna::sukses)));
    l->addWidget(_lunas);
    return w;
}

void PanelBayar::_aturRingkasan(const TotalNota& t, const RingkasBayar& r)
{
    _subtotal->atur(format::rp(t.subtotal()));
    // The customer discount row only exists while the discount is above 0.
    _diskonPelanggan->setVisible(t.diskonPelanggan > 0);
    if (t.diskonPelanggan > 0)
        _diskonPelanggan->atur(QStringLiteral("Diskon pelanggan (%1%)").arg(_state->persenPelanggan()),
            minus + format::rp(t.diskonPelanggan));
    const auto& dn = _state->nota().diskon;
    _labelDiskon->aturTeks(dn ? QStringLiteral("Diskon (") + dn->label() + QLatin1Char(')') : QStringLiteral("Diskon"));
    // With a discount the chip shows the amount off and " · ubah"; it is set again only when the
    // label changes.
    const QString chip = dn ? minus + format::rp(t.diskonNota) + QStringLiteral(" · ubah") : QStringLiteral("Tambah diskon");
    if (_chipDiskon->param().label != chip) {
        Tbl::Param p = _chipDiskon->param();
        p.label = chip;
        _chipDiskon->atur(p);
    }
    const double ppn = _state->persenPpn();
    // The PPN row hides when the rate is 0.
    _ppn->setVisible(ppn > 0);
    if (ppn > 0)
        _ppn->atur(QStringLiteral("PPN (") + format::persenTeks(ppn) + QLatin1Char(')'), format::rp(t.ppn));
    _total->atur(t.total);

    const bool pakai = _state->pilihan().pakaiDp;
    // The deposit box shows only when the state has deposits listed.
    _kotakDp->setVisible(!_state->daftarDp().isEmpty());
    _dpTersedia->atur(format::rp(r.dpTersedia));
    _pakaiDp->atur(pakai);
    // The used and remaining rows follow the deposit switch; their amounts are set even while
    // hidden.
    _dpDipakai->setVisible(pakai);
    _dpDipakai->atur(minus + format::rp(r.dpDipakai));
    _dpSisa->setVisible(pakai);
    _dpSisa->atur(format::rp(r.sisa));
    _lunas->setVisible(r.sisa == 0 && r.total >= 1);
}

// ---- methods -----------------------------------------------------------------

QWidget* PanelBayar::_bangunMetode()
{
    _metodeW = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(_metodeW, {}, 6);
    l->addWidget(judulBagianBayar(QStringLiteral("METODE PEMBAYARAN")));
    auto* g = new QGridLayout;
    g->setSpacing(6);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    l->addLayout(g);
    for (MetodeBayar m : semuaMetode) {
        // Only tunai, qris and kartu get F5, F6 and F7; transfer and tempo get no key label.
        const QString kunci = m == MetodeBayar::tunai ? QStringLiteral("F5")
            : m == MetodeBayar::qris                  ? QStringLiteral("F6")
            : m == MetodeBayar::kartu                 ? QStringLiteral("F7")
                                                      : QString();
        auto* b = new Tbl({.label = bayar_nota::labelPanel(m), .saatTekan = [this, m] { _state->pilihMetode(m); },
            .pintasan = kunci, .tinggi = 30, .penuh = true});
        b->setObjectName(QStringLiteral("metode_") + bayar_nota::labelPanel(m));
        // Kept in semuaMetode order; _aturMetode walks this list to place the buttons.
        _tombolMetode.emplace_back(m, b);
    }
    return _metodeW;
}

void PanelBayar::_aturMetode(const RingkasBayar& r)
{
    // The whole method section hides when the note is settled by the deposit.
    _metodeW->setVisible(!(r.sisa == 0 && r.total >= 1));
    // The enabled methods fill the grid two by two, in their order.
    auto* g = static_cast<QGridLayout*>(_metodeW->layout()->itemAt(1)->layout());
    const auto& toko = _state->toko();
    int n = 0;
    for (const auto& [m, b] : _tombolMetode) {
        // Before the shop settings load, every method counts as enabled.
        const bool aktif = !toko || toko->metodeAktif(m);
        if (!aktif) {
            g->removeWidget(b);
            b->hide();
            continue;
        }
        // A button is moved only if it is not already in cell n. Example: with qris disabled,
        // tunai goes to (0,0), kartu (0,1), transfer (1,0), tempo (1,1).
        if (g->indexOf(b) < 0 || g->itemAtPosition(n / 2, n % 2) == nullptr
            || g->itemAtPosition(n / 2, n % 2)->widget() != b) {
            g->removeWidget(b);
            g->addWidget(b, n / 2, n % 2);
        }
        b->show();
        ++n;
        const bool pilih = _state->pilihan().metode == m;
        // The chosen method wears the accent, which follows the theme.
        const Tbl::Param p = paramMetode(b->param(), pilih);
        if (p.warnaBingkai != b->param().warnaBingkai || p.warnaIsi != b->param().warnaIsi)
            b->atur(p);
    }
}

// ---- cash --------------------------------------------------------------------

QWidget* PanelBayar::_bangunTunai()
{
    _blokTunai = new QWidget;
    auto* l = isiKotak(_blokTunai, 0);
    l->addWidget(judulBagianBayar(QStringLiteral("UANG DITERIMA")));
    Isian::Param p = _paramTunai(QString());
    p.awalan = ringkas::txLepas(QStringLiteral("Rp"), kit::t(13, 600, kit::rgba(warna::sekunder)));
    _tunai = new Isian(std::move(p));
    _tunai->setObjectName(QStringLiteral("isianTunai"));
    l->addWidget(_tunai);
    auto* cepat = new QHBoxLayout;
    cepat->setSpacing(4);
    // -1 marks "Uang Pas", which takes the amount still due at press time rather than a fixed sum.
    const std::pair<QString, qint64> pilihan[] = {{QStringLiteral("Uang Pas"), -1}, {QStringLiteral("500rb"), 500000},
        {QStringLiteral("1 Jt"), 1000000}, {QStringLiteral("2 Jt"), 2000000}};
    for (const auto& [label, nilai] : pilihan) {
        cepat->addWidget(new Tbl({.label = label, .saatTekan = [this, nilai = nilai] {
                                      // Read when pressed: with sisa 137500, "Uang Pas" sets
                                      // dibayar to 137500 and "500rb" sets 500000.
                                      const qint64 sisa = _state->ringkas().sisa;
                                      _ubah([&](PilihanBayar& p) { p.dibayar = nilai < 0 ? sisa : nilai; });
                                  },
                             .tinggi = 26, .padH = 4, .ukuran = 11, .penuh = true}),
            1);
    }
    l->addLayout(cepat);
    l->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    auto* kembali = new QHBoxLayout;
    kembali->addWidget(ringkas::tx(QStringLiteral("Kembalian"), kit::t(12.5, 600)), 1);
    _kembali = ringkas::txLepas(QString(), kit::mono(15, 700, kit::rgba(warna::sukses)));
    _kembali->setObjectName(QStringLiteral("teksKembali"));
    kembali->addWidget(_kembali);
    l->addLayout(kembali);
    return _blokTunai;
}

// Rebuilt on each refresh, so the field's text always comes from the state.
Isian::Param PanelBayar::_paramTunai(const QString& teks)
{
    // Typing sets the tendered amount; an emptied field means 0.
    return {.teks = teks,
        .saatUbah = [this](const QString& t) { _state->aturDibayar(format::digit(t)); },
        .tinggi = 40,
        .gaya = kit::mono(20, 700),
        .rata = Qt::AlignRight,
        .angka = true};
}

void PanelBayar::_aturTunai(const RingkasBayar& r)
{
    // The field's text is reset from the state's received amount on every refresh.
    _tunai->atur(_paramTunai(format::angka(r.diterima)));
    // A shortfall shows as "Kurang" with the missing amount in the error colour. Example: received
    // 100000 against 120000 due gives kembali −20000, shown as 20000 short.
    if (r.kembali < 0) {
        _kembali->aturTeks(QStringLiteral("Kurang ") + format::rp(-r.kembali));
        _kembali->aturGaya(kit::mono(15, 700, kit::rgba(warna::galat)));
    } else {
        _kembali->aturTeks(format::rp(r.kembali));
        _kembali->aturGaya(kit::mono(15, 700, kit::rgba(warna::sukses)));
    }
}

// ---- the other methods -------------------------------------------------------

QWidget* PanelBayar::_bangunKotakMetode()
{
    _kotakMetode = new Kotak(kit::rgba(warna::hover), kit::rgba(warna::garisPanel));
    auto* l = isiKotak(_kotakMetode);
    _judulMetode = judulBagianBayar(QString());
    l->addWidget(_judulMetode);
    // One "nothing set up" line shared by the methods; whichever _atur helper matches the chosen
    // method sets its text and visibility.
    _tanpa = ringkas::tx2(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    l->addWidget(_tanpa);
    _butuhPelanggan = ringkas::tx2(QStringLiteral("Tempo/piutang membutuhkan pelanggan — pilih pelanggan dulu (F4)."),
        kit::t(11.5, 600, kit::rgba(warna::galat)));
    l->addWidget(_butuhPelanggan);
    _pilihAkun = new Pilih<qint64>({});
    l->addWidget(_pilihAkun);
    _pilihMesin = new Pilih<qint64>({});
    l->addWidget(_pilihMesin);

    _barisKartu = new QWidget;
    auto* lk = tataKotak<QVBoxLayout>(_barisKartu, {}, 6);
    _kredit = new Segmen<bool>({});
    lk->addWidget(_kredit);
    // Starts with an empty callback; _aturKartu supplies the real one on each refresh.
    _asal = new PilihAsalKartu(false, [](bool) {});
    lk->addWidget(_asal);
    auto* dua = new QHBoxLayout;
    dua->setSpacing(6);
    _digit = new Isian({.petunjuk = QStringLiteral("4 digit kartu")});
    _approval = new Isian({.petunjuk = QStringLiteral("Kode approval")});
    dua->addWidget(_digit, 1);
    dua->addWidget(_approval, 1);
    lk->addLayout(dua);
    l->addWidget(_barisKartu);

    // The number of days is capped at kasir::hariTempoMaks.
    _hari = new Isian({.angka = true, .maks = kasir::hariTempoMaks});
    _hari->setObjectName(QStringLiteral("isianHariTempo"));
    l->addWidget(_hari);
    _blok = new BlokPotongan({});
    l->addWidget(_blok);
    return _kotakMetode;
}

void PanelBayar::_aturRekening()
{
    const PilihanBayar& pil = _state->pilihan();
    const bool rekening = pil.metode == MetodeBayar::qris || pil.metode == MetodeBayar::transfer;
    // Without active accounts the picker hides and the _tanpa line tells where to add them.
    const bool ada = !_state->akunBank().isEmpty();
    _pilihAkun->setVisible(rekening && ada);
    if (!rekening)
        return;
    _judulMetode->aturTeks(QStringLiteral("REKENING TUJUAN"));
    _tanpa->aturTeks(QStringLiteral("Belum ada rekening bank aktif. Tambahkan di menu Akun Kas & Bank (web)."));
    _tanpa->setVisible(!ada);
    std::vector<std::pair<qint64, QString>> opsi;
    for (const AkunBank& a : _state->akunBank())
        opsi.emplace_back(a.id, a.label());
    _pilihAkun->atur({.nilai = pil.akun ? std::optional<qint64>(pil.akun->id) : std::nullopt,
        .pilihan = opsi,
        .saatUbah = [this](const qint64& id) {
            // Copies the whole account with the picked id from the current list; an id not found
            // leaves akun as it was.
            _ubah([&](PilihanBayar& p) {
                for (const AkunBank& a : _state->akunBank())
                    if (a.id == id)
                        p.akun = a;
            });
        },
        .tampilan = {.petunjuk = QStringLiteral("Pilih rekening…")}});
}

void PanelBayar::_aturKartu()
{
    const PilihanBayar& pil = _state->pilihan();
    const bool kartu = pil.metode == MetodeBayar::kartu;
    const bool ada = !_state->mesinEdc().isEmpty();
    // The picker and the card fields hide together when no EDC machine is active.
    _pilihMesin->setVisible(kartu && ada);
    _barisKartu->setVisible(kartu && ada);
    if (!kartu)
        return;
    _judulMetode->aturTeks(QStringLiteral("MESIN EDC"));
    _tanpa->aturTeks(QStringLiteral("Belum ada mesin EDC aktif. Tambahkan di menu Akun Kas & Bank (web)."));
    _tanpa->setVisible(!ada);
    std::vector<std::pair<qint64, QString>> opsi;
    for (const MesinEdc& e : _state->mesinEdc())
        opsi.emplace_back(e.id, e.label);
    _pilihMesin->atur({.nilai = pil.mesin ? std::optional<qint64>(pil.mesin->id) : std::nullopt,
        .pilihan = opsi,
        .saatUbah = [this](const qint64& id) {
            _ubah([&](PilihanBayar& p) {
                for (const MesinEdc& e : _state->mesinEdc())
                    if (e.id == id)
                        p.mesin = e;
                // Changing the machine, debit or credit, or the card's bank clears the typed fee,
                // so the default fee for the new settings applies.
                p.teksPotongan.reset();
            });
        },
        .tampilan = {.petunjuk = QStringLiteral("Pilih mesin EDC…")}});
    _kredit->atur({.pilihan = {{false, QStringLiteral("Debit")}, {true, QStringLiteral("Kredit")}},
        .nilai = pil.kredit,
        .saatUbah = [this](const bool& v) {
            _ubah([&](PilihanBayar& p) {
                p.kredit = v;
                p.teksPotongan.reset();
            });
        },
        .tampilan = {.tinggi = 24, .penuh = true, .ukuran = 11.5}});
    _asal->atur(pil.bankLain, [this](bool v) {
        _ubah([&](PilihanBayar& p) {
            p.bankLain = v;
            p.teksPotongan.reset();
        });
    });
    _digit->atur({.teks = pil.digitKartu,
        .saatUbah = [this](const QString& t) {
            // Keeps at most four digits and drops everything else: "12-34 56" becomes "1234".
            QString d;
            for (QChar c : t)
                if (c.isDigit() && d.size() < 4)
                    d += c;
            _ubah([&](PilihanBayar& p) { p.digitKartu = d; });
        },
        .petunjuk = QStringLiteral("4 digit kartu")});
    _approval->atur({.teks = pil.kodeApproval,
        .saatUbah = [this](const QString& t) { _ubah([&](PilihanBayar& p) { p.kodeApproval = t.trimmed(); }); },
        .petunjuk = QStringLiteral("Kode approval")});
}

void PanelBayar::_aturTempo()
{
    const PilihanBayar& pil = _state->pilihan();
    const bool tempo = pil.metode == MetodeBayar::tempo;
    const bool ada = _state->adaPelanggan();
    // Tempo without a customer shows the warning instead of the day field.
    _butuhPelanggan->setVisible(tempo && !ada);
    _hari->setVisible(tempo && ada);
    if (!tempo)
        return;
    _judulMetode->aturTeks(QStringLiteral("JATUH TEMPO (HARI)"));
    _tanpa->hide();
    _hari->atur(
        {.teks = QString::number(pil.hariTempo),
         .saatUbah =
             [this](const QString& t) { _ubah([&](PilihanBayar& p) { p.hariTempo = format::digit(t); }); },
         .angka = true,
         .maks = kasir::hariTempoMaks});
}

// The bank-fee block: QRIS with an account, or a card with a machine.
void PanelBayar::_aturPotongan(const RingkasBayar& r)
{
    const PilihanBayar& pil = _state->pilihan();
    // QRIS needs a chosen account; a card needs only some active machine.
    const bool tampil = (pil.metode == MetodeBayar::qris && pil.akun && !_state->akunBank().isEmpty())
        || (pil.metode == MetodeBayar::kartu && !_state->mesinEdc().isEmpty());
    _blok->setVisible(tampil);
    if (!tampil)
        return;
    const qint64 sisa = r.sisa;
    // True only for QRIS with an MDR percent above 0 and an amount due below the account's
    // minMdrQris. Example: minimum 10000 and sisa 5000 give true.
    const bool bawahBatas = pil.metode == MetodeBayar::qris && pil.akun && pil.akun->persenMdrQris > 0
        && sisa < pil.akun->minMdrQris;
    // The fee is computed on what is still due after the deposit, not on the note's total.
    _blok->atur({.bawaan = bayar_nota::potonganBawaan(pil, sisa),
        .teks = pil.teksPotongan,
        .jumlah = sisa,
        .diBawahBatas = bawahBatas,
        // A cleared field stores none: the default fee applies.
        .saatUbah = [this](const QString& t) {
            _ubah([&](PilihanBayar& p) {
                p.teksPotongan = t.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(t);
            });
        }});
}

// ---- mixed rows --------------------------------------------------------------

QWidget* PanelBayar::_bangunCampuran()
{
    _kotakCampuran = new Kotak(kit::rgba(warna::hover), kit::rgba(warna::garisPanel));
    auto* l = isiKotak(_kotakCampuran);
    l->addWidget(judulBagianBayar(QStringLiteral("PEMBAYARAN CAMPURAN")));
    // At most five rows: a fixed set, shown as needed.
    for (int i = 0; i < 5; ++i) {
        auto* b = new BarisUang;
        _barisCampuran.push_back(b);
        l->addWidget(b);
    }
    auto* tombol = new QHBoxLayout;
    tombol->setSpacing(6);
    auto* ubah = new Tbl({.label = QStringLiteral("Ubah"), .saatTekan = [this] { _aksi.campuran(); }, .tinggi = 24,
        .padH = 8, .ukuran = 11});
    ubah->setObjectName(QStringLiteral("ubahCampuran"));
    tombol->addWidget(ubah);
    auto* batal = new Tbl({.label = QStringLiteral("Batalkan campuran"),
        .saatTekan = [this] { _state->aturCampuran(std::nullopt); }, .tinggi = 24, .padH = 8, .ukuran = 11,
        .warnaTeks = kit::rgba(warna::galat)});
    batal->setObjectName(QStringLiteral("batalCampuran"));
    tombol->addWidget(batal);
    tombol->addStretch(1);
    l->addLayout(tombol);
    return _kotakCampuran;
}

void PanelBayar::_aturCampuran()
{
    // Dereferenced without a check: segarkan calls this only while campuran holds rows.
    const QList<BarisBayar>& rows = *_state->pilihan().campuran;
    for (size_t i = 0; i < _barisCampuran.size(); ++i) {
        // Rows past the state's count hide, and rows past the fifth never show.
        const bool ada = qsizetype(i) < rows.size();
        _barisCampuran[i]->setVisible(ada);
        if (ada)
            _barisCampuran[i]->atur(bayar_nota::labelBaris(rows.at(qsizetype(i))), format::rp(rows.at(qsizetype(i)).jumlah));
    }
}

#include "panel_bayar.moc"
