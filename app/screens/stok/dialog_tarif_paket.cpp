/*
 * Builds and drives the per-branch package tariff dialog on top of TarifPaketState. The
 * constructor shows a loading text, connects the state's signals and starts the load. The first
 * berubah after loading swaps in either the failure view or the full form, and that form is built
 * only once. Later berubah signals push the state's values back into the existing fields, disable
 * the tariff of a locked kind, tint item cells priced above the catalogue and disable the buttons
 * while a save runs. simpan starts the state's save and answers the dialog only if the save
 * succeeded and the widget still exists.
 */
#include "screens/stok/dialog_tarif_paket.h"

#include "data/harga_cabang.h"
#include "screens/stok/bingkai_form_stok.h"
#include "screens/stok/peringatan_harga_paket.h"
#include "screens/stok/tarif_paket_state.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/enter_aksi.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_modal.h"
#include "widgets/lencana.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tip_sel.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Floor width of the two per-item price columns, passed to bingkai_stok::lebarHarga together with
// every cell hint; the width it returns is used for both the headings and the cells.
constexpr int lebarSel = 130;

kit::Gaya gayaSelTarifPaket()
{
    return kit::mono(12, 600);
}

kit::Gaya gayaSekunderTarif(double ukuran = 11)
{
    return kit::t(ukuran, 400, kit::rgba(warna::sekunder));
}

// Object name of one item's price cell, kept apart by kind, by service or part and by reference
// id; a part with refId 12 gives "tarif-paket-ov-motor-p12" for its motor cell.
QString kunciSel(const ItemCab& c, bool mobil)
{
    return (mobil ? QStringLiteral("tarif-paket-ov-mobil-") : QStringLiteral("tarif-paket-ov-motor-")) +
        (c.item.jasa ? QStringLiteral("j") : QStringLiteral("p")) + QString::number(c.item.refId);
}

// An empty cell's hint names what it follows: the item's head-office in-package price when utama()
// has one, otherwise its catalogue price.
QString petunjukSel(const ItemCab& c, bool mobil)
{
    if (const auto u = c.utama(mobil))
        return QStringLiteral("Utama ") + format::angka(*u);
    return QStringLiteral("Katalog ") + format::angka(c.katalog(mobil));
}

} // namespace

// _nama is declared before _s, so it is initialised first and reads rekaman.nama before rekaman is
// moved into the state.
IsiTarifPaket::IsiTarifPaket(RekamanDialogStok rekaman, QWidget* parent)
    : QWidget(parent), _nama(rekaman.nama),
      _s(new TarifPaketState(std::move(rekaman), dialog_pembelian::penanyaBahaya(this), this)),
      _tata(tataKotak<QVBoxLayout>(this, {}, 0))
{
    setObjectName(QStringLiteral("dialogTarifPaket"));
    // Placeholder shown until the first berubah after loading replaces it in _segarkan.
    auto* t = ringkas::tx(QStringLiteral("Memuat…"), gayaSekunderTarif(12), Qt::AlignCenter);
    t->setMinimumHeight(80);
    gantiWidget<QWidget>(_tata, _tampil, t);
    // Both connections are made before muat() so that no signal from the load is missed.
    connect(_s, &TarifPaketState::berubah, this, &IsiTarifPaket::_segarkan);
    connect(_s, &TarifPaketState::dikosongkan, this, &IsiTarifPaket::_isiUlang);
    _s->muat();
}

// Failure view: the state's message, or a generic one, and a single Tutup that answers with a
// default AkhirDialogStok, meaning not saved.
QWidget* IsiTarifPaket::_bangunGagal()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 10);
    l->addWidget(ringkas::tx(QStringLiteral("Tarif per cabang"), kit::t(15, 700)));
    l->addWidget(ringkas::tx2(_s->galat().value_or(QStringLiteral("Gagal memuat.")),
                              kit::t(12, 600, kit::rgba(warna::galat))));
    const auto tutup = [this] { dialog::jawab(this, AkhirDialogStok{}); };
    auto* b = new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = tutup, .gaya = GayaTombol::garis, .tinggi = 28});
    b->setObjectName(QStringLiteral("tarif-paket-tutup"));
    l->addWidget(new KendaliFokus(b, {.tekan = tutup}), 0, Qt::AlignRight);
    return w;
}

// Needs loaded data. It is called once from _segarkan and keeps the field pointers (_mobil,
// _motor, _kunci, _peringatan, _sel, _galat, _batal, _simpan) that each later refresh updates in
// place.
QWidget* IsiTarifPaket::_bangunIsi()
{
    const TarifCabangPaket& d = *_s->data();
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 8);
    // The package's name whole, over two lines when it is long.
    l->addWidget(new Paragraf(QStringLiteral("Tarif per cabang · ") + _nama, kit::t(15, 700)));
    // Named as the per-branch price dialog names it.
    auto* cabang = ringkas::tx2(
        sebutanCabang(d.namaCabang) + QStringLiteral(". Kosongkan kolom untuk mengikuti tarif utama paket."), gayaSekunderTarif());
    cabang->setObjectName(QStringLiteral("cabangTarifPaket"));
    l->addWidget(cabang);
    const auto tarif = [&](bool mobil) {
        auto* r = new QWidget;
        auto* lr = tataKotak<QHBoxLayout>(r, {}, 8);
        auto* label = new QWidget;
        auto* ll = tataKotak<QVBoxLayout>(label, {}, 1);
        ll->addWidget(ringkas::tx(mobil ? QStringLiteral("Tarif mobil") : QStringLiteral("Tarif motor"), kit::t(12, 600)));
        ll->addWidget(ringkas::tx(QStringLiteral("Utama: ") + format::rp(mobil ? d.utamaMobil : d.utamaMotor), gayaSekunderTarif()));
        lr->addWidget(label, 1);
        // The stored tariff is shown grouped from its digits, and an empty tariff stays empty so
        // that the "ikut utama" hint shows.
        auto* x = new Isian({.teks = _s->tarif(mobil).isEmpty() ? QString() : format::angka(format::digit(_s->tarif(mobil))),
                             .saatUbah = [this, mobil](const QString& t) { _s->aturTarif(mobil, t); },
                             .petunjuk = QStringLiteral("ikut utama"),
                             .gaya = kit::mono(12, 600),
                             .rata = Qt::AlignRight,
                             .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
        x->setObjectName(mobil ? QStringLiteral("tarif-paket-mobil") : QStringLiteral("tarif-paket-motor"));
        x->setFixedWidth(180);
        lr->addWidget(x);
        (mobil ? _mobil : _motor) = x;
        l->addWidget(r);
    };
    tarif(true);
    tarif(false);
    _kunci = ringkas::tx2(
        QStringLiteral("Tarif jenis yang memakai Harga di Paket terkunci otomatis (= jumlah harga item)."), gayaSekunderTarif());
    l->addWidget(_kunci);
    _peringatan = new PeringatanHargaPaket;
    l->addWidget(_peringatan);
    // With no items, _sel stays empty, so the loops in _isiUlang, _segarkan and _fokusAwal do
    // nothing for cells.
    if (!_s->item().isEmpty()) {
        // The price columns as wide as their widest hint.
        QStringList petunjuk;
        for (const ItemCab& c : _s->item())
            petunjuk << petunjukSel(c, true) << petunjukSel(c, false);
        // One width is used for both columns, sized from the car and motorcycle hints of every
        // item.
        const int lebar = bingkai_stok::lebarHarga(petunjuk, gayaSelTarifPaket(), lebarSel);
        auto* judul = new QWidget;
        auto* lj = tataKotak<QHBoxLayout>(judul, {}, 8);
        lj->addWidget(ringkas::tx(QStringLiteral("Harga di paket untuk cabang ini"), kit::t(11, 700, kit::rgba(warna::sekunder))), 1);
        for (const QString& k : {QStringLiteral("Mobil"), QStringLiteral("Motor")}) {
            auto* t = ringkas::txKanan(k, kit::t(11, 700, kit::rgba(warna::sekunder)));
            t->setFixedWidth(lebar);
            lj->addWidget(t);
        }
        l->addWidget(judul);
        // Index i is captured into each cell's callback, and _sel is appended in the same order,
        // so _sel[i] and aturSel(i, …) always refer to item i.
        for (int i = 0; i < _s->item().size(); ++i) {
            const ItemCab& c = _s->item().at(i);
            auto* r = new QWidget;
            auto* lr = tataKotak<QHBoxLayout>(r, {}, 8);
            lr->addWidget(new Lencana(c.item.jasa ? Lencana::Param{.teks = QStringLiteral("JASA"),
                                                                   .warnaIsi = kit::aksenPucat(),
                                                                   .warnaTeks = kit::aksenTua()}
                                                  : Lencana::Param{.teks = QStringLiteral("PART"),
                                                                   .warnaIsi = kit::rgba(warna::isiInfo),
                                                                   .warnaTeks = kit::rgba(warna::teksPart)}));
            lr->addWidget(ringkas::txRingkasan(c.item.nama, kit::t(12)), 1);
            lr->addWidget(ringkas::txLepas(QStringLiteral("×") + frt::qtyTeks(c.item.qty), kit::mono(11, 600)));
            std::pair<Isian*, Isian*> sel;
            for (bool m : {true, false}) {
                auto* x = new Isian({.teks = c.sel(m),
                                     .saatUbah = [this, i, m](const QString& t) { _s->aturSel(i, m, t); },
                                     .petunjuk = petunjukSel(c, m),
                                     .gaya = gayaSelTarifPaket(),
                                     .rata = Qt::AlignRight,
                                     .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
                x->setObjectName(kunciSel(c, m));
                x->setFixedWidth(lebar);
                lr->addWidget(x);
                (m ? sel.first : sel.second) = x;
            }
            _sel.append(sel);
            l->addWidget(r);
        }
        l->addWidget(ringkas::tx2(QStringLiteral("Kosong = ikut harga di paket utama (atau harga katalog). Jenis yang "
                                                 "punya harga di paket tidak memakai diskon proporsional."),
                                  gayaSekunderTarif()));
    }
    // Starts empty. _segarkan fills it and shows it only while the state has a message.
    _galat = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("tarif-paket-galat"));
    l->addWidget(_galat);
    auto* aksi = new QWidget;
    auto* la = tataKotak<QHBoxLayout>(aksi, {}, 8);
    const auto kosong = [this] { _s->kosongkan(); };
    auto* tautan = new TautanKecil(QStringLiteral("Kosongkan (ikut utama)"), kosong);
    tautan->setObjectName(QStringLiteral("tarif-paket-kosongkan"));
    la->addWidget(new KendaliFokus(tautan, {.tekan = kosong}));
    la->addStretch(1);
    // Batal does nothing while a save runs, including while its question is open.
    const auto batal = [this] {
        if (!_s->menyimpan())
            dialog::jawab(this, AkhirDialogStok{});
    };
    _batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = batal, .gaya = GayaTombol::garis, .tinggi = 30});
    _batal->setObjectName(QStringLiteral("tarif-paket-batal"));
    la->addWidget(new KendaliFokus(_batal, {.tekan = batal}));
    const auto simpan = [this] { this->simpan(); };
    // Created without a label. _segarkan sets "Simpan" or "Menyimpan…" on the refresh that follows
    // this build.
    _simpan = new Tbl({.saatTekan = simpan, .gaya = GayaTombol::merah, .tinggi = 30, .tebal = 700});
    _simpan->setObjectName(QStringLiteral("tarif-paket-simpan"));
    la->addWidget(new KendaliFokus(_simpan, {.tekan = simpan}));
    l->addWidget(aksi);
    return w;
}

// Runs on dikosongkan and rewrites every item cell from the state, bounded by the smaller of the
// two lists. The tariff fields are left to the berubah refresh.
void IsiTarifPaket::_isiUlang()
{
    for (int i = 0; i < _sel.size() && i < _s->item().size(); ++i) {
        _sel[i].first->aturTeks(_s->item().at(i).mobil);
        _sel[i].second->aturTeks(_s->item().at(i).motor);
    }
}

void IsiTarifPaket::_segarkan()
{
    // Nothing is built while loading. The first call after the load builds the view exactly once,
    // and a view without data stops after the failure view.
    if (_s->memuat())
        return;
    const bool pertama = !_terbangun;
    if (pertama) {
        _terbangun = true;
        gantiWidget<QWidget>(_tata, _tampil, _s->data() ? _bangunIsi() : _bangunGagal());
    }
    if (!_s->data())
        return;
    for (bool m : {true, false}) {
        Isian* x = m ? _mobil : _motor;
        const QString teks = _s->tarif(m).isEmpty() ? QString() : format::angka(format::digit(_s->tarif(m)));
        // Compared first, so a field whose text already matches, such as the one being typed in,
        // is not rewritten.
        if (x->teks() != teks)
            x->aturTeks(teks);
        x->setEnabled(!_s->terkunci(m));
    }
    // The keyboard starts at the first field that takes a value (a locked
    // tariff does not).
    if (pertama)
        _fokusAwal();
    _kunci->setVisible(_s->terkunci(true) || _s->terkunci(false));
    _peringatan->atur(_s->peringatan(true), _s->peringatan(false));
    for (int i = 0; i < _sel.size() && i < _s->item().size(); ++i) {
        const ItemCab& c = _s->item().at(i);
        for (bool m : {true, false}) {
            Isian* x = m ? _sel[i].first : _sel[i].second;
            // A cell is tinted when its digits exceed the catalogue price; for example, a typed
            // 160.000 against a catalogue of 150000 gets the isiBaru fill, otherwise the fill is
            // white.
            const bool diAtas = format::digit(c.sel(m)) > c.katalog(m);
            // The whole parameter set is replaced on each refresh, so the callback, hint and
            // formatter are passed again along with the text and fill.
            x->atur({.teks = c.sel(m),
                     .saatUbah = [this, i, m](const QString& t) { _s->aturSel(i, m, t); },
                     .petunjuk = petunjukSel(c, m),
                     .gaya = gayaSelTarifPaket(),
                     .rata = Qt::AlignRight,
                     .warnaIsi = diAtas ? kit::rgba(warna::isiBaru) : QColor(Qt::white),
                     .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
        }
    }
    _galat->aturTeks(_s->galat().value_or(QString()));
    _galat->setVisible(_s->galat().has_value());
    // Both buttons are disabled while the state is saving. The label reads "Menyimpan…" only while
    // the request is in flight, so while a question is open Simpan is disabled but still reads
    // "Simpan".
    Tbl::Param pb = _batal->param();
    pb.mati = _s->menyimpan();
    _batal->aturBilaBerubah(pb);
    Tbl::Param ps = _simpan->param();
    ps.label = _s->mengirim() ? QStringLiteral("Menyimpan…") : QStringLiteral("Simpan");
    ps.mati = _s->menyimpan();
    _simpan->aturBilaBerubah(ps);
}

// Focus order is the car tariff, the motor tariff, then each item's car and motor cells. The first
// enabled field gets focus, and if every field is disabled, none does.
void IsiTarifPaket::_fokusAwal()
{
    QList<Isian*> isian{_mobil, _motor};
    for (const auto& [mobil, motor] : std::as_const(_sel))
        isian << mobil << motor;
    for (Isian* x : std::as_const(isian))
        if (x->isEnabled()) {
            x->fokuskan();
            return;
        }
}

// The lambda coroutine is called at once and its task is not awaited. The QPointer parameter lives
// in the coroutine frame, so after the await it tells whether the dialog still exists before
// answering.
void IsiTarifPaket::simpan()
{
    [](QPointer<IsiTarifPaket> diri) -> QCoro::Task<void> {
        const bool ok = co_await diri->_s->simpan();
        if (ok && diri)
            dialog::jawab(diri.data(), diri->_s->akhir());
    }(this);
}

namespace dialog_tarif_paket {

// Esc and a click outside do not close the dialog. It ends only through dialog::jawab (Tutup,
// Batal or a successful save), and a route closed without an answer gives a default, not-saved
// result.
QCoro::Task<AkhirDialogStok> tampilkanDialogTarifPaket(QWidget* konteks, RekamanDialogStok rekaman)
{
    auto* isi = new IsiTarifPaket(std::move(rekaman));
    QPointer<IsiTarifPaket> p(isi);
    auto* kotak = new KotakModal(
        {.lebar = 660, .anak = new EnterAksi([p] {
                                                 // Enter saves unless a save is already running.
                                                 if (p && !p->state()->menyimpan())
                                                     p->simpan();
                                             },
                                             false, isi)});
    kotak->setObjectName(QStringLiteral("dialog-tarif-paket"));
    RuteDialog* rute = RuteDialog::buka(konteks, kotak, {.tutupEsc = false, .tutupLuar = false});
    const std::optional<AkhirDialogStok> jawab = co_await dialog::tunggu<AkhirDialogStok>(rute);
    co_return jawab.value_or(AkhirDialogStok{});
}

} // namespace dialog_tarif_paket
