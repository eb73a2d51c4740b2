/*
 * Builds the modal for creating or editing a service package: its name, car and motorcycle
 * tariffs, a note, the list of service and part rows with quantity and per-package prices, and a
 * search for items to add. IsiPaketState holds every value, and each field hands its edits to it
 * through ubah. The widget redraws from the state's signals: berubah refreshes values in place,
 * barisBerubah rebuilds the rows, and calonBerubah rebuilds the search results. _isiBaris must run
 * before _segarkan, since _segarkan walks the row widgets it fills. A successful save answers the
 * dialog with the state's akhir(), and cancelling answers a default AkhirDialogStok.
 */
#include "screens/stok/dialog_paket.h"

#include "screens/stok/bingkai_form_stok.h"
#include "screens/stok/isi_paket_state.h"
#include "screens/stok/peringatan_harga_paket.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_modal.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/stepper.h"
#include "widgets/tautan.h"
#include "widgets/tip_sel.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Starting width of the Mobil/Motor column headers, before any rows exist. It is also given to
// bingkai_stok::lebarHarga when the columns are sized to the rows' price hints.
constexpr int lebarOv = 96;

// The one style shared by the price fields and by the width measurement in _isiBaris, so the
// measured width matches what is drawn.
kit::Gaya gayaKodePaket()
{
    return kit::mono(12, 600);
}

// The kind badge at the head of a row: accent colours for a service (JASA), info colours for a
// part (PART).
Lencana::Param lencanaJenis(bool jasa)
{
    return jasa ? Lencana::Param{.teks = QStringLiteral("JASA"),
                                 .warnaIsi = kit::aksenPucat(),
                                 .warnaTeks = kit::aksenTua()}
                : Lencana::Param{.teks = QStringLiteral("PART"),
                                 .warnaIsi = kit::rgba(warna::isiInfo),
                                 .warnaTeks = kit::rgba(warna::teksPart)};
}

// The prefix keeps a service and a part with the same id apart in object names: service refId 7
// gives "j7", part refId 7 gives "p7".
QString kunciRef(const BarisPaket& b)
{
    return (b.jasa ? QStringLiteral("j") : QStringLiteral("p")) + QString::number(b.refId);
}

// A small caption stacked 3 px above the given widget.
QWidget* kolomBerlabel(const QString& label, QWidget* isi)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 3);
    l->addWidget(new LabelIsian(label));
    l->addWidget(isi);
    return w;
}

// Right-aligned monospace money field with thousands grouping, hint "0" and an optional prefix
// widget. The object name lets the field be found by name.
Isian* isianUang(const QString& nama, AksiTeks saatUbah, QWidget* awalan = nullptr)
{
    auto* x = new Isian({.saatUbah = std::move(saatUbah),
                         .petunjuk = QStringLiteral("0"),
                         .gaya = kit::mono(12, 600),
                         .rata = Qt::AlignRight,
                         .awalan = awalan,
                         .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
    x->setObjectName(nama);
    return x;
}

} // namespace

// The state gets the dialog's danger prompter and the action runner, so it can ask and act through
// this window.
IsiPaketDialog::IsiPaketDialog(std::optional<PaketRuvo> paket, std::chrono::milliseconds tundaCari,
                               PelaksanaAksi* pelaksana, QWidget* parent)
    : QWidget(parent), _s(new IsiPaketState(std::move(paket), tundaCari, this,
                                            dialog_pembelian::penanyaBahaya(this), pelaksana)),
      _panah(new PanahHasil(this))
{
    setObjectName(QStringLiteral("dialogPaket"));
    auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
    // An existing package titles the dialog with its code; none means a new package.
    const auto& p = _s->paket();
    l->addWidget(ringkas::tx(p ? QStringLiteral("Ubah Paket · ") + p->kode : QStringLiteral("Paket Servis Baru"),
                             kit::t(15, 700)));
    l->addWidget(ringkas::tx2(QStringLiteral("Tarif di sini adalah tarif UTAMA; tarif khusus cabang diatur terpisah. "
                                             "Jasa per FRT (kelipatan 0,1). Harga di paket: kosong = ikut harga "
                                             "katalog."),
                              kit::t(11, 400, kit::rgba(warna::sekunder))));

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {0, 0, 6, 0}, 8);
    // The text starts from the state, and each edit goes back through ubah, so the state stays the
    // single source of the values.
    _nama = new Isian({.teks = _s->isi().nama(),
                       .saatUbah = [this](const QString& t) { _s->ubah([&](IsiPaket& x) { x.aturNama(t); }); },
                       .petunjuk = QStringLiteral("mis. Servis Berkala 10.000 km"),
                       .gaya = kit::t(12.5, 600),
                       .autofokus = true});
    _nama->setObjectName(QStringLiteral("paket-nama"));
    lb->addWidget(kolomBerlabel(QStringLiteral("Nama paket"), _nama));
    // Builds one tariff field: mobil true gives the car field, false the motorcycle field, each
    // writing back through aturTarif for its own kind.
    const auto tarif = [this](bool mobil) {
        Isian* x = isianUang(
            mobil ? QStringLiteral("paket-mobil") : QStringLiteral("paket-motor"),
            [this, mobil](const QString& t) { _s->ubah([&](IsiPaket& p) { p.aturTarif(mobil, t); }); },
            ringkas::txLepas(QStringLiteral("Rp"), kit::t(11, 600, kit::rgba(warna::sekunder))));
        x->aturTeks(mobil ? _s->isi().tarifMobil() : _s->isi().tarifMotor());
        return x;
    };
    _mobil = tarif(true);
    _motor = tarif(false);
    auto* tarifW = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(tarifW, {}, 8);
    lt->addWidget(kolomBerlabel(QStringLiteral("Tarif mobil"), _mobil), 1);
    lt->addWidget(kolomBerlabel(QStringLiteral("Tarif motor"), _motor), 1);
    lb->addWidget(tarifW);
    // Shown by _segarkan only while at least one tariff is locked to the sum of item prices.
    _kunci = ringkas::tx2(QStringLiteral("Tarif jenis yang memakai Harga di Paket terkunci otomatis (= jumlah harga "
                                         "item)."),
                          kit::t(11, 400, kit::rgba(warna::sekunder)));
    lb->addWidget(_kunci);
    _peringatan = new PeringatanHargaPaket;
    lb->addWidget(_peringatan);
    _catatan = new Isian({.teks = _s->isi().catatan(),
                          .saatUbah = [this](const QString& t) { _s->ubah([&](IsiPaket& x) { x.aturCatatan(t); }); }});
    _catatan->setObjectName(QStringLiteral("paket-catatan"));
    lb->addWidget(kolomBerlabel(QStringLiteral("Catatan (opsional)"), _catatan));

    auto* judul = new QWidget;
    auto* lj = tataKotak<QHBoxLayout>(judul, {}, 8);
    lj->addWidget(ringkas::tx(QStringLiteral("Isi paket · kolom kanan = harga di paket (kosong = harga katalog)"),
                              kit::t(11, 700, kit::rgba(warna::sekunder))),
                  1);
    // The headers start at lebarOv. _isiBaris later resizes them to the rows' price-column width,
    // so they stay above their columns.
    for (const QString& k : {QStringLiteral("Mobil"), QStringLiteral("Motor")}) {
        auto* t = ringkas::txKanan(k, kit::t(11, 700, kit::rgba(warna::sekunder)));
        t->setFixedWidth(lebarOv);
        lj->addWidget(t);
        _judulOv.append(t);
    }
    lj->addSpacing(22);
    lb->addWidget(judul);
    _daftarBaris = new QWidget;
    _tataBaris = tataKotak<QVBoxLayout>(_daftarBaris, {}, 0);
    lb->addWidget(_daftarBaris);
    _kosong = ringkas::tx(QStringLiteral("Belum ada isi. Cari jasa / sparepart di bawah."),
                          kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    lb->addWidget(_kosong);

    // A new query drops the arrow-key highlight before the state starts searching. Results come
    // back through calonBerubah.
    _cari = new Isian({.saatUbah = [this](const QString& t) {
                           _panah->reset();
                           _s->aturCari(t);
                       },
                       .petunjuk = QStringLiteral("Tambah isi: cari jasa / sparepart…")});
    _cari->setObjectName(QStringLiteral("paket-cari"));
    // Arrow keys move over the current results, and Enter adds the highlighted one. An index of
    // -1, or one past a list that has since shrunk, adds nothing.
    lb->addWidget(new PanahFokus(
        _panah, [this] { return int(_s->calon().size()); },
        [this] {
            const int i = _panah->indeks();
            if (i >= 0 && i < _s->calon().size())
                _s->tambah(_s->calon().at(i));
        },
        _cari));
    _kotakCalon = new QWidget;
    _tataCalon = tataKotak<QVBoxLayout>(_kotakCalon, {}, 0);
    // Caps the result list at 150 px.
    _kotakCalon->setMaximumHeight(150);
    lb->addWidget(_kotakCalon);
    lb->addStretch(1);
    auto* gulir = gulirPanel(badan);
    gulir->setMinimumHeight(360);
    l->addWidget(gulir, 1);

    _total = ringkas::txKanan(QString(), kit::mono(12, 700));
    _total->setObjectName(QStringLiteral("paket-total"));
    l->addWidget(_total);
    _galat = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("paket-galat"));
    l->addWidget(_galat);
    auto* tombol = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(tombol, {}, 8);
    lk->addStretch(1);
    // Ignored while a save runs, so a save already in flight is never answered as cancelled.
    const auto batal = [this] {
        if (!_s->menyimpan())
            dialog::jawab(this, AkhirDialogStok{});
    };
    _batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = batal, .gaya = GayaTombol::garis, .tinggi = 30});
    _batal->setObjectName(QStringLiteral("paket-batal"));
    lk->addWidget(new KendaliFokus(_batal, {.tekan = batal}));
    const auto simpan = [this] { _simpan(); };
    // The label is left empty here because _segarkan sets it from the state on every refresh.
    _simpanTbl = new Tbl({.saatTekan = simpan,
                          .gaya = GayaTombol::merah,
                          .tinggi = 30,
                          .tebal = 700});
    _simpanTbl->setObjectName(QStringLiteral("paket-simpan"));
    lk->addWidget(new KendaliFokus(_simpanTbl, {.tekan = simpan}));
    l->addWidget(tombol);

    // Signals are connected before the first fill below, so no change from the state is missed.
    connect(_s, &IsiPaketState::berubah, this, &IsiPaketDialog::_segarkan);
    connect(_s, &IsiPaketState::barisBerubah, this, &IsiPaketDialog::_isiBaris);
    connect(_s, &IsiPaketState::calonBerubah, this, &IsiPaketDialog::_isiCalon);
    // Name and note are the only fields _segarkan does not rewrite, so a reload pushes them here.
    connect(_s, &IsiPaketState::dimuatUlang, this, [this] {
        _nama->aturTeks(_s->isi().nama());
        _catatan->aturTeks(_s->isi().catatan());
    });
    connect(_panah, &PanahHasil::berubah, this, &IsiPaketDialog::_isiCalon);
    // Rows come first: _segarkan reads _ov and _qty, which _isiBaris fills.
    _isiBaris();
    _isiCalon();
    _segarkan();
}

// Each callback captures the row index i, not the row, so it acts on whatever row sits at i in the
// state. Only services allow a decimal quantity, and the maximum depends on the kind.
StepperQtyKetik::Param IsiPaketDialog::_paramQty(int i, const BarisPaket& b)
{
    return {.teks = frt::qtyTeks(b.qty),
            .saatKurang = [this, i] { _s->ubah([i](IsiPaket& x) { x.langkahQty(i, -1); }); },
            .saatTambah = [this, i] { _s->ubah([i](IsiPaket& x) { x.langkahQty(i, 1); }); },
            // An unreadable text shows the old quantity again.
            .saatUbah = [this, i](const QString& t) { _s->ubah([&](IsiPaket& x) { x.ketikQty(i, t); }); },
            .desimal = b.jasa,
            .maks = frt::qtyMaks(b.jasa)};
}

// Appends to _qty and _ov in row order, so entry i of those lists is row i of the state, which
// _segarkan relies on.
QWidget* IsiPaketDialog::_bangunBaris(int i, int lebar)
{
    const BarisPaket& b = _s->isi().baris().at(i);
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("barisPaket-") + kunciRef(b));
    w->setFixedHeight(38);
    auto* l = tataKotak<QHBoxLayout>(w, {0, 3, 0, 3}, 8);
    l->addWidget(new Lencana(lencanaJenis(b.jasa)));
    // The name over its code, each whole in its tooltip when cut.
    auto* nama = new QWidget;
    auto* ln = tataKotak<QVBoxLayout>(nama, {}, 0);
    ln->addStretch(1);
    ln->addWidget(ringkas::txRingkasan(b.nama, kit::t(12)));
    if (!b.kode.isEmpty())
        ln->addWidget(ringkas::txRingkasan(b.kode, kit::mono(10, 400, kit::rgba(warna::sekunder))));
    ln->addStretch(1);
    l->addWidget(nama, 1);
    auto* qty = new StepperQtyKetik(_paramQty(i, b));
    qty->setObjectName(QStringLiteral("paket-qty-") + kunciRef(b));
    l->addWidget(qty);
    _qty.append(qty);
    // The field is made with no callback, then atur sets the real one. The hint shows the catalog
    // price for that vehicle kind, and the text is the override, where empty means the catalog
    // price.
    const auto ov = [&](bool mobil) {
        Isian* x = isianUang((mobil ? QStringLiteral("paket-ov-mobil-") : QStringLiteral("paket-ov-motor-")) +
                                 kunciRef(b),
                             {});
        x->aturPetunjuk(format::angka(b.harga(mobil)));
        x->aturTeks(b.ov(mobil));
        x->setFixedWidth(lebar);
        x->atur({.saatUbah = [this, i, mobil](const QString& t) { _s->ubah([&](IsiPaket& p) { p.aturOv(i, mobil, t); }); },
                 .petunjuk = format::angka(b.harga(mobil)),
                 .gaya = gayaKodePaket(),
                 .rata = Qt::AlignRight,
                 .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
        l->addWidget(x);
        return x;
    };
    Isian* mobil = ov(true);
    Isian* motor = ov(false);
    _ov.append(std::make_pair(mobil, motor));
    // Removes row i from the package through the state.
    l->addWidget(new TandaHapus([this, i] { _s->ubah([i](IsiPaket& x) { x.hapus(i); }, true); }));
    return w;
}

// deleteLater rather than delete, so a row whose own control set off this rebuild is not destroyed
// while that control's handler is still running.
void IsiPaketDialog::_isiBaris()
{
    // Rows are made again when they change: a quantity shows as kept.
    while (QLayoutItem* it = _tataBaris->takeAt(0)) {
        if (it->widget())
            it->widget()->deleteLater();
        delete it;
    }
    _ov.clear();
    _qty.clear();
    // The price columns as wide as their widest hint (the catalog price).
    QStringList petunjuk;
    for (const BarisPaket& b : _s->isi().baris())
        petunjuk << format::angka(b.harga(true)) << format::angka(b.harga(false));
    const int lebar = bingkai_stok::lebarHarga(petunjuk, gayaKodePaket(), lebarOv);
    for (Teks* t : std::as_const(_judulOv))
        t->setFixedWidth(lebar);
    for (int i = 0; i < _s->isi().baris().size(); ++i)
        _tataBaris->addWidget(_bangunBaris(i, lebar));
    // With no rows, the list is hidden and the empty hint is shown in its place.
    _daftarBaris->setVisible(!_s->isi().baris().isEmpty());
    _kosong->setVisible(_s->isi().baris().isEmpty());
}

// Rebuilt on every result change and every arrow move, so the highlighted candidate is redrawn
// each time.
void IsiPaketDialog::_isiCalon()
{
    while (QLayoutItem* it = _tataCalon->takeAt(0)) {
        if (it->widget())
            it->widget()->deleteLater();
        delete it;
    }
    // The search text is only written when it differs from the state's, so text being typed is not
    // rewritten.
    if (_cari->teks() != _s->cari())
        _cari->aturTeks(_s->cari());
    const QList<CalonPaket>& calon = _s->calon();
    _panah->sinkron(int(calon.size()));
    // The box shows while a search runs or results exist. An empty search that is still running
    // shows "Mencari…" instead.
    _kotakCalon->setVisible(_s->mencari() || !calon.isEmpty());
    if (calon.isEmpty()) {
        if (_s->mencari())
            _tataCalon->addWidget(ringkas::tx(QStringLiteral("Mencari…"), kit::t(11.5, 400, kit::rgba(warna::sekunder))));
        return;
    }
    for (int i = 0; i < calon.size(); ++i) {
        // Copied by value because the builder and click lambdas outlive this loop and any later
        // rebuild of the list.
        const CalonPaket c = calon.at(i);
        const bool terang = _panah->indeks() == i;
        auto* r = new Sorot(
            [c, terang](bool sorot) {
                auto* w = new QWidget;
                w->setFixedHeight(28);
                // Tinted when hovered or when it is the arrow-key pick.
                if (sorot || terang) {
                    w->setAutoFillBackground(true);
                    QPalette pal = w->palette();
                    pal.setColor(QPalette::Window, kit::aksenPucat());
                    w->setPalette(pal);
                }
                auto* l = tataKotak<QHBoxLayout>(w, {6, 0, 6, 0}, 8);
                auto* jenis =
                    ringkas::txLepas(c.jasa ? QStringLiteral("JASA") : QStringLiteral("PART"),
                                     kit::t(10, 700, c.jasa ? kit::aksen() : kit::rgba(warna::teksPart)));
                jenis->setFixedWidth(34);
                l->addWidget(jenis);
                l->addWidget(ringkas::tx(c.nama, kit::t(12)), 1);
                l->addWidget(ringkas::txLepas(c.kode, kit::mono(10.5, 400, kit::rgba(warna::sekunder))));
                return w;
            },
            [this, c] { _s->tambah(c); });
        r->setObjectName(QStringLiteral("calon-") + (c.jasa ? QStringLiteral("j") : QStringLiteral("p")) +
                         QString::number(c.id));
        // Registers the row under index i, so arrow keys can reach it.
        _panah->kunci(i).pasang(r);
        _tataCalon->addWidget(r);
    }
}

// Updates values in place without rebuilding, so a field keeps its focus and cursor while the user
// types.
void IsiPaketDialog::_segarkan()
{
    const IsiPaket& isi = _s->isi();
    for (bool m : {true, false}) {
        Isian* x = m ? _mobil : _motor;
        const QString& t = m ? isi.tarifMobil() : isi.tarifMotor();
        // Text is only written when it differs, so the field being typed in is not reset. A locked
        // tariff is disabled.
        if (x->teks() != t)
            x->aturTeks(t);
        x->setEnabled(!isi.terkunci(m));
    }
    _kunci->setVisible(isi.terkunci(true) || isi.terkunci(false));
    _peringatan->atur(isi.peringatan(true), isi.peringatan(false));
    // The bound by both sizes keeps the loop inside _ov and _qty when the state holds more rows
    // than were built.
    for (int i = 0; i < _ov.size() && i < isi.baris().size(); ++i) {
        const BarisPaket& b = isi.baris().at(i);
        _qty[i]->atur(_paramQty(i, b));
        for (bool m : {true, false}) {
            Isian* x = m ? _ov[i].first : _ov[i].second;
            // An empty or unreadable override counts as 0 and is never above. An override of
            // 175000 against a catalog price of 150000 is above, and its field gets the isiBaru
            // fill.
            const bool diAtas = isi_paket::nilai(b.ov(m)).value_or(0) > b.harga(m);
            x->atur({.teks = b.ov(m),
                     .saatUbah = [this, i, m](const QString& t) { _s->ubah([&](IsiPaket& p) { p.aturOv(i, m, t); }); },
                     .petunjuk = format::angka(b.harga(m)),
                     .gaya = gayaKodePaket(),
                     .rata = Qt::AlignRight,
                     .warnaIsi = diAtas ? kit::rgba(warna::isiBaru) : QColor(Qt::white),
                     .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
        }
    }
    // Any override at all renames the total from the plain item sum to the package total.
    const bool ov = isi.adaOv(true) || isi.adaOv(false);
    _total->aturTeks((ov ? QStringLiteral("Total paket") : QStringLiteral("Total harga normal item")) +
                     QStringLiteral("  ·  Mobil ") + format::rp(isi.total(true)) + QStringLiteral("  ·  Motor ") +
                     format::rp(isi.total(false)));
    const std::optional<QString> galat = _s->galat();
    _galat->aturTeks(galat.value_or(QString()));
    _galat->setVisible(galat.has_value());
    // Cancel is disabled while saving, which matches the guard in its handler.
    Tbl::Param pb = _batal->param();
    pb.mati = _s->menyimpan();
    _batal->aturBilaBerubah(pb);
    Tbl::Param ps = _simpanTbl->param();
    // "Menyimpan…" while the save is being sent; otherwise the label depends on whether the
    // package is new.
    ps.label = _s->mengirim()  ? QStringLiteral("Menyimpan…")
        : _s->baru()           ? QStringLiteral("Simpan Paket")
                               : QStringLiteral("Simpan Perubahan");
    // Save needs an unsaved change and no save already running.
    ps.mati = !_s->kotor() || _s->menyimpan();
    _simpanTbl->aturBilaBerubah(ps);
}

void IsiPaketDialog::_simpan()
{
    // As the button: nothing changed or a save running, nothing to do.
    if (!_s->kotor() || _s->menyimpan())
        return;
    // The dialog is held through QPointer because it may be gone when the save ends. Only a
    // successful save answers and closes; on failure the dialog stays open, and the state's error
    // is shown by _segarkan.
    [](QPointer<IsiPaketDialog> diri) -> QCoro::Task<void> {
        const bool ok = co_await diri->_s->simpan();
        if (ok && diri)
            dialog::jawab(diri.data(), diri->_s->akhir());
    }(this);
}

namespace dialog_paket {

// Opens the package dialog in a 760 px modal. Esc closes it, but a click outside does not.
QCoro::Task<AkhirDialogStok> tampilkanDialogPaket(QWidget* konteks, std::optional<PaketRuvo> paket,
                                                  std::chrono::milliseconds tundaCari,
                                                  PelaksanaAksi* pelaksana)
{
    auto* isi = new IsiPaketDialog(std::move(paket), tundaCari, pelaksana);
    auto* kotak = new KotakModal({.lebar = 760, .anak = new TutupDenganEsc(isi)});
    kotak->setObjectName(QStringLiteral("dialog-paket"));
    RuteDialog* rute = RuteDialog::buka(konteks, kotak, {.tutupEsc = true, .tutupLuar = false});
    if (rute) {
        QPointer<IsiPaketState> s(isi->state());
        // The route may only close when the state is gone or no save is running, which keeps Esc
        // from closing it mid-save.
        rute->aturBolehTutup([s] { return !s || !s->menyimpan(); });
    }
    const std::optional<AkhirDialogStok> jawab = co_await dialog::tunggu<AkhirDialogStok>(rute);
    // A close with no answer comes back as a default AkhirDialogStok.
    co_return jawab.value_or(AkhirDialogStok{});
}

} // namespace dialog_paket
