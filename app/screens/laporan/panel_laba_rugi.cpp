/*
 * Draws the income statement. TabelLabaRugi::atur turns the current and previous LabaRugiLap into
 * a list of Baris rows: bands, a note and figure lines. sizeHint adds up the row heights, and
 * paintEvent draws each row on a four-column grid. PanelLabaRugi wraps the table in a card with a
 * header that is rebuilt on each refresh and a footer with margins and the comparison range. A
 * refresh needs the current data, the previous data and the previous range all present.
 */
#include "screens/laporan/panel_laba_rugi.h"

#include "data/laporan_tampil.h"
#include "data/pembelian.h"
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using laporan_page::Delta;

namespace {

const std::vector<Kol>& kolomLr()
{
    // The label column flexes; the three fixed columns hold the current figure, the previous one
    // and the change, matching Baris::teks.
    static const std::vector<Kol> k{Kol::fleks(), Kol::tetap(120), Kol::tetap(140), Kol::tetap(80)};
    return k;
}

using Baris = TabelLabaRugi::Baris;

Baris band(const QString& judul)
{
    return {.jenis = Baris::Jenis::band, .label = judul};
}

// Style flags for one figure line. biaya changes formatting, delta and colour but is not stored in
// Baris.
struct Gaya {
    bool tebal = false, menjorok = false, kuat = false, sorot = false, besar = false, biaya = false;
};

Baris garisLabaRugi(const QString& label, qint64 kini, qint64 lalu, Gaya g)
{
    Baris b{.jenis = Baris::Jenis::angka, .label = label, .tebal = g.tebal, .menjorok = g.menjorok,
            .kuat = g.kuat, .sorot = g.sorot, .besar = g.besar};
    auto teks = [&g](qint64 v) { return g.biaya ? laporan_page::angkaBiaya(v) : format::angka(v); };
    // Cost lines take their change text and tone from deltaBiaya, all other lines from
    // hitungDelta.
    const Delta d = g.biaya ? laporan_page::deltaBiaya(double(kini), double(lalu))
                            : laporan_page::hitungDelta(double(kini), double(lalu));
    // Cost lines always show the current figure in the error colour. Large lines, used only for
    // LABA BERSIH, are green at 0 or more and red below, so −500 is red. Other lines use the title
    // colour.
    QRgb warnaKini = warna::judul;
    if (g.biaya)
        warnaKini = warna::galat;
    else if (g.besar)
        warnaKini = kini >= 0 ? warna::sukses : warna::galat;
    b.teks = {teks(kini), teks(lalu), d.teks};
    // The previous figure is always secondary; the change takes the colour of its tone.
    b.warna = {warnaKini, warna::sekunder, bantu_lap::warnaNada(d.nada)};
    return b;
}

} // namespace

TabelLabaRugi::TabelLabaRugi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("laporan-pl-tabel"));
}

void TabelLabaRugi::atur(const LabaRugiLap& k, const LabaRugiLap& l)
{
    QList<Baris> b;
    b << band(QStringLiteral("PENDAPATAN"));
    b << garisLabaRugi(QStringLiteral("Pendapatan bersih (setelah diskon & retur, tanpa PPN)"), k.pendapatan, l.pendapatan,
               {.tebal = true});
    b << garisLabaRugi(QStringLiteral("HPP (sparepart & komisi jasa)"), k.hpp, l.hpp, {.menjorok = true, .biaya = true});
    b << garisLabaRugi(QStringLiteral("Laba kotor"), k.labaKotor, l.labaKotor, {.tebal = true, .kuat = true, .sorot = true});
    b << band(QStringLiteral("BIAYA OPERASIONAL"));
    // With no expense rows, one note line takes their place, and the total line still follows.
    const QList<laporan_page::BarisBeban> beban = laporan_page::barisBeban(k, l);
    if (beban.isEmpty())
        b << Baris{.jenis = Baris::Jenis::catatan,
                   .label = QStringLiteral("Tidak ada biaya operasional tercatat pada periode ini.")};
    for (const laporan_page::BarisBeban& x : beban)
        b << garisLabaRugi(x.nama, x.kini, x.lalu, {.menjorok = true, .biaya = true});
    b << garisLabaRugi(QStringLiteral("Total biaya operasional"), k.totalBeban, l.totalBeban,
               {.tebal = true, .kuat = true, .biaya = true});
    b << garisLabaRugi(QStringLiteral("LABA BERSIH"), k.labaBersih, l.labaBersih,
               {.tebal = true, .kuat = true, .sorot = true, .besar = true});
    // The list is replaced whole. updateGeometry is needed because the height depends on how many
    // rows of each kind there are.
    _baris = b;
    updateGeometry();
    update();
}

// Returns the first line with that label. The pointer points into _baris and is invalidated by the
// next atur.
const TabelLabaRugi::Baris* TabelLabaRugi::cari(const QString& label) const
{
    for (const Baris& b : _baris)
        if (b.label == label)
            return &b;
    return nullptr;
}

// Large figure lines are 32 px, other figure lines and bands 24 px, notes 28 px.
int TabelLabaRugi::tinggi(const Baris& b)
{
    if (b.jenis == Baris::Jenis::angka)
        return b.besar ? 32 : 24;
    return b.jenis == Baris::Jenis::band ? 24 : 28;
}

QSize TabelLabaRugi::sizeHint() const
{
    int h = 0;
    for (const Baris& b : _baris)
        h += tinggi(b);
    // The width hint is fixed at 600; only the height follows the rows.
    return {600, h};
}

void TabelLabaRugi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    int y = 0;
    for (const Baris& b : _baris) {
        // Rows stack top to bottom in list order, using the same heights as sizeHint, so the
        // painting fits the hinted height.
        const QRect r(0, y, width(), tinggi(b));
        y += r.height();
        if (b.jenis == Baris::Jenis::band) {
            p.fillRect(r, kit::rgba(warna::latarBarisKuat));
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kit::rgba(warna::garisBaris));
            Teks::lukis(p, r.adjusted(10, 0, -10, 0), b.label, kit::t(10, 700, kit::rgba(warna::sekunder)),
                        Qt::AlignLeft);
            continue;
        }
        if (b.jenis == Baris::Jenis::catatan) {
            Teks::lukis(p, r.adjusted(10, 0, -10, 0), b.label, kit::t(11, 400, kit::rgba(warna::sekunder)),
                        Qt::AlignLeft);
            continue;
        }
        if (b.sorot)
            p.fillRect(r, kit::rgba(warna::hover));
        // Each figure line has a 1 px top rule; strong lines use the axis colour to mark
        // subtotals.
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kit::rgba(b.kuat ? warna::garisSumbu : warna::garisBaris));
        // Splits the row into the four column rects of kolomLr: sel[0] holds the label and sel[1]
        // to sel[3] the figures.
        const std::vector<QRect> sel = grid::selKolom(kolomLr(), kit::jarakKolom, kit::padBaris, r);
        const int tebal = b.tebal ? 700 : 400;
        // Indented lines, the cost and expense items, move 14 px right and use the neutral text
        // colour.
        Teks::lukis(
            p, sel[0].adjusted(b.menjorok ? 14 : 0, 0, 0, 0), b.label,
            kit::t(b.besar ? 13 : 12, tebal, kit::rgba(b.menjorok ? warna::teksNetral : warna::judul)),
            Qt::AlignLeft);
        for (int i = 0; i < 3; ++i)
            Teks::lukis(p, sel[size_t(i) + 1], b.teks[size_t(i)], kit::mono(12, tebal, kit::rgba(b.warna[size_t(i)])),
                Qt::AlignRight);
    }
}

PanelLabaRugi::PanelLabaRugi(LaporanPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    auto* l = tataKotak<QHBoxLayout>(this, {}, 0);
    _kartu = new KartuLap({0, 0, 0, 0});
    // The card is capped at 860 px and the stretch after it keeps it to the left on wide screens.
    _kartu->setMaximumWidth(860);
    l->addWidget(_kartu, 1, Qt::AlignTop);
    l->addStretch(0);
    // This empty placeholder is swapped for a KepalaTabel on every refresh.
    _kepala = new QWidget;
    _kartu->tata()->addWidget(_kepala);
    _tabel = new TabelLabaRugi;
    _kartu->tata()->addWidget(_tabel);
    auto* wadahKaki = new QWidget;
    auto* kl = tataKotak<QVBoxLayout>(wadahKaki, {10, 8, 10, 8}, 0);
    _kaki = new Paragraf(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _kaki->setObjectName(QStringLiteral("laporan-pl-kaki"));
    kl->addWidget(_kaki);
    _kartu->tata()->addWidget(wadahKaki);
    connect(_s, &LaporanPageState::dataBerubah, this, [this](const QString& k) {
        if (k == QLatin1String("pl"))
            _segarkan();
    });
    _segarkan();
}

QString PanelLabaRugi::teksKaki() const
{
    return _kaki->teks();
}

void PanelLabaRugi::_segarkan()
{
    const auto& kini = _s->dataLabaRugi();
    const auto& lalu = _s->dataLabaRugiLalu();
    const auto& rentangLalu = _s->rentangLabaRugiLalu();
    // Until all three are loaded, the header, table and footer keep what they showed before.
    if (!kini || !lalu || !rentangLalu)
        return;
    // The header is rebuilt each time because the current-period title comes from the previous
    // range's code, upper-cased.
    gantiWidget(_kartu->tata(), _kepala,
        static_cast<QWidget*>(new KepalaTabel({.kolom = kolomLr(),
                                               .judul = {"AKUN", laporan_page::labelPeriode(rentangLalu->kode).toUpper(),
                                                         "PERIODE SEBELUMNYA", "Δ"},
                                               .jarak = kit::jarakKolom,
                                               .kanan = {1, 2, 3},
                                               .tengah = {},
                                               .pad = {10, 4, 10, 4}})));
    _tabel->atur(*kini, *lalu);
    // startOfDay turns the range's dates into date-times for tglRingkas.
    _kaki->aturTeks(QStringLiteral("Margin kotor ") + format::persen1(kini->marginKotor) +
                    QStringLiteral(" · margin bersih ") + format::persen1(kini->marginBersih) +
                    QStringLiteral(". Pembanding: ") + format::tglRingkas(rentangLalu->dari.startOfDay()) +
                    QStringLiteral(" – ") + format::tglRingkas(rentangLalu->sampai.startOfDay()) +
                    QStringLiteral(". Biaya operasional di luar pembelian stok dan cicilan utang."));
}
