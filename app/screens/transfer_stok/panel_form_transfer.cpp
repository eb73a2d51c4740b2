/*
 * Runs the new-transfer form in the page's right panel. The page state owns all the data: this
 * panel reads form(), hasilBarang() and cabang(), and sends every edit back (aturTujuan,
 * aturCariBarang, tambahPart, aturQty, hapusBaris, kirim). _segarkanForm runs on formBerubah.
 * _segarkanHasil runs on hasilBerubah and whenever the arrow helper moves. The highlighted result
 * index lives in _panah, which is told the new result count before each repaint. Rows in both
 * lists are pooled: each row keeps the index it was built with, and only its content is refilled.
 */
#include "screens/transfer_stok/panel_form_transfer.h"

#include "data/stok.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_pilih.h"
#include "widgets/isian.h"
#include "widgets/label.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tip_sel.h"
#include "widgets/tombol.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A count of parts, grouped by thousands.
QString n(qint64 v)
{
    return format::angka(v);
}

} // namespace

// One part of the search results: name, code, free stock; a click adds it.
class BarisHasilPart : public BarisPilih {
    Q_OBJECT
public:
    // The row is bound to index i for its whole life. tambah(i) reads hasilBarang at press time,
    // so a reused row adds whatever part now sits at that position.
    explicit BarisHasilPart(std::function<void(int)> tambah, int i) : BarisPilih({.tinggi = 26})
    {
        _isi = new QWidget;
        auto* l = tataKotak<QHBoxLayout>(_isi, {}, 8);
        _nama = ringkas::txRingkasan(QString(), kit::t(11.5));
        _sku = ringkas::txLepas(QString(), kit::mono(10, 400, kit::rgba(warna::sekunder)));
        _bebas = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
        l->addWidget(_nama, 1);
        l->addWidget(_sku);
        l->addWidget(_bebas);
        _tekan = [tambah, i] { tambah(i); };
    }
    // The pair's second value is true for the row the arrow keys highlight; it is passed on as
    // dipilih.
    void atur(const std::pair<PartTransfer, bool>& h)
    {
        setObjectName(QStringLiteral("hasilPart"));
        _nama->aturTeks(h.first.nama);
        _sku->aturTeks(h.first.sku);
        _bebas->aturTeks(QStringLiteral("tersedia ") + n(h.first.tersedia));
        BarisPilih::atur({.tinggi = 26, .dipilih = h.second, .saatTekan = _tekan, .anak = _isi});
    }

private:
    QWidget* _isi;
    Teks* _nama;
    Teks* _sku;
    Teks* _bebas;
    Aksi _tekan;
};

// One line to send: name over its free stock, the quantity, the remove link.
class BarisKirim : public QWidget {
    Q_OBJECT
public:
    // The quantity edits and the ✕ link both report this row's fixed index _i to the state, which
    // owns the lines.
    BarisKirim(TransferStokPageState* s, int i) : _s(s), _i(i)
    {
        auto* l = tataKotak<QHBoxLayout>(this, {0, 3, 0, 3}, 8);
        auto* kiri = new QWidget;
        auto* lk = tataKotak<QVBoxLayout>(kiri, {}, 1);
        _nama = ringkas::txRingkasan(QString(), kit::t(12));
        _bebas = ringkas::tx(QString(), kit::t(10.5));
        lk->addWidget(_nama);
        lk->addWidget(_bebas);
        l->addWidget(kiri, 1);
        // Hands the raw typed text to the state; the state decides the quantity it holds.
        _qty = new Isian({.saatUbah = [this](const QString& t) { _s->aturQty(_i, t); },
                          .tinggi = 26,
                          .rata = Qt::AlignRight,
                          .jumlah = true});
        _qty->setObjectName(QStringLiteral("qtyKirim"));
        _qty->setFixedWidth(70);
        l->addWidget(_qty);
        l->addWidget(new Tautan(QStringLiteral("✕"), [this] { _s->hapusBaris(_i); }));
    }
    void atur(const BarisFormTransfer& b)
    {
        setObjectName(QStringLiteral("barisKirim"));
        _nama->aturTeks(b.part.nama);
        // When FormTransfer::lebih flags the line, its free-stock text turns the error colour.
        const bool lebih = FormTransfer::lebih(b);
        // The unit is appended only when the part has one. For example, 12 free with unit "pcs"
        // gives "tersedia 12 pcs".
        _bebas->aturTeks(QStringLiteral("tersedia ") + n(b.part.tersedia) + (b.part.satuan ? u' ' + *b.part.satuan : QString()));
        _bebas->aturGaya(kit::t(10.5, 400, kit::rgba(lebih ? warna::galat : warna::sekunder)));
        // What is typed stays while it reads as the quantity ("1.000" is 1000).
        QString teks = _qty->teks();
        // An empty field with qty 0 stays empty, so the user can clear the field before typing.
        // Text whose digits no longer match the state's qty is replaced by the formatted qty.
        if (format::digit(teks) != b.qty || (teks.isEmpty() && b.qty != 0))
            teks = n(b.qty);
        // The field is marked as an error only after a send attempt (cobaKirim), and only for a
        // quantity below 1 or a line over its free stock.
        const bool salah = _s->cobaKirim() && (b.qty < 1 || lebih);
        _qty->atur({.teks = teks,
                    .saatUbah = [this](const QString& t) { _s->aturQty(_i, t); },
                    .tinggi = 26,
                    .rata = Qt::AlignRight,
                    .galat = salah,
                    .jumlah = true});
    }

private:
    TransferStokPageState* _s;
    int _i;
    Teks* _nama;
    Teks* _bebas;
    Isian* _qty;
};

PanelFormTransfer::PanelFormTransfer(TransferStokPageState* s, QWidget* parent)
    : QWidget(parent), _s(s), _panah(new PanahHasil(this))
{
    setObjectName(QStringLiteral("formTransfer"));
    latarPutih(this);
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
    _ringkasan = ringkas::txLepas(QString(), kit::t(11.5, 500, kit::rgba(warna::sekunder)));
    _ringkasan->setObjectName(QStringLiteral("ringkasanForm"));
    kolom->addWidget(new KepalaPanel({ringkas::txLepas(QStringLiteral("Transfer stok baru"), kit::t(13, 700))}, _ringkasan));

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 6);
    lb->addWidget(new LabelIsian(QStringLiteral("Kirim ke cabang"), true));
    _cabang = new Pilih<qint64>({});
    _cabang->setObjectName(QStringLiteral("pilihCabangTujuan"));
    lb->addWidget(_cabang);
    lb->addSpacing(4);
    lb->addWidget(new LabelIsian(QStringLiteral("Barang"), true,
                                 QStringLiteral("(hanya stok tersedia — tidak dipakai WO / nota tersimpan)")));
    _cari = new KolomCari({.lebar = 0,
                           .petunjuk = QStringLiteral("Cari nama atau SKU barang…"),
                           .saatUbah = [this](const QString& t) { _s->aturCariBarang(t); }});
    _cari->setObjectName(QStringLiteral("cariBarangTransfer"));
    // PanahFokus wraps the search field. It receives the live result count and calls _enter when
    // Enter is pressed on a highlighted result.
    lb->addWidget(new PanahFokus(_panah, [this] { return int(_s->hasilBarang().size()); }, [this] { _enter(); }, _cari));

    auto* kotak = new QFrame;
    kotak->setObjectName(QStringLiteral("hasilBarangTransfer"));
    kotak->setFrameShape(QFrame::Box);
    kotak->setStyleSheet(
        QStringLiteral("QFrame#hasilBarangTransfer { border: 1px solid %1; border-radius: 3px; }")
            .arg(warna::css(warna::garisBingkai)));
    // The results box has a fixed height and scrolls, so a long result list does not push the
    // lines to send out of view.
    kotak->setFixedHeight(132);
    auto* lkotak = tataKotak<QVBoxLayout>(kotak, {1, 1, 1, 1}, 0);
    auto* daftar = new QWidget;
    latarPutih(daftar);
    _tataHasil = tataKotak<QVBoxLayout>(daftar, {}, 0);
    // The empty-results text sits first in the layout; the pooled result rows share the layout
    // with it.
    _kosongHasil = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    _tataHasil->addWidget(_kosongHasil);
    _tataHasil->addStretch(1);
    lkotak->addWidget(gulirPanel(daftar));
    lb->addWidget(kotak);

    lb->addSpacing(4);
    lb->addWidget(ringkas::txLepas(QStringLiteral("YANG DIKIRIM"), kit::t(10.5, 700, kit::aksenTua())));
    auto* kirim = new QWidget;
    _tataKirim = tataKotak<QVBoxLayout>(kirim, {}, 0);
    _kosongKirim = ringkas::tx(QStringLiteral("Klik barang di atas untuk menambahkan."),
                               kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
    _tataKirim->addWidget(_kosongKirim);
    _tataKirim->addStretch(1);
    lb->addWidget(kirim);
    _kurang = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::galat)));
    _kurang->setObjectName(QStringLiteral("teksLengkapi"));
    lb->addWidget(_kurang);
    lb->addStretch(1);
    kolom->addWidget(gulirPanel(badan), 1);

    auto* batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { _s->tutupForm(); }, .gaya = GayaTombol::abu});
    batal->setObjectName(QStringLiteral("tombolBatalForm"));
    // Kirim has no action yet; _segarkanForm gives it one depending on whether a send is running.
    _tombolKirim = new Tbl({.label = QStringLiteral("Kirim Transfer")});
    _tombolKirim->setObjectName(QStringLiteral("tombolKirimTransfer"));
    kolom->addWidget(new KakiPanel({}, {batal, _tombolKirim}));

    connect(s, &TransferStokPageState::formBerubah, this, &PanelFormTransfer::_segarkanForm);
    // A new result set first updates the arrow helper's count, so the highlight index fits the new
    // list, and then repaints the rows.
    connect(s, &TransferStokPageState::hasilBerubah, this, [this] {
        _panah->atur(int(_s->hasilBarang().size()));
        _segarkanHasil();
    });
    connect(_panah, &PanahHasil::berubah, this, &PanelFormTransfer::_segarkanHasil);
    _segarkanForm();
    _segarkanHasil();
}

// Adds the highlighted part. An index of -1 (nothing highlighted) or one past the end does
// nothing.
void PanelFormTransfer::_enter()
{
    const int i = _panah->indeks();
    if (i >= 0 && i < _s->hasilBarang().size())
        _s->tambahPart(_s->hasilBarang().at(i));
}

void PanelFormTransfer::_segarkanHasil()
{
    const QList<PartTransfer>& h = _s->hasilBarang();
    QList<std::pair<PartTransfer, bool>> isi;
    for (int i = 0; i < h.size(); ++i)
        isi.append({h[i], i == _panah->indeks()});
    // The bound check matters because pooled rows outlive a shorter result list: row 5 may still
    // exist after a search returns 3 parts.
    const auto tambah = [this](int i) {
        if (i < _s->hasilBarang().size())
            _s->tambahPart(_s->hasilBarang().at(i));
    };
    // Each new row takes _hasil.size() at the moment it is built as its fixed index. With three
    // rows already pooled, the next row built is row 3.
    pool_baris::isi(_hasil, isi, [&] { return new BarisHasilPart(tambah, int(_hasil.size())); }, _tataHasil, nullptr);
    // The text shows only when there are no results, and reads "Mencari…" while a search is
    // running.
    _kosongHasil->setVisible(h.isEmpty());
    _kosongHasil->aturTeks(_s->mencariBarang() ? QStringLiteral("Mencari…")
                                               : QStringLiteral("Tidak ada barang dengan stok tersedia."));
}

void PanelFormTransfer::_segarkanForm()
{
    const std::optional<FormTransfer>& f = _s->form();
    // With no open form there is nothing to fill; the page shows the detail panel instead.
    if (!f)
        return;
    // For example, 3 lines totalling 45 units gives "3 jenis · 45 unit".
    _ringkasan->aturTeks(n(f->baris.size()) + QStringLiteral(" jenis · ") + n(f->total()) + QStringLiteral(" unit"));
    std::vector<Pilih<qint64>::Opsi> pilihan;
    for (const CabangTujuan& c : _s->cabang())
        pilihan.emplace_back(c.id, c.nama);
    // The destination picker gets a red border only after a send attempt made without a
    // destination.
    const bool tanpaTujuan = _s->cobaKirim() && !f->tujuan;
    _cabang->atur({.nilai = f->tujuan,
                   .pilihan = std::move(pilihan),
                   .saatUbah = [this](const qint64& id) { _s->aturTujuan(id); },
                   .tampilan = {.tinggi = 30,
                                .petunjuk = _s->cabang().isEmpty() ? QStringLiteral("Memuat cabang…")
                                                                   : QStringLiteral("Pilih cabang…"),
                                .warnaBingkai = tanpaTujuan ? std::optional(kit::rgba(warna::galat)) : std::nullopt,
                                .lebarMenu = 380}});
    // The search text is written only when it differs, so the field is not reset under the user
    // while typing.
    if (_cari->teks() != _s->cariBarang())
        _cari->aturTeks(_s->cariBarang());
    pool_baris::isi(_kirim, f->baris, [&] { return new BarisKirim(_s, int(_kirim.size())); }, _tataKirim, nullptr);
    _kosongKirim->setVisible(f->baris.isEmpty());
    // After a send attempt, any items the form reports as missing are listed together, for example
    // "Lengkapi: A, B".
    const QStringList kurang = f->kurang();
    _kurang->setVisible(_s->cobaKirim() && !kurang.isEmpty());
    _kurang->aturTeks(QStringLiteral("Lengkapi: ") + kurang.join(QStringLiteral(", ")));
    // Two flags are used here: kirimBerjalan empties the action, while mengirim switches the label
    // to "Mengirim…".
    const bool kirim = _s->kirimBerjalan();
    _tombolKirim->aturBilaBerubah({.label = _s->mengirim() ? QStringLiteral("Mengirim…")
                                                           : QStringLiteral("Kirim Transfer"),
                                   .saatTekan = kirim ? Aksi{} : Aksi([this] { _s->kirim(); }),
                                   .gaya = GayaTombol::merah,
                                   .pintasan = QStringLiteral("Ctrl+S"),
                                   .tebal = 700});
}

#include "panel_form_transfer.moc"
