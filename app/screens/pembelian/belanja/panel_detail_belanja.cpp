/*
 * Builds the detail panel of one direct purchase and fills it from the view state. The constructor
 * builds every widget once through _bangunIsi, which calls _bangunTotal and _bangunBukti. After
 * that, _segarkan reads _s->detail() and, once _tampilkan lets it through, fills in the header and
 * info grid, the item lines, the totals, the advance box, the note, the proofs and the footer.
 * Item and proof rows go through pool_baris, so a redraw reuses their widgets. Footer actions
 * capture a copy of the shown detail and are turned off while the state is busy.
 */
#include "screens/pembelian/belanja/panel_detail_belanja.h"

#include "screens/pembelian/belanja/baris_berkas.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/belanja/warna_belanja.h"
#include "screens/pembelian/sel_pembelian.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/garis_putus.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/jarak_kit.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pita.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Base columns for the item block: a flexible name, then fixed quantity, price and subtotal. The
// header and every row start from these, and kolomBarisBelanja replaces the price and subtotal
// widths for the purchase being shown.
const std::vector<Kol> kolomBarang{Kol::fleks(), Kol::tetap(44), Kol::tetap(76), Kol::tetap(80)};

// The line columns: price and subtotal grow with the widest shown, so
// that they are always whole.
std::vector<Kol> kolomBarisBelanja(const QList<BarisBelanja>& baris)
{
    // The texts are formatted and measured in the same fonts the rows use (mono 11 for the price,
    // mono 11 bold for the subtotal), so the measured width matches what is drawn.
    QStringList harga, sub;
    for (const BarisBelanja& b : baris) {
        harga << format::angka(b.hargaBeli);
        // Same subtotal formula as BarisBarangBelanja::atur, qty × hargaBeli: 3 × 12.500 is
        // measured as "37.500".
        sub << format::angka(b.qty * b.hargaBeli);
    }
    std::vector<Kol> k = kolomBarang;
    // The base width of the column (76 for price) is passed along with the texts, and the result
    // replaces that column as a fixed width.
    k[2] = Kol::tetap(KolomTumbuh::lebarTerlebar(harga, kit::mono(11), k[2].lebar.value_or(0)));
    k[3] = Kol::tetap(KolomTumbuh::lebarTerlebar(sub, kit::mono(11, 600), k[3].lebar.value_or(0)));
    return k;
}

// One line as shown, in the block's columns.
struct IsiBarisBelanja {
    // Each row carries its own copy of the block's columns, so the rows and the header all get the
    // same widths.
    BarisBelanja baris;
    std::vector<Kol> kolom;
};

} // namespace

// One line: name over unit, quantity, price and subtotal.
class BarisBarangBelanja : public QWidget {
    Q_OBJECT
public:
    // Lays out one row: name over unit at the left, then three right-aligned mono numbers in a
    // grid.
    BarisBarangBelanja()
    {
        setMinimumHeight(30);
        // The name whole over as many lines as it needs.
        _nama = ringkas::tx2(QString(), kit::t(12, 500));
        _nama->aturBarisMaks(0);
        _satuan = ringkas::tx(QString(), kit::t(10, 400, kit::rgba(warna::sekunder)));
        auto* kiri = new QWidget;
        auto* lk = tataKotak<QVBoxLayout>(kiri, {}, 0);
        lk->addWidget(_nama);
        lk->addWidget(_satuan);
        _qty = ringkas::txLepas(QString(), kit::mono(11, 600), Qt::AlignRight);
        _harga = ringkas::txLepas(QString(), kit::mono(11), Qt::AlignRight);
        _sub = ringkas::txLepas(QString(), kit::mono(11, 600), Qt::AlignRight);
        // The grid starts with the base columns, and atur replaces them for each purchase. With
        // AlignTop the numbers stay level with the first line of a wrapped name.
        _grid = new Grid(kolomBarang, {kiri, _qty, _harga, _sub}, kit::jarakKolomRapat, Qt::AlignTop);
        tataKotak<QVBoxLayout>(this, {0, 3, 0, 3}, 0)->addWidget(_grid);
    }
    // Called for each pooled row on every refresh. It sets the columns first and then all the
    // texts, so a reused row shows nothing left over from a previous purchase.
    void atur(const IsiBarisBelanja& isi)
    {
        const BarisBelanja& b = isi.baris;
        _grid->aturKolom(isi.kolom);
        setObjectName(QStringLiteral("barisBarangBelanja"));
        _nama->aturTeks(b.nama);
        _satuan->aturTeks(b.satuan);
        _qty->aturTeks(format::angka(b.qty));
        _harga->aturTeks(format::angka(b.hargaBeli));
        _sub->aturTeks(format::angka(b.qty * b.hargaBeli));
    }

private:
    Grid* _grid;
    Teks* _nama;
    Teks* _satuan;
    Teks* _qty;
    Teks* _harga;
    Teks* _sub;
};

// One line of the totals: label at the left, amount at the right.
class BarisTotalBelanja : public QWidget {
    Q_OBJECT
public:
    // `nama` becomes the object name and is read as Latin-1. The label may wrap and takes the
    // stretch, while the amount stays at its own width.
    BarisTotalBelanja(const QString& label, const char* nama)
    {
        setObjectName(QString::fromLatin1(nama));
        auto* l = tataKotak<QHBoxLayout>(this, {0, 1, 0, 1}, 8);
        l->addWidget(ringkas::tx2(label, kit::t(12, 400, kit::rgba(warna::sekunder))), 1);
        _nilai = ringkas::txLepas(QString(), kit::mono(12));
        l->addWidget(_nilai, 0, Qt::AlignTop);
    }
    // The amount is written even when the line is hidden, so nilai() always returns the last
    // amount given.
    void atur(bool tampil, qint64 nilai)
    {
        setVisible(tampil);
        _nilai->aturTeks(format::rp(nilai));
    }
    QString nilai() const { return _nilai->teks(); }

private:
    Teks* _nilai;
};

// The base panel gets the three texts it shows on its own: load failure, loading, and the prompt
// to pick a purchase. The body is built once and installed together with the name of its
// empty-text label.
PanelDetailBelanja::PanelDetailBelanja(BelanjaViewState* s, QWidget* parent)
    : PanelDetailPembelian(s, QStringLiteral("panelDetailBelanja"),
                           {.gagal = QStringLiteral("Belanja tidak bisa dimuat."),
                            .memuat = QStringLiteral("Memuat belanja…"),
                            .pilih = QStringLiteral("Pilih catatan belanja di daftar, atau catat belanja baru.")},
                           parent),
      _s(s)
{
    _pasang(_bangunIsi(), QStringLiteral("teksKosongDetailBelanja"));
}

// Top to bottom: a header with code, status badge and time; a scrolling body; the action error
// line; and a footer with delete on the left and duplicate, change and post on the right.
QWidget* PanelDetailBelanja::_bangunIsi()
{
    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    _buatKode("kodeBelanja", "statusBelanja");
    _waktu = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _waktu->setObjectName(QStringLiteral("waktuBelanja"));
    auto* kiri = new QWidget;
    auto* lk = tataKotak<QVBoxLayout>(kiri, {}, 2);
    auto* atas = new QWidget;
    auto* la = tataKotak<QHBoxLayout>(atas, {}, 8);
    la->addWidget(_kode);
    la->addWidget(_lencana);
    la->addStretch(1);
    lk->addWidget(atas);
    lk->addWidget(_waktu);
    kolom->addWidget(new KepalaPanel({kiri}));

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 8);
    _toko = _sel(QStringLiteral("Toko / penjual"), "infoToko");
    _oleh = _sel(QStringLiteral("Dibeli oleh"), "infoDibeliOleh");
    _sumber = _sel(QStringLiteral("Sumber dana"), "infoSumberDana");
    _keperluan = _sel(QStringLiteral("Keperluan"), "infoKeperluan");
    _nota = _sel(QStringLiteral("No. nota toko"), "infoNoNota");
    _bukti = _sel(QStringLiteral("Bukti nota"), "infoBuktiNota");
    lb->addWidget(new KisiInfo(3, {_toko, _oleh, _sumber, _keperluan, _nota, _bukti}));

    // The item header uses the same base columns as the rows, and _segarkan gives it the same
    // widened widths so the titles line up above the numbers.
    _kepalaBarang =
        new Grid(kolomBarang,
                 {pembelian_page::judulKecil(QStringLiteral("BARANG")), pembelian_page::judulKecil(QStringLiteral("QTY"), Qt::AlignRight),
                  pembelian_page::judulKecil(QStringLiteral("HARGA"), Qt::AlignRight),
                  pembelian_page::judulKecil(QStringLiteral("SUBTOTAL"), Qt::AlignRight)},
                 kit::jarakKolomRapat);
    lb->addWidget(_kepalaBarang);
    auto* barang = new QWidget;
    _tataBarang = tataKotak<QVBoxLayout>(barang, {}, 0);
    _tataBarang->addStretch(1);
    lb->addWidget(barang);
    lb->addWidget(_bangunTotal());

    // The advance box is hidden or shown on each refresh and is only visible for personal-money
    // purchases that have a payout status.
    _kotakTalangan = new Pita(kit::rgba(warna::isiPeringatan), {});
    _kotakTalangan->setObjectName(QStringLiteral("kotakTalangan"));
    _talangan = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::peringatan)));
    _talangan->setObjectName(QStringLiteral("teksTalangan"));
    tataKotak<QVBoxLayout>(_kotakTalangan, {10, 6, 10, 6}, 0)->addWidget(_talangan);
    lb->addWidget(_kotakTalangan);

    _catatan = ringkas::tx2(QString(), kit::t(12));
    _catatan->setObjectName(QStringLiteral("catatanBelanja"));
    lb->addWidget(_catatan);
    lb->addWidget(_bangunBukti());
    lb->addStretch(1);
    // Only the body scrolls. The header, error line and footer stay in place.
    kolom->addWidget(gulirPanel(badan), 1);

    _pasangGalat(kolom, "galatAksiBelanja");

    _hapus = new Tbl({.label = QStringLiteral("Hapus Draf"), .warnaTeks = kit::rgba(warna::galat)});
    _hapus->setObjectName(QStringLiteral("tombolHapusDraf"));
    _duplikat = new Tbl({.label = QStringLiteral("Catat lagi (duplikat)")});
    _duplikat->setObjectName(QStringLiteral("tombolDuplikat"));
    _ubah = new Tbl({.label = QStringLiteral("Ubah Draf")});
    _ubah->setObjectName(QStringLiteral("tombolUbahDraf"));
    _posting = new Tbl({.label = QStringLiteral("Posting"), .gaya = GayaTombol::merah, .tebal = 700});
    _posting->setObjectName(QStringLiteral("tombolPosting"));
    // Tab reaches the two actions; Space or Enter presses them.
    _kunciHapus = new KendaliFokus(_hapus, {});
    _kunciPosting = new KendaliFokus(_posting, {});
    // The footer holds the focus wrappers rather than the delete and post buttons themselves, so
    // _segarkanKaki shows or hides those two through the wrappers.
    kolom->addWidget(new KakiPanel({_kunciHapus}, {_duplikat, _ubah, _kunciPosting}));
    return isi;
}

// Subtotal, shipping and rounding lines, a dashed rule, then the total in large bold mono.
QWidget* PanelDetailBelanja::_bangunTotal()
{
    auto* kotak = new Pita(kit::rgba(warna::latarPanel), {});
    kotak->setObjectName(QStringLiteral("kotakTotalBelanja"));
    auto* l = tataKotak<QVBoxLayout>(kotak, {10, 8, 10, 8}, 2);
    _subtotal = new BarisTotalBelanja(QStringLiteral("Subtotal barang"), "totalSubtotalBelanja");
    _ongkir = new BarisTotalBelanja(QStringLiteral("Ongkos kirim"), "totalOngkirBelanja");
    _pembulatan = new BarisTotalBelanja(QStringLiteral("Pembulatan"), "totalPembulatanBelanja");
    l->addWidget(_subtotal);
    l->addWidget(_ongkir);
    l->addWidget(_pembulatan);
    l->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    auto* baris = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(baris, {}, 8);
    lt->addWidget(ringkas::tx2(QStringLiteral("Total"), kit::t(13, 600)), 1);
    _total = ringkas::txLepas(QString(), kit::mono(17, 700));
    _total->setObjectName(QStringLiteral("totalBelanja"));
    lt->addWidget(_total);
    l->addWidget(baris);
    return kotak;
}

// The proof block: a title with the attach link, a warning shown when there are no proofs, and the
// pooled list of attachments.
QWidget* PanelDetailBelanja::_bangunBukti()
{
    _blokBukti = new QWidget;
    _blokBukti->setObjectName(QStringLiteral("blokBukti"));
    auto* l = tataKotak<QVBoxLayout>(_blokBukti, {0, 4, 0, 0}, 2);
    auto* kepala = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(kepala, {}, 8);
    lk->addWidget(pembelian_page::judulKecil(QStringLiteral("BUKTI NOTA")), 1);
    _lampirkan = new Tautan(QStringLiteral("+ Lampirkan foto / PDF"), {});
    _lampirkan->setObjectName(QStringLiteral("tautanLampirkan"));
    lk->addWidget(_lampirkan);
    l->addWidget(kepala);
    _tanpaBukti = ringkas::tx2(QStringLiteral("Belum ada — wajib dilampirkan sebelum diposting."),
                               kit::t(11.5, 500, kit::rgba(warna::peringatan)));
    _tanpaBukti->setObjectName(QStringLiteral("teksTanpaBukti"));
    l->addWidget(_tanpaBukti);
    auto* daftar = new QWidget;
    _tataBukti = tataKotak<QVBoxLayout>(daftar, {}, 0);
    _tataBukti->addStretch(1);
    l->addWidget(daftar);
    return _blokBukti;
}

void PanelDetailBelanja::_segarkan()
{
    const std::optional<DetailBelanja>& d = _s->detail();
    // Only when _tampilkan returns true does the rest of this method read *d. It receives the
    // detail's id (none when there is no detail), the loading flag, and whether the list has a
    // selection.
    if (!_tampilkan(d ? std::optional(d->id) : std::nullopt, _s->memuatDetail(),
                    _s->daftar()->idTerpilih().has_value()))
        return;
    _segarkanInfo(*d);
    // Column widths are worked out once per purchase and shared by the header and every row. If
    // one price formats as "1.250.000" and is wider than 76, the whole price column widens to fit
    // it.
    const std::vector<Kol> kolom = kolomBarisBelanja(d->baris);
    _kepalaBarang->aturKolom(kolom);
    QList<IsiBarisBelanja> barang;
    for (const BarisBelanja& b : d->baris)
        barang.append({b, kolom});
    pool_baris::isi(
        _barang, barang, [] { return new BarisBarangBelanja; }, _tataBarang, nullptr);
    _subtotal->atur(true, d->subtotal);
    // Shipping is shown only when it is positive. Rounding is shown whenever it is non-zero,
    // including a negative value such as -500.
    _ongkir->atur(d->ongkir > 0, d->ongkir);
    _pembulatan->atur(d->pembulatan != 0, d->pembulatan);
    _total->aturTeks(format::rp(d->total));
    // Example: source "pribadi" with a payout status and no buyer name gives "Talangan karyawan: "
    // followed by that status's label.
    const bool talangan = d->sumber == QLatin1String("pribadi") && d->statusPencairan;
    _kotakTalangan->setVisible(talangan);
    if (talangan)
        _talangan->aturTeks(QStringLiteral("Talangan ") +
                            (d->dibeliOleh.isEmpty() ? QStringLiteral("karyawan") : d->dibeliOleh) +
                            QStringLiteral(": ") + belanja::labelPencairan(*d->statusPencairan));
    // The note is hidden when empty. Its text is still set, with the "Catatan: " prefix.
    _catatan->setVisible(!d->catatan.isEmpty());
    _catatan->aturTeks(QStringLiteral("Catatan: ") + d->catatan);
    _segarkanBukti(*d);
    _segarkanGalat();
    _segarkanKaki(*d);
}

// The badge reads DRAF or DIPOSTING depending on d.draf(), with colours taken from the status. A
// personal-money source shows a fixed text in the warning colour. Any other source shows the
// account name when there is one, otherwise the label of the source code.
void PanelDetailBelanja::_segarkanInfo(const DetailBelanja& d)
{
    _kode->aturTeks(d.kode);
    const auto [isi, teks] = warna_belanja::status(d.status);
    Lencana::Param lp{.teks = d.draf() ? QStringLiteral("DRAF") : QStringLiteral("DIPOSTING")};
    lp.warnaIsi = isi;
    lp.warnaTeks = teks;
    _lencana->atur(lp);
    _waktu->aturTeks(format::tglRingkas(d.waktu) + QStringLiteral(" · ") + format::jamTeks(d.waktu));
    _toko->aturNilai(format::atauStrip(d.toko));
    _oleh->aturNilai(format::atauStrip(d.dibeliOleh));
    const bool pribadi = d.sumber == QLatin1String("pribadi");
    _sumber->aturNilai(pribadi ? QStringLiteral("Uang pribadi (talangan)")
                               : d.akun.value_or(belanja::labelSumber(d.sumber)));
    _sumber->aturGayaNilai(kit::t(12, 600, kit::rgba(pribadi ? warna::peringatan : warna::judul)));
    _keperluan->aturNilai(belanja::labelKeperluan(d.keperluan));
    _nota->aturNilai(format::atauStrip(d.noNota));
    const bool adaBukti = !d.lampiran.isEmpty();
    // Shows a count such as "2 berkas" in the title colour, or "Belum ada" in the warning colour.
    _bukti->aturNilai(adaBukti ? format::angka(d.lampiran.size()) + QStringLiteral(" berkas")
                               : QStringLiteral("Belum ada"));
    _bukti->aturGayaNilai(kit::t(12, 600, kit::rgba(adaBukti ? warna::judul : warna::peringatan)));
}

void PanelDetailBelanja::_segarkanBukti(const DetailBelanja& d)
{
    // A posted purchase with no proofs hides the whole block. A draft always shows it, so proofs
    // can still be attached.
    _blokBukti->setVisible(!d.lampiran.isEmpty() || d.draf());
    const qint64 id = d.id;
    _lampirkan->setVisible(d.draf());
    // The id is captured by value, so a press uploads to the purchase that was drawn. A posted
    // purchase gets an empty action.
    _lampirkan->aturSaatTekan(d.draf() ? Aksi([this, id] { _s->unggahBukti(id); }) : Aksi{});
    _tanpaBukti->setVisible(d.lampiran.isEmpty());
    QList<BarisBerkas::Isi> berkas;
    for (const LampiranBelanja& l : d.lampiran) {
        Aksi hapus;
        // Only a draft's attachments get a delete action. Each action captures the purchase id and
        // its own attachment.
        if (d.draf())
            hapus = [this, id, l] { _s->hapusLampiran(id, l); };
        berkas.append({l.nama, std::move(hapus), false});
    }
    pool_baris::isi(
        _berkas, berkas, [] { return new BarisBerkas; }, _tataBukti, nullptr);
}

void PanelDetailBelanja::_segarkanKaki(const DetailBelanja& d)
{
    // The lambdas capture this copy, so a later press acts on the purchase as it was drawn even
    // after _s->detail() has changed.
    const DetailBelanja rekaman = d;
    // While the state is busy, delete and post get empty actions; posting is also marked off
    // through `mati`. The duplicate and change actions are not gated this way.
    const Aksi hapus = _s->sibuk() ? Aksi{} : Aksi([this, rekaman] { _s->hapusDraf(rekaman); });
    const Aksi posting = _s->sibuk() ? Aksi{} : Aksi([this, rekaman] { _s->posting(rekaman); });
    _kunciHapus->setVisible(d.draf());
    _kunciHapus->aturAksi({.tekan = hapus});
    // Delete takes two presses. Once hapusSiap() is true, the label asks for a second click and
    // _warnaHapus gets that flag for the button's colours.
    Tbl::Param ph{.label = _s->hapusSiap() ? QStringLiteral("Klik lagi untuk menghapus")
                                           : QStringLiteral("Hapus Draf"),
                  .saatTekan = hapus};
    _warnaHapus(ph, _s->hapusSiap());
    _hapus->aturBilaBerubah(std::move(ph));
    // Duplicate is offered only for a posted purchase. Change depends on bisaUbah(), and post and
    // delete appear only on a draft.
    _duplikat->setVisible(!d.draf());
    _duplikat->aturBilaBerubah({.label = QStringLiteral("Catat lagi (duplikat)"),
                                .saatTekan = [this, rekaman] { _s->salin(rekaman); }});
    _ubah->setVisible(d.bisaUbah());
    _ubah->aturBilaBerubah({.label = QStringLiteral("Ubah Draf"), .saatTekan = [this, rekaman] {
                                // Opens the form on the captured detail, with false as
                                // SumberForm's second value.
                                _s->bukaForm(BelanjaViewState::SumberForm{rekaman, false});
                            }});
    _kunciPosting->setVisible(d.draf());
    _kunciPosting->aturAksi({.tekan = posting});
    _posting->aturBilaBerubah({.label = QStringLiteral("Posting"),
                               .saatTekan = posting,
                               .gaya = GayaTombol::merah,
                               .tebal = 700,
                               .mati = _s->sibuk()});
}

#include "panel_detail_belanja.moc"
