/*
 * Builds and refreshes the cashier's middle panel: a header, either the customer row or the
 * work-order grid, the column header, a scrolling stack of line rows and the two subtotal bands.
 * PanelNota::segarkan is the one refresh path: it refreshes the info block, orders the note's line
 * indices with services first, keeps one BarisNotaTampil per note index, widens the price and
 * subtotal columns to the widest amount, lets each row take its line, restacks only when the shown
 * order changed, then sums the subtotals. Each row remembers what it last showed, so an unchanged
 * line sets no text. Rows write back through KasirPageState (ubahQty, hapusBaris) and raise
 * mintaDiskon, which the panel forwards as mintaDiskonBaris.
 */
#include "screens/kasir/panel_nota.h"

#include "screens/kasir/chip_nota_tersimpan.h"
#include "screens/kasir/kasir_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/stepper.h"
#include "widgets/tautan.h"
#include "widgets/tumpuk_baris.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// These styles both measure the widest amount in segarkan and draw the cells, so a measured width
// is the width drawn.
const kit::Gaya gayaHargaNota = kit::mono(11.5, 400);
const kit::Gaya gayaSubtotalNota = kit::mono(11.5, 700);

// The columns: number, item (the rest), price, quantity, subtotal and the
// remove mark; price and subtotal as wide as their widest amount.
std::vector<Kol> kolomNota(int lebarHarga = 78, int lebarSubtotal = 86)
{
    // Index order is relied on elsewhere: 0 number, 1 item, 2 price, 3 quantity, 4 subtotal, 5
    // remove mark; selTetap, lebarKolom(...)[1] and the header's kanan/tengah sets read these
    // indices.
    return {Kol::tetap(22), Kol::fleks(), Kol::tetap(lebarHarga), Kol::tetap(76), Kol::tetap(lebarSubtotal),
        Kol::tetap(18)};
}

// The base row height, also given to the row stack; _aturTempatTautan raises it for a discount
// label, a link on its own line or a wrapped label.
const int tinggiBarisItemNota = 44;
// A line with a discount shows it on a line of its own under the name.
const int tinggiBarisDiskon = 58;
// A discount link that does not fit after the detail adds a line.
const int tinggiBarisTautan = 15;

// An info cell: a grey label over a value, lines at the bottom and right.
class SelNota : public QWidget {
    Q_OBJECT
public:
    // A cell with klik shows a hand cursor and reacts to a left press; without it the cell only
    // displays.
    SelNota(const QString& label, QWidget* nilai, bool akhir, std::function<void()> klik = {})
        : _akhir(akhir), _klik(std::move(klik))
    {
        if (_klik)
            setCursor(Qt::PointingHandCursor);
        setFixedHeight(44);
        auto* l = tataKotak<QVBoxLayout>(this, {10, 4, 10, 4}, 2);
        l->addWidget(ringkas::tx(label, kit::t(10, 400, kit::rgba(warna::sekunder))));
        l->addWidget(nilai, 0, Qt::AlignLeft);
    }

protected:
    // Every cell draws its bottom line, and all but the last of a row draw a right line, so
    // neighbours share one divider.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisPanel));
        if (!_akhir)
            p.fillRect(QRect(width() - 1, 0, 1, height()), kit::rgba(warna::garisPanel));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The callback runs later from the event loop, after this press handler has returned; with
        // this cell as context it does not run if the cell is gone by then.
        if (_klik && e->button() == Qt::LeftButton)
            QTimer::singleShot(0, this, _klik);
    }

private:
    bool _akhir;
    std::function<void()> _klik;
};

// A service reads like "Manual · Jasa · <qty> FRT", the "Manual · " part only for a manual line; a
// part shows its group, which may be empty.
QString detailBaris(const BarisNota& b)
{
    if (b.item.jasa)
        return (b.manual ? QStringLiteral("Manual · ") : QString()) + QStringLiteral("Jasa · ") + frt::qtyTeks(b.qty)
            + QStringLiteral(" FRT");
    return b.item.grup;
}

// The one subtotal rule, used for the row's cell, the subtotal column's width and the panel's
// sums, so all three agree.
qint64 subtotalBaris(const BarisNota& b) { return frt::totalBaris(b.hargaSatuan(), b.qty) - b.diskon(); }

// What a row shows of its line, before any text is made: a row whose line
// shows the same skips making its texts again.
struct TampilanBaris {
    QString nama, kode, grup;
    bool jasa = false, manual = false, terkunci = false, bolehHapus = false;
    qint64 harga = 0, hargaSatuan = 0, diskon = 0;
    double qty = 0;
    std::optional<qint64> diskonTetap;
    std::optional<QString> tipeDiskon;
    double nilaiDiskon = 0;
    bool otomatis = false, dariGrosir = false;
    QColor aksen;

    // Aggregate initialisation: the values must follow the field order above.
    static TampilanBaris dari(const BarisNota& b, bool bolehHapus, const QColor& aksen)
    {
        return {b.item.nama, b.item.kode, b.item.grup, b.item.jasa, b.manual, b.terkunci, bolehHapus, b.item.harga,
            b.hargaSatuan(), b.diskon(), b.qty, b.diskonTetap, b.tipeDiskon, b.nilaiDiskon, b.otomatis, b.dariGrosir,
            aksen};
    }
    // Defaulted equality compares every field in turn.
    bool operator==(const TampilanBaris&) const = default;
};

// A line with no discount (below 1) offers "+ diskon", any other "ubah diskon".
QString teksTautanDiskon(const BarisNota& b)
{
    return b.diskon() < 1 ? QStringLiteral("+ diskon") : QStringLiteral("ubah diskon");
}

} // namespace

// One line of the note. Its layout is made once for the line's shape
// (locked or not, removable or not); every redraw only sets the texts,
// which repaint only when they changed. The cells of the fixed columns
// have a fixed size: a new number or amount repaints its cell and lays
// nothing out again.
class BarisNotaTampil : public QWidget {
    Q_OBJECT

public:
    // Starts at the base height; the first atur sets the real one.
    explicit BarisNotaTampil(KasirPageState* state) : _state(state) { setFixedHeight(tinggiBarisItemNota); }

    int indeks() const { return _indeks; }

    // aksen: the theme's link colour, read once for all rows; kolom: the
    // columns of every row.
    void atur(const BarisNota& b, int nomor, int indeks, bool bolehHapus, const QColor& aksen,
              const std::vector<Kol>& kolom)
    {
        _indeks = indeks;
        // Bit 1: locked (a plain quantity and no discount link); bit 2: removable (a remove mark
        // instead of an empty cell). _bentuk starts at -1, so the first atur always builds.
        const int bentuk = (b.terkunci ? 1 : 0) | (bolehHapus ? 2 : 0);
        // New column widths on an unchanged shape resize the existing grid and fixed cells in
        // place; on a new shape _bangun below builds from the _kolom just stored.
        if (kolom != _kolom) {
            _kolom = kolom;
            if (bentuk == _bentuk) {
                _grid->aturKolom(_kolom);
                _lebarTetap(_harga, 2);
                _lebarTetap(_subtotal, 4);
                _aturTempatTautan();
            }
        }
        if (bentuk != _bentuk)
            _bangun(bentuk);
        // The number is outside TampilanBaris, so a row that only moved in the order is renumbered
        // even when the comparison below returns early.
        if (nomor != _nomorTampil) {
            _nomorTampil = nomor;
            _nomor->aturTeks(QString::number(nomor));
        }
        TampilanBaris tampil = TampilanBaris::dari(b, bolehHapus, aksen);
        // _bangun clears _tampil, so a rebuilt row never stops here.
        if (_tampil && *_tampil == tampil)
            return;
        _tampil = std::move(tampil);
        // The accent follows the theme.
        if (_aksen != aksen) {
            _aksen = aksen;
            _diskon->aturGaya(kit::t(10.5, 500, _aksen));
        }
        const std::optional<QString> label = b.labelDiskon();
        _adaLabel = label.has_value();
        // The flag drives the left stripe in paintEvent; repaint only when the kind changes.
        if (b.item.jasa != _jasa) {
            _jasa = b.item.jasa;
            update();
        }
        _nama->aturTeks(b.item.nama);
        // E.g. code "A12" and group "Oli" give "A12 · Oli"; with neither the line is hidden and
        // takes no height.
        QStringList bawah;
        if (!b.item.kode.isEmpty())
            bawah << b.item.kode;
        const QString detail = detailBaris(b);
        if (!detail.isEmpty())
            bawah << detail;
        _bawah->aturTeks(bawah.join(QStringLiteral(" · ")));
        _bawah->setVisible(!bawah.isEmpty());
        // Only the unlocked shape has a link.
        if (_tautanDiskon)
            _tautanDiskon->aturTeks(teksTautanDiskon(b));
        _diskon->aturTeks(label.value_or(QString()));
        _diskon->setVisible(label.has_value());
        _harga->aturTeks(format::angka(b.item.harga));
        const QString qty = frt::qtyTeks(b.qty);
        if (_stepper) {
            // The stepper takes its quantity and actions only when they
            // changed: setting them redraws it.
            if (_jasaStepper != b.item.jasa || _qtyStepper != qty) {
                _jasaStepper = b.item.jasa;
                _qtyStepper = qty;
                const bool jasa = b.item.jasa;
                // Services step by 0.1 and accept decimals, parts by 1; the limit comes from
                // frt::qtyMaks for that kind.
                _stepper->atur({.teks = qty,
                    .saatKurang = [this, jasa] { _langkah(jasa ? -0.1 : -1); },
                    .saatTambah = [this, jasa] { _langkah(jasa ? 0.1 : 1); },
                    .saatUbah = [this, jasa](const QString& t) { _ketik(jasa, t); },
                    .desimal = jasa,
                    .maks = frt::qtyMaks(jasa)});
            }
        } else {
            _qty->aturTeks(qty);
        }
        _subtotal->aturTeks(format::angka(subtotalBaris(b)));
        // The bottom text and label may have changed width, so the link's place and the row's
        // height are worked out again.
        _aturTempatTautan();
    }

Q_SIGNALS:
    // The discount link was clicked: the line at this index of the note.
    void mintaDiskon(int indeks);

protected:
    // The item column's width follows the row's width, so a resize may move the link or change the
    // height.
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        _aturTempatTautan();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The stripe is the accent for a service and dim for a part; the bottom line sits in the 1
        // pixel the layout's bottom margin leaves.
        p.fillRect(QRect(0, 0, 2, height()), _jasa ? kit::aksen() : kit::rgba(warna::tandaRedup));
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisBaris));
    }

private:
    void _langkah(double d)
    {
        // The index is checked because the row may still hold an index the note no longer has; the
        // new quantity is the current one plus the step.
        if (_indeks >= 0 && _indeks < _state->baris().size())
            _state->ubahQty(_indeks, _state->baris().at(_indeks).qty + d);
    }

    void _ketik(bool jasa, const QString& t)
    {
        // Service text is parsed as an FRT decimal, part text as a whole number; text that does
        // not parse changes nothing.
        const std::optional<double> q = jasa ? frt::parseFrt(t) : frt::bacaUtuh(t);
        if (q)
            _state->ubahQty(_indeks, *q);
    }

    void _bangun(int bentuk)
    {
        // Drops the old layout and every direct child widget, then nulls the pointers this shape
        // might not recreate and clears the caches, so the next atur fills every text.
        delete layout();
        qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        _stepper = nullptr;
        _qty = nullptr;
        _tautanDiskon = nullptr;
        _qtyStepper.clear();
        _nomorTampil = -1;
        _tampil.reset();
        _bentuk = bentuk;
        // Column 0 must be fixed: selTetap dereferences that column's width.
        _nomor = selTetap(ringkas::tx(QString(), kit::mono(11, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter), 0);
        auto* item = new QWidget;
        auto* li = tataKotak<QVBoxLayout>(item, {}, 1);
        // Cut when too long, the whole in their tooltip.
        _nama = ringkas::txRingkasan(QString(), kit::t(12, 600));
        _bawah = ringkas::txRingkasan(QString(), kit::t(10.5, 400, kit::rgba(warna::sekunder)));
        // The same colour segarkan passes, so atur restyles the label only when the theme changes.
        _aksen = kit::aksenTua();
        // A label too long for the item's column breaks between words onto
        // a second line; the row grows by it.
        _diskon = ringkas::tx2(QString(), kit::t(10.5, 500, _aksen));
        _diskon->setObjectName(QStringLiteral("labelDiskon"));
        li->addStretch(1);
        li->addWidget(_nama);
        // The code and detail, then the discount link of a line that is
        // not locked; a link that does not fit after the detail goes to a
        // line of its own at the bottom.
        _barisBawah = new QHBoxLayout;
        _barisBawah->setContentsMargins(0, 0, 0, 0);
        _barisBawah->setSpacing(6);
        _barisBawah->addWidget(_bawah);
        _tautanSendiri = false;
        if (!(bentuk & 1)) {
            // The index is read at click time, so a row reused for another line reports that line.
            _tautanDiskon = new TautanKecil(QString(), [this] { emit mintaDiskon(_indeks); }, 10.5);
            _tautanDiskon->setObjectName(QStringLiteral("tautanDiskon"));
            _tautanDiskon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            _barisBawah->addWidget(_tautanDiskon);
        }
        _barisBawah->addStretch(1);
        li->addLayout(_barisBawah);
        // The label under the bottom line; hidden when the line has no discount label.
        li->addWidget(_diskon);
        _barisTautan = new QHBoxLayout;
        _barisTautan->setContentsMargins(0, 0, 0, 0);
        // The stretch comes first here, so the link inserted at 0 sits at the left.
        _barisTautan->addStretch(1);
        li->addLayout(_barisTautan);
        li->addStretch(1);
        _harga = selTetap(ringkas::txKanan(QString(), gayaHargaNota), 2);
        QWidget* qty;
        if (bentuk & 1) {
            _qty = selTetap(ringkas::tx(QString(), kit::mono(11.5, 700), Qt::AlignHCenter), 3);
            qty = _qty;
        } else {
            _stepper = new StepperQtyKetik({.tinggi = 22});
            qty = _stepper;
        }
        _subtotal = selTetap(ringkas::txKanan(QString(), gayaSubtotalNota), 4);
        // An unremovable row still gets an empty widget, so the grid keeps six cells aligned with
        // six columns.
        QWidget* hapus = (bentuk & 2) ? static_cast<QWidget*>(new TandaHapus([this] { _state->hapusBaris(_indeks); }))
                                      : new QWidget;
        auto* l = new QHBoxLayout(this);
        // The 8 + 8 side margins are the 16 subtracted in _aturTempatTautan, and the grid's
        // spacing of 8 is the one passed to lebarKolom.
        l->setContentsMargins(8, 0, 8, 1);
        // Cells in the column order of kolomNota.
        _grid = new Grid(_kolom, {_nomor, item, _harga, qty, _subtotal, hapus}, 8);
        l->addWidget(_grid);
    }

    // The link after the detail when both fit in the item's column, else
    // on its own line; the row's height follows.
    void _aturTempatTautan()
    {
        // The item column's width as the grid lays it out; 0 while the row has no width yet, which
        // skips the link check.
        const int lebarItem = width() > 0 ? grid::lebarKolom(_kolom, 8, width() - 16)[1] : 0;
        if (_tautanDiskon && width() > 0) {
            // E.g. bottom text 120, link 60, item column 170: 120 + 6 + 60 = 186 > 170, so the
            // link moves to its own line and the row grows by 15.
            const int perlu = (_bawah->teks().isEmpty() ? 0 : _bawah->sizeHint().width() + 6)
                + _tautanDiskon->sizeHint().width();
            const bool sendiri = perlu > lebarItem;
            if (sendiri != _tautanSendiri) {
                _tautanSendiri = sendiri;
                (sendiri ? _barisBawah : _barisTautan)->removeWidget(_tautanDiskon);
                if (sendiri)
                    _barisTautan->insertWidget(0, _tautanDiskon);
                else
                    _barisBawah->insertWidget(1, _tautanDiskon);
            }
        }
        // Extra height of a label wrapped past one line: e.g. 28 for the width less a 14 line
        // height adds 14.
        const int labelLebih = _adaLabel && lebarItem > 0
            ? _diskon->heightForWidth(lebarItem) - int(std::ceil(Teks::tinggiBaris(_diskon->gaya())))
            : 0;
        // E.g. a label, a link on its own line and a two-line label: 58 + 15 + 14 = 87.
        const int tinggi = (_adaLabel ? tinggiBarisDiskon : tinggiBarisItemNota) + (_tautanSendiri ? tinggiBarisTautan : 0)
            + std::max(0, labelLebih);
        // setFixedHeight is called only on a difference, so a steady row is not laid out again on
        // each refresh.
        if (height() != tinggi || minimumHeight() != tinggi)
            setFixedHeight(tinggi);
    }

    // A text of a fixed column, sized as its cell.
    Teks* selTetap(Teks* t, size_t kolom)
    {
        // One line of its style, rounded up, high; as wide as its column.
        t->setFixedHeight(int(std::ceil(Teks::tinggiBaris(t->gaya()))));
        _lebarTetap(t, kolom);
        return t;
    }
    // Only fixed columns have a width to dereference: indices 0, 2, 3 and 4, never the flexible 1.
    void _lebarTetap(Teks* t, size_t kolom) { t->setFixedWidth(*_kolom[kolom].lebar); }

    KasirPageState* _state;
    int _indeks = -1;
    int _bentuk = -1;
    int _nomorTampil = -1;
    std::optional<TampilanBaris> _tampil;
    bool _jasa = false;
    bool _jasaStepper = false;
    QString _qtyStepper;
    QColor _aksen;
    std::vector<Kol> _kolom = kolomNota();
    Grid* _grid = nullptr;
    Teks* _nomor = nullptr;
    Teks* _nama = nullptr;
    Teks* _bawah = nullptr;
    TautanKecil* _tautanDiskon = nullptr;
    QHBoxLayout* _barisBawah = nullptr;
    QHBoxLayout* _barisTautan = nullptr;
    bool _tautanSendiri = false;
    bool _adaLabel = false;
    Teks* _diskon = nullptr;
    Teks* _harga = nullptr;
    Teks* _qty = nullptr;
    StepperQtyKetik* _stepper = nullptr;
    Teks* _subtotal = nullptr;
};

PanelNota::PanelNota(KasirPageState* state) : _state(state)
{
    latarPutih(this);
    _l = tataKotak<QVBoxLayout>(this, {}, 0);

    auto* kepala =
        new Pita(kit::rgba(warna::hover), {.atas = std::nullopt, .bawah = kit::rgba(warna::garisPanel)});
    auto* lk = new QHBoxLayout(kepala);
    lk->setContentsMargins(kepala->tepi({10, 6, 10, 6}));
    _judul = ringkas::txLepas(QStringLiteral("NOTA PENJUALAN"), kit::t(10, 600, kit::rgba(warna::sekunder), 0.6));
    _judul->setObjectName(QStringLiteral("judulNota"));
    lk->addWidget(_judul);
    lk->addSpacing(8);
    _kodeWo = ringkas::txLepas(QString(), kit::mono(11, 700));
    _kodeWo->setObjectName(QStringLiteral("kodeWoNota"));
    _kodeWo->setVisible(false);
    lk->addWidget(_kodeWo);
    lk->addStretch(1);
    // The chip's count is set now and again on each drafBerubah; with the chip as context the
    // connection goes with it.
    auto* draf = new ChipNotaTersimpan([this] { emit mintaNotaTersimpan(); });
    draf->setObjectName(QStringLiteral("chipNotaTersimpan"));
    auto segarDraf = [this, draf] { draf->aturJumlah(int(_state->daftarDraf().size())); };
    connect(_state, &KasirPageState::drafBerubah, draf, segarDraf);
    segarDraf();
    lk->addWidget(draf);
    lk->addSpacing(6);
    lk->addWidget(new Lencana({.teks = QStringLiteral("DRAFT"),
                               .warnaIsi = kit::rgba(warna::isiBaru),
                               .warnaTeks = kit::rgba(warna::peringatan)}));
    _l->addWidget(kepala);

    _l->addWidget(_info());
    _l->addWidget(_infoWo());
    // Built with the default widths; segarkan sets the measured ones. Indices 2 and 4 align right
    // and 3 centred, matching the rows.
    _l->addWidget(_kepalaTabel = new KepalaTabel({.kolom = kolomNota(),
        .judul = {"#", "ITEM", "HARGA", "QTY", "SUBTOTAL", ""},
        .kanan = {2, 4},
        .tengah = {3}}));

    auto* isi = new QWidget;
    auto* lisi = tataKotak<QVBoxLayout>(isi, {}, 0);
    _kosong = ringkas::tx2(QStringLiteral("Belum ada item. Pilih jasa atau sparepart dari daftar di kiri."),
        kit::t(12, 400, kit::rgba(warna::sekunder)));
    _kosong->setContentsMargins(16, 24, 16, 24);
    lisi->addWidget(_kosong);
    // Rows are stacked at the base height; each row sets its own larger height when needed.
    _daftar = new TumpukBaris(tinggiBarisItemNota);
    lisi->addLayout(_daftar);
    lisi->addStretch(1);
    _gulir = new QScrollArea;
    _gulir->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width and never scrolls sideways, so the flexible item
    // column absorbs the width.
    _gulir->setWidgetResizable(true);
    _gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _gulir->setFocusPolicy(Qt::NoFocus);
    // Content is anchored top-left, so growing the area repaints only the newly exposed part.
    isi->setAttribute(Qt::WA_StaticContents);
    _gulir->setWidget(isi);
    _l->addWidget(_gulir, 1);
    _l->addWidget(_ringkas());
}

void PanelNota::segarkan()
{
    _segarInfo();

    const QList<BarisNota>& baris = _state->baris();
    // Two passes keep note order within each kind: lines [part A, service B, part C] give [1, 0,
    // 2], shown as 1 B, 2 A, 3 C.
    std::vector<int> urutan;
    urutan.reserve(size_t(baris.size()));
    for (int i = 0; i < baris.size(); ++i)
        if (baris.at(i).item.jasa)
            urutan.push_back(i);
    for (int i = 0; i < baris.size(); ++i)
        if (!baris.at(i).item.jasa)
            urutan.push_back(i);

    // A row stays with its line (its index in the note), so a service
    // added above the parts moves the part rows down and only renumbers
    // them.
    while (_perIndeks.size() > urutan.size()) {
        // Rows for the highest indices go first; deleteLater rather than delete because the
        // removal may come from that row's own remove mark, and hide clears it from view at once.
        BarisNotaTampil* r = _perIndeks.back();
        _perIndeks.pop_back();
        r->hide();
        r->deleteLater();
    }
    while (_perIndeks.size() < urutan.size()) {
        auto* r = new BarisNotaTampil(_state);
        // New rows are appended to the stack; urutkan below puts them in place.
        connect(r, &BarisNotaTampil::mintaDiskon, this, &PanelNota::mintaDiskonBaris);
        _perIndeks.push_back(r);
        _daftar->addWidget(r);
    }
    std::vector<BarisNotaTampil*> tampil;
    tampil.reserve(urutan.size());
    const QColor aksen = kit::aksenTua();
    // Prices and subtotals are shown whole: their columns grow with the
    // widest of them.
    double harga = 0, subtotal = 0;
    for (const BarisNota& b : baris) {
        harga = std::max(harga, Teks::lebarTeks(format::angka(b.item.harga), gayaHargaNota));
        subtotal = std::max(subtotal, Teks::lebarTeks(format::angka(subtotalBaris(b)), gayaSubtotalNota));
    }
    const std::vector<Kol> kolom
        = kolomNota(std::max(78, int(std::ceil(harga)) + 2), std::max(86, int(std::ceil(subtotal)) + 2));
    // The header takes the same widths so its titles line up with the cells.
    _kepalaTabel->aturKolom(kolom);
    for (size_t pos = 0; pos < urutan.size(); ++pos) {
        const BarisNota& b = baris.at(urutan[pos]);
        // An unlocked line is always removable; a locked one only when it belongs to a package and
        // the note is not a work order.
        const bool bolehHapus = !b.terkunci || (b.paketId && !_state->nota().wo);
        // Rows are picked by note index, not by shown position.
        BarisNotaTampil* r = _perIndeks[size_t(urutan[pos])];
        r->atur(b, int(pos) + 1, urutan[pos], bolehHapus, aksen, kolom);
        tampil.push_back(r);
    }
    // The stack is reordered only when the sequence of row pointers differs, such as a new order,
    // a row added or one removed.
    if (tampil != _rows) {
        _rows = std::move(tampil);
        _daftar->urutkan({_rows.begin(), _rows.end()});
    }
    // The empty-note text shows only when there are no lines.
    _kosong->setVisible(urutan.empty());

    _segarRingkas();
}

QWidget* PanelNota::_info()
{
    auto* w = new QWidget;
    _barisJual = w;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 0);
    _namaPelanggan = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(warna::sekunder)));
    auto* plg = new SelNota(QStringLiteral("Pelanggan · F4"), _namaPelanggan, false, [this] { emit mintaPelanggan(); });
    plg->setObjectName(QStringLiteral("selPelanggan"));
    l->addWidget(plg, 1);
    // Starts at Motor; the first _segarInfo sets the note's real kind since _jenisTampil starts
    // empty.
    _jenis = new Segmen<bool>({.pilihan = {{false, QStringLiteral("Motor")}, {true, QStringLiteral("Mobil")}},
        .nilai = false,
        .saatUbah = [this](const bool& mobil) { _state->gantiKendaraan(mobil); },
        .tampilan = {.tinggi = 20, .ukuran = 11}});
    _jenis->setObjectName(QStringLiteral("segmenKendaraan"));
    l->addWidget(new SelNota(QStringLiteral("Kendaraan"), _jenis, false), 1);
    _tipePelanggan = ringkas::tx(QStringLiteral("—"), kit::t(12, 600));
    // The last cell of the row, so no right divider.
    l->addWidget(new SelNota(QStringLiteral("Tipe pelanggan"), _tipePelanggan, true), 1);
    return w;
}

QWidget* PanelNota::_infoWo()
{
    _woPelanggan = new SelInfo(QStringLiteral("Pelanggan"), QString());
    _woPlat = new SelInfo(QStringLiteral("No. Polisi"), QString(), kit::mono(12, 700));
    _woKendaraan = new SelInfo(QStringLiteral("Kendaraan"), QString());
    _woHp = new SelInfo(QStringLiteral("No. HP"), QString(), kit::mono(12));
    _woKm = new SelInfo(QStringLiteral("Kilometer"), QString(), kit::mono(12));
    _woMekanik = new SelInfo(QStringLiteral("Mekanik"), QString());
    _kisiWo = new KisiInfo(3, {_woPelanggan, _woPlat, _woKendaraan, _woHp, _woKm, _woMekanik});
    _kisiWo->setObjectName(QStringLiteral("kisiWoNota"));
    _kisiWo->setVisible(false);
    return _kisiWo;
}

void PanelNota::_segarInfoWo()
{
    const std::optional<WoAntrean>& wo = _state->nota().wo;
    // The header's title and code, and which info block shows, follow whether the note bills a
    // work order.
    _judul->aturTeks(wo ? QStringLiteral("NOTA WORK ORDER") : QStringLiteral("NOTA PENJUALAN"));
    _kodeWo->aturTeks(wo ? wo->kode : QString());
    _kodeWo->setVisible(wo.has_value());
    _barisJual->setVisible(!wo);
    _kisiWo->setVisible(wo.has_value());
    if (!wo)
        return;
    // Empty values show a dash; plate and vehicle are shown as they are.
    const auto atau = [](const QString& s) { return s.isEmpty() ? QStringLiteral("—") : s; };
    _woPelanggan->aturNilai(atau(wo->pelanggan));
    _woPlat->aturNilai(wo->plat);
    _woKendaraan->aturNilai(wo->kendaraan);
    _woHp->aturNilai(atau(wo->telepon));
    _woKm->aturNilai(wo->odometer ? format::angka(*wo->odometer) : QStringLiteral("—"));
    _woMekanik->aturNilai(atau(wo->mekanik));
}

void PanelNota::_segarInfo()
{
    _segarInfoWo();
    // A work-order note hides the customer row, so its texts are not set.
    if (_state->nota().wo)
        return;
    const auto& plg = _state->nota().pelanggan;
    _namaPelanggan->aturTeks(plg ? plg->nama : QStringLiteral("Tanpa pelanggan (pilih…)"));
    // A new style lays the cell out again: set only on a change.
    if (_adaPelangganTampil != plg.has_value()) {
        _adaPelangganTampil = plg.has_value();
        _namaPelanggan->aturGaya(plg ? kit::t(12, 600) : kit::t(12, 400, kit::rgba(warna::sekunder)));
    }
    // The segment is set again only for another kind: setting it redraws it.
    if (!_jenisTampil || *_jenisTampil != _state->nota().mobil) {
        _jenisTampil = _state->nota().mobil;
        _jenis->atur({.pilihan = {{false, QStringLiteral("Motor")}, {true, QStringLiteral("Mobil")}},
            .nilai = *_jenisTampil,
            .saatUbah = [this](const bool& mobil) { _state->gantiKendaraan(mobil); },
            .tampilan = {.tinggi = 20, .ukuran = 11}});
    }
    QString tipe = QStringLiteral("—");
    if (plg) {
        tipe = plg->tipe;
        // E.g. type "Bengkel" with 10 percent shows "Bengkel · diskon 10%"; below 1 percent no
        // discount is shown.
        if (plg->persenDiskon >= 1)
            tipe += QStringLiteral(" · diskon %1%").arg(plg->persenDiskon);
    }
    _tipePelanggan->aturTeks(tipe);
}

QWidget* PanelNota::_ringkas()
{
    // Fills the label and value pointers through references; they show 0 until the first
    // _segarRingkas.
    auto sel = [](const QString& nama, Teks*& label, Teks*& nilai) {
        auto* p = new Pita(kit::rgba(warna::hover), {.atas = kit::rgba(warna::garisPanel), .bawah = std::nullopt});
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(p->tepi({10, 6, 10, 6}));
        label = ringkas::txLepas(nama, kit::t(12, 400, kit::rgba(warna::sekunder)));
        nilai = ringkas::txLepas(format::rp(0), kit::mono(12, 700));
        l->addWidget(label);
        l->addStretch(1);
        l->addWidget(nilai);
        return p;
    };
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 1);
    l->addWidget(sel(QStringLiteral("Jasa (0)"), _labelJasa, _nilaiJasa), 1);
    l->addWidget(sel(QStringLiteral("Sparepart (0)"), _labelPart, _nilaiPart), 1);
    return w;
}

void PanelNota::_segarRingkas()
{
    qint64 jasa = 0, part = 0;
    int nJasa = 0, nPart = 0;
    // Each line's subtotal goes to its kind's sum and its count to that kind: service lines of
    // 50000 and 30000 and one part of 20000 give "Jasa (2)" 80000 and "Sparepart (1)" 20000.
    for (const BarisNota& b : _state->baris()) {
        (b.item.jasa ? jasa : part) += subtotalBaris(b);
        ++(b.item.jasa ? nJasa : nPart);
    }
    _labelJasa->aturTeks(QStringLiteral("Jasa (%1)").arg(nJasa));
    _nilaiJasa->aturTeks(format::rp(jasa));
    _labelPart->aturTeks(QStringLiteral("Sparepart (%1)").arg(nPart));
    _nilaiPart->aturTeks(format::rp(part));
}

#include "panel_nota.moc"
