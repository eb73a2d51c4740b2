/*
 * Builds the stock page's three list panels: parts, services and packages. Each factory pairs the
 * state's paged list with a typed ModelDaftar, a KepalaTabel and a DelegasiStok holding one plain
 * painter function. A painter fetches its row's record from the model, fills the row background
 * for the selected and hover states, and splits the row into cells with grid::selKolom. It uses
 * the same column vector as the header, so a column vector, its header titles, the right-aligned
 * index set and the painter's k[] indices must change together. The panel's click hands the row's
 * id to the state's pilih.
 */
#include "screens/stok/daftar_stok.h"

#include "data/aturan_stok.h"
#include "data/stok.h"
#include "screens/stok/stok_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QPainter>

namespace {

// Returned by the delegate's sizeHint, so every row has this height whatever its contents.
constexpr int tinggiBarisStok = 26;

// Nine part columns; k[0] to k[8] in lukisPart and the nine titles in DaftarStok::part follow this
// order.
const std::vector<Kol> kolomPart{Kol::tetap(78),  Kol::fleks(1.6), Kol::tetap(96),
                                 Kol::fleks(0.8), Kol::tetap(120), Kol::tetap(70),
                                 Kol::tetap(74),  Kol::tetap(46),  Kol::tetap(46)};
// Six service columns, matching lukisJasa's k[0] to k[5] and the service titles.
const std::vector<Kol> kolomJasa{Kol::tetap(70), Kol::fleks(1.5), Kol::tetap(110),
                                 Kol::tetap(84), Kol::tetap(84),  Kol::tetap(70)};
// Six package columns; the 70 px last column holds the status badge.
const std::vector<Kol> kolomPaket{Kol::tetap(70), Kol::fleks(1.5), Kol::tetap(54),
                                  Kol::tetap(84), Kol::tetap(84),  Kol::tetap(70)};

// Each style helper builds a fresh kit::Gaya on every call.
kit::Gaya gayaKode()
{
    return kit::mono(10.5, 500, kit::rgba(warna::teksNetral));
}
kit::Gaya gayaAbu()
{
    return kit::t(11, 400, kit::rgba(warna::teksRedup));
}
kit::Gaya gayaAngka()
{
    return kit::mono(11, 500);
}
kit::Gaya gayaNama()
{
    return kit::t(11.5, 500);
}

// kanan holds the indices of right-aligned titles, e.g. {5, 6, 7} for HPP, selling price and
// margin in the part table.
KepalaTabel* kepala(const std::vector<Kol>& kolom, std::vector<Unsur> judul, std::set<int> kanan)
{
    return new KepalaTabel({.kolom = kolom,
                            .judul = std::move(judul),
                            .jarak = kit::jarakKolom,
                            .kanan = std::move(kanan),
                            .pad = {10, 4, 10, 4}});
}

template <typename T> const T* rekaman(const QModelIndex& i)
{
    const auto* m = modelDari<T>(i);
    // Gives nullptr when modelDari finds no model of this type or the row is past rowCount;
    // painters then draw nothing.
    return m && i.row() < m->rowCount() ? &m->baris(i.row()) : nullptr;
}

// Starts a row: its fill, and the opacity of an inactive record.
template <typename T> const T* mulaiBaris(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i)
{
    const T* b = rekaman<T>(i);
    if (!b)
        return nullptr;
    p.setRenderHint(QPainter::Antialiasing);
    // The background is drawn before the opacity drops, so an inactive row keeps its full fill and
    // only its contents fade.
    TampilanDaftar::latarBaris(p, o.rect, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    if (!b->aktif)
        p.setOpacity(0.45);
    return b;
}

// An amount on one line, whole in the cell's tooltip when the column cuts it.
void angka(QPainter& p, const QRect& sel, qint64 n)
{
    tip_sel::lukis(p, sel, format::angka(n), gayaAngka(), Qt::AlignRight);
}

// batang selects the bar's colour rather than the figure's; "habis" uses the same colour for both.
QColor warnaTingkat(stok_page::TingkatStok t, bool batang)
{
    switch (t) {
    case stok_page::TingkatStok::habis:
        return kit::rgba(warna::galat);
    case stok_page::TingkatStok::kritis:
        return kit::rgba(batang ? warna::titikMenunggu : warna::peringatan);
    case stok_page::TingkatStok::aman:
        return kit::rgba(batang ? warna::sukses : warna::judul);
    }
    // Reached only if the level holds a value outside the three cases.
    return kit::rgba(warna::judul);
}

QString labelTitipan()
{
    return QStringLiteral("Titipan");
}

int lebarTitipan()
{
    // The label's width in 10 pt bold plus 12 px of badge padding.
    return int(std::ceil(Teks::lebarTeks(labelTitipan(), kit::t(10, 700)))) + 12;
}

// The name's cell: for a consignment part, up to the "Titipan" badge.
QRect selNama(const QRect& sel, const PartRuvo& b)
{
    if (!b.konsinyasi)
        return sel;
    // Example: a 200 px cell with a 60 px badge lets the name use up to 134 px. An 80 px name gets
    // exactly 80 px, so the badge drawn at its right edge plus 6 sits just after the text.
    const int nama = int(std::ceil(Teks::lebarTeks(b.nama, gayaNama())));
    return {sel.left(), sel.top(), std::min(sel.width() - lebarTitipan() - 6, nama), sel.height()};
}

// A one-line text cell, whole in its tooltip when the column cuts it.
void lukisSel(QPainter& p, const QRect& r, const QString& teks, const kit::Gaya& gaya)
{
    tip_sel::lukis(p, r, teks, gaya, Qt::AlignLeft);
}

// The free stock in bold in its colour, a small bar, and the minimum in grey.
void selStok(QPainter& p, const QRect& sel, const PartRuvo& b)
{
    // The 120 px column splits into a 40 px right-aligned figure, 6 px gap, the bar, 6 px gap and
    // a 34 px minimum, so the bar is 120 − 40 − 34 − 12 = 34 px wide.
    const stok_page::TingkatStok t = stok_page::tingkatStok(b);
    const int lebarAngka = 40;
    const int lebarMin = 34;
    Teks::lukis(p, QRect(sel.left(), sel.top(), lebarAngka, sel.height()), format::angka(b.tersedia),
                kit::mono(11, 700, warnaTingkat(t, false)), Qt::AlignRight);
    // A 5 px high bar centred on the row's middle line.
    const QRectF batang(sel.left() + lebarAngka + 6, sel.center().y() - 2,
                        sel.width() - lebarAngka - lebarMin - 12, 5);
    // Pen and brush are saved so the text painting that follows is not drawn with the bar's
    // settings.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kit::rgba(warna::garisBaris));
    p.drawRoundedRect(batang, 2, 2);
    // isiBatang is read as a percentage. Example: 60 gives 0.6, filling 20.4 of the 34 px track,
    // drawn over the grey track. Nothing is filled at zero.
    const double porsi = stok_page::isiBatang(b) / 100.0;
    if (porsi > 0) {
        p.setBrush(warnaTingkat(t, true));
        p.drawRoundedRect(QRectF(batang.left(), batang.top(), batang.width() * porsi, batang.height()), 2, 2);
    }
    p.restore();
    Teks::lukis(p, QRect(sel.right() + 1 - lebarMin, sel.top(), lebarMin, sel.height()),
                format::angka(b.stokMin), kit::mono(10, 400, kit::rgba(warna::teksLemah)), Qt::AlignLeft);
}

void lukisPart(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i)
{
    if (const PartRuvo* b = mulaiBaris<PartRuvo>(p, o, i)) {
        const auto k = grid::selKolom(kolomPart, kit::jarakKolom, kit::padBaris, o.rect);
        // The name is drawn in the narrowed cell, and the badge is placed from that same
        // rectangle.
        const QRect nama = selNama(k[1], *b);
        lukisSel(p, k[0], b->sku, gayaKode());
        lukisSel(p, nama, b->nama, gayaNama());
        lukisSel(p, k[2], b->kategori, gayaAbu());
        lukisSel(p, k[3], b->merek, gayaAbu());
        lukisSel(p, k[8], b->rak, gayaKode());
        if (b->konsinyasi) {
            Lencana::lukis(p, QRect(nama.left() + nama.width() + 6, nama.top(), lebarTitipan(), nama.height()),
                           labelTitipan(), kit::rgba(warna::isiInfo), kit::rgba(warna::teksInfo));
        }
        selStok(p, k[4], *b);
        angka(p, k[5], b->hargaModal);
        angka(p, k[6], b->hargaJual);
        // The margin turns the error colour when marginRendah reports it too low.
        const QColor warnaMargin = kit::rgba(stok_page::marginRendah(*b) ? warna::galat : warna::teksLemah);
        Teks::lukis(p, k[7], QString::number(stok_page::margin(*b)) + QLatin1Char('%'),
                    kit::mono(11, 600, warnaMargin), Qt::AlignRight);
    }
}

void lukisJasa(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i)
{
    if (const JasaRuvo* b = mulaiBaris<JasaRuvo>(p, o, i)) {
        const auto k = grid::selKolom(kolomJasa, kit::jarakKolom, kit::padBaris, o.rect);
        lukisSel(p, k[0], b->kode, gayaKode());
        lukisSel(p, k[1], b->nama, gayaNama());
        lukisSel(p, k[2], b->kategori, gayaAbu());
        angka(p, k[3], b->hargaMobil);
        angka(p, k[4], b->hargaMotor);
        Teks::lukis(p, k[5], b->labelKomisi(), kit::mono(11, 400, kit::rgba(warna::teksNetral)), Qt::AlignRight);
    }
}

void lukisPaket(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i)
{
    if (const PaketRuvo* b = mulaiBaris<PaketRuvo>(p, o, i)) {
        const auto k = grid::selKolom(kolomPaket, kit::jarakKolom, kit::padBaris, o.rect);
        lukisSel(p, k[0], b->kode, gayaKode());
        lukisSel(p, k[1], b->nama, gayaNama());
        angka(p, k[2], b->jumlahItem);
        angka(p, k[3], b->hargaMobil);
        angka(p, k[4], b->hargaMotor);
        // The badge at full strength, whatever the row's.
        p.setOpacity(1);
        // A blocked package shows "Terblokir" even when it is also active.
        if (b->terblokir >= 1)
            Lencana::lukis(p, k[5], QStringLiteral("Terblokir"), kit::rgba(warna::isiGalat), kit::rgba(warna::galat),
                           true);
        else if (b->aktif)
            Lencana::lukis(p, k[5], QStringLiteral("Aktif"), kit::rgba(warna::isiSukses), kit::rgba(warna::sukses),
                           true);
        else
            Lencana::lukis(p, k[5], QStringLiteral("Nonaktif"), kit::rgba(warna::isiRedup),
                           kit::rgba(warna::teksRedup), true);
    }
}

} // namespace

QSize DelegasiStok::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The width is a fixed 200; only the height matters to the list.
    return {200, tinggiBarisStok};
}

void DelegasiStok::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // The painters change opacity, render hints, pen and brush; the save/restore keeps those
    // changes out of the next row.
    p->save();
    _lukis(*p, o, i);
    p->restore();
}

// Object names get the tab suffix, e.g. "daftarPart" and "paginasiPart". A click reads the row's
// id through the PeranId role and passes it to pilih.
DaftarStok* DaftarStok::buat(StokPageState* s, DaftarBerhalaman* daftar, ModelDaftarDasar* model,
                             QWidget* kepala, QAbstractItemDelegate* delegasi, const QString& nama)
{
    return new DaftarStok({.kepala = kepala,
                           .daftar = daftar,
                           .model = model,
                           .delegasi = delegasi,
                           .namaDaftar = QStringLiteral("daftar") + nama,
                           .namaKosong = QStringLiteral("teksKosong") + nama,
                           .namaPaginasi = QStringLiteral("paginasi") + nama,
                           .teksMemuat = QStringLiteral("Memuat data…"),
                           .teksKosong = QStringLiteral("Tidak ada data yang cocok dengan filter."),
                           .saatKlik = [s](const QModelIndex& i) {
                               s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong());
                           }});
}

DaftarStok* DaftarStok::part(StokPageState* s)
{
    // The part list has a right-aligned header for HPP, selling price and margin (5, 6, 7). The
    // stock/minimum column stays left-aligned.
    return buat(
        s, s->daftarPart(), new ModelDaftar<PartRuvo>(s->daftarPart()),
        kepala(kolomPart,
               {"KODE", "NAMA BARANG", "KATEGORI", "MEREK", "STOK / MIN", "HPP", "HARGA JUAL", "MRG", "RAK"},
               {5, 6, 7}),
        new DelegasiStok(&lukisPart), QStringLiteral("Part"));
}

DaftarStok* DaftarStok::jasa(StokPageState* s)
{
    return buat(s, s->daftarJasa(), new ModelDaftar<JasaRuvo>(s->daftarJasa()),
                kepala(kolomJasa, {"KODE", "NAMA JASA", "KATEGORI", "TARIF MOBIL", "TARIF MOTOR", "KOMISI"},
                       {3, 4, 5}),
                new DelegasiStok(&lukisJasa), QStringLiteral("Jasa"));
}

DaftarStok* DaftarStok::paket(StokPageState* s)
{
    return buat(
        s, s->daftarPaket(), new ModelDaftar<PaketRuvo>(s->daftarPaket()),
        kepala(kolomPaket, {"KODE", "NAMA PAKET", "ISI", "HARGA MOBIL", "HARGA MOTOR", "STATUS"}, {2, 3, 4}),
        new DelegasiStok(&lukisPaket), QStringLiteral("Paket"));
}
