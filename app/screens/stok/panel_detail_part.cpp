/*
 * The part detail form, in three sections: the stock summary with its adjustment box, the editable
 * part data, and the latest movements. All three are built once and refreshed in place.
 * _segarkanForm is the main refresh, run on form, state, reference and detail changes; it fills
 * the data fields and then calls _segarkanStok, _segarkanAdj and _segarkanGerak in that order.
 * adjBerubah runs only _segarkanAdj. Edits reach the state through ubahFormPart and the adjustment
 * setters, and plain text fields are rewritten only when the form holds a different text.
 */
#include "screens/stok/panel_detail_part.h"

#include "data/aturan_stok.h"
#include "data/penyesuaian_stok.h"
#include "screens/stok/bingkai_form_stok.h"
#include "screens/stok/stok_page_state.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/tanpa_putus.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/pilih.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QVBoxLayout>

namespace {

using bingkai_stok::baris;
using bingkai_stok::kolom;
using bingkai_stok::pilihan;

// One colour rule for both the stock cell and the status cell: habis is shown as an error, kritis
// as a warning, and any other level in the normal text colour.
QColor warnaTingkatStok(const PartRuvo& p)
{
    switch (stok_page::tingkatStok(p)) {
    case stok_page::TingkatStok::habis:
        return kit::rgba(warna::galat);
    case stok_page::TingkatStok::kritis:
        return kit::rgba(warna::peringatan);
    default:
        return kit::rgba(warna::teks);
    }
}

// The three adjustment kinds, each with its label equal to its value. The order also sets the
// arrow-key stepping in _geserModeAdj.
const std::vector<std::pair<QString, QString>>& modeAdj()
{
    static const std::vector<std::pair<QString, QString>> m{
        {penyesuaian_stok::masuk, penyesuaian_stok::masuk},
        {penyesuaian_stok::keluar, penyesuaian_stok::keluar},
        {penyesuaian_stok::opname, penyesuaian_stok::opname}};
    return m;
}

} // namespace

// One movement: time, kind, note, quantity.
class BarisGerak : public QWidget {
    Q_OBJECT
public:
    // The time column has a fixed 82 px, so times line up across rows; the note takes the
    // remaining width and the quantity keeps at least 44 px.
    BarisGerak()
        : _waktu(ringkas::txLepas(QString(), kit::mono(10.5, 400, kit::rgba(warna::sekunder)))),
          _jenis(new Lencana({})), _catatan(ringkas::tx2(QString(), kit::t(11.5))),
          _qty(ringkas::txKanan(QString(), kit::mono(12, 700)))
    {
        auto* l = tataKotak<QHBoxLayout>(this, {0, 4, 0, 4}, 8);
        _waktu->setFixedWidth(82);
        l->addWidget(_waktu);
        l->addWidget(_jenis);
        l->addWidget(_catatan, 1);
        _qty->setMinimumWidth(44);
        l->addWidget(_qty);
    }
    // Refilled on reuse. Any tipe other than "masuk" or "keluar" is shown with the Koreksi badge.
    void atur(const GerakStokRuvo& g)
    {
        setObjectName(QStringLiteral("barisGerak"));
        _waktu->aturTeks(stok_page::waktuGerak(g.waktu));
        if (g.tipe == QLatin1String("masuk"))
            _jenis->atur({.teks = QStringLiteral("Masuk"),
                          .warnaIsi = kit::rgba(warna::isiAktif),
                          .warnaTeks = kit::rgba(warna::sukses)});
        else if (g.tipe == QLatin1String("keluar"))
            _jenis->atur({.teks = QStringLiteral("Keluar"),
                          .warnaIsi = kit::rgba(warna::isiTerblokir),
                          .warnaTeks = kit::rgba(warna::galat)});
        else
            _jenis->atur({.teks = QStringLiteral("Koreksi"),
                          .warnaIsi = kit::rgba(warna::isiBaru),
                          .warnaTeks = kit::rgba(warna::peringatan)});
        _catatan->aturTeks(g.catatan);
        // The plus sign appears only from 1 up, so 5 reads "+5" and 0 has no sign.
        _qty->aturTeks((g.qty >= 1 ? QStringLiteral("+") : QString()) + format::angka(g.qty));
        // Red below 0 and green otherwise, 0 included.
        _qty->aturGaya(kit::mono(12, 700, kit::rgba(g.qty < 0 ? warna::galat : warna::sukses)));
    }

private:
    Teks* _waktu;
    Lencana* _jenis;
    Teks* _catatan;
    Teks* _qty;
};

// The sections are placed as stock, data, movements. The closing _segarkanForm call fits the panel
// to the current state, since the signals only fire on later changes.
PanelDetailPart::PanelDetailPart(StokPageState* s, QWidget* parent)
    : PanelFormStok(s, QStringLiteral("Pilih barang di daftar, atau tekan F4 untuk menambah."),
                    QStringLiteral("petunjukDetailPart"), QStringLiteral("panelDetailPart"), parent)
{
    pasang({_bangunStok(), _bangunData(), _bangunGerak()});

    connect(s, &StokPageState::formBerubah, this, &PanelDetailPart::_segarkanForm);
    connect(s, &StokPageState::keadaanBerubah, this, &PanelDetailPart::_segarkanForm);
    connect(s, &StokPageState::referensiBerubah, this, &PanelDetailPart::_segarkanForm);
    connect(s, &StokPageState::detailBerubah, this, &PanelDetailPart::_segarkanForm);
    connect(s, &StokPageState::adjBerubah, this, &PanelDetailPart::_segarkanAdj);
    _segarkanForm();
}

void PanelDetailPart::fokusNama()
{
    _nama->fokuskan();
}

// The adjustment box is nested in the stock block, so hiding the stock block also hides the
// adjustment box.
QWidget* PanelDetailPart::_bangunStok()
{
    _blokStok = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(_blokStok, {}, 10);
    _selStok = new SelAngka;
    _selStok->setObjectName(QStringLiteral("selStokKini"));
    _selNilai = new SelAngka;
    _selNilai->setObjectName(QStringLiteral("selNilaiStok"));
    _selStatus = new SelAngka;
    _selStatus->setObjectName(QStringLiteral("selStatusStok"));
    // A wide stock value takes the room the stock and status do not need.
    auto* kisi = new KisiInfo(3, {_selStok, _selNilai, _selStatus});
    kisi->kolomMenurutIsi();
    l->addWidget(kisi);
    l->addWidget(_bangunAdj());
    _catatanStok = ringkas::tx2(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    l->addWidget(_catatanStok);
    return _blokStok;
}

// The box starts from the state's current mode. Pressing Enter in the quantity or note field calls
// terapkanAdj, just as the button does.
QWidget* PanelDetailPart::_bangunAdj()
{
    _blokAdj = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(_blokAdj, {}, 6);
    l->addWidget(new JudulBagian(QStringLiteral("PENYESUAIAN STOK")));
    _modeAdj = new Segmen<QString>({.pilihan = modeAdj(),
                                    .nilai = _s->modeAdj(),
                                    .saatUbah = [this](const QString& m) { _s->aturModeAdj(m); }});
    _modeAdj->setObjectName(QStringLiteral("segmenAdj"));
    auto* kunciMode = new KendaliFokus(
        _modeAdj, {.mundur = [this] { _geserModeAdj(-1); }, .maju = [this] { _geserModeAdj(1); }});
    kunciMode->setObjectName(QStringLiteral("kunciSegmenAdj"));
    const auto terapkan = [this] { _s->terapkanAdj(); };
    _qtyAdj = new Isian({.saatUbah = [this](const QString& t) { _s->aturQtyAdj(t); },
                         .saatKirim = [terapkan](const QString&) { terapkan(); },
                         .petunjuk = QStringLiteral("Qty"),
                         .gaya = kit::mono(12, 600),
                         .rata = Qt::AlignRight,
                         .jumlah = true});
    _qtyAdj->setObjectName(QStringLiteral("isianQtyAdj"));
    _qtyAdj->setFixedWidth(96);
    // The empty stretching widget pushes the fixed-width quantity field to the right edge.
    l->addWidget(baris({{kunciMode, 0}, {new QWidget, 1}, {_qtyAdj, 0}}));
    _catatanAdj = new Isian({.saatUbah = [this](const QString& t) { _s->aturCatatanAdj(t); },
                             .saatKirim = [terapkan](const QString&) { terapkan(); },
                             .petunjuk = QStringLiteral("Keterangan / no. faktur")});
    _catatanAdj->setObjectName(QStringLiteral("isianCatatanAdj"));
    _terapkan = new Tbl({.label = QStringLiteral("Terapkan"),
                         .saatTekan = terapkan,
                         .gaya = GayaTombol::merah,
                         .tinggi = 26});
    _terapkan->setObjectName(QStringLiteral("tombolTerapkan"));
    l->addWidget(baris({{_catatanAdj, 1}, {new KendaliFokus(_terapkan, {.tekan = terapkan}), 0}}));
    _petunjukAdj = ringkas::tx2(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _petunjukAdj->setObjectName(QStringLiteral("petunjukAdj"));
    l->addWidget(_petunjukAdj);
    return _blokAdj;
}

// The ubah helper turns a setter into a change handler that writes one FormPart member through
// ubahFormPart. Most fields keep that handler from build time; the name and sale-price fields get
// theirs again on each refresh.
QWidget* PanelDetailPart::_bangunData()
{
    auto* isi = new QWidget;
    auto* li = tataKotak<QVBoxLayout>(isi, {}, 8);
    const auto ubah = [this](auto setel) {
        return [this, setel](const QString& t) { _s->ubahFormPart([&](FormPart& f) { setel(f, t); }); };
    };
    _nama = new Isian(
        {.saatUbah = ubah([](FormPart& f, const QString& t) { f.nama = t; }), .gaya = kit::t(12.5, 600)});
    _nama->setObjectName(QStringLiteral("isianNamaPart"));
    li->addWidget(kolom(QStringLiteral("Nama barang"), _nama, true));
    _kategori = new Pilih<qint64>(
        {.saatUbah = [this](const qint64& id) { _s->ubahFormPart([id](FormPart& f) { f.kategoriId = id; }); },
         .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    _kategori->setObjectName(QStringLiteral("pilihKategoriPart"));
    _satuan = new Pilih<qint64>(
        {.saatUbah = [this](const qint64& id) { _s->ubahFormPart([id](FormPart& f) { f.satuanId = id; }); },
         .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    _satuan->setObjectName(QStringLiteral("pilihSatuanPart"));
    li->addWidget(baris({{kolom(QStringLiteral("Kategori"),
                                new KendaliFokus(_kategori,
                                                 {.mundur = [this] { _geserRef(true, -1); },
                                                  .maju = [this] { _geserRef(true, 1); }})),
                          1},
                         {kolom(QStringLiteral("Satuan"),
                                new KendaliFokus(_satuan,
                                                 {.mundur = [this] { _geserRef(false, -1); },
                                                  .maju = [this] { _geserRef(false, 1); }})),
                          1}}));
    _merek = new Isian({.saatUbah = ubah([](FormPart& f, const QString& t) { f.merek = t; }),
                        .petunjuk = QStringLiteral("Toyota, Honda…")});
    _merek->setObjectName(QStringLiteral("isianMerekPart"));
    _barcode = new Isian(
        {.saatUbah = ubah([](FormPart& f, const QString& t) { f.barcode = t; }), .gaya = kit::mono(12)});
    _barcode->setObjectName(QStringLiteral("isianBarcodePart"));
    li->addWidget(baris(
        {{kolom(QStringLiteral("Merek"), _merek), 1}, {kolom(QStringLiteral("Barcode"), _barcode), 1}}));
    // A single thousands formatter, shared by the cost field and the sale-price field.
    const std::vector<PemformatIsian> ribuan{&FormatRibuan::terapkan};
    _hargaModal = new Isian({.saatUbah = ubah([](FormPart& f, const QString& t) { f.hargaModal = t; }),
                             .gaya = kit::mono(12),
                             .rata = Qt::AlignRight,
                             .uang = true,
                             .formatter = ribuan});
    _hargaModal->setObjectName(QStringLiteral("isianHargaModal"));
    _hargaJual = new Isian({.saatUbah = ubah([](FormPart& f, const QString& t) { f.hargaJual = t; }),
                            .gaya = kit::mono(12),
                            .rata = Qt::AlignRight,
                            .uang = true,
                            .formatter = ribuan});
    _hargaJual->setObjectName(QStringLiteral("isianHargaJual"));
    _margin = ringkas::txKanan(QString(), kit::mono(12, 600));
    _margin->setObjectName(QStringLiteral("teksMargin"));
    // Gives the margin text a fixed 26-px row with 6-px side padding in the same row as the two
    // price fields.
    auto* kotakMargin = new QWidget;
    kotakMargin->setFixedHeight(26);
    tataKotak<QVBoxLayout>(kotakMargin, {6, 0, 6, 0}, 0)->addWidget(_margin);
    // The cost and sale-price columns share the width with the margin column in a 3:3:2 ratio.
    li->addWidget(baris({{kolom(QStringLiteral("HPP (modal)"), _hargaModal), 3},
                         {kolom(QStringLiteral("Harga jual"), _hargaJual, true), 3},
                         {kolom(QStringLiteral("Margin"), kotakMargin), 2}}));
    _stokMin = new Isian({.saatUbah = ubah([](FormPart& f, const QString& t) { f.stokMin = t; }),
                          .gaya = kit::mono(12),
                          .rata = Qt::AlignRight,
                          .jumlah = true});
    _stokMin->setObjectName(QStringLiteral("isianStokMin"));
    _rak = new Isian({.saatUbah = ubah([](FormPart& f, const QString& t) { f.rak = t; })});
    _rak->setObjectName(QStringLiteral("isianRak"));
    _stokAwal = new Isian({.saatUbah = ubah([](FormPart& f, const QString& t) { f.stokAwal = t; }),
                           .gaya = kit::mono(12),
                           .rata = Qt::AlignRight,
                           .jumlah = true});
    _stokAwal->setObjectName(QStringLiteral("isianStokAwal"));
    // The column is kept in a member so that _segarkanForm can show it only for a new part.
    _kolomStokAwal = kolom(QStringLiteral("Stok awal"), _stokAwal);
    li->addWidget(baris({{kolom(QStringLiteral("Stok minimum"), _stokMin), 1},
                         {kolom(QStringLiteral("Lokasi rak"), _rak), 1},
                         {_kolomStokAwal, 1}}));
    return bagianData(isi);
}

QWidget* PanelDetailPart::_bangunGerak()
{
    _blokGerak = new QWidget;
    _tataGerak = tataKotak<QVBoxLayout>(_blokGerak, {}, 0);
    _tataGerak->addWidget(new JudulBagian(QStringLiteral("MUTASI TERAKHIR")));
    _tanpaGerak =
        ringkas::tx(QStringLiteral("Belum ada mutasi."), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _tataGerak->addWidget(_tanpaGerak);
    _tataGerak->addStretch(0);
    return _blokGerak;
}

// One method serves both pickers: the flag picks the reference list, the current id and the member
// written. When geserRef yields no id, the form is left unchanged.
void PanelDetailPart::_geserRef(bool kategori, int langkah)
{
    const std::optional<FormPart>& f = _s->formPart();
    if (!f)
        return;
    const std::optional<qint64> id = bingkai_stok::geserRef(kategori ? _s->kategoriPart() : _s->satuan(),
                                                            kategori ? f->kategoriId : f->satuanId, langkah);
    if (id)
        _s->ubahFormPart([kategori, id](FormPart& x) { (kategori ? x.kategoriId : x.satuanId) = *id; });
}

// Finds the index of the current mode, using 0 when none matches, then clamps the step to the
// list's range so it never wraps. For example, opname (index 2) plus 1 stays at opname, and masuk
// minus 1 stays at masuk.
void PanelDetailPart::_geserModeAdj(int langkah)
{
    const auto& m = modeAdj();
    int i = 0;
    for (size_t k = 0; k < m.size(); ++k)
        if (m[k].first == _s->modeAdj())
            i = int(k);
    _s->aturModeAdj(m[size_t(std::clamp(i + langkah, 0, int(m.size()) - 1))].first);
}

void PanelDetailPart::_segarkanForm()
{
    const std::optional<FormPart>& f = _s->formPart();
    // Shows the panel only when a part form is open and the page is in Part mode.
    if (!tampilkan(f && _s->mode() == StokPageState::modePart))
        return;
    // When the part is not found through partTampil, the header and footer treat it as active
    // through value_or(true).
    const std::optional<PartRuvo> tampil = _s->partTampil();
    const std::optional<bool> aktif = tampil ? std::optional(tampil->aktif) : std::nullopt;
    // A new part reads "BARU"; otherwise the SKU is shown, with the rack as the subtitle, or "Rak
    // —" when no rack is set.
    kepala()->atur(_s->baru() ? QStringLiteral("BARU") : f->sku, aktif.value_or(true),
                   _s->baru()             ? QStringLiteral("Barang baru")
                       : f->rak.isEmpty() ? QStringLiteral("Rak —")
                                          : QStringLiteral("Rak ") + f->rak);
    kaki()->atur(f->id.has_value(), aktif.value_or(true));

    aturData(QStringLiteral("DATA BARANG"));
    // Name and sale-price errors are flagged only after a save attempt.
    const bool coba = _s->cobaSimpan();
    _nama->atur({.teks = f->nama,
                 .saatUbah = [this](const QString& t) { _s->ubahFormPart([&](FormPart& x) { x.nama = t; }); },
                 .gaya = kit::t(12.5, 600),
                 .galat = coba && f->namaKosong()});
    _kategori->atur(
        {.nilai = f->kategoriId,
         .pilihan = pilihan(_s->kategoriPart()),
         .saatUbah = [this](const qint64& id) { _s->ubahFormPart([id](FormPart& x) { x.kategoriId = id; }); },
         .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    _satuan->atur(
        {.nilai = f->satuanId,
         .pilihan = pilihan(_s->satuan()),
         .saatUbah = [this](const qint64& id) { _s->ubahFormPart([id](FormPart& x) { x.satuanId = id; }); },
         .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    // Compared first, so a refresh caused by the field's own edit does not rewrite the text being
    // typed.
    if (_merek->teks() != f->merek)
        _merek->aturTeks(f->merek);
    if (_barcode->teks() != f->barcode)
        _barcode->aturTeks(f->barcode);
    if (_hargaModal->teks() != f->hargaModal)
        _hargaModal->aturTeks(f->hargaModal);
    _hargaJual->atur(
        {.teks = f->hargaJual,
         .saatUbah = [this](const QString& t) { _s->ubahFormPart([&](FormPart& x) { x.hargaJual = t; }); },
         .gaya = kit::mono(12),
         .rata = Qt::AlignRight,
         .galat = coba && f->hargaJualNol(),
         .uang = true,
         .formatter = std::vector<PemformatIsian>{&FormatRibuan::terapkan}});
    // The margin is computed from the digits of the typed prices, placed in a throwaway PartRuvo,
    // so the same stok_page::margin rule applies as for listed parts. It shows grey from 20% up
    // and red below, so 19% is red and 20% is grey.
    const qint64 jual = format::digit(f->hargaJual);
    const qint64 modal = format::digit(f->hargaModal);
    PartRuvo harga;
    harga.hargaModal = modal;
    harga.hargaJual = jual;
    const qint64 m = stok_page::margin(harga);
    _margin->aturTeks(format::angka(m) + QLatin1Char('%'));
    _margin->aturGaya(kit::mono(12, 600, kit::rgba(m >= 20 ? warna::sekunder : warna::galat)));
    if (_stokMin->teks() != f->stokMin)
        _stokMin->aturTeks(f->stokMin);
    if (_rak->teks() != f->rak)
        _rak->aturTeks(f->rak);
    // The opening stock can be entered only when creating a part.
    pool_baris::tampilkan(_kolomStokAwal, QStringLiteral("kolomStokAwal"), _s->baru());
    if (_stokAwal->teks() != f->stokAwal)
        _stokAwal->aturTeks(f->stokAwal);
    // Stock first, then the adjustment, then the movements.
    _segarkanStok();
    _segarkanAdj();
    _segarkanGerak();
}

void PanelDetailPart::_segarkanStok()
{
    const std::optional<PartRuvo> p = _s->partTampil();
    // Hidden for a new part, or while partTampil yields nothing.
    const bool ada = !_s->baru() && p;
    _blokStok->setVisible(ada);
    if (!ada)
        return;
    const qint64 s = p->stok;
    QString catatan;
    // The held and available counts appear only once the detail is loaded and something is held.
    if (_s->detail() && _s->detail()->tertahan > 0)
        // Each figure stays with its word when the note wraps.
        catatan = tanpa_putus::teks(QStringLiteral("tertahan ") + format::angka(_s->detail()->tertahan)) +
            QStringLiteral(" · ") +
            tanpa_putus::teks(QStringLiteral("tersedia ") + format::angka(p->tersedia));
    _selStok->atur(QStringLiteral("Stok saat ini"), format::angka(s), _s->namaSatuan(), catatan,
                   warnaTingkatStok(*p), 18);
    // Consignment stock is valued at Rp 0 with the note "barang titipan"; any other stock takes
    // bulat::kali of the count and the cost.
    _selNilai->atur(QStringLiteral("Nilai stok (HPP)"),
                    format::rp(p->konsinyasi ? 0 : bulat::kali(s, p->hargaModal)), QString(),
                    p->konsinyasi ? QStringLiteral("barang titipan") : QString(), kit::rgba(warna::teks),
                    12.5);
    const auto tingkat = stok_page::tingkatStok(*p);
    _selStatus->atur(QStringLiteral("Status"),
                     tingkat == stok_page::TingkatStok::habis        ? QStringLiteral("Habis")
                         : tingkat == stok_page::TingkatStok::kritis ? QStringLiteral("Menipis")
                                                                     : QStringLiteral("Aman"),
                     QString(), QStringLiteral("minimum ") + format::angka(p->stokMin), warnaTingkatStok(*p), 12.5);
    // The adjustment box and the explaining note are shown exclusively of each other. The note
    // names consignment when the form says so, and the missing permission otherwise.
    const bool adj = _s->bolehSesuaikan();
    pool_baris::tampilkan(_blokAdj, QStringLiteral("kotakPenyesuaian"), adj);
    QString teks;
    if (!adj)
        teks = _s->formPart() && _s->formPart()->konsinyasi
            ? QStringLiteral(
                  "Barang titipan pemasok: stok diubah lewat menu Konsinyasi, bukan penyesuaian manual.")
            : QStringLiteral("Akun ini tidak punya izin menyesuaikan stok.");
    pool_baris::tampilkan(_catatanStok, QStringLiteral("catatanPenyesuaian"), !adj);
    _catatanStok->aturTeks(teks);
}

void PanelDetailPart::_segarkanAdj()
{
    // Does nothing until the adjustment widgets exist.
    if (!_qtyAdj)
        return;
    const QString& mode = _s->modeAdj();
    _modeAdj->atur(
        {.pilihan = modeAdj(), .nilai = mode, .saatUbah = [this](const QString& m) { _s->aturModeAdj(m); }});
    if (_qtyAdj->teks() != _s->qtyAdj())
        _qtyAdj->aturTeks(_s->qtyAdj());
    // In opname mode the field asks for the physical stock rather than a quantity.
    _qtyAdj->aturPetunjuk(mode == penyesuaian_stok::opname ? QStringLiteral("Stok fisik")
                                                           : QStringLiteral("Qty"));
    if (_catatanAdj->teks() != _s->catatanAdj())
        _catatanAdj->aturTeks(_s->catatanAdj());
    const qint64 s = _s->stokKini();
    // The apply action is allowed only when the state is not busy and
    // penyesuaian_stok::bolehTerapkan accepts the mode, the current stock and the typed quantity.
    const bool boleh = !_s->sibuk() && penyesuaian_stok::bolehTerapkan(mode, s, _s->qtyAdj());
    Tbl::Param p = _terapkan->param();
    // Reads "Menerapkan…" while the adjustment request is being sent.
    p.label = _s->mengirim(StokPageState::Tulisan::penyesuaian) ? QStringLiteral("Menerapkan…")
                                                                : QStringLiteral("Terapkan");
    // Disabled through both the button's parameters and setEnabled.
    p.mati = !boleh;
    _terapkan->aturBilaBerubah(p);
    _terapkan->setEnabled(boleh);
    // The hint text and its red emphasis both come from penyesuaian_stok::petunjuk, for the same
    // mode, stock and quantity that decide the button.
    const penyesuaian_stok::Petunjuk h = penyesuaian_stok::petunjuk(mode, s, _s->qtyAdj(), _s->namaSatuan());
    _petunjukAdj->aturTeks(h.teks);
    _petunjukAdj->aturGaya(
        kit::t(11, h.merah ? 600 : 400, kit::rgba(h.merah ? warna::galat : warna::sekunder)));
}

void PanelDetailPart::_segarkanGerak()
{
    const std::optional<DetailPartRuvo>& d = _s->detail();
    // Hidden for a new part and until the detail has loaded. Within the block, "Belum ada mutasi."
    // shows only when the movement list is empty.
    const bool ada = !_s->baru() && d.has_value();
    pool_baris::tampilkan(_blokGerak, QStringLiteral("blokMutasi"), ada);
    if (!ada)
        return;
    _tanpaGerak->setVisible(d->gerak.isEmpty());
    // Reuses the BarisGerak widgets kept in _gerak, one per movement.
    pool_baris::isi(
        _gerak, d->gerak, [] { return new BarisGerak; }, _tataGerak, nullptr);
}

#include "panel_detail_part.moc"
