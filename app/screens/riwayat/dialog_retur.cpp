/*
 * Builds the return dialog's widgets over an IsiReturState and opens it as a modal route. IsiRetur
 * lays out a header, a scrolled left pane and a scrolled right pane, 5:4 wide, then a footer. The
 * left pane holds one BarisItemRetur per note line, the replacement search with its result rows,
 * and the chosen replacements; the right pane holds the summary, the settlement account and the
 * reason. Widgets only call the state's setters, and the state's berubah and hasilBerubah signals
 * redraw every row and label through _segarkan and _segarkanHasil. proses() awaits the state's
 * request and, when it gets a code, answers the route that tampilkan awaits.
 */
#include "screens/riwayat/dialog_retur.h"

#include "screens/riwayat/dialog_retur_state.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bagian_panel.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/enter_aksi.h"
#include "widgets/garis_putus.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_modal.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/pilih.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/stepper.h"
#include "widgets/tata_alir.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The quick reasons shown as chips. Each text is also the chip's object-name suffix, which
// _segarkan reads back to mark the chosen chip, so these texts must match the reason exactly.
const QStringList alasanCepat{QStringLiteral("Barang cacat"), QStringLiteral("Salah beli"),
                              QStringLiteral("Tukar tipe/ukuran"), QStringLiteral("Salah input kasir")};

// A section title with 5 below it.
QWidget* judulKartu(const QString& teks)
{
    // The bottom margin of 5 is what separates the title from the rows under it.
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {0, 0, 0, 5}, 0);
    l->addWidget(bagian_panel::teksJudul(teks));
    return w;
}

// A row with a thin rule under it.
class BarisGaris : public QWidget {
    Q_OBJECT
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Paints the last pixel row, so the rule sits inside the row's own height and adds no
        // spacing to the layout.
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisBaris));
    }
};

// One line of the note: its name, what is still returnable, the quantity
// returned and its value.
class BarisItemRetur : public BarisGaris {
    Q_OBJECT
public:
    // The row keeps only the state and its line position. Every value is read again from the state
    // in segarkan, so the row never holds a stale quantity.
    BarisItemRetur(IsiReturState* s, int posisi) : _s(s), _posisi(posisi)
    {
        const ItemRiwayat& item = s->nota().item.at(posisi);
        auto* l = tataKotak<QHBoxLayout>(this, {0, 6, 0, 6}, 8);
        auto* kiri = new QVBoxLayout;
        kiri->setSpacing(1);
        kiri->addWidget(ringkas::tx2(item.nama, kit::t(12, 600)));
        _sisa = ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::teksLemah)));
        // Object names carry the line position, so each line's widgets can be found by name.
        _sisa->setObjectName(QStringLiteral("retur-sisa-") + QString::number(posisi));
        kiri->addWidget(_sisa);
        l->addLayout(kiri, 1);
        // This maximum is only a first cap; segarkan sets the stepper's text, callbacks and
        // decimal mode on every refresh.
        _stepper = new StepperQtyKetik({.maks = BatasAngka::maksJumlah});
        _stepper->setFixedWidth(78);
        _stepper->setObjectName(QStringLiteral("retur-qty-") + QString::number(posisi));
        l->addWidget(_stepper);
        _nilai = new Teks(QString(), kit::mono(11.5, 600), Qt::AlignRight);
        _nilai->setFixedWidth(84);
        _nilai->setObjectName(QStringLiteral("retur-baris-") + QString::number(posisi));
        l->addWidget(_nilai);
        // Fills the texts right away, so the row is complete before the first state signal
        // arrives.
        segarkan();
    }
    void segarkan()
    {
        const ItemRiwayat& item = _s->nota().item.at(_posisi);
        // What is still returnable on this line. At 0 or below the line shows "Sudah habis
        // diretur" in the error colour and hides its stepper and value, so nothing more can be
        // entered for it.
        const double sisa = retur::sisaRetur(_s->nota(), _posisi);
        if (sisa > 0) {
            _sisa->aturGaya(kit::t(11, 400, kit::rgba(warna::teksLemah)));
            // Service lines get " FRT" after the quantity. The unit price follows the quantity.
            _sisa->aturTeks(QStringLiteral("Sisa bisa diretur: ") + frt::qtyTeks(sisa) +
                            (item.jasa ? QStringLiteral(" FRT") : QString()) + QStringLiteral(" · ") +
                            format::rp(item.harga));
        } else {
            _sisa->aturGaya(kit::t(11, 400, kit::rgba(warna::galat)));
            _sisa->aturTeks(QStringLiteral("Sudah habis diretur"));
        }
        _stepper->setVisible(sisa > 0);
        _nilai->setVisible(sisa > 0);
        const double q = _s->diretur(_posisi);
        // The lambdas capture the state and the position, not the row. A press goes straight to
        // the state, which clamps the value and emits berubah to redraw.
        IsiReturState* s = _s;
        const int i = _posisi;
        _stepper->atur({.teks = frt::qtyTeks(q),
                        .saatKurang = [s, i] { s->langkahQty(i, -1); },
                        .saatTambah = [s, i] { s->langkahQty(i, 1); },
                        .saatUbah = [s, i](const QString& t) { s->ketikQty(i, t); },
                        .desimal = item.jasa,
                        .maks = BatasAngka::maksJumlah});
        // A positive quantity shows its return value. At 0 the row shows a dimmed dash instead.
        if (q > 0) {
            _nilai->aturGaya(kit::mono(11.5, 600));
            _nilai->aturTeks(format::angka(retur::nilaiReturItem(_s->nota(), _posisi, q)));
        } else {
            _nilai->aturGaya(kit::mono(11.5, 400, kit::rgba(warna::teksMati)));
            _nilai->aturTeks(QStringLiteral("—"));
        }
    }

private:
    IsiReturState* _s;
    int _posisi;
    Teks* _sisa;
    StepperQtyKetik* _stepper;
    Teks* _nilai;
};

// One replacement search result: name, available stock, price.
class BarisHasilRetur : public Sorot {
    Q_OBJECT
public:
    // Result rows are pooled and reused, so the result index is set later in atur, not here.
    explicit BarisHasilRetur(PanahHasil* panah) : _panah(panah)
    {
        setFixedHeight(26);
        auto* l = tataKotak<QHBoxLayout>(this, {8, 0, 8, 0}, 8);
        _nama = ringkas::tx(QString(), kit::t(12, 500));
        l->addWidget(_nama, 1);
        _stok = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::teksLemah)));
        l->addWidget(_stok);
        _harga = ringkas::txLepas(QString(), kit::mono(11.5, 400), Qt::AlignRight);
        l->addWidget(_harga);
        // Repaints whenever the arrow selection moves, so the highlight follows the keyboard.
        connect(panah, &PanahHasil::berubah, this, qOverload<>(&QWidget::update));
    }
    void atur(std::pair<int, ItemKatalog> isi)
    {
        _indeks = isi.first;
        setObjectName(QStringLiteral("retur-hasil-") + QString::number(_indeks));
        // Registers this row under its current index, so the arrow helper can reach the row that
        // now shows that result.
        _panah->kunci(_indeks).pasang(this);
        _nama->aturTeks(isi.second.nama);
        _stok->aturTeks(QStringLiteral("stok ") +
                        format::angka(isi.second.stok.value_or(0) - isi.second.dipesan));
        _harga->aturTeks(format::angka(isi.second.harga));
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        // The arrow-selected row takes the accent fill even when the mouse is over another row;
        // hover only tints rows that are not selected.
        if (_panah->indeks() == _indeks)
            p.fillRect(rect(), W::aksenPucat());
        else if (sorot())
            p.fillRect(rect(), QColor::fromRgba(warna::latarJendela));
        Sorot::paintEvent(e);
    }

private:
    PanahHasil* _panah;
    int _indeks = -1;
    Teks* _nama;
    Teks* _stok;
    Teks* _harga;
};

// One replacement: name, quantity, value, remove mark.
class BarisPengganti : public BarisGaris {
    Q_OBJECT
public:
    explicit BarisPengganti(IsiReturState* s) : _s(s)
    {
        auto* l = tataKotak<QHBoxLayout>(this, {0, 5, 0, 5}, 8);
        _nama = ringkas::tx2(QString(), kit::t(12, 500));
        l->addWidget(_nama, 1);
        // A placeholder quantity with no callbacks; atur replaces both each time the row is
        // filled.
        _stepper = new StepperQty(1, {}, {});
        _stepper->setFixedWidth(64);
        l->addWidget(_stepper);
        _nilai = new Teks(QString(), kit::mono(11.5, 600), Qt::AlignRight);
        _nilai->setFixedWidth(84);
        l->addWidget(_nilai);
        // Reads _indeks when pressed, not when built. A reused row therefore removes the
        // replacement it shows now.
        _hapus = new TandaHapus([this] { _s->hapusPengganti(_indeks); });
        l->addWidget(_hapus);
    }
    void atur(std::pair<int, IsiReturState::Pengganti> isi)
    {
        _indeks = isi.first;
        setObjectName(QStringLiteral("retur-pengganti-") + QString::number(_indeks));
        _nama->aturTeks(isi.second.item.nama);
        IsiReturState* s = _s;
        const int i = _indeks;
        // The steppers call langkahPengganti. A step down from 1 removes the replacement in the
        // state.
        _stepper->atur(
            int(isi.second.qty), [s, i] { s->langkahPengganti(i, -1); },
            [s, i] { s->langkahPengganti(i, 1); });
        // The value comes from the catalog price, the quantity and the note's VAT percentage, so
        // it is figured the same way as the state's total.
        _nilai->aturTeks(format::angka(
            retur::nilaiPenggantiItem(isi.second.item.harga, isi.second.qty, _s->nota().persenPpn)));
    }

private:
    IsiReturState* _s;
    int _indeks = -1;
    Teks* _nama;
    StepperQty* _stepper;
    Teks* _nilai;
    TandaHapus* _hapus;
};

// Pairs each element with its position, e.g. [a, b] becomes [(0, a), (1, b)]. Pooled rows need the
// index for names and for callbacks into the state.
template <typename T> QList<std::pair<int, T>> berindeks(const QList<T>& daftar)
{
    QList<std::pair<int, T>> r;
    for (int i = 0; i < daftar.size(); ++i)
        r.append({i, daftar.at(i)});
    return r;
}

QScrollArea* gulir(QWidget* isi)
{
    auto* g = new QScrollArea;
    // The pane's width follows the dialog and lines never scroll sideways; only vertical scrolling
    // is left.
    g->setWidgetResizable(true);
    g->setFrameShape(QFrame::NoFrame);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from control to control, not to the pane.
    g->setFocusPolicy(Qt::NoFocus);
    latarPutih(isi);
    latarPutih(g->viewport());
    g->setWidget(isi);
    return g;
}

class IsiRetur : public QWidget {
    Q_OBJECT
public:
    IsiRetur(IsiReturState* s) : _s(s), _panah(new PanahHasil(this))
    {
        // The widget takes ownership of the state through QObject parenting, so the state is
        // destroyed with the dialog's content.
        s->setParent(this);
        setObjectName(QStringLiteral("dialogRetur"));
        auto* kolom = tataKotak<QVBoxLayout>(this, {}, 10);
        kolom->addWidget(_kepala());
        auto* tengah = new QHBoxLayout;
        tengah->setSpacing(0);
        tengah->addWidget(gulir(_kiri()), 5);
        auto* pemisah = new QWidget;
        pemisah->setFixedWidth(1);
        pemisah->setAutoFillBackground(true);
        QPalette pal = pemisah->palette();
        pal.setColor(QPalette::Window, QColor::fromRgba(warna::garisPanel));
        pemisah->setPalette(pal);
        tengah->addWidget(pemisah);
        tengah->addWidget(gulir(_kanan()), 4);
        kolom->addLayout(tengah, 1);
        kolom->addWidget(_kaki());
        // After a replacement is added the state asks for the search box to be emptied; the field
        // itself is only reachable from here.
        connect(s, &IsiReturState::berubah, this, &IsiRetur::_segarkan);
        connect(s, &IsiReturState::hasilBerubah, this, &IsiRetur::_segarkanHasil);
        connect(s, &IsiReturState::cariDikosongkan, this, [this] { _cari->aturTeks(QString()); });
        // Both refreshes run once, so the rows, summary and buttons are right before any signal
        // arrives.
        _segarkan();
        _segarkanHasil();
    }

    QCoro::Task<void> proses()
    {
        // The dialog can be closed and destroyed while the request is awaited; the guard stops the
        // answer from touching a dead widget.
        const QPointer<IsiRetur> ada(this);
        const std::optional<QString> kode = co_await _s->proses();
        // Only a returned code answers and closes the route. On failure the dialog stays open and
        // the state's error appears in the footer.
        if (ada && kode)
            dialog::jawab(this, *kode);
    }

    // Enter, from whichever field has the focus (a key a field takes for
    // itself, like Enter on a highlighted replacement, stays that field's).
    void enter()
    {
        // Does nothing unless the state is ready: not busy, a quantity set, a reason given, and an
        // account chosen when money moves.
        if (_s->siap())
            proses();
    }

protected:
    // An Enter the dialog's shortcut did not take (the focus outside it)
    // that reaches the dialog from a field.
    void keyPressEvent(QKeyEvent* e) override
    {
        // Only a plain Enter starts the return. Enter with a modifier goes on to the base
        // handling.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            enter();
            return;
        }
        QWidget::keyPressEvent(e);
    }

private:
    QWidget* _kepala()
    {
        const NotaRiwayat& n = _s->nota();
        auto* w = new QWidget;
        auto* l = tataKotak<QHBoxLayout>(w, {}, 10);
        l->addWidget(
            ringkas::txLepas(QStringLiteral("Retur ") + n.kode, kit::t(16, 700, kit::rgba(warna::judul))));
        // A remaining receivable under 1 counts as settled. Otherwise the subtitle says that the
        // return first reduces the receivable.
        l->addWidget(
            ringkas::tx(
                n.sisaPiutang < 1
                    ? QStringLiteral("Transaksi asal tetap lunas.")
                    : QStringLiteral("Transaksi asal tetap tercatat; retur lebih dulu mengurangi piutang."),
                kit::t(11.5, 400, kit::rgba(warna::teksLemah))),
            1);
        return w;
    }

    QWidget* _kiri()
    {
        auto* w = new QWidget;
        auto* l = tataKotak<QVBoxLayout>(w, {0, 0, 14, 8}, 0);
        l->addWidget(judulKartu(QStringLiteral("ITEM YANG DIRETUR")));
        // One row per note line, built once. The list is kept so _segarkan can refresh each row in
        // place.
        for (int i = 0; i < _s->nota().item.size(); ++i) {
            auto* b = new BarisItemRetur(_s, i);
            l->addWidget(b);
            _item.append(b);
        }
        l->addSpacing(14);
        l->addWidget(judulKartu(QStringLiteral("BARANG PENGGANTI (OPSIONAL)")));
        l->addWidget(ringkas::tx(QStringLiteral("Isi bila pelanggan menukar dengan part lain."),
                                 kit::t(11, 400, kit::rgba(warna::teksLemah))));
        l->addSpacing(6);
        // Each keystroke goes to the state's delayed search; results come back through
        // hasilBerubah.
        _cari = new KotakIsian({.petunjuk = QStringLiteral("Cari part pengganti: nama / kode…"),
                                .tinggi = 26,
                                .saatUbah = [this](const QString& t) { _s->cari(t); }});
        _cari->setObjectName(QStringLiteral("retur-cari"));
        // Arrow keys in the search field move through the results, and its accept action adds the
        // highlighted result as a replacement. The range check skips the add when no result is
        // highlighted or the list has shrunk.
        l->addWidget(new PanahFokus(
            _panah, [this] { return int(_s->hasil().size()); },
            [this] {
                if (_panah->indeks() >= 0 && _panah->indeks() < _s->hasil().size())
                    _s->tambahPengganti(_s->hasil().at(_panah->indeks()));
            },
            _cari));
        _mencari = ringkas::tx(QStringLiteral("Mencari…"), kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
        l->addWidget(_mencari);
        QWidget* hasil = nullptr;
        // wadah hands back the container through the out-parameter and its layout as the result;
        // pooled rows are added to that layout.
        _tataHasil = bagian_panel::wadah(hasil, 0);
        l->addWidget(hasil);
        QWidget* pengganti = nullptr;
        _tataPengganti = bagian_panel::wadah(pengganti, 0);
        l->addWidget(pengganti);
        l->addStretch(1);
        return w;
    }

    QWidget* _kanan()
    {
        auto* w = new QWidget;
        auto* l = tataKotak<QVBoxLayout>(w, {14, 0, 4, 8}, 4);
        l->addWidget(judulKartu(QStringLiteral("RINGKASAN")));
        _nilaiDiretur = bagian_panel::barisNilai(l, QStringLiteral("Nilai dikembalikan"), kit::mono(12));
        _nilaiDiretur->setObjectName(QStringLiteral("retur-nilai-dikembalikan"));
        _nilaiPengganti =
            bagian_panel::barisNilai(l, QStringLiteral("Nilai barang pengganti"), kit::mono(12));
        _nilaiPengganti->setObjectName(QStringLiteral("retur-nilai-pengganti"));
        l->addWidget(new GarisPutus(kit::rgba(warna::garis)));
        // Both settlement lines start with empty labels and values, because _segarkan decides what
        // they say and whether the second shows at all.
        _hasil1 = bagian_panel::barisNilai(l, QString(), kit::mono(15, 700), &_label1);
        _hasil1->setObjectName(QStringLiteral("retur-nilai-1"));
        _label1->setObjectName(QStringLiteral("retur-label-1"));
        _hasil2 = bagian_panel::barisNilai(l, QString(), kit::mono(15, 700), &_label2);
        _hasil2->setObjectName(QStringLiteral("retur-nilai-2"));
        _label2->setObjectName(QStringLiteral("retur-label-2"));
        auto* catatan =
            new Teks(QStringLiteral("Sesuai yang dibayar pelanggan: sudah termasuk PPN dan bagian "
                                    "diskon nota."),
                     kit::t(10.5, 400, kit::rgba(warna::teksLemah)), Qt::AlignLeft, Teks::Mode::duaBaris);
        l->addWidget(catatan);

        _bagianAkun = new QWidget;
        auto* la = tataKotak<QVBoxLayout>(_bagianAkun, {0, 8, 0, 0}, 4);
        _judulAkun = bagian_panel::teksJudul(QString());
        _judulAkun->setObjectName(QStringLiteral("retur-judul-akun"));
        la->addWidget(_judulAkun);
        // Created with no options; _segarkan fills the choices from the state on each refresh.
        _akun = new Pilih<qint64>({});
        _akun->setObjectName(QStringLiteral("retur-akun"));
        // Tab reaches the account; the arrows step through the choices.
        const auto geserAkun = [this](int arah) {
            const auto akun = _s->akun();
            if (akun.isEmpty())
                return;
            // When no account is chosen i stays -1, so either arrow picks the first account:
            // clamp(0) for forward, clamp(-2) to 0 for back. At either end the choice stays put.
            int i = -1;
            for (int j = 0; j < akun.size(); ++j)
                if (_s->akunDipilih() == akun.at(j).first)
                    i = j;
            _s->pilihAkun(akun.at(std::clamp(i + arah, 0, int(akun.size()) - 1)).first);
        };
        la->addWidget(new KendaliFokus(
            _akun, {.mundur = [geserAkun] { geserAkun(-1); }, .maju = [geserAkun] { geserAkun(1); }}));
        _tanpaAkun = ringkas::tx2(QStringLiteral("Belum ada akun kas/bank yang bisa dipilih."),
                                  kit::t(11, 400, kit::rgba(warna::galat)));
        la->addWidget(_tanpaAkun);
        l->addWidget(_bagianAkun);

        l->addSpacing(8);
        l->addWidget(judulKartu(QStringLiteral("ALASAN RETUR")));
        auto* chip = new QWidget;
        auto* lc = new TataAlir(6, 6, chip);
        for (const QString& a : alasanCepat) {
            auto* c = new ChipSaring(
                a, false, [this, a] { _s->aturAlasan(a); }, QColor::fromRgba(warna::latarJendela));
            c->setObjectName(QStringLiteral("retur-chip:") + a);
            lc->addWidget(new KendaliFokus(c, {.tekan = [this, a] { _s->aturAlasan(a); }}));
            _chip.append(c);
        }
        l->addWidget(chip);
        _alasan = new Isian({.saatUbah = [this](const QString& t) { _s->aturAlasan(t); },
                             .tinggi = 26,
                             .petunjuk = QStringLiteral("Alasan retur (wajib)")});
        _alasan->setObjectName(QStringLiteral("retur-alasan"));
        l->addWidget(_alasan);
        l->addStretch(1);
        return w;
    }

    QWidget* _kaki()
    {
        auto* w = new QWidget;
        auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
        _pesan = ringkas::tx2(QString(), kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
        _pesan->setObjectName(QStringLiteral("retur-pesan"));
        l->addWidget(_pesan, 1);
        _batal = new Tbl({.label = QStringLiteral("Batal")});
        _batal->setObjectName(QStringLiteral("retur-batal"));
        l->addWidget(new KendaliFokus(_batal, {.tekan = [this] {
                                          if (!_s->sibuk())
                                              dialog::tutup(this);
                                      }}));
        _proses = new Tbl({.label = QStringLiteral("Proses retur"), .gaya = GayaTombol::merah});
        _proses->setObjectName(QStringLiteral("retur-proses"));
        l->addWidget(new KendaliFokus(_proses, {.tekan = [this] {
                                          if (_s->siap())
                                              proses();
                                      }}));
        return w;
    }

    void _segarkan()
    {
        // Each item row rereads its own quantity, remaining amount and value from the state.
        for (BarisItemRetur* b : std::as_const(_item))
            b->segarkan();
        // Reuses the replacement rows and creates new ones only when the list grows. Each row is
        // then filled with its current index and replacement.
        pool_baris::isi(
            _pengganti, berindeks(_s->pengganti()), [this] { return new BarisPengganti(_s); }, _tataPengganti,
            nullptr);

        // Computed once per refresh, so both labels, the account section and its title all follow
        // the same settlement.
        const retur::Penyelesaian p = _s->penyelesaian();
        _nilaiDiretur->aturTeks(format::rp(_s->nilaiDiretur()));
        const qint64 pengganti = _s->nilaiPengganti();
        // Hides the whole row holding the value, label included, when there is no replacement.
        _nilaiPengganti->parentWidget()->setVisible(pengganti > 0);
        _nilaiPengganti->aturTeks(QStringLiteral("−") + format::rp(pengganti));
        // Without a receivable credit a single line shows net in absolute terms: net 50000 shows
        // "Refund ke pelanggan", net -20000 shows "Pelanggan bayar tambahan" Rp 20.000, and net 0
        // shows the even case. With a credit, the first line shows the receivable reduction and a
        // second line shows the cash given back.
        if (p.kreditPiutang < 1) {
            _label1->aturTeks(p.net >= 1      ? QStringLiteral("Refund ke pelanggan")
                                  : p.net < 0 ? QStringLiteral("Pelanggan bayar tambahan")
                                              : QStringLiteral("Impas (tanpa uang berpindah)"));
            _label1->aturGaya(kit::t(12.5, 700));
            _hasil1->aturGaya(kit::mono(15, 700));
            _hasil1->aturTeks(format::rp(std::llabs(p.net)));
            _hasil2->parentWidget()->hide();
        } else {
            _label1->aturTeks(QStringLiteral("Mengurangi piutang nota"));
            _label1->aturGaya(kit::t(12.5, 400));
            _hasil1->aturGaya(kit::mono(15, 400));
            _hasil1->aturTeks(QStringLiteral("−") + format::rp(p.kreditPiutang));
            _label2->aturTeks(p.kas < 1 ? QStringLiteral("Tidak ada uang dikembalikan")
                                        : QStringLiteral("Dikembalikan ke pelanggan"));
            _label2->aturGaya(kit::t(12.5, 700));
            _hasil2->aturTeks(format::rp(p.kas));
            _hasil2->parentWidget()->show();
        }

        // The account choice shows only when cash actually moves; the state's siap demands an
        // account under the same condition.
        _bagianAkun->setVisible(p.kas != 0);
        // A net below 1 means the customer pays, so the title says where the extra payment is
        // received.
        _judulAkun->aturTeks(p.net < 1 ? QStringLiteral("TAMBAHAN BAYAR DITERIMA LEWAT")
                                       : QStringLiteral("REFUND DIBAYARKAN LEWAT"));
        std::vector<Pilih<qint64>::Opsi> akun;
        for (const auto& [id, label] : _s->akun())
            akun.emplace_back(id, label);
        _tanpaAkun->setVisible(akun.empty());
        _akun->atur({.nilai = _s->akunDipilih(),
                     .pilihan = akun,
                     .saatUbah = [this](const qint64& id) { _s->pilihAkun(id); },
                     .tampilan = {.tinggi = 26, .petunjuk = QStringLiteral("Pilih akun…")}});

        for (ChipSaring* c : std::as_const(_chip))
            c->atur(c->objectName().mid(11) == _s->alasan());
        // Writes the field only when it differs, so a refresh caused by typing does not rewrite
        // the text being typed.
        if (_alasan->teks() != _s->alasan())
            _alasan->aturTeks(_s->alasan());

        if (_s->galat()) {
            _pesan->aturGaya(kit::t(11.5, 400, kit::rgba(warna::galat)));
            _pesan->aturTeks(*_s->galat());
        } else {
            _pesan->aturGaya(kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
            // With no error, the footer prompts for quantities until the total returned is above
            // 0, and stays empty after that.
            _pesan->aturTeks(_s->jumlahDiretur() > 0 ? QString()
                                                     : QStringLiteral("Atur jumlah pada item yang diretur."));
        }
        const bool sibuk = _s->sibuk();
        // While busy, Batal has no action and is shown disabled, matching the route's refusal to
        // close.
        _batal->aturBilaBerubah({.label = QStringLiteral("Batal"),
                                 .saatTekan = sibuk ? Aksi() : Aksi([this] { dialog::tutup(this); }),
                                 .mati = sibuk});
        const bool siap = _s->siap();
        // The label turns to "Memproses…" while sending; the button acts only when the state is
        // ready.
        _proses->aturBilaBerubah(
            {.label = _s->mengirim() ? QStringLiteral("Memproses…") : QStringLiteral("Proses retur"),
             .saatTekan = siap ? Aksi([this] { proses(); }) : Aksi(),
             .gaya = GayaTombol::merah,
             .mati = !siap});
    }

    void _segarkanHasil()
    {
        // Tells the arrow helper how many results there now are, so the selection stays in range.
        _panah->atur(int(_s->hasil().size()));
        _mencari->setVisible(_s->mencari());
        pool_baris::isi(
            _hasilBaris, berindeks(_s->hasil()),
            [this] {
                auto* b = new BarisHasilRetur(_panah);
                // The press looks up this row's current position in the pooled list, so a reused
                // row adds the result it shows now.
                b->aturSaatTekan([this, b] {
                    const int i = _hasilBaris.indexOf(b);
                    if (i >= 0 && i < _s->hasil().size())
                        _s->tambahPengganti(_s->hasil().at(i));
                });
                return b;
            },
            _tataHasil, nullptr);
    }

    IsiReturState* _s;
    PanahHasil* _panah;
    QList<BarisItemRetur*> _item;
    KotakIsian* _cari = nullptr;
    Teks* _mencari = nullptr;
    QVBoxLayout* _tataHasil = nullptr;
    QList<BarisHasilRetur*> _hasilBaris;
    QVBoxLayout* _tataPengganti = nullptr;
    QList<BarisPengganti*> _pengganti;
    Teks* _nilaiDiretur = nullptr;
    Teks* _nilaiPengganti = nullptr;
    Teks* _label1 = nullptr;
    Teks* _hasil1 = nullptr;
    Teks* _label2 = nullptr;
    Teks* _hasil2 = nullptr;
    QWidget* _bagianAkun = nullptr;
    Teks* _judulAkun = nullptr;
    Pilih<qint64>* _akun = nullptr;
    Teks* _tanpaAkun = nullptr;
    QList<ChipSaring*> _chip;
    Isian* _alasan = nullptr;
    Teks* _pesan = nullptr;
    Tbl* _batal = nullptr;
    Tbl* _proses = nullptr;
};

} // namespace

namespace dialog_retur {

// The same as tampilkan, with a fixed search delay of 250 ms.
QCoro::Task<std::optional<QString>>
tampilkanDialogRetur(QWidget* konteks, NotaRiwayat nota, std::optional<qint64> akunKasId,
                     QList<AkunBank> akunBank,
                     std::function<QCoro::Task<std::optional<NotaRiwayat>>()> muatUlang)
{
    auto tugas = tampilkan(konteks, std::move(nota), akunKasId, std::move(akunBank),
                           std::chrono::milliseconds(250), std::move(muatUlang));
    co_return co_await std::move(tugas);
}

QCoro::Task<std::optional<QString>>
tampilkan(QWidget* konteks, NotaRiwayat nota, std::optional<qint64> akunKasId, QList<AkunBank> akunBank,
          std::chrono::milliseconds tundaCari,
          std::function<QCoro::Task<std::optional<NotaRiwayat>>()> muatUlang)
{
    // The question before a resend opens over this dialog.
    auto* s = new IsiReturState(std::move(nota), akunKasId, std::move(akunBank),
                                {.tundaCari = tundaCari,
                                 .muatUlang = std::move(muatUlang),
                                 .tanya = dialog_pembelian::penanyaBahaya(konteks)});
    auto* isi = new IsiRetur(s);
    // The dialog is 40 shorter than the window, kept between 420 and 660. A window 800 high gives
    // 660; one 500 high gives 460; one 400 high gives 420.
    const int tinggi = std::clamp(konteks->window()->height() - 40, 420, 660);
    // Enter anywhere in the dialog runs IsiRetur::enter, which acts only when the state is ready.
    auto* enter = new EnterAksi([isi] { isi->enter(); }, true, isi);
    auto* kotak = new TutupDenganEsc(new KotakModal({.lebar = 900, .tinggi = tinggi, .anak = enter}));
    // Esc may close the dialog, but a click outside never does.
    RuteDialog* rute = RuteDialog::buka(konteks, kotak, {.tutupEsc = true, .tutupLuar = false});
    const QPointer<IsiReturState> state(s);
    // Closing is refused while the state is busy, and so after a recorded return. If the state is
    // already gone, closing is allowed.
    rute->aturBolehTutup([state] { return !state || !state->sibuk(); });
    // Resolves with the code that proses() passes to dialog::jawab, or with none when the route
    // closes another way.
    co_return co_await dialog::tunggu<QString>(rute);
}

} // namespace dialog_retur

#include "dialog_retur.moc"
