/*
 * Builds the direct-purchase form panel: a header, the seller and receipt fields, the purpose and
 * fund-source switches, the paying account, the item lines, shipping, rounding and a note, the
 * proofs, the totals and a footer with cancel and save. Every widget is built once in the
 * constructor. Edits go to FormBelanjaState through its setters, and its formBerubah signal runs
 * _segarkan, which writes the current form back into every widget, fills the line and proof rows
 * through pool_baris::isi and then rebuilds the tab chain. Cancelling, picking files and removing
 * stored attachments go through the Aksi callbacks, and each one is checked before it is called.
 * Lines are added through search or manual dialogs run as coroutines, with QPointer guards around
 * each await.
 */
#include "screens/pembelian/belanja/panel_form_belanja.h"

#include "data/stok.h"
#include "screens/pembelian/belanja/baris_berkas.h"
#include "screens/pembelian/belanja/form_belanja_state.h"
#include "screens/pembelian/belanja/warna_belanja.h"
#include "screens/pembelian/sel_pembelian.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/garis_putus.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/pita.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/sorot.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What a number field shows: the grouped amount, empty for 0.
QString teksAngka(qint64 v)
{
    // Zero gives an empty string so the field shows its placeholder instead of "0"; 15000 gives
    // format::angka's grouped text.
    return v == 0 ? QString() : format::angka(v);
}

// The next option of a switch, wrapping round.
template <typename T>
T geserMelingkar(const std::vector<std::pair<T, QString>>& pilihan, const T& kini, int langkah)
{
    // Finds the current value's position. A value that is not in the list counts as position 0, so
    // stepping by 1 from an unknown value lands on the second option.
    const auto it = std::find_if(pilihan.begin(), pilihan.end(), [&](const auto& p) { return p.first == kini; });
    const int n = int(pilihan.size());
    // pilihan must not be empty, because its size n is the divisor below.
    const int i = it == pilihan.end() ? 0 : int(it - pilihan.begin());
    // The double modulo keeps the index non-negative. For example, with n=2, i=0 and langkah=-1,
    // (-1 % 2) is -1, adding 2 gives 1, and 1 % 2 is 1, so stepping back from the first option
    // wraps to the second.
    return pilihan[size_t(((i + langkah) % n + n) % n)].first;
}

// Value first, label second. The segment switch and the keyboard stepping both read this one list,
// so stepping follows the order the switch shows.
const std::vector<std::pair<QString, QString>> pilihanKeperluan{
    {QStringLiteral("stok"), QStringLiteral("Stok (masuk gudang)")},
    {QStringLiteral("operasional"), QStringLiteral("Operasional (dipakai langsung)")}};

// Copies belanja::sumber() into a fresh vector on every call. The builder, the keyboard stepping
// and each refresh all read the same order from it.
std::vector<std::pair<QString, QString>> pilihanSumber()
{
    const auto& s = belanja::sumber();
    return {s.begin(), s.end()};
}

// A dashed button: the text in the given colour inside a dashed frame that
// turns the accent colour while hovered.
QWidget* tombolPutus(const QString& label, QRgb warnaTeks, const char* nama, std::function<void()> tekan)
{
    // Sorot rebuilds its content through this factory with the hover flag, so the label switches
    // to the accent colour while hovered.
    auto* sorot = new Sorot(
        [label, warnaTeks](bool hover) {
            auto* w = new QWidget;
            auto* l = tataKotak<QHBoxLayout>(w, {8, 0, 8, 0}, 0);
            l->addWidget(ringkas::tx(label, kit::t(11.5, 600, hover ? kit::aksen() : kit::rgba(warnaTeks)), Qt::AlignCenter));
            return w;
        },
        tekan);
    sorot->setFixedHeight(26);
    sorot->setObjectName(QString::fromLatin1(nama));
    // The dashed frame wraps the hover area, and its line uses the divider colour.
    auto* kotak = new KotakPutus(sorot, kit::rgba(warna::garis));
    // The KendaliFokus wrapper makes the button reachable by keyboard with the same press action.
    // Sorot already received its own copy of tekan, so moving it here is fine.
    return new KendaliFokus(kotak, {.tekan = std::move(tekan)});
}

} // namespace

namespace panel_form_belanja {

// One line: name over its meta, quantity, price, amount and the remove mark.
// The name keeps a readable width; the quantity and the amount take the
// width of the widest of their column, the amount only as far as the name
// leaves room: short of it, cut with "…" and whole in its tooltip.
class BarisForm : public QWidget {
    Q_OBJECT
public:
    // _i is fixed for the row's life. _segarkan creates each row with the current row count as its
    // index, so row i always edits form line i.
    BarisForm(FormBelanjaState* s, int i) : _s(s), _i(i)
    {
        setFixedHeight(34);
        auto* l = tataKotak<QHBoxLayout>(this, {0, 2, 0, 2}, jarak);
        auto* kiri = new QWidget;
        auto* lk = tataKotak<QVBoxLayout>(kiri, {}, 0);
        // The name and code may be cut (whole in their tooltips); the stock
        // beside the code stays whole.
        QWidget* namaMeta = pembelian_page::namaMeta(QString(), QString(), kit::rgba(warna::sekunder));
        // These lookups depend on namaMeta naming its children "nama", "meta" and "metaAngka"; a
        // renamed child would leave the pointer null.
        _nama = namaMeta->findChild<Teks*>(QStringLiteral("nama"));
        _meta = namaMeta->findChild<Teks*>(QStringLiteral("meta"));
        _stok = namaMeta->findChild<Teks*>(QStringLiteral("metaAngka"));
        lk->addWidget(namaMeta);
        l->addWidget(kiri, 1);
        // Only a placeholder setup. atur replaces the full configuration on every refresh.
        _qty = new Isian({.tinggi = 26, .rata = Qt::AlignRight, .jumlah = true});
        _qty->setObjectName(QStringLiteral("qtyBelanja"));
        // The starting width is the least the column allows; aturLebarKolom widens it to the
        // widest quantity.
        _qty->setFixedWidth(lebarQtyPaling);
        _harga = new Isian({.tinggi = 26,
                            .petunjuk = QStringLiteral("harga"),
                            .gaya = kit::mono(12),
                            .rata = Qt::AlignRight,
                            .angka = true,
                            .uang = true});
        _harga->setObjectName(QStringLiteral("hargaBelanja"));
        _jumlah = ringkas::txRingkasan(QString(), gayaJumlah(), Qt::AlignRight);
        _jumlah->setObjectName(QStringLiteral("jumlahBelanja"));
        _jumlah->setFixedWidth(lebarJumlahPaling);
        // Removes form line _i through the state. The state's formBerubah then refills the rows.
        _hapus = new TandaHapus([this] { _s->hapusBaris(_i); });
        _hapus->setObjectName(QStringLiteral("hapusBarisBelanja"));
        _hapus->setFixedWidth(14);
        l->addWidget(_qty);
        l->addWidget(_harga);
        l->addWidget(_jumlah);
        l->addWidget(_hapus);
    }
    // Writes one form line into the row. It is called from pool_baris::isi on every refresh,
    // before aturLebarKolom sets the shared column widths.
    void atur(const BarisFormBelanja& b)
    {
        setObjectName(QStringLiteral("barisBelanja"));
        _nama->aturTeks(b.nama);
        const QString stok = b.teksStok();
        // The " ·" separator is added only when there is stock text to follow it; otherwise the
        // stock label is hidden.
        _meta->aturTeks(stok.isEmpty() ? b.metaKode() : b.metaKode() + QStringLiteral(" ·"));
        _stok->aturTeks(stok);
        _stok->setVisible(!stok.isEmpty());
        // Quantity and price are marked as errors only once the state asks for errors to show, and
        // only when they are below 1.
        const bool tandai = _s->tampilGalat();
        _qty->atur({.teks = teksAngka(b.qty),
                    .saatUbah = [this](const QString& t) { _s->aturQty(_i, t); },
                    .tinggi = 26,
                    .gaya = kit::mono(12, 700),
                    .rata = Qt::AlignRight,
                    .galat = tandai && b.qty < 1,
                    .jumlah = true});
        _harga->atur({.teks = teksAngka(b.harga),
                      .saatUbah = [this](const QString& t) { _s->aturHarga(_i, t); },
                      .tinggi = 26,
                      .petunjuk = QStringLiteral("harga"),
                      .gaya = kit::mono(12),
                      .rata = Qt::AlignRight,
                      .galat = tandai && b.harga < 1,
                      .angka = true,
                      .uang = true});
        // The amount is recomputed from the line through jumlah() on every refresh.
        _jumlah->aturTeks(format::angka(b.jumlah()));
        // The price box is as wide as the largest price, never wider.
        _harga->setFixedWidth(_harga->lebarUang());
        _muatkan();
    }
    // The order is quantity, then price. _urutkanTab splices these two into the window's tab chain
    // in this order.
    QList<QWidget*> fokus() const { return {_qty->editor(), _harga->editor()}; }
    // The quantity box's width that shows teks whole.
    int lebarQtyUntuk(const QString& teks) const { return _qty->lebarUntuk(teks); }
    // The quantity and amount columns' widths, the same on every line.
    void aturLebarKolom(int qty, int jumlah)
    {
        _qty->setFixedWidth(qty);
        _lebarJumlah = jumlah;
        _muatkan();
    }
    static kit::Gaya gayaJumlah() { return kit::mono(11.5); }
    static constexpr int lebarQtyPaling = 46;
    static constexpr int lebarJumlahPaling = 76;

protected:
    // Refits the amount on each resize, because its width depends on the room the row has.
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        _muatkan();
    }

private:
    // About ten letters of the name; the amount gives way down to its
    // own least.
    static constexpr int lebarNamaMin = 88;
    // The amount never shrinks below 40, or below the column width itself when that is smaller.
    static constexpr int lebarJumlahMin = 40;
    // The gap between the row's five widgets, so four gaps in all.
    static constexpr int jarak = 6;

    // The amount takes its column's width where the name keeps its own.
    void _muatkan()
    {
        // Adds the widget's own margins to the layout's margins to get the full horizontal inset.
        const QMargins m = contentsMargins() + layout()->contentsMargins();
        // The room left for the amount after the name's minimum and the fixed boxes. For example,
        // a 400-wide row with a 90-wide price gives 400 − 24 − 88 − 46 − 90 − 14 = 138.
        const int sisa = width() - m.left() - m.right() - 4 * jarak - lebarNamaMin - _qty->width() -
            _harga->width() - _hapus->width();
        // Continuing the example: with _lebarJumlah 76, 138 clamps to 76. A 280-wide row leaves
        // 18, which rises to 40, so the amount is cut. Taking the min keeps the low bound at or
        // below the high bound.
        const int lebar = std::clamp(sisa, std::min(lebarJumlahMin, _lebarJumlah), _lebarJumlah);
        // Skips the setter when the width already matches, so a resize that changes nothing sets
        // nothing.
        if (_jumlah->width() != lebar)
            _jumlah->setFixedWidth(lebar);
    }

    FormBelanjaState* _s;
    int _i;
    Teks* _nama;
    Teks* _meta;
    Teks* _stok;
    Isian* _qty;
    Isian* _harga;
    Teks* _jumlah;
    TandaHapus* _hapus;
    int _lebarJumlah = lebarJumlahPaling;
};

// One line of the totals box.
class BarisJumlah : public QWidget {
    Q_OBJECT
public:
    // The label takes the stretch and the value sits flush right. nama becomes the object name.
    BarisJumlah(const QString& label, const char* nama)
    {
        setObjectName(QString::fromLatin1(nama));
        auto* l = tataKotak<QHBoxLayout>(this, {0, 1, 0, 1}, 8);
        l->addWidget(ringkas::tx2(label, kit::t(12, 400, kit::rgba(warna::sekunder))), 1);
        _nilai = ringkas::txLepas(QString(), kit::mono(12));
        l->addWidget(_nilai);
    }
    // The totals code hides a row by passing tampil false, while still writing the value.
    void atur(bool tampil, qint64 nilai)
    {
        setVisible(tampil);
        _nilai->aturTeks(format::rp(nilai));
    }

private:
    Teks* _nilai;
};

} // namespace panel_form_belanja

using panel_form_belanja::BarisForm;
using panel_form_belanja::BarisJumlah;

// Builds every section once and connects to the state. The widgets are filled only by _segarkan.
PanelFormBelanja::PanelFormBelanja(FormBelanjaState* s, Aksi aksi, QWidget* parent)
    : QWidget(parent), _s(s), _aksi(std::move(aksi))
{
    setObjectName(QStringLiteral("formBelanja"));
    latarPutih(this);
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
    // The header sits above the scroll area and the footer below it, so both stay visible while
    // the body scrolls.
    kolom->addWidget(_bangunKepala());

    // The sections in the order of the focus chain, which they extend.
    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 6);
    lb->addWidget(_bangunToko());
    lb->addWidget(_bangunKeperluan());
    lb->addWidget(_bangunSumber());
    lb->addWidget(_bangunAkun());
    lb->addSpacing(4);
    lb->addWidget(_bangunBaris());
    lb->addWidget(_bangunBiaya());
    lb->addWidget(_bangunBukti());
    lb->addWidget(_bangunTotal());
    // The stock-posting note. _segarkan hides it when the form gives no text.
    _posting = ringkas::tx2(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _posting->setObjectName(QStringLiteral("teksPostingStok"));
    lb->addWidget(_posting);
    lb->addStretch(1);
    // Only the body scrolls; the stretch above keeps the sections packed to the top.
    kolom->addWidget(gulirPanel(badan), 1);
    kolom->addWidget(_bangunKaki());

    // Every change in the state refreshes the whole panel.
    connect(s, &FormBelanjaState::formBerubah, this, &PanelFormBelanja::_segarkan);
    // Shown by the same signal in the view: focus once the stack has switched.
    connect(s, &FormBelanjaState::dibuka, this, [this] { _toko->fokuskan(); }, Qt::QueuedConnection);
    // Fills the panel from the state's current form. It does nothing while there is no form.
    _segarkan();
}

QWidget* PanelFormBelanja::_bangunKepala()
{
    // The title with its badge, and what the form does.
    auto* kepala = new QWidget;
    auto* lkp = tataKotak<QVBoxLayout>(kepala, {}, 1);
    auto* barisJudul = new QWidget;
    auto* lj = tataKotak<QHBoxLayout>(barisJudul, {}, 8);
    _judul = ringkas::txLepas(QString(), kit::t(13, 700));
    _judul->setObjectName(QStringLiteral("judulFormBelanja"));
    // The badge always reads DRAF, because this form only creates or edits drafts.
    _lencana = new Lencana({.teks = QStringLiteral("DRAF"), .warnaIsi = kit::rgba(warna::isiPeringatan), .warnaTeks = kit::rgba(warna::peringatan)});
    lj->addWidget(_judul);
    lj->addWidget(_lencana);
    lj->addStretch(1);
    _sub = ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _sub->setObjectName(QStringLiteral("subFormBelanja"));
    lkp->addWidget(barisJudul);
    lkp->addWidget(_sub);
    // The header block goes into a fixed 44-high panel header.
    return new KepalaPanel({kepala}, nullptr, 44);
}

QWidget* PanelFormBelanja::_bangunToko()
{
    // The seller and the shop's receipt number.
    _toko = new Isian({.saatUbah = [this](const QString& t) { _s->aturToko(t); },
                       .tinggi = 28,
                       .petunjuk = QStringLiteral("mis. toko onderdil, SPBU, warung makan")});
    _toko->setObjectName(QStringLiteral("isianToko"));
    _noNota = new Isian({.saatUbah = [this](const QString& t) { _s->aturNoNota(t); },
                         .tinggi = 28,
                         .petunjuk = QStringLiteral("Opsional"),
                         .gaya = kit::mono(12)});
    _noNota->setObjectName(QStringLiteral("isianNoNota"));
    // Both the box and its labelled wrapper are fixed at 140, so the seller field takes the rest
    // of the row.
    _noNota->setFixedWidth(140);
    auto* barisToko = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(barisToko, {}, 8);
    lt->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Toko / penjual"), true), _toko), 1);
    auto* nota = bidangBerlabel(new LabelIsian(QStringLiteral("No. nota toko")), _noNota);
    nota->setFixedWidth(140);
    lt->addWidget(nota);
    // The first two entries of the top focus chain.
    _fokusAtas << _toko->editor() << _noNota->editor();
    return barisToko;
}

QWidget* PanelFormBelanja::_bangunKeperluan()
{
    _keperluan = new Segmen<QString>({.pilihan = pilihanKeperluan});
    _keperluan->setObjectName(QStringLiteral("segmenKeperluan"));
    // Steps from the purpose the form shows, not a stored value. With no form open it does
    // nothing.
    const auto geserKeperluan = [this](int d) {
        if (const auto& f = _s->form())
            _s->aturKeperluan(geserMelingkar(pilihanKeperluan, f->keperluanTampil(), d));
    };
    // Space or Enter and the forward key step ahead, and the back key steps back, each one
    // wrapping round.
    auto* fokusKeperluan = new KendaliFokus(
        _keperluan, {.tekan = [geserKeperluan] { geserKeperluan(1); }, .mundur = [geserKeperluan] { geserKeperluan(-1); },
                     .maju = [geserKeperluan] { geserKeperluan(1); }});
    _fokusAtas << fokusKeperluan;
    return bidangBerlabel(new LabelIsian(QStringLiteral("Keperluan")), fokusKeperluan);
}

QWidget* PanelFormBelanja::_bangunSumber()
{
    _sumber = new Segmen<QString>({.pilihan = pilihanSumber()});
    _sumber->setObjectName(QStringLiteral("segmenSumber"));
    // Same stepping for the fund source, over the options list rebuilt on each call.
    const auto geserSumber = [this](int d) {
        if (const auto& f = _s->form())
            _s->aturSumber(geserMelingkar(pilihanSumber(), f->sumber, d));
    };
    auto* fokusSumber = new KendaliFokus(
        _sumber, {.tekan = [geserSumber] { geserSumber(1); }, .mundur = [geserSumber] { geserSumber(-1); },
                  .maju = [geserSumber] { geserSumber(1); }});
    // A note under the switch. _segarkan sets its text and style for the chosen source.
    _keteranganSumber = ringkas::tx2(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _keteranganSumber->setObjectName(QStringLiteral("keteranganSumber"));
    _fokusAtas << fokusSumber;
    return bidangBerlabel(new LabelIsian(QStringLiteral("Sumber dana")), fokusSumber, {_keteranganSumber});
}

QWidget* PanelFormBelanja::_bangunAkun()
{
    // The paying account, unless the money came out of pocket.
    _blokAkun = new QWidget;
    auto* la = tataKotak<QVBoxLayout>(_blokAkun, {}, 2);
    auto* barisLabel = new QWidget;
    auto* lbl = tataKotak<QHBoxLayout>(barisLabel, {}, 2);
    _labelAkun = ringkas::txLepas(QString(), kit::t(11.5, 500, kit::rgba(warna::sekunder)));
    _labelAkun->setObjectName(QStringLiteral("labelAkun"));
    lbl->addWidget(_labelAkun);
    // A fixed red asterisk marks the account as required, whatever the source's label.
    lbl->addWidget(ringkas::txLepas(QStringLiteral("*"), kit::t(11.5, 600, kit::rgba(warna::galat))));
    lbl->addStretch(1);
    la->addWidget(barisLabel);
    // Starts with no options; _segarkan fills them for the current source on each refresh.
    _akun = new Pilih<qint64>({});
    _akun->setObjectName(QStringLiteral("pilihAkun"));
    // Rebuilds the accounts that match the current source from the state's account list, the same
    // list the picker shows.
    const auto geserAkun = [this](int d) {
        const auto& f = _s->form();
        if (!f)
            return;
        std::vector<std::pair<qint64, QString>> pilihan;
        for (const AkunDana& a : form_belanja::akunCocok(f->sumber, _s->akun()))
            pilihan.emplace_back(a.id, a.nama);
        // Does nothing when no account matches. With no account chosen, it steps by 0 from the
        // first option, so the first key press picks the first account instead of skipping it.
        if (!pilihan.empty())
            _s->aturAkun(geserMelingkar(pilihan, f->akunId.value_or(pilihan.front().first), f->akunId ? d : 0));
    };
    // There is no press action here, only stepping; the picker handles its own clicks.
    _fokusAkun = new KendaliFokus(_akun, {.mundur = [geserAkun] { geserAkun(-1); }, .maju = [geserAkun] { geserAkun(1); }});
    la->addWidget(_fokusAkun);
    _fokusAtas << _fokusAkun;
    return _blokAkun;
}

QWidget* PanelFormBelanja::_bangunBaris()
{
    // The title, the lines, and the two buttons that add one.
    auto* bagian = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(bagian, {}, 6);
    l->addWidget(ringkas::txLepas(QStringLiteral("RINCIAN BELANJA"), kit::t(10.5, 700, kit::aksenTua())));
    auto* daftar = new QWidget;
    // _kosong is added first and the stretch last; pool_baris::isi places the line rows in this
    // layout.
    _tataBaris = tataKotak<QVBoxLayout>(daftar, {}, 0);
    _kosong = ringkas::tx(QStringLiteral("Tambahkan sparepart yang dibeli."), kit::t(11.5, 400, kit::rgba(warna::samar)));
    _kosong->setObjectName(QStringLiteral("kosongBarisBelanja"));
    _tataBaris->addWidget(_kosong);
    _tataBaris->addStretch(1);
    l->addWidget(daftar);
    auto* tombolBaris = new QWidget;
    auto* ltb = tataKotak<QHBoxLayout>(tombolBaris, {}, 6);
    // The catalogue button opens the search dialog, and the other button opens the manual-entry
    // dialog.
    auto* katalog = tombolPutus(QStringLiteral("+ Sparepart katalog…"), warna::sekunder, "tambahSparepart",
                                [this] { tambahBarang(); });
    auto* manual = tombolPutus(QStringLiteral("+ Barang non-katalog"), warna::peringatan, "tambahNonKatalog",
                               [this] { tambahManual(); });
    // The two buttons share the row in a 3:2 ratio.
    ltb->addWidget(katalog, 3);
    ltb->addWidget(manual, 2);
    l->addWidget(tombolBaris);
    // These start the bottom focus chain, which follows the line rows.
    _fokusBawah << katalog << manual;
    return bagian;
}

QWidget* PanelFormBelanja::_bangunBiaya()
{
    // Shipping and rounding, then the note.
    _ongkir = new Isian({.saatUbah = [this](const QString& t) { _s->aturOngkir(t); },
                         .tinggi = 26,
                         .gaya = kit::mono(12),
                         .rata = Qt::AlignRight,
                         .angka = true,
                         .uang = true});
    _ongkir->setObjectName(QStringLiteral("isianOngkir"));
    _pembulatan = new Isian({.saatUbah = [this](const QString& t) { _s->aturPembulatan(t); },
                             .tinggi = 26,
                             .gaya = kit::mono(12),
                             .rata = Qt::AlignRight,
                             .angka = true,
                             .uang = true});
    _pembulatan->setObjectName(QStringLiteral("isianPembulatan"));
    auto* bagian = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(bagian, {}, 6);
    auto* barisBiaya = new QWidget;
    auto* lbi = tataKotak<QHBoxLayout>(barisBiaya, {}, 8);
    lbi->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Ongkos kirim")), _ongkir), 1);
    lbi->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Pembulatan")), _pembulatan), 1);
    l->addWidget(barisBiaya);
    _catatan = new Isian({.saatUbah = [this](const QString& t) { _s->aturCatatan(t); },
                          .tinggi = 26,
                          .petunjuk = QStringLiteral("Catatan (opsional)")});
    _catatan->setObjectName(QStringLiteral("isianCatatan"));
    l->addWidget(_catatan);
    // Continues the bottom chain after the add buttons, in on-screen order.
    _fokusBawah << _ongkir->editor() << _pembulatan->editor() << _catatan->editor();
    return bagian;
}

QWidget* PanelFormBelanja::_bangunBukti()
{
    // The proofs: their title with the attach link, then one row each.
    auto* bagian = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(bagian, {}, 6);
    auto* barisBukti = new QWidget;
    auto* lbb = tataKotak<QHBoxLayout>(barisBukti, {0, 4, 0, 0}, 8);
    _judulBukti = ringkas::tx2(QString(), kit::t(11.5, 600));
    _judulBukti->setObjectName(QStringLiteral("judulBukti"));
    lbb->addWidget(_judulBukti, 1);
    // Opens the file picker only when the view supplied one.
    const auto pilihBerkas = [this] {
        if (_aksi.pilihBerkas)
            _aksi.pilihBerkas();
    };
    auto* lampirkan = new Tautan(QStringLiteral("+ Lampirkan foto / PDF"), pilihBerkas);
    lampirkan->setObjectName(QStringLiteral("lampirkanBukti"));
    auto* fokusLampirkan = new KendaliFokus(lampirkan, {.tekan = pilihBerkas});
    lbb->addWidget(fokusLampirkan, 0, Qt::AlignTop);
    l->addWidget(barisBukti);
    auto* bukti = new QWidget;
    _tataBukti = tataKotak<QVBoxLayout>(bukti, {}, 0);
    // The proof rows are filled by _segarkan through pool_baris::isi.
    _tataBukti->addStretch(1);
    l->addWidget(bukti);
    _fokusBawah << fokusLampirkan;
    return bagian;
}

QWidget* PanelFormBelanja::_bangunTotal()
{
    // A tinted box that holds the breakdown rows, a dashed divider and the grand total.
    auto* kotakTotal = new Pita(kit::rgba(warna::latarPanel), {});
    kotakTotal->setObjectName(QStringLiteral("kotakTotalForm"));
    auto* lkt = tataKotak<QVBoxLayout>(kotakTotal, {10, 8, 10, 8}, 2);
    _subtotal = new BarisJumlah(QStringLiteral("Subtotal barang"), "totalSubtotal");
    _totalOngkir = new BarisJumlah(QStringLiteral("Ongkos kirim"), "totalOngkir");
    // Shipping and rounding rows show only when they apply; _segarkan decides this.
    _totalPembulatan = new BarisJumlah(QStringLiteral("Pembulatan"), "totalPembulatan");
    lkt->addWidget(_subtotal);
    lkt->addWidget(_totalOngkir);
    lkt->addWidget(_totalPembulatan);
    lkt->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    auto* barisTotal = new QWidget;
    auto* lbt = tataKotak<QHBoxLayout>(barisTotal, {}, 8);
    lbt->addWidget(ringkas::tx2(QStringLiteral("Total belanja"), kit::t(13, 600)), 1);
    _total = ringkas::txLepas(QString(), kit::mono(17, 700));
    _total->setObjectName(QStringLiteral("totalBelanja"));
    lbt->addWidget(_total);
    lkt->addWidget(barisTotal);
    return kotakTotal;
}

QWidget* PanelFormBelanja::_bangunKaki()
{
    // The error line, "Batal" and "Simpan Draf".
    _galat = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("galatFormBelanja"));
    // The draft stored under a lost answer, its proofs not: what is left.
    _sisaBukti = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::peringatan)));
    // _segarkan shows it only in the proofs-only state, listing the pending files by name.
    _sisaBukti->setObjectName(QStringLiteral("sisaBuktiForm"));
    const auto batal = [this] {
        if (_aksi.batal)
            _aksi.batal();
    };
    // Cancel closes the form through the view's callback, when one is set.
    auto* tombolBatal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = batal, .gaya = GayaTombol::abu});
    tombolBatal->setObjectName(QStringLiteral("tombolBatalForm"));
    auto* fokusBatal = new KendaliFokus(tombolBatal, {.tekan = batal});
    // Built with no press action; _segarkan installs the action only when saving is allowed.
    _simpan = new Tbl({.label = QStringLiteral("Simpan Draf")});
    _simpan->setObjectName(QStringLiteral("tombolSimpanDraf"));
    // A key press does not go through the button's own action, so it checks here that a form
    // exists and has no error text.
    auto* fokusSimpan = new KendaliFokus(_simpan, {.tekan = [this] {
                                             if (_s->form() && _s->form()->galat().isEmpty())
                                                 _s->simpan();
                                         }});
    _fokusBawah << fokusBatal << fokusSimpan;
    // The messages sit left of the buttons, and the buttons close the focus chain.
    return new KakiPanel({_sisaBukti, _galat}, {fokusBatal, fokusSimpan});
}

// Writes the whole form into the panel. The order of steps matters: rows are filled before the
// column widths are set, and the tab order is rebuilt last.
void PanelFormBelanja::_segarkan()
{
    const std::optional<FormBelanja>& f = _s->form();
    // With no form open the widgets keep their last contents.
    if (!f)
        return;
    const bool tandai = _s->tampilGalat();
    // A saved draft has an id, so its code is shown in a monospace font. A new purchase shows a
    // plain title.
    _judul->aturTeks(f->id ? f->kode : QStringLiteral("Belanja baru"));
    _judul->aturGaya(f->id ? kit::mono(13, 700) : kit::t(13, 700));
    _sub->aturTeks(f->id ? QStringLiteral("Ubah draf") : QStringLiteral("Belum diposting"));

    // The seller box is fully reconfigured on each refresh, so its error mark follows tandai and
    // whether the trimmed name is empty.
    _toko->atur({.teks = f->toko,
                 .saatUbah = [this](const QString& t) { _s->aturToko(t); },
                 .tinggi = 28,
                 .petunjuk = QStringLiteral("mis. toko onderdil, SPBU, warung makan"),
                 .galat = tandai && f->toko.trimmed().isEmpty()});
    // Set only when the text differs, so a refresh does not rewrite a field that already holds
    // what the user typed.
    if (_noNota->teks() != f->noNota)
        _noNota->aturTeks(f->noNota);
    if (_catatan->teks() != f->catatan)
        _catatan->aturTeks(f->catatan);

    _keperluan->atur({.pilihan = pilihanKeperluan,
                      .nilai = f->keperluanTampil(),
                      .saatUbah = [this](const QString& k) { _s->aturKeperluan(k); }});
    _sumber->atur({.pilihan = pilihanSumber(),
                   .nilai = f->sumber,
                   .saatUbah = [this](const QString& k) { _s->aturSumber(k); }});
    // Out-of-pocket money has no paying account. The note turns to the warning colour, and the
    // account block is hidden and taken out of the focus chain.
    const bool pribadi = f->sumber == QLatin1String("pribadi");
    _keteranganSumber->aturTeks(form_belanja::keteranganSumber(f->sumber));
    _keteranganSumber->aturGaya(kit::t(11, pribadi ? 500 : 400, kit::rgba(pribadi ? warna::peringatan : warna::sekunder)));

    _blokAkun->setVisible(!pribadi);
    _fokusAkun->setFocusPolicy(pribadi ? Qt::NoFocus : Qt::StrongFocus);
    _labelAkun->aturTeks(form_belanja::labelAkun(f->sumber));
    // The options are rebuilt each time, because the matching accounts depend on the source just
    // chosen.
    std::vector<Pilih<qint64>::Opsi> pilihan;
    for (const AkunDana& a : form_belanja::akunCocok(f->sumber, _s->akun()))
        pilihan.emplace_back(a.id, a.nama);
    // The red frame shows only once errors are displayed, for a source that needs an account, when
    // none is chosen.
    const bool tanpaAkun = tandai && !pribadi && !f->akunId;
    _akun->atur({.nilai = f->akunId,
                 .pilihan = std::move(pilihan),
                 .saatUbah = [this](const qint64& id) { _s->aturAkun(id); },
                 .tampilan = {.tinggi = 28,
                              .petunjuk = form_belanja::petunjukAkun(f->sumber, _s->akun()),
                              .warnaBingkai = tanpaAkun ? std::optional(kit::rgba(warna::galat)) : std::nullopt}});

    // New rows get the current row count as their index, so after filling, row i matches form line
    // i.
    pool_baris::isi(_baris, f->baris, [&] { return new BarisForm(_s, int(_baris.size())); }, _tataBaris, nullptr);
    // The quantities and the amounts grow their columns with the widest of
    // them (a quantity up to the largest count): whole where the line has
    // room.
    QStringList jumlah;
    int lebarQty = BarisForm::lebarQtyPaling;
    // The loop is bounded by both sizes, in case the rows and the form lines differ in count.
    for (int i = 0; i < f->baris.size() && i < _baris.size(); ++i) {
        jumlah << format::angka(f->baris[i].jumlah());
        // The quantity is capped at bulat::jumlahMaks before it is measured, so an oversized entry
        // widens the column no further than the largest count. For example, lines with quantities
        // 3 and 1200 size the column for "1.200", or 46 if that is wider.
        lebarQty = std::max(
            lebarQty,
            _baris[i]->lebarQtyUntuk(format::angka(std::min<qint64>(f->baris[i].qty, bulat::jumlahMaks))));
    }
    // The amount column is the widest formatted amount in the amount font, and at least 76.
    const int lebarJumlah =
        KolomTumbuh::lebarTerlebar(jumlah, BarisForm::gayaJumlah(), BarisForm::lebarJumlahPaling);
    for (BarisForm* b : std::as_const(_baris))
        b->aturLebarKolom(lebarQty, lebarJumlah);
    // The empty-list hint shows only when there are no lines.
    _kosong->setVisible(f->baris.isEmpty());

    _ongkir->atur({.teks = teksAngka(f->ongkir),
                   .saatUbah = [this](const QString& t) { _s->aturOngkir(t); },
                   .tinggi = 26,
                   .gaya = kit::mono(12),
                   .rata = Qt::AlignRight,
                   .angka = true,
                   .uang = true});
    _pembulatan->atur({.teks = teksAngka(f->pembulatan),
                       .saatUbah = [this](const QString& t) { _s->aturPembulatan(t); },
                       .tinggi = 26,
                       .gaya = kit::mono(12),
                       .rata = Qt::AlignRight,
                       .angka = true,
                       .uang = true});

    // Stored attachments and files still waiting to upload both count as proof.
    const bool adaBukti = !f->lampiran.isEmpty() || !f->berkasTunda.isEmpty();
    _judulBukti->aturTeks(adaBukti ? QStringLiteral("Bukti nota")
                                   : QStringLiteral("Bukti nota belum dilampirkan (wajib sebelum diposting)"));
    _judulBukti->aturGaya(kit::t(11.5, 600, kit::rgba(adaBukti ? warna::teks : warna::peringatan)));
    QList<BarisBerkas::Isi> bukti;
    // Stored attachments are removed through the view with the draft's id. A form with no id skips
    // the removal.
    for (const LampiranBelanja& l : f->lampiran)
        bukti.append({.nama = l.nama, .hapus = [this, id = f->id, l] {
                          if (id && _aksi.hapusLampiran)
                              _aksi.hapusLampiran(*id, l);
                      }});
    // Pending files are removed from the state by index and marked as waiting.
    for (int i = 0; i < f->berkasTunda.size(); ++i)
        bukti.append({.nama = f->berkasTunda[i].nama, .hapus = [this, i] { _s->hapusBerkas(i); }, .menunggu = true});
    pool_baris::isi(_bukti, bukti, [] { return new BarisBerkas; }, _tataBukti, nullptr);

    // The subtotal always shows. Shipping shows only when positive, and rounding shows whenever it
    // is non-zero, negative included.
    _subtotal->atur(true, f->subtotal());
    _totalOngkir->atur(f->ongkir > 0, f->ongkir);
    _totalPembulatan->atur(f->pembulatan != 0, f->pembulatan);
    _total->aturTeks(format::rp(f->total()));
    const QString posting = f->teksPosting();
    _posting->setVisible(!posting.isEmpty());
    _posting->aturTeks(posting);

    // A total past the largest amount is named at once, not only on a save.
    const QString galat = f->galat();
    // The error shows once errors are displayed, or right away when the total passes the limit,
    // and only when there is error text.
    _galat->setVisible((tandai || f->lewatBatas()) && !galat.isEmpty());
    _galat->aturTeks(galat);
    // In the proofs-only state the draft is already stored, and the message names every file still
    // waiting to upload.
    const bool hanyaBukti = _s->hanyaBukti();
    if (hanyaBukti) {
        QStringList nama;
        for (const BerkasTunda& b : f->berkasTunda)
            nama << b.nama;
        _sisaBukti->aturTeks(QStringLiteral("Draf %1 tersimpan. Bukti belum terunggah: %2.")
                                 .arg(f->kode, nama.join(QStringLiteral(", "))));
    }
    _sisaBukti->setVisible(hanyaBukti);
    const bool sibuk = _s->sibuk();
    // Saving is off while the state is busy or the form has an error.
    const bool mati = sibuk || !galat.isEmpty();
    // The label shows sending first, then the proofs-only upload, then the plain draft save.
    const QString label = _s->mengirim() ? QStringLiteral("Menyimpan…")
        : hanyaBukti                     ? QStringLiteral("Unggah Bukti")
                                         : QStringLiteral("Simpan Draf");
    // The button is updated only when its configuration changes. A disabled button gets an empty
    // action, so a click does nothing.
    _simpan->aturBilaBerubah({.label = label,
                              .saatTekan = mati ? ::Aksi{} : ::Aksi([this] { _s->simpan(); }),
                              .gaya = GayaTombol::merah,
                              .pintasan = QStringLiteral("Ctrl+S"),
                              .tebal = 700,
                              .mati = mati});
    // Runs last, because this refresh may have created new line rows.
    _urutkanTab();
}

// Chains the top fields, each line's quantity and price, then the bottom widgets, in that order.
void PanelFormBelanja::_urutkanTab()
{
    // Rows made later join the end of the window's chain: put them back
    // between the account and the buttons under them.
    QList<QWidget*> urut = _fokusAtas;
    // Only rows that match a current form line join the chain.
    for (int i = 0; i < _baris.size() && i < (_s->form() ? _s->form()->baris.size() : 0); ++i)
        urut << _baris[i]->fokus();
    urut << _fokusBawah;
    // Links each widget to the next, so Tab walks the list in order.
    for (int i = 0; i + 1 < urut.size(); ++i)
        QWidget::setTabOrder(urut[i], urut[i + 1]);
}

// Opens the catalogue search. Each chosen part goes into the state, and when the dialog closes the
// tab chain is rebuilt.
QCoro::Task<void> PanelFormBelanja::tambahBarang()
{
    if (!_s->form())
        co_return;
    // The loader searches the catalogue by the typed text. It shows the name, then the SKU with
    // stock and unit, with the purchase price as the side note.
    const dialog_pembelian::Pemuat<BarangBeli> pemuat = [](QString kata) -> QCoro::Task<QList<ItemCari<BarangBeli>>> {
        const QList<BarangBeli> hasil = co_await FormBelanjaState::cariBarang(std::move(kata));
        QList<ItemCari<BarangBeli>> item;
        for (const BarangBeli& b : hasil)
            item.append({.nilai = b,
                         .judul = b.nama,
                         .keterangan = b.sku + QStringLiteral(" · stok ") + format::angka(b.stok) + u' ' + b.satuan,
                         .catatan = format::angka(b.hargaBeli),
                         .peringatan = false});
        co_return item;
    };
    // The dialog is awaited, so the panel and the state may be destroyed before it returns. The
    // QPointer guards catch this.
    const QPointer<PanelFormBelanja> diri(this);
    const QPointer<FormBelanjaState> s(_s);
    dialog_pembelian::OpsiPencarian<BarangBeli> opsi{
        .bisaUlang = true,
        .saatPilih = [s](const BarangBeli& b) {
            if (s)
                s->masukkanBarang(b);
        },
        .sudahDipilih = [s](const BarangBeli& b) { return s && s->adaPart(b.id); },
    };
    co_await dialog_pembelian::tampilkanPencarian<BarangBeli>(
        this, pemuat, QStringLiteral("Tambah sparepart"), QStringLiteral("Sparepart tidak ditemukan."),
        QStringLiteral("Cari nama, SKU, atau barcode…"), std::move(opsi));
    // Rows added while the dialog was open joined the end of the window's chain; this puts them
    // back in place.
    if (diri)
        _urutkanTab();
}

// Opens the manual-entry dialog only when a form is open and the state reports it is ready.
QCoro::Task<void> PanelFormBelanja::tambahManual()
{
    if (!_s->form() || !_s->siapManual())
        co_return;
    const QPointer<PanelFormBelanja> diri(this);
    const std::optional<BarisBelanja> b = co_await dialog_pembelian::tampilkanDialogBarangManual(this, _s->satuan());
    // Adds the line only if the panel still exists and the dialog returned one.
    if (diri && b)
        _s->tambahManual(*b);
}

#include "panel_form_belanja.moc"
