/*
 * Implements the order form: a header with the order's code or "PO baru" and its payment method,
 * the supplier, arrival estimate, payment method and note, the pooled line rows with an add row, a
 * summary of subtotal, discount, shipping, tax and total, the error text, and the cancel,
 * save-draft and send buttons. No widget keeps its own copy of the form. Every edit goes through
 * PoViewState::ubahForm, the state emits formBerubah, and _segarkan then sets every widget again
 * from PoViewState::form(). Rows are built by BarisFormPoW from IsiBaris values and reused through
 * pool_baris.
 */
#include "screens/pembelian/po/panel_form_po.h"

#include "data/form_po.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/pembelian/sel_pembelian.h"
#include "screens/uang_muka/kotak_pilih.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/garis_putus.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "widgets/jarak_kit.h"
#include "widgets/kendali_fokus.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/pita.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Width of the subtotal column, shared by the column list and by the type-shrinking loop in
// BarisFormPoW::atur.
constexpr int lebarSubtotal = 84;
// One column set for the line header and for every line row, so the two stay aligned: name
// (flexible), quantity, price, subtotal and the remove mark.
const std::vector<Kol> kolomBaris{Kol::fleks(), Kol::tetap(58), Kol::tetap(84), Kol::tetap(lebarSubtotal),
                                  Kol::tetap(14)};

// Wraps a character test into a one-entry formatter list for Isian, so only characters passing the
// test can be typed.
std::vector<PemformatIsian> hanya(std::function<bool(QChar)> boleh)
{
    return {Isian::saring(std::move(boleh))};
}

// Zero gives an empty text, so an unset amount shows an empty field instead of "0".
QString angkaAtauKosong(qint64 v)
{
    return v == 0 ? QString() : format::angka(v);
}

// Places two widgets side by side. Any nonzero lebarKanan only picks which side stretches: nonzero
// makes the left one stretch, zero makes the right one stretch.
QWidget* duaKolom(QWidget* kiri, QWidget* kanan, int lebarKanan = 0)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 10);
    l->addWidget(kiri, lebarKanan ? 1 : 0);
    l->addWidget(kanan, lebarKanan ? 0 : 1);
    return w;
}

// The next or previous choice of a drop-down, by the arrows.
template <typename T> std::optional<T> geserTerbatas(const QList<T>& nilai, const T& kini, int langkah)
{
    // A value not in the list gives indexOf -1, so a step of +1 lands on the first entry and -1
    // gives nullopt. For {a, b, c}, b with +1 gives c, while c with +1 gives index 3 and nullopt,
    // so the choice does not wrap.
    const qsizetype i = nilai.indexOf(kini) + langkah;
    return i >= 0 && i < nilai.size() ? std::optional<T>(nilai[i]) : std::nullopt;
}

// What one row of lines shows.
struct IsiBaris {
    // Position of the row in FormPo::baris. Edits and removal made from the row use it.
    int indeks = 0;
    // The line's values as they were at this refresh.
    BarisFormPo baris;
    // Set when the state asks for errors to be shown, so an unset quantity is marked.
    bool tandai = false;
};

// The dashed add row: accent while hovered.
class TambahBarang : public Sorot {
    Q_OBJECT
public:
    // Sorot calls the builder with the hover state, and the builder makes a new dashed box each
    // time, in accent colours while hovered.
    explicit TambahBarang(Aksi saatTekan)
        : Sorot(
              [](bool sorot) {
                  auto* teks = ringkas::tx(QStringLiteral("+ Tambah barang ke PO…"),
                                           kit::t(12, 500, sorot ? kit::aksen() : kit::rgba(warna::sekunder)),
                                           Qt::AlignCenter);
                  auto* kotak = new KotakPutus(teks, sorot ? kit::aksen() : kit::rgba(warna::garis));
                  kotak->setFixedHeight(26);
                  return kotak;
              },
              std::move(saatTekan))
    {
        setObjectName(QStringLiteral("tambahBarangPo"));
    }
};

} // namespace

// One line: the part over its code and stock, quantity and price fields,
// the subtotal and the remove mark.
class BarisFormPoW : public QWidget {
    Q_OBJECT
public:
    // The column widgets are made once. atur then refills them each time the pool gives this row a
    // line.
    explicit BarisFormPoW(PoViewState* s) : _s(s)
    {
        setFixedHeight(32);
        // The name and meta block comes from pembelian_page::namaMeta, and its parts are found by
        // their object names, so those names must match what that helper sets.
        _namaMeta = pembelian_page::namaMeta(QString(), QString(), kit::rgba(warna::samar));
        _nama = _namaMeta->findChild<Teks*>(QStringLiteral("nama"));
        _meta = _namaMeta->findChild<Teks*>(QStringLiteral("meta"));
        _stok = _namaMeta->findChild<Teks*>(QStringLiteral("metaAngka"));
        _qty = new Isian({.rata = Qt::AlignRight});
        _qty->setObjectName(QStringLiteral("qtyBarisPo"));
        _harga = new Isian({.rata = Qt::AlignRight, .angka = true});
        _harga->setObjectName(QStringLiteral("hargaBarisPo"));
        _sub = ringkas::tx(QString(), kit::mono(11, 600), Qt::AlignRight);
        _sub->setObjectName(QStringLiteral("subtotalBarisPo"));
        // _i is read when the mark is pressed, not when it is made, so a reused row removes the
        // line it shows at that moment. The size check leaves the form unchanged if the list has
        // since shrunk.
        auto* hapus = new TandaHapus([this] {
            const int i = _i;
            _s->ubahForm([i](FormPo& f) {
                if (i < f.baris.size())
                    f.baris.removeAt(i);
            });
        });
        hapus->setObjectName(QStringLiteral("hapusBarisPo"));
        tataKotak<QVBoxLayout>(this, {}, 0)
            ->addWidget(new Grid(kolomBaris, {_namaMeta, _qty, _harga, _sub, hapus}, kit::jarakKolomRapat));
    }

    void atur(const IsiBaris& isi)
    {
        setObjectName(QStringLiteral("barisFormPo"));
        // Stores the index that the field callbacks and the remove mark use.
        _i = isi.indeks;
        const BarisFormPo& b = isi.baris;
        _nama->aturTeks(b.nama);
        // The code may be cut; the stock beside it stays whole.
        if (!b.stok) {
            _meta->aturTeks(b.sku + QStringLiteral(" · ") + b.satuan);
            _meta->aturGaya(kit::mono(9.5, 400, kit::rgba(warna::sekunder)));
            _stok->hide();
        } else {
            // A missing minimum counts as 0. Stock at or below it colours both the code and the
            // stock red: stock 3 with minimum 5 shows "stok 3/5" in the error colour.
            const bool tipis = *b.stok <= b.stokMin.value_or(0);
            const kit::Gaya gaya = kit::mono(9.5, 400, kit::rgba(tipis ? warna::galat : warna::sekunder));
            _meta->aturTeks(b.sku + QStringLiteral(" ·"));
            _meta->aturGaya(gaya);
            _stok->aturTeks(QStringLiteral("stok ") + format::angka(*b.stok) + u'/' +
                            format::angka(b.stokMin.value_or(0)));
            _stok->aturGaya(gaya);
            _stok->show();
        }
        PoViewState* s = _s;
        const int i = _i;
        // A zero quantity shows an empty field. The field is marked only when errors are shown and
        // the quantity is below 1, and its input stops at form_po::qtyMaks.
        _qty->atur({.teks = b.qty == 0 ? QString() : QString::number(b.qty),
                    .saatUbah =
                        [s, i](const QString& t) {
                            // Captures the state and the index, not the row widget, and writes the
                            // typed digits into that line of the form.
                            s->ubahForm([&](FormPo& f) { f.baris[i].qty = format::digit(t); });
                        },
                    .gaya = kit::mono(12, 700),
                    .rata = Qt::AlignRight,
                    .galat = isi.tandai && b.qty < 1,
                    .jumlah = true,
                    .maks = form_po::qtyMaks});
        // The price is held as digits. format::digit strips the typed text back to a number.
        _harga->atur({.teks = angkaAtauKosong(b.hargaBeli),
                      .saatUbah =
                          [s, i](const QString& t) {
                              s->ubahForm([&](FormPo& f) { f.baris[i].hargaBeli = format::digit(t); });
                          },
                      .gaya = kit::mono(12),
                      .rata = Qt::AlignRight,
                      .angka = true});
        // A very large amount takes a smaller type rather than being cut.
        const QString sub = format::angka(bulat::kali(b.qty, b.hargaBeli));
        // Starts at 11 and steps down by 0.5 while the text is wider than 84. It stops at the
        // first size that fits, or at 8 even if 8 is still too wide.
        kit::Gaya gaya = kit::mono(11, 600);
        for (double ukuran = 10.5; ukuran >= 8 && Teks::lebarTeks(sub, gaya) > lebarSubtotal; ukuran -= 0.5)
            gaya = kit::mono(ukuran, 600);
        _sub->aturGaya(gaya);
        _sub->aturTeks(sub);
    }

    // The quantity and the price take the focus in this order.
    QWidget* fokusQty() const { return _qty->editor(); }
    QWidget* fokusHarga() const { return _harga->editor(); }

private:
    PoViewState* _s;
    // Index of the shown line within FormPo::baris, refreshed by every atur.
    int _i = 0;
    QWidget* _namaMeta;
    Teks* _nama;
    Teks* _meta;
    Teks* _stok;
    Isian* _qty;
    Isian* _harga;
    Teks* _sub;
};

// Builds every widget once with empty or default values. The connect and the _segarkan call at the
// end fill them from the current form.
PanelFormPo::PanelFormPo(PoViewState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    setObjectName(QStringLiteral("panelFormPo"));
    latarPutih(this);
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);

    _judul = ringkas::txLepas(QString(), kit::mono(14, 700));
    _judul->setObjectName(QStringLiteral("judulFormPo"));
    _lencana = new Lencana({.teks = QStringLiteral("DRAFT")});
    auto* kiri = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(kiri, {}, 8);
    lk->addWidget(_judul);
    lk->addWidget(_lencana);
    _metodeKepala = ringkas::txLepas(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _metodeKepala->setObjectName(QStringLiteral("metodeFormPo"));
    // The title and DRAFT badge sit on the left, and the payment method text sits on the right.
    kolom->addWidget(new KepalaPanel({kiri}, _metodeKepala));

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 8);
    _pemasok = new KotakPilih([this] { _s->pilihPemasok(); });
    _pemasok->setObjectName(QStringLiteral("kotakPemasokPo"));
    // Starts with no choices. _segarkan sets the options and the chosen value on each refresh.
    _eta = new Pilih<int>({});
    _eta->setObjectName(QStringLiteral("pilihEtaPo"));
    _eta->setFixedWidth(110);
    // Moves the arrival estimate one choice back or forward from the keys. A custom day count not
    // among the presets is added last, the same as in _segarkan, so from it backward goes to the
    // last preset and forward does nothing.
    const auto gantiEta = [this](int d) {
        const FormPo* f = _s->form();
        if (!f)
            return;
        QList<int> nilai;
        for (const auto& [hari, label] : form_po::pilihanEta())
            nilai << hari;
        if (!nilai.contains(f->etaHari))
            nilai << f->etaHari;
        if (const auto baru = geserTerbatas(nilai, f->etaHari, d))
            _s->ubahForm([&](FormPo& x) { x.etaHari = *baru; });
    };
    // The flag 1 makes the supplier box stretch while the estimate keeps its fixed 110 width.
    lb->addWidget(duaKolom(bidangBerlabel(new LabelIsian(QStringLiteral("Supplier"), true), _pemasok),
                      bidangBerlabel(new LabelIsian(QStringLiteral("Estimasi tiba")),
                                     new KendaliFokus(_eta,
                                                      {.mundur = [gantiEta] { gantiEta(-1); },
                                                       .maju = [gantiEta] { gantiEta(1); }})),
                      1));
    _metode = new Pilih<QString>({});
    _metode->setObjectName(QStringLiteral("pilihMetodePo"));
    _metode->setFixedWidth(150);
    // Payment methods get no custom entry. A method not in form_po::metodeBayar() moves forward to
    // the first method and does not move backward.
    const auto gantiMetode = [this](int d) {
        const FormPo* f = _s->form();
        if (!f)
            return;
        if (const auto baru = geserTerbatas(form_po::metodeBayar(), f->metode, d))
            _s->ubahForm([&](FormPo& x) { x.metode = *baru; });
    };
    _catatan = new Isian({.petunjuk = QStringLiteral("Opsional")});
    _catatan->setObjectName(QStringLiteral("catatanFormPo"));
    // No flag is given here, so the note field stretches beside the fixed-width method choice.
    lb->addWidget(duaKolom(bidangBerlabel(new LabelIsian(QStringLiteral("Metode bayar")),
                                     new KendaliFokus(_metode,
                                                      {.mundur = [gantiMetode] { gantiMetode(-1); },
                                                       .maju = [gantiMetode] { gantiMetode(1); }})),
                      bidangBerlabel(new LabelIsian(QStringLiteral("Catatan")), _catatan)));

    lb->addWidget(
        pembelian_page::kepalaKecil(kolomBaris,
                                     {QStringLiteral("BARANG"), QStringLiteral("QTY"),
                                      QStringLiteral("HARGA BELI"), QStringLiteral("SUBTOTAL"), QString()}));
    auto* barisW = new QWidget;
    _tataBaris = tataKotak<QVBoxLayout>(barisW, {}, 0);
    _tataBaris->addStretch(1);
    lb->addWidget(barisW);
    // Shown only while the form has no lines. _segarkan toggles it.
    _kosong = ringkas::tx2(QStringLiteral("Belum ada barang. Tambahkan dengan tombol di bawah."),
                           kit::t(12, 400, kit::rgba(warna::samar)));
    _kosong->aturRata(Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongFormPo"));
    lb->addWidget(_kosong);
    const auto tambah = [this] { _s->tambahBarang(); };
    // The same action serves a click on the add row and a key press while it has focus.
    _tambah = new KendaliFokus(new TambahBarang(tambah), {.tekan = tambah});
    lb->addWidget(_tambah);
    lb->addStretch(1);
    // Only the body scrolls. The summary, error and buttons added after it stay visible below the
    // lines.
    kolom->addWidget(gulirPanel(badan), 1);
    kolom->addWidget(_bangunRingkasan());

    _galat = ringkas::tx2(QString(), kit::t(11.5, 500, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("galatFormPo"));
    // The wrapper's visibility is toggled through _galat->parentWidget(), so its padding
    // disappears along with the text.
    auto* bungkusGalat = new QWidget;
    tataKotak<QVBoxLayout>(bungkusGalat, {12, 4, 12, 4}, 0)->addWidget(_galat);
    kolom->addWidget(bungkusGalat);

    const auto batal = [this] { _s->batalForm(); };
    // false saves a draft and true sends the order; both go through simpanForm.
    const auto simpan = [this] { _s->simpanForm(false); };
    const auto kirim = [this] { _s->simpanForm(true); };
    _batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = batal, .gaya = GayaTombol::abu});
    _batal->setObjectName(QStringLiteral("tombolBatalFormPo"));
    _simpan = new Tbl({.label = QStringLiteral("Simpan Draft"), .saatTekan = simpan});
    _simpan->setObjectName(QStringLiteral("tombolSimpanDraftPo"));
    _kirim = new Tbl({.label = QStringLiteral("Kirim PO ke Supplier"),
                      .saatTekan = kirim,
                      .gaya = GayaTombol::merah,
                      .tebal = 700});
    _kirim->setObjectName(QStringLiteral("tombolKirimPo"));
    kolom->addWidget(new KakiPanel({},
                                   {new KendaliFokus(_batal, {.tekan = batal}),
                                    new KendaliFokus(_simpan, {.tekan = simpan}),
                                    new KendaliFokus(_kirim, {.tekan = kirim})}));

    // Every later change to the form reaches the widgets through this signal. The direct call
    // fills them the first time.
    connect(s, &PoViewState::formBerubah, this, &PanelFormPo::_segarkan);
    _segarkan();
}

QWidget* PanelFormPo::_barisIsianKanan(const QString& label, Isian* isian)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {0, 1, 0, 1}, 8);
    l->addWidget(ringkas::tx(label, kit::t(12, 400, kit::rgba(warna::sekunder))), 1);
    // An amount box grows past this to the largest amount (Isian::uang).
    isian->setFixedSize(110, 26);
    // The fixed 110x26 keeps the right-hand fields in one column, with the label taking the rest
    // of the width.
    l->addWidget(isian);
    return w;
}

QWidget* PanelFormPo::_bangunRingkasan()
{
    // A panel-coloured strip with a top border only, dividing the summary from the scrolling lines
    // above.
    auto* w = new Pita(kit::rgba(warna::latarPanel), {.atas = kit::rgba(warna::garisBingkai), .bawah = std::nullopt});
    auto* l = tataKotak<QVBoxLayout>(w, {12, 8, 12, 8}, 3);
    const auto baris = [](QWidget* kiri, QWidget* kanan) {
        auto* b = new QWidget;
        auto* lb = tataKotak<QHBoxLayout>(b, {0, 1, 0, 1}, 8);
        lb->addWidget(kiri, 1);
        lb->addWidget(kanan);
        return b;
    };
    _subtotal = ringkas::txLepas(QString(), kit::mono(12, 600), Qt::AlignRight);
    _subtotal->setObjectName(QStringLiteral("subtotalFormPo"));
    l->addWidget(
        baris(ringkas::tx(QStringLiteral("Subtotal"), kit::t(12, 400, kit::rgba(warna::sekunder))), _subtotal));
    _diskon = new Isian({.rata = Qt::AlignRight});
    _diskon->setObjectName(QStringLiteral("diskonFormPo"));
    l->addWidget(_barisIsianKanan(QStringLiteral("Diskon supplier (%)"), _diskon));
    _ongkir = new Isian({.gaya = kit::mono(12), .rata = Qt::AlignRight, .angka = true, .uang = true});
    _ongkir->setObjectName(QStringLiteral("ongkirFormPo"));
    l->addWidget(_barisIsianKanan(QStringLiteral("Ongkos kirim"), _ongkir));
    _labelPpn = ringkas::txLepas(QString(), kit::t(12));
    // Any positive tax becomes 0, and 0 becomes 11, so the switch only flips between off and 11.
    const auto balikPpn = [this] { _s->ubahForm([](FormPo& f) { f.pajak = f.pajak > 0 ? 0 : 11; }); };
    _ppn = new SaklarLabel(true, balikPpn, _labelPpn);
    _ppn->setObjectName(QStringLiteral("saklarPpnPo"));
    _pajak = ringkas::txLepas(QString(), kit::mono(12), Qt::AlignRight);
    _pajak->setObjectName(QStringLiteral("pajakFormPo"));
    auto* kiriPpn = new QWidget;
    auto* lp = tataKotak<QHBoxLayout>(kiriPpn, {}, 0);
    lp->addWidget(new KendaliFokus(_ppn, {.tekan = balikPpn}));
    lp->addStretch(1);
    l->addWidget(baris(kiriPpn, _pajak));
    // The deduction row is kept so _segarkanRingkasan can hide it when there is no discount.
    _potongan = ringkas::txLepas(QString(), kit::mono(12, 600, kit::rgba(warna::galat)), Qt::AlignRight);
    _potongan->setObjectName(QStringLiteral("potonganFormPo"));
    _barisPotongan =
        baris(ringkas::tx(QStringLiteral("Potongan diskon"), kit::t(12, 400, kit::rgba(warna::galat))), _potongan);
    l->addWidget(_barisPotongan);
    l->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    _total = ringkas::txLepas(QString(), kit::mono(17, 700));
    _total->setObjectName(QStringLiteral("totalFormPo"));
    l->addWidget(baris(ringkas::tx(QStringLiteral("Total PO"), kit::t(13, 600)), _total));
    return w;
}

void PanelFormPo::fokusAwal()
{
    // Focus starts on the supplier box, the first required choice.
    _pemasok->setFocus(Qt::OtherFocusReason);
}

void PanelFormPo::_segarkan()
{
    const FormPo* f = _s->form();
    // With no open form the widgets keep what they last showed.
    if (!f)
        return;
    // Field errors are marked only after the state asks for them, apart from the over-limit case
    // below.
    const bool tandai = _s->tampilGalat();
    // A saved form (nonzero id) shows its code in monospace. A new one shows "PO baru" in regular
    // type.
    _judul->aturTeks(f->id ? f->kode : QStringLiteral("PO baru"));
    _judul->aturGaya(f->id ? kit::mono(14, 700) : kit::t(14, 700));
    // The method text in the header appears only once a supplier is chosen.
    _metodeKepala->aturTeks(f->pemasok ? QStringLiteral("Metode: ") + f->metode : QString());
    _pemasok->atur(f->pemasok ? f->pemasok->nama : QStringLiteral("Pilih supplier…"), !f->pemasok,
                   tandai && !f->pemasok);

    // The presets are copied, and a custom day count is added as "N hari", so the drop-down can
    // show a value outside the presets.
    std::vector<std::pair<int, QString>> eta(form_po::pilihanEta().begin(), form_po::pilihanEta().end());
    if (std::none_of(eta.begin(), eta.end(), [f](const auto& o) { return o.first == f->etaHari; }))
        eta.emplace_back(f->etaHari, QString::number(f->etaHari) + QStringLiteral(" hari"));
    PoViewState* s = _s;
    // Callbacks capture the state pointer instead of this, and each one writes its value through
    // ubahForm.
    _eta->atur({.nilai = f->etaHari, .pilihan = std::move(eta), .saatUbah = [s](const int& d) {
                    s->ubahForm([d](FormPo& x) { x.etaHari = d; });
                }});
    std::vector<std::pair<QString, QString>> metode;
    for (const QString& m : form_po::metodeBayar())
        metode.emplace_back(m, m);
    _metode->atur({.nilai = f->metode, .pilihan = std::move(metode), .saatUbah = [s](const QString& m) {
                       s->ubahForm([&m](FormPo& x) { x.metode = m; });
                   }});
    _catatan->atur({.teks = f->catatan,
                    .saatUbah = [s](const QString& t) { s->ubahForm([&t](FormPo& x) { x.catatan = t; }); },
                    .petunjuk = QStringLiteral("Opsional")});

    QList<IsiBaris> isi;
    for (int i = 0; i < f->baris.size(); ++i)
        isi.append({i, f->baris[i], tandai});
    // pool_baris gives each entry a row, making new ones with the factory when needed.
    pool_baris::isi(
        _baris, isi, [s] { return new BarisFormPoW(s); }, _tataBaris, nullptr);
    // With no lines the empty text shows and the rows layout holds no entries.
    _kosong->setVisible(f->baris.isEmpty());
    // Rows added later still come between the note and the add row for Tab.
    QWidget* sebelum = _catatan->editor();
    // Chains Tab from the note through each row's quantity and then its price, ending at the add
    // row. With no lines the note leads straight to the add row.
    for (int i = 0; i < isi.size(); ++i) {
        QWidget::setTabOrder(sebelum, _baris[i]->fokusQty());
        QWidget::setTabOrder(_baris[i]->fokusQty(), _baris[i]->fokusHarga());
        sebelum = _baris[i]->fokusHarga();
    }
    QWidget::setTabOrder(sebelum, _tambah);
    _segarkanRingkasan();

    // A total past the largest amount is named at once, not only on a save.
    const QString galat = f->galat();
    const bool tampilGalat = tandai || f->lewatBatas();
    // The text shows only when errors are requested or the total is past the limit, and only if
    // f->galat() gives one.
    _galat->parentWidget()->setVisible(tampilGalat && !galat.isEmpty());
    _galat->aturTeks(tampilGalat ? galat : QString());
    _kirim->aturBilaBerubah({.label = QStringLiteral("Kirim PO ke Supplier"),
                             .saatTekan = [s] { s->simpanForm(true); },
                             .gaya = GayaTombol::merah,
                             .tebal = 700,
                             .mati = _s->menyimpan() || !galat.isEmpty()});
}

void PanelFormPo::_segarkanRingkasan()
{
    // Called only from _segarkan after its null check, so the form exists here.
    const FormPo& f = *_s->form();
    const form_po::Hitungan h = f.hitung();
    PoViewState* s = _s;
    _subtotal->aturTeks(format::rp(h.subtotal));
    // The discount is kept as the typed text. The filter allows only digits, comma and period, and
    // diskonSalah marks text the form cannot accept.
    _diskon->atur({.teks = f.diskon,
                   .saatUbah = [s](const QString& t) { s->ubahForm([&t](FormPo& x) { x.diskon = t; }); },
                   .gaya = kit::mono(12),
                   .rata = Qt::AlignRight,
                   .galat = f.diskonSalah(),
                   .formatter = hanya([](QChar ch) { return ch.isDigit() || ch == u',' || ch == u'.'; })});
    // Shipping uses the amount style of Isian (uang), and zero shows as empty.
    _ongkir->atur(
        {.teks = angkaAtauKosong(f.ongkir),
         .saatUbah = [s](const QString& t) { s->ubahForm([&t](FormPo& x) { x.ongkir = format::digit(t); }); },
         .gaya = kit::mono(12),
         .rata = Qt::AlignRight,
         .angka = true,
         .uang = true});
    // With tax off the label still names 11%, the rate the switch would turn on.
    _labelPpn->aturTeks(QStringLiteral("PPN ") + format::persenTeks(f.pajak > 0 ? f.pajak : 11) +
                        QStringLiteral(" (faktur pajak)"));
    _ppn->atur(f.pajak > 0);
    _pajak->aturTeks(format::rp(h.pajak));
    // The deduction row shows only when the computed discount is above 0, and it is prefixed with
    // a minus sign.
    _barisPotongan->setVisible(h.diskon > 0);
    _potongan->aturTeks(QString(QChar(0x2212)) + format::rp(h.diskon));
    _total->aturTeks(format::rp(h.total));
}

#include "panel_form_po.moc"
