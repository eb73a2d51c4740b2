/*
 * Implements the item editor of a work order or estimate as a modal dialog. IsiUbahItem owns an
 * UbahItemState and redraws from its signals: one BarisEditor row per line in a height-following
 * scroll area, a catalog search with arrow-key results, a manual-item button, an error line and
 * the cancel and save buttons. Line changes arrive through barisBerubah and are drawn by
 * _segarkanBaris. It updates rows in place when the lines' urut sequence is unchanged and rebuilds
 * them otherwise. Row controls call back into the state by the line's urut, and saving awaits the
 * state before the dialog answers true or false.
 */
#include "screens/wo/dialog_ubah_item.h"

#include "screens/kasir/dialog_item_manual.h"
#include "screens/wo/dialog_diskon_baris.h"
#include "screens/wo/ubah_item_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/isian.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/kotak_modal.h"
#include "widgets/lencana.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/ringkas.h"
#include "widgets/ruang_tetap.h"
#include "widgets/sorot.h"
#include "widgets/stepper.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The line list shows this much before it scrolls.
constexpr int tinggiDaftarMaks = 280;
// The lowest the list may shrink to when the window is too low for it (see minimumSizeHint).
constexpr int tinggiDaftarMin = 64;

// Object name of a line's discount cell. A line with neither id nor catalog id uses its urut, e.g.
// "diskon-baru-3". Otherwise it uses the id, or else the catalog id, plus the service flag, e.g.
// id 42 on a service gives "diskon-42-true".
QString kunciDiskon(const BarisEditorItem& b)
{
    if (!b.id && !b.katalogId)
        return QStringLiteral("diskon-baru-") + QString::number(b.urut);
    const qint64 id = b.id ? *b.id : *b.katalogId;
    return QStringLiteral("diskon-") + QString::number(id) + u'-' +
        (b.jasa ? QStringLiteral("true") : QStringLiteral("false"));
}

// Builds the stepper's object name from id, catalog id, service flag and quantity, writing a
// missing id as "null". For example, no id, catalog 9, a part, qty 2 gives "null-9-false-2". The
// name changes with every quantity change.
QString kunciStepper(const BarisEditorItem& b)
{
    const auto teks = [](std::optional<qint64> v) {
        return v ? QString::number(*v) : QStringLiteral("null");
    };
    return teks(b.id) + u'-' + teks(b.katalogId) + u'-' +
        (b.jasa ? QStringLiteral("true") : QStringLiteral("false")) + u'-' + QString::number(b.qty);
}

// "JASA" or "PART"; an estimate's editor colours them as its detail does.
Lencana* lencanaItem(bool jasa, bool berwarna)
{
    // With berwarna the badge comes from Lencana::jenis; otherwise it is a plain "JASA" or "PART"
    // label.
    return berwarna ? Lencana::jenis(jasa) : new Lencana({.teks = jasa ? QStringLiteral("JASA") : QStringLiteral("PART")});
}

// The scrolled line list, as high as its lines up to tinggiDaftarMaks (then
// it scrolls) at the width it is given: the dialog is laid out for the
// whole list and grows with a message under it. Only a window too low for
// both makes it give up room, down to tinggiDaftarMin, instead of lying
// over the lines below it.
class GulirBarisEditor : public QScrollArea {
    Q_OBJECT
public:
    bool hasHeightForWidth() const override { return true; }
    // Asks the content for its height at the width inside the frame, caps it at tinggiDaftarMaks
    // and adds the frame back. For example, content 400 high with no frame gives 280. With no
    // content the height is 0.
    int heightForWidth(int lebar) const override
    {
        const QWidget* isi = widget();
        if (!isi)
            return 0;
        const int lebarIsi = lebar - 2 * frameWidth();
        const int tinggi =
            isi->hasHeightForWidth() ? isi->heightForWidth(lebarIsi) : isi->sizeHint().height();
        return std::min(tinggiDaftarMaks, tinggi) + 2 * frameWidth();
    }
    // Uses the widget's real width once it has one, else the base hint's width, so the hinted
    // height follows the actual wrapping of the lines.
    QSize sizeHint() const override
    {
        const QSize s = QScrollArea::sizeHint();
        return {s.width(), heightForWidth(width() > 0 ? width() : s.width())};
    }
    // Lets the layout shrink the list to tinggiDaftarMin, or to its whole height if that is
    // smaller; e.g. a 40-pixel list stays 40.
    QSize minimumSizeHint() const override
    {
        return {QScrollArea::minimumSizeHint().width(), std::min(tinggiDaftarMin, sizeHint().height())};
    }

protected:
    // updateGeometry makes the enclosing layout ask heightForWidth again.
    bool viewportEvent(QEvent* e) override
    {
        // The lines changed their heights (a name wraps, a note shows):
        // the list's height follows them.
        if (e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::viewportEvent(e);
    }
};

// Declared ahead because BarisEditor calls into IsiUbahItem; the BarisEditor members that do so
// are defined after IsiUbahItem.
class IsiUbahItem;

// One line of the editor, updated in place while it shows the same line.
class BarisEditor : public QWidget {
    Q_OBJECT
public:
    // The row keeps the urut of the line it was built for. _segarkanBaris passes atur only a line
    // with that same urut.
    BarisEditor(IsiUbahItem* isi, const BarisEditorItem& b);
    int urut() const { return _urut; }
    void atur(const BarisEditorItem& b);
    // The widths of the price and amount columns, the same on every line.
    void aturLebarKolom(int harga, int bersih)
    {
        _harga->setFixedWidth(harga);
        _bersih->setFixedWidth(bersih);
    }
    // These styles are also used to measure the column widths in _segarkanBaris, so they must
    // match what the cells draw with.
    static kit::Gaya gayaHarga() { return kit::mono(11.5, 400); }
    static kit::Gaya gayaBersih() { return kit::mono(11.5, 600); }
    // Floors for the measured column widths, and the cells' widths before the first measurement.
    static constexpr int lebarHargaPaling = 70;
    static constexpr int lebarBersihPaling = 80;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Paints only a one-pixel separator along the bottom edge.
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisBaris));
    }

private:
    IsiUbahItem* _isi;
    int _urut;
    Teks* _nama;
    Teks* _catatan;
    QWidget* _selDiskon;
    StepperQtyKetik* _stepper;
    Teks* _harga;
    Teks* _bersih;
};

// The editor's body, which owns the state and every widget of the dialog.
class IsiUbahItem : public QWidget {
    Q_OBJECT
public:
    // The state is a child of this widget and asks its questions through a danger prompt on this
    // widget. pembuka's muatUlang and tersimpan go to the state, while tersimpanPutus stays here
    // for _simpanSekarang.
    IsiUbahItem(SumberUbahItem sumber, bool bisaDiskon, bool bolehModal, dialog_ubah_item::Pembuka pembuka)
        : _state(new UbahItemState(std::move(sumber),
                                   {.bisaDiskon = bisaDiskon,
                                    .bolehModal = bolehModal,
                                    .muatUlang = std::move(pembuka.muatUlang),
                                    .tanya = dialog_pembelian::penanyaBahaya(this),
                                    .tersimpan = std::move(pembuka.tersimpan)},
                                   this)),
          _panah(new PanahHasil(this)), _tersimpanPutus(std::move(pembuka.tersimpanPutus))
    {
        const SumberUbahItem& w = _state->sumber();
        // An estimate changes the title and subtitle sizes and text, colours the badges, adds the
        // total line and hides the discount cells.
        const bool est = w.estimasi;
        auto* kolom = tataKotak<QVBoxLayout>(this, {}, 8);
        kolom->addWidget(new Teks(QStringLiteral("Ubah item · ") + w.kode,
                                  kit::t(est ? 15 : 16, 700, kit::rgba(warna::judul))));
        const QString catatan = est ? QStringLiteral(". Harga lama dipertahankan, item baru memakai harga katalog "
                                                     "hari ini. Jasa per FRT (kelipatan 0,1).")
                                    : QStringLiteral(". Jasa dihitung per FRT (kelipatan 0,1). Diskon baris yang "
                                                     "ada dipertahankan.");
        // Cut at the dialog's edge, whole in its tooltip.
        Teks* sub = ringkas::txRingkasan(w.plat + QStringLiteral(" · ") + w.kendaraan + catatan,
                                         kit::t(est ? 11 : 11.5, 400, kit::rgba(warna::teksLemah)));
        sub->setObjectName(QStringLiteral("item-sub"));
        kolom->addWidget(sub);

        _gulir = new GulirBarisEditor;
        _gulir->setObjectName(QStringLiteral("daftar-item"));
        _gulir->setWidgetResizable(true);
        _gulir->setFrameShape(QFrame::NoFrame);
        auto* dalam = new QWidget;
        latarPutih(dalam);
        latarPutih(_gulir->viewport());
        // The rows are inserted before the final stretch, after the empty-list text, so the lines
        // stay at the top.
        _kolomBaris = tataKotak<QVBoxLayout>(dalam, {}, 0);
        _kosong = new Teks(QStringLiteral("Belum ada item."), kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignHCenter);
        _kolomBaris->addWidget(_kosong);
        _kolomBaris->addStretch(1);
        _gulir->setWidget(dalam);
        kolom->addWidget(_gulir);

        auto* baris = new QHBoxLayout;
        baris->setSpacing(8);
        _cari = new KotakIsian({.petunjuk = QStringLiteral("Tambah: cari jasa / sparepart…"),
                                .saatUbah = [this](const QString& t) { _state->cari(t); }});
        _cari->setObjectName(QStringLiteral("cari-item"));
        // PanahFokus ties the search field to the arrow highlight. The first function gives the
        // number of results. The second adds the highlighted result, but only if its index is
        // still within the current results, since the list may have changed.
        baris->addWidget(new PanahFokus(
                             _panah, [this] { return int(_state->hasil().size()); },
                             [this] {
                                 if (_panah->indeks() >= 0 && _panah->indeks() < _state->hasil().size())
                                     _state->tambah(_state->hasil().at(_panah->indeks()));
                             },
                             _cari),
                         1);
        auto* manual = new Tbl({.label = QStringLiteral("+ Item manual"), .saatTekan = [this] { _tambahManual(); }});
        manual->setObjectName(QStringLiteral("wo-tambah-manual"));
        baris->addWidget(manual);
        kolom->addLayout(baris);

        _panelHasil = new QWidget;
        _panelHasil->setObjectName(QStringLiteral("hasil-cari"));
        _kolomHasil = tataKotak<QVBoxLayout>(_panelHasil, {}, 0);
        // The results panel is capped at 170 pixels and stays hidden until _segarkanHasil has
        // something to show.
        _panelHasil->setMaximumHeight(170);
        _panelHasil->hide();
        kolom->addWidget(_panelHasil);

        // A long message (a lost answer) wraps over the lines it needs.
        _galat = ringkas::tx2(QString(), kit::t(12, 400, kit::rgba(warna::galat)));
        _galat->aturBarisMaks(0);
        ruang_tetap::tahan(_galat);
        _galat->setObjectName(QStringLiteral("galat-item"));
        kolom->addWidget(_galat);

        auto* kaki = new QHBoxLayout;
        kaki->setSpacing(6);
        if (est) {
            _total = new Teks(QString(), kit::t(12, 500));
            _total->setObjectName(QStringLiteral("item-total"));
            kaki->addWidget(_total);
        }
        kaki->addStretch(1);
        // Both buttons start without actions; _segarkanBaris at the end of the constructor gives
        // them their actions and disabled state.
        _batal = new Tbl({.label = QStringLiteral("Batal")});
        _batal->setObjectName(QStringLiteral("item-batal"));
        kaki->addWidget(_batal);
        _simpan = new Tbl({.label = QStringLiteral("Simpan Perubahan"), .gaya = GayaTombol::merah});
        _simpan->setObjectName(QStringLiteral("item-simpan"));
        kaki->addWidget(_simpan);
        kolom->addLayout(kaki);

        connect(_state, &UbahItemState::barisBerubah, this, &IsiUbahItem::_segarkanBaris);
        connect(_state, &UbahItemState::hasilBerubah, this, &IsiUbahItem::_segarkanHasil);
        // The search text is cleared whenever the state emits cariSelesai.
        connect(_state, &UbahItemState::cariSelesai, this, [this] { _cari->aturTeks(QString()); });
        // A highlight change repaints the panel, and each result row also restyles itself (see
        // _barisHasil).
        connect(_panah, &PanahHasil::berubah, this, [this] { _panelHasil->update(); });
        _segarkanBaris();
    }

    UbahItemState* state() const { return _state; }
    PanahHasil* panah() const { return _panah; }

    // Looks the line up by urut when clicked, so a line removed in the meantime gives nothing. The
    // result is applied only if the editor still exists and the discount dialog was not dismissed.
    QCoro::Task<void> _aturDiskon(int urut)
    {
        const BarisEditorItem* b = _state->cariBaris(urut);
        if (!b)
            co_return;
        QPointer<IsiUbahItem> diri(this);
        const auto d = co_await dialog_diskon_baris::tampilkanDialogDiskonBaris(
            this, b->nama, b->kotor(), b->tipeDiskon, b->nilaiDiskon);
        if (diri && d)
            _state->aturDiskon(urut, *d);
    }

    // A service or part typed by hand, from the cashier's manual-item dialog.
    QCoro::Task<void> _tambahManual()
    {
        QPointer<IsiUbahItem> diri(this);
        const std::optional<BarisNota> manual =
            co_await dialog_item_manual::tampilkanDialogItemManual(this, _state->opsi().bolehModal);
        if (diri && manual)
            _state->tambahManual(*manual);
    }

    // Three outcomes. Success answers true. A failure that the state reports as
    // tersimpanSetelahPutus passes the error to the opener's callback and answers false. Any other
    // failure leaves the dialog open.
    QCoro::Task<void> _simpanSekarang()
    {
        QPointer<IsiUbahItem> diri(this);
        const bool ok = co_await _state->simpan();
        if (!diri)
            co_return;
        if (ok) {
            dialog::jawab(this, true);
        } else if (_state->tersimpanSetelahPutus()) {
            // Shown stored: nothing is left to save; the opener says it.
            if (_tersimpanPutus)
                _tersimpanPutus(_state->galat());
            dialog::jawab(this, false);
        }
    }

private:
    // Compares the rows' urut with the state's lines in order. If the sequence is the same, each
    // row is updated in place, so its widgets survive; e.g. a quantity change keeps every row. Any
    // other change, such as adding or removing a line, replaces all rows.
    void _segarkanBaris()
    {
        const QList<BarisEditorItem>& daftar = _state->baris();
        bool sama = daftar.size() == _baris.size();
        for (int i = 0; sama && i < daftar.size(); ++i)
            sama = _baris[i]->urut() == daftar[i].urut;
        if (sama) {
            for (int i = 0; i < daftar.size(); ++i)
                _baris[i]->atur(daftar[i]);
        } else {
            // Hidden before the deferred delete so old rows leave the layout and the list's height
            // at once.
            for (BarisEditor* b : _baris) {
                b->hide();
                b->deleteLater();
            }
            _baris.clear();
            for (const BarisEditorItem& item : daftar) {
                auto* b = new BarisEditor(this, item);
                // count() - 1 places each row before the closing stretch.
                _kolomBaris->insertWidget(_kolomBaris->count() - 1, b);
                // Shown now, not on the layout's later turn: the list's
                // height counts it at once.
                b->show();
                _baris.append(b);
            }
        }
        // The price and amount columns as wide as the widest of any line.
        QStringList harga, bersih;
        for (const BarisEditorItem& b : daftar) {
            harga << format::angka(b.harga);
            bersih << format::angka(b.nilaiBersih());
        }
        // Both columns are measured with the cells' own styles over every line's formatted value,
        // then applied to every row so they align.
        const int lebarHarga =
            KolomTumbuh::lebarTerlebar(harga, BarisEditor::gayaHarga(), BarisEditor::lebarHargaPaling);
        const int lebarBersih =
            KolomTumbuh::lebarTerlebar(bersih, BarisEditor::gayaBersih(), BarisEditor::lebarBersihPaling);
        for (BarisEditor* b : std::as_const(_baris))
            b->aturLebarKolom(lebarHarga, lebarBersih);
        _kosong->setVisible(daftar.isEmpty());
        // The list's height follows its lines.
        _gulir->updateGeometry();
        if (_total)
            _total->aturTeks(QStringLiteral("Perkiraan total ") + format::rp(_state->total()) +
                             QStringLiteral(" (sebelum diskon baris)"));
        _galat->aturTeks(_state->galat());
        _galat->setVisible(!_state->galat().isEmpty());
        // menyimpan disables Batal for the whole save, including an open question. mengirim only
        // switches the save label.
        const bool menyimpan = _state->menyimpan();
        // "Menyimpan…" only while the lines are on their way, not while a
        // question before a resend is open.
        const bool mengirim = _state->mengirim();
        _batal->atur({.label = QStringLiteral("Batal"),
                      .saatTekan = menyimpan ? Aksi() : Aksi([this] { dialog::jawab(this, false); }),
                      .mati = menyimpan});
        // Save is wired and enabled only while the state allows saving.
        _simpan->atur({.label = mengirim ? QStringLiteral("Menyimpan…") : QStringLiteral("Simpan Perubahan"),
                       .saatTekan = _state->bisaSimpan() ? Aksi([this] { _simpanSekarang(); }) : Aksi(),
                       .gaya = GayaTombol::merah,
                       .mati = !_state->bisaSimpan()});
    }

    // Rebuilds the results panel completely: old rows are deleted and the highlight is reset to
    // the new count. "Mencari…" shows while a search has no results yet, and the panel is hidden
    // when there is neither a search nor a result.
    void _segarkanHasil()
    {
        qDeleteAll(_panelHasil->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        const QList<ItemKatalog>& hasil = _state->hasil();
        _panah->atur(int(hasil.size()));
        if (hasil.isEmpty() && _state->mencari())
            _kolomHasil->addWidget(new Teks(QStringLiteral("Mencari…"), kit::t(12, 400, kit::rgba(warna::teksLemah))));
        for (int i = 0; i < hasil.size(); ++i)
            _kolomHasil->addWidget(_barisHasil(i, hasil[i]));
        _panelHasil->setVisible(_state->mencari() || !hasil.isEmpty());
    }

    QWidget* _barisHasil(int i, const ItemKatalog& k)
    {
        auto* s = new Sorot;
        s->setObjectName(QStringLiteral("hasil-") + QString::number(i));
        s->setFixedHeight(28);
        s->setAttribute(Qt::WA_StyledBackground);
        s->aturSaatTekan([this, k] { _state->tambah(k); });
        auto* b = tataKotak<QHBoxLayout>(s, {8, 0, 8, 0}, 8);
        b->addWidget(lencanaItem(k.jasa, _state->estimasi()));
        auto* nama = new Teks(k.nama, kit::t(12, 500));
        nama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        b->addWidget(nama, 1);
        // Stock appears only outside estimates and when known, as stock minus ordered. A value of
        // zero or below uses the error colour; e.g. stock 3 with 5 ordered gives -2, in red.
        if (k.stok && !_state->estimasi())
            b->addWidget(new Teks(
                QStringLiteral("stok ") + format::angka(*k.stok - k.dipesan),
                kit::t(11, 400,
                       *k.stok - k.dipesan <= 0 ? kit::rgba(warna::galat) : kit::rgba(warna::teksLemah))));
        // A service priced 0 or less shows a dash; a part always shows its price.
        const QString harga = !k.jasa || k.harga > 0 ? format::angka(k.harga) : QStringLiteral("–");
        b->addWidget(new Teks(harga, kit::mono(11.5, 400), Qt::AlignRight));
        // Registers the row with the arrow highlight under index i.
        _panah->kunci(i).pasang(s);
        // Each row colours itself when its own index is highlighted. The connection is bound to
        // the row, so it ends when the panel is rebuilt.
        connect(_panah, &PanahHasil::berubah, s, [this, s, i] {
            s->setStyleSheet(_panah->indeks() == i
                                 ? QStringLiteral("background: %1;").arg(warna::css(warna::isiGalat))
                                 : QString());
        });
        return s;
    }

    UbahItemState* _state;
    PanahHasil* _panah;
    std::function<void(const QString&)> _tersimpanPutus;
    GulirBarisEditor* _gulir;
    QVBoxLayout* _kolomBaris;
    Teks* _kosong;
    QList<BarisEditor*> _baris;
    KotakIsian* _cari;
    QWidget* _panelHasil;
    QVBoxLayout* _kolomHasil;
    Teks* _galat;
    Teks* _total = nullptr;
    Tbl* _batal;
    Tbl* _simpan;
};

// Builds the fixed parts once. The per-line content is set by atur at the end, the same path later
// in-place updates take.
BarisEditor::BarisEditor(IsiUbahItem* isi, const BarisEditorItem& b) : _isi(isi), _urut(b.urut)
{
    setObjectName(QStringLiteral("baris-") + QString::number(b.urut));
    setMinimumHeight(40);
    auto* baris = tataKotak<QHBoxLayout>(this, {4, 4, 4, 4}, 8);
    baris->addWidget(lencanaItem(b.jasa, isi->state()->estimasi()));
    auto* kiri = new QVBoxLayout;
    kiri->setSpacing(1);
    // A long name beside wide amounts wraps over the lines it needs.
    _nama = new Teks(b.nama, kit::t(12, 600), Qt::AlignLeft, Teks::Mode::duaBaris);
    _nama->aturBarisMaks(0);
    // The Ignored width policy lets the name take what the fixed columns leave instead of pushing
    // them aside.
    _nama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // So does its note ("Item manual · Sudah selesai — …").
    _catatan = new Teks(QString(), kit::t(10.5, 400, kit::rgba(warna::teksLemah)), Qt::AlignLeft,
                        Teks::Mode::duaBaris);
    _catatan->aturBarisMaks(0);
    _catatan->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kiri->addWidget(_nama);
    kiri->addWidget(_catatan);
    baris->addLayout(kiri, 1);
    _harga = new Teks(QString(), gayaHarga(), Qt::AlignRight);
    _harga->setFixedWidth(lebarHargaPaling);
    baris->addWidget(_harga);
    _selDiskon = new QWidget;
    _selDiskon->setFixedWidth(76);
    // Estimates never show the discount cell.
    _selDiskon->setVisible(!isi->state()->estimasi());
    new QHBoxLayout(_selDiskon);
    _selDiskon->layout()->setContentsMargins(0, 0, 0, 0);
    baris->addWidget(_selDiskon);
    _stepper = new StepperQtyKetik({});
    baris->addWidget(_stepper);
    _bersih = new Teks(QString(), gayaBersih(), Qt::AlignRight);
    _bersih->setFixedWidth(lebarBersihPaling);
    baris->addWidget(_bersih);
    // Removal is by urut, not by row. The mark is hidden for a finished line and, like the badge,
    // is set only here.
    auto* hapus = new TandaHapus([isi, urut = b.urut] { isi->state()->hapus(urut); });
    hapus->setObjectName(QStringLiteral("hapus-") + QString::number(b.urut));
    hapus->setFixedWidth(16);
    hapus->setVisible(!b.selesai);
    baris->addWidget(hapus);
    atur(b);
}

void BarisEditor::atur(const BarisEditorItem& b)
{
    // Rewrites the note, discount cell, stepper and amounts from the line. The note is hidden when
    // empty and turns the error colour when catatanMemperingatkan says so.
    _catatan->aturTeks(ubah_item::catatanBaris(b, _isi->state()->estimasi()));
    _catatan->setVisible(!_catatan->teks().isEmpty());
    _catatan->aturGaya(
        kit::t(10.5, 400, ubah_item::catatanMemperingatkan(b) ? kit::rgba(warna::galat) : kit::rgba(warna::teksLemah)));
    // The discount cell is emptied and rebuilt on each call.
    qDeleteAll(_selDiskon->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const bool bisaDiskon = _isi->state()->opsi().bisaDiskon;
    // A package line gets no cell. Neither does a saved line (one with an id) that had no discount
    // at first when discounts are not allowed. Otherwise, allowed discounts get a link to the
    // discount dialog, and disallowed ones show the current discount as text.
    const bool tanpaSel = b.paketId || (!bisaDiskon && b.id && !b.tipeDiskonAwal);
    if (!tanpaSel) {
        QWidget* sel;
        if (bisaDiskon) {
            sel = new TautanKecil(ubah_item::teksDiskon(b),
                                  [isi = _isi, urut = b.urut] { isi->_aturDiskon(urut); });
        } else {
            sel = new Teks(ubah_item::teksDiskon(b), kit::t(11, 400, kit::rgba(warna::teksLemah)));
        }
        sel->setObjectName(kunciDiskon(b));
        _selDiskon->layout()->addWidget(sel);
    }
    // The name is reset because kunciStepper includes the quantity.
    _stepper->setObjectName(kunciStepper(b));
    _stepper->atur(
        {.teks = frt::qtyTeks(b.qty),
         .saatKurang = [isi = _isi, urut = b.urut] { isi->state()->langkah(urut, -1); },
         .saatTambah = [isi = _isi, urut = b.urut] { isi->state()->langkah(urut, 1); },
         .saatUbah = [isi = _isi, urut = b.urut](const QString& t) { isi->state()->ketikQty(urut, t); },
         // Parts keep a typed decimal mark so that the editor can refuse it.
         .desimal = true,
         .maks = b.qtyAtas()});
    _harga->aturTeks(format::angka(b.harga));
    _bersih->aturTeks(format::angka(b.nilaiBersih()));
}

} // namespace

namespace dialog_ubah_item {

QCoro::Task<bool> tampilkanDialogUbahItem(QWidget* konteks, WoRuvo wo, bool bisaDiskon, bool bolehModal,
                                          Pembuka pembuka)
{
    // Builds the source from the work order and hands it to tampilkan.
    co_return co_await tampilkan(konteks, SumberUbahItem::dariWo(wo), bisaDiskon, bolehModal, std::move(pembuka));
}

QCoro::Task<bool> tampilkan(QWidget* konteks, SumberUbahItem sumber, bool bisaDiskon, bool bolehModal,
                            Pembuka pembuka)
{
    // Opens a 700-wide modal that Esc closes but an outside click does not. A dismissal gives
    // none, which is returned as false.
    auto* isi = new IsiUbahItem(std::move(sumber), bisaDiskon, bolehModal, std::move(pembuka));
    auto* kotak = new TutupDenganEsc(new KotakModal({.lebar = 700, .anak = isi}));
    const auto hasil = co_await dialog::buka<bool>(konteks, kotak, {.tutupEsc = true, .tutupLuar = false});
    co_return hasil.value_or(false);
}

} // namespace dialog_ubah_item

#include "dialog_ubah_item.moc"
