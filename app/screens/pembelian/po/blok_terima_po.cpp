/*
 * Builds the receipt block of the order detail panel: a title with a link that fills every
 * remaining quantity, a column header, a pooled list of per-line rows, the delivery-note field
 * with a summary of units, and a choice for what happens to a short remainder. Every edit is
 * written straight into PoViewState (typed quantities, note number, remainder choice), so the
 * block holds no typed values of its own. atur stores the order and draws it. After that, the
 * state's terimaBerubah signal calls _segarkan, which rebuilds the rows from the order lines and
 * the state's typed quantities, resets the tab order and shows the remainder choice only when the
 * summary reports a shortfall. fokuskanPertama only finds rows once atur has run.
 */
#include "screens/pembelian/po/blok_terima_po.h"

#include "data/stok.h"
#include "data/terima_po.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/pembelian/sel_pembelian.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "widgets/jarak_kit.h"
#include "widgets/kendali_fokus.h"
#include "widgets/label.h"
#include "widgets/pilih.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The header and every row share these columns: the name takes the spare width, ordered and
// received get 44 each, and the receipt field gets 64.
const std::vector<Kol> kolomTerima{Kol::fleks(), Kol::tetap(44), Kol::tetap(44), Kol::tetap(64)};

// The two remainder answers are stored as code and label, built once on first call. The selector
// and the stepping in the constructor share them, so stepping walks the same order the selector
// lists.
const opsi::Daftar<QString>& pilihanSelisih()
{
    static const opsi::Daftar<QString> p{
        {QStringLiteral("susulan"), QStringLiteral("Sisanya menyusul (PO tetap terbuka)")},
        {QStringLiteral("tutup"), QStringLiteral("Tutup PO — sisa tidak akan datang")}};
    return p;
}

// Holds the ordered and received numbers, in monospace and right-aligned under their headers.
Teks* angkaKanan()
{
    return ringkas::txLepas(QString(), kit::mono(11, 400), Qt::AlignRight);
}

} // namespace

// One line of the order: name over code, what is left and the unit; ordered,
// received, and the field for what came now.
class BarisTerimaPoW : public QWidget {
    Q_OBJECT
public:
    // Carries everything one pooled row needs. teks is the text already typed for this line, lebih
    // marks that text as too much (per terima_po::lebih), and s receives the row's edits.
    struct Isi {
        BarisPo baris;
        QString teks;
        bool lebih = false;
        PoViewState* s = nullptr;
    };

    // The pool builds rows empty and atur fills them later. The name and meta labels are found by
    // object name inside the widget that namaMeta returns.
    BarisTerimaPoW()
    {
        QWidget* nama = pembelian_page::namaMeta(QString(), QString(), QColor::fromRgba(warna::sekunder));
        _nama = nama->findChild<Teks*>(QStringLiteral("nama"));
        _meta = nama->findChild<Teks*>(QStringLiteral("meta"));
        _pesan = angkaKanan();
        _sudah = angkaKanan();
        _qty = new Isian({.gaya = kit::mono(12, 700), .rata = Qt::AlignRight, .jumlah = true});
        _qty->setObjectName(QStringLiteral("qtyTerima"));
        setFixedHeight(30);
        tataKotak<QVBoxLayout>(this, {}, 0)
            ->addWidget(new Grid(kolomTerima, {nama, _pesan, _sudah, _qty}, kit::jarakKolomRapat));
    }
    void atur(const Isi& i)
    {
        const BarisPo& b = i.baris;
        setObjectName(QStringLiteral("barisTerimaPo"));
        // The object name is set again on every atur because pooled rows are reused for different
        // lines, and the part id in the name lets each line's field be found.
        _qty->setObjectName(QStringLiteral("qtyTerima:") + QString::number(b.idPart));
        _nama->aturTeks(b.nama);
        _meta->aturTeks(b.sku + QStringLiteral(" · sisa ") + format::angka(b.sisa) + u' ' + b.satuan);
        _pesan->aturTeks(format::angka(b.qty));
        _sudah->aturTeks(format::angka(b.diterima));
        PoViewState* s = i.s;
        const qint64 id = b.idPart;
        // The callback captures the state and the part id by value, so a reused row writes to the
        // line it shows now. A line with something left keeps the field active and hints the
        // remaining amount: sisa 5 hints "5". A line with sisa 0 gets a disabled field hinted with
        // a check mark.
        _qty->atur({.teks = i.teks,
                    .saatUbah = [s, id](const QString& t) { s->aturQtyTerima(id, t); },
                    .petunjuk = b.sisa > 0 ? format::angka(b.sisa) : QStringLiteral("✓"),
                    .gaya = kit::mono(12, 700),
                    .rata = Qt::AlignRight,
                    .galat = i.lebih,
                    .jumlah = true,
                    .aktif = b.sisa > 0});
    }
    Isian* qty() const { return _qty; }

private:
    Teks* _nama;
    Teks* _meta;
    Teks* _pesan;
    Teks* _sudah;
    Isian* _qty;
};

BlokTerimaPo::BlokTerimaPo(PoViewState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    setObjectName(QStringLiteral("blokTerimaPo"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(warna::latarPanel));
    setPalette(pal);
    auto* l = tataKotak<QVBoxLayout>(this, {10, 8, 10, 10}, 6);

    auto* judul = new QWidget;
    auto* lj = tataKotak<QHBoxLayout>(judul, {}, 8);
    lj->addWidget(
        ringkas::tx(QStringLiteral("PENERIMAAN BARANG"), kit::t(10.5, 700, kit::rgba(warna::judul), 0.6)), 1);
    // The link's click and the key press through KendaliFokus run the same lambda, so both fill
    // every remaining quantity.
    const auto semua = [s] { s->terimaSemuaSisa(); };
    auto* tautan = new TautanKecil(QStringLiteral("Terima semua sisa"), semua);
    tautan->setObjectName(QStringLiteral("tautanTerimaSemuaSisa"));
    lj->addWidget(new KendaliFokus(tautan, {.tekan = semua}));
    l->addWidget(judul);

    l->addWidget(pembelian_page::kepalaKecil(kolomTerima,
                                              {QStringLiteral("BARANG"), QStringLiteral("PESAN"),
                                               QStringLiteral("SUDAH"), QStringLiteral("TERIMA")}));
    auto* daftar = new QWidget;
    _tataBaris = tataKotak<QVBoxLayout>(daftar, {}, 0);
    // The trailing stretch keeps the rows packed at the top of the list.
    _tataBaris->addStretch(1);
    l->addWidget(daftar);

    _noSj = new Isian({.saatUbah = [s](const QString& t) { s->aturNoSj(t); },
                       .petunjuk = QStringLiteral("SJ-…"),
                       .gaya = kit::mono(12, 500),
                       .kapital = true});
    _noSj->setObjectName(QStringLiteral("noSjTerima"));
    _catatan = ringkas::tx2(QString(), kit::t(11.5, 500, kit::rgba(warna::sekunder)));
    _catatan->aturRata(Qt::AlignRight);
    _catatan->setObjectName(QStringLiteral("catatanTerima"));
    auto* bawah = new QWidget;
    auto* lbw = tataKotak<QHBoxLayout>(bawah, {0, 4, 0, 0}, 10);
    lbw->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("No. surat jalan / faktur supplier")), _noSj),
                   3);
    lbw->addWidget(_catatan, 2, Qt::AlignBottom);
    l->addWidget(bawah);

    _tindak = new Pilih<QString>({});
    _tindak->setObjectName(QStringLiteral("pilihTindakSelisih"));
    // Steps the remainder choice by arah through pilihanSelisih, starting from the state's current
    // code. When opsi::geser gives nothing, the choice stays as it was.
    const auto geser = [s](int arah) {
        if (const auto kode = opsi::geser(pilihanSelisih(), std::optional(s->tindakSelisih()), arah))
            s->aturTindakSelisih(*kode);
    };
    _kunciTindak =
        new KendaliFokus(_tindak, {.mundur = [geser] { geser(-1); }, .maju = [geser] { geser(1); }});
    _selisih = bidangBerlabel(new LabelIsian(QStringLiteral("Sisa pesanan yang belum datang"), false,
                                             QStringLiteral("(wajib dipilih)")),
                              _kunciTindak);
    _selisih->setObjectName(QStringLiteral("blokSelisihTerima"));
    l->addWidget(_selisih);

    // Typing anywhere in the receipt changes the state, and this signal redraws the whole block
    // from it.
    connect(s, &PoViewState::terimaBerubah, this, &BlokTerimaPo::_segarkan);
}

void BlokTerimaPo::atur(const DetailPo& d)
{
    _d = d;
    _segarkan();
}

// Focus falls back to the note field when no visible row has a field that takes focus, for example
// when every line has sisa 0.
void BlokTerimaPo::fokuskanPertama()
{
    QWidget* fokus = _noSj;
    for (BarisTerimaPoW* b : _baris)
        if (b->isVisibleTo(this) && b->qty()->editor()->focusPolicy() != Qt::NoFocus) {
            fokus = b->qty();
            break;
        }
    static_cast<KotakIsian*>(fokus)->fokuskan();
    // The block from its title on, as far as the panel's height allows.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* gulir = qobject_cast<QScrollArea*>(w)) {
            // The block's top is made visible first, then the chosen field with an 8 px vertical
            // margin, so the field wins when both cannot fit.
            gulir->ensureWidgetVisible(this, 0, 0);
            gulir->ensureWidgetVisible(fokus, 0, 8);
            break;
        }
}

void BlokTerimaPo::_segarkan()
{
    // Nothing is drawn before atur has supplied an order.
    if (!_d)
        return;
    const terima_po::Ketikan& k = _s->qtyTerima();
    QList<BarisTerimaPoW::Isi> isi;
    // Each order line pairs with its typed text looked up by part id. A line with nothing typed
    // gets an empty string from value().
    for (const BarisPo& b : _d->baris)
        isi.append({b, k.value(b.idPart), terima_po::lebih(k, b), _s});
    // pool_baris::isi reuses existing row widgets for the new list and builds more only as needed.
    pool_baris::isi(
        _baris, isi, [] { return new BarisTerimaPoW; }, _tataBaris, nullptr);
    // Tab goes down the lines, then to the delivery note and the choice.
    QWidget* sebelum = nullptr;
    // Chains each row's editor to the next, then the last one to the note field, then the note
    // field to the remainder choice.
    for (BarisTerimaPoW* b : _baris) {
        if (sebelum)
            setTabOrder(sebelum, b->qty()->editor());
        sebelum = b->qty()->editor();
    }
    if (sebelum)
        setTabOrder(sebelum, _noSj->editor());
    setTabOrder(_noSj->editor(), _kunciTindak);
    // The text is set only when it differs, so a refresh caused by typing in this same field does
    // not rewrite what is being typed.
    if (_noSj->teks() != _s->noSj())
        _noSj->aturTeks(_s->noSj());
    const terima_po::Ringkas r = terima_po::ringkas(_d->baris, k);
    // With nothing typed, the total is 0 and the hint asks for amounts. With 3 and 2 typed, it
    // reads "5 unit akan masuk stok".
    _catatan->aturTeks(r.total < 1 ? QStringLiteral("Isi jumlah yang datang")
                                   : format::angka(r.total) + QStringLiteral(" unit akan masuk stok"));
    // The remainder choice is shown only when the summary reports some typed line falling short.
    _selisih->setVisible(r.kurang);
    PoViewState* s = _s;
    _tindak->atur({.nilai = _s->tindakSelisih(),
                   .pilihan = pilihanSelisih(),
                   .saatUbah = [s](const QString& kode) { s->aturTindakSelisih(kode); }});
}

#include "blok_terima_po.moc"
