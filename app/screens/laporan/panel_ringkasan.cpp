/*
 * Summary panel. The constructor builds a fixed skeleton: a KPI placeholder, a row holding the
 * daily chart card and a right-hand placeholder, and a placeholder for the top lists. Each refresh
 * on key "sum" updates the chart and daily total in place. It also builds a new KPI row, right
 * card and top row from the RingkasanLap and swaps them into the skeleton with gantiWidget. Every
 * helper returns fresh widgets and reads nothing but the given data, apart from the links, which
 * write to the state.
 */
#include "screens/laporan/panel_ringkasan.h"

#include "data/laporan_tampil.h"
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/grafik_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A row of a list inside a card: the cells laid by columns, 8 apart.
QWidget* barisRingkasan(std::vector<Kol> kolom, std::vector<QWidget*> sel)
{
    // Cells are laid out by the given columns with an 8 px gap.
    return new Grid(std::move(kolom), std::move(sel), 8);
}

Teks* kecilAbu(const QString& t)
{
    return ringkas::tx(t, kit::t(11.5, 400, kit::rgba(warna::samar)));
}

} // namespace

PanelRingkasan::PanelRingkasan(LaporanPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    // The order of _kpi, the chart row and _top here fixes their vertical order. Later swaps keep
    // each one's slot.
    _tata = tataKotak<QVBoxLayout>(this, {}, 8);
    _kpi = new QWidget;
    _tata->addWidget(_kpi);

    auto* baris2 = new QWidget;
    auto* b2 = tataKotak<QHBoxLayout>(baris2, {}, 8);
    _baris2 = b2;
    auto* kiri = new KartuLap;
    kiri->setObjectName(QStringLiteral("laporan-sum-harian"));
    auto* judul = new QWidget;
    auto* jl = tataKotak<QHBoxLayout>(judul, {}, 8);
    jl->addWidget(bantu_lap::judulKartu(QStringLiteral("OMZET BERSIH HARIAN")), 1);
    _totalHarian = ringkas::txLepas(QString(), kit::mono(11.5, 400, kit::rgba(warna::sekunder)));
    _totalHarian->setObjectName(QStringLiteral("laporan-sum-total-harian"));
    jl->addWidget(_totalHarian);
    kiri->tata()->addWidget(judul);
    kiri->tata()->addSpacing(10);
    _grafik = new GrafikHarian;
    kiri->tata()->addWidget(_grafik);
    kiri->tata()->addStretch(1);
    b2->addWidget(kiri, 1);
    _kanan = new QWidget;
    // This width belongs to the placeholder only; each replacement card gets its own at 820.
    _kanan->setFixedWidth(300);
    b2->addWidget(_kanan);
    _tata->addWidget(baris2);
    _top = new QWidget;
    _tata->addWidget(_top);

    connect(_s, &LaporanPageState::dataBerubah, this, [this](const QString& k) {
        if (k == QLatin1String("sum"))
            _segarkan();
    });
    _segarkan();
}

void PanelRingkasan::_segarkan()
{
    const std::optional<RingkasanLap>& r = _s->dataRingkasan();
    // Without summary data, the previous contents stay on screen.
    if (!r)
        return;
    // The header total is the sum of the daily revenues shown in the chart.
    qint64 total = 0;
    for (const HariOmzet& h : r->harian)
        total += h.omzet;
    _totalHarian->aturTeks(QStringLiteral("Total ") + format::rp(total));
    _grafik->atur(r->harian);
    gantiWidget(_tata, _kpi, _barisKpi(*r));
    QWidget* kanan = _kartuKanan(*r);
    // The new card needs the same 300 px width, or it would take the chart's space in the row.
    kanan->setFixedWidth(300);
    gantiWidget(_baris2, _kanan, kanan);
    gantiWidget(_tata, _top, _barisTop(*r));
}

QWidget* PanelRingkasan::_barisKpi(const RingkasanLap& r)
{
    std::vector<QWidget*> kartu;
    // There is one card per server KPI, named after its key, and then the per-day average card is
    // added.
    for (const KpiLap& k : r.kpi) {
        auto* c = new KartuKpi({.label = k.label,
                                .nilai = laporan_page::nilaiKpi(k.kunci, k.nilai),
                                .sub = QStringLiteral("· ") + k.sub,
                                .delta = laporan_page::deltaKpi(k.deltaPersen)});
        c->setObjectName(QStringLiteral("laporan-kpi-") + k.kunci);
        kartu.push_back(c);
    }
    qint64 total = 0;
    for (const HariOmzet& h : r.harian)
        total += h.omzet;
    KartuKpi::Isi rata{.label = QStringLiteral("Rata-rata per hari"), .nilai = format::rp(r.rataHarian)};
    // The day count and "hari dalam rentang" show only when the daily revenues do not sum to zero.
    // A range of all-zero days shows just the average.
    if (total != 0) {
        rata.delta = laporan_page::Delta{format::angka(r.harian.size()), laporan_page::Nada::abu};
        rata.sub = QStringLiteral("hari dalam rentang");
    }
    auto* c = new KartuKpi(rata);
    c->setObjectName(QStringLiteral("laporan-kpi-rata"));
    kartu.push_back(c);
    return bantu_lap::barisKpi(kartu);
}

QWidget* PanelRingkasan::_kartuKanan(const RingkasanLap& r)
{
    auto* k = new KartuLap;
    k->setObjectName(QStringLiteral("laporan-sum-kanan"));
    QBoxLayout* l = k->tata();
    l->setSpacing(0);
    l->addWidget(bantu_lap::judulKartu(QStringLiteral("KOMPOSISI PENJUALAN (KATEGORI)")));
    l->addSpacing(8);
    // With no composition, a message replaces the bar, the legend rows and the total.
    if (r.komposisi.isEmpty()) {
        l->addWidget(kecilAbu(QStringLiteral("Belum ada penjualan pada periode ini.")));
    } else {
        l->addWidget(new BatangTumpuk(r.komposisi));
        qint64 total = 0;
        // Each category gets a legend swatch coloured by its index through warnaSeri, and its
        // value is added to the category total.
        for (int i = 0; i < r.komposisi.size(); ++i) {
            const BagianLap& b = r.komposisi.at(i);
            total += b.nilai;
            auto* kotak = new QWidget;
            kotak->setFixedSize(8, 8);
            kotak->setAutoFillBackground(true);
            QPalette pal = kotak->palette();
            pal.setColor(QPalette::Window, warnaSeri(i));
            kotak->setPalette(pal);
            l->addSpacing(8);
            l->addWidget(barisRingkasan(
                {Kol::tetap(8), Kol::fleks(), Kol::tetap(44), Kol::tetap(96)},
                {kotak, ringkas::tx(b.label, kit::t(12)),
                 ringkas::txKanan(laporan_page::persenTitik(b.persen),
                                  kit::mono(11, 400, kit::rgba(warna::sekunder))),
                 ringkas::txKanan(QStringLiteral("Rp ") + format::angka(b.nilai), kit::mono(11.5, 600))}));
        }
        l->addSpacing(8);
        auto* garis = new QWidget;
        garis->setFixedHeight(1);
        garis->setAutoFillBackground(true);
        QPalette pal = garis->palette();
        pal.setColor(QPalette::Window, kit::rgba(warna::garisBaris));
        garis->setPalette(pal);
        l->addWidget(garis);
        l->addSpacing(6);
        // The total is the sum of the listed category values, not a server figure.
        l->addWidget(new BarisNilai(QStringLiteral("Total kategori"), format::rp(total)));
    }
    // The section appears only when expenses or cash-in are present. Cash-out shows only alongside
    // cash-in, and a missing cash-out counts as 0.
    if (r.beban || r.kasMasuk) {
        l->addSpacing(14);
        l->addWidget(bantu_lap::judulKartu(QStringLiteral("BEBAN & ARUS KAS")));
        l->addSpacing(6);
        if (r.beban)
            l->addWidget(new BarisNilai(QStringLiteral("Beban operasional"), format::rp(*r.beban),
                                        std::nullopt, kit::mono(12, 400, kit::rgba(warna::galat))));
        if (r.kasMasuk) {
            l->addWidget(new BarisNilai(QStringLiteral("Kas masuk"), format::rp(*r.kasMasuk)));
            l->addWidget(new BarisNilai(QStringLiteral("Kas keluar"), format::rp(r.kasKeluar.value_or(0)),
                                        std::nullopt, kit::mono(12, 400, kit::rgba(warna::galat))));
        }
    }
    l->addSpacing(14);
    l->addWidget(bantu_lap::judulKartu(QStringLiteral("METODE PEMBAYARAN")));
    l->addSpacing(6);
    // One pass over the payments gives the total value p, the payment count n and the largest
    // value, which scales the bars.
    qint64 p = 0, terbesar = 0, n = 0;
    for (const BayarLap& b : r.bayar) {
        p += b.nilai;
        n += b.jumlah;
        terbesar = std::max(terbesar, b.nilai);
    }
    if (r.bayar.isEmpty())
        l->addWidget(kecilAbu(QStringLiteral("Belum ada pembayaran.")));
    for (int i = 0; i < r.bayar.size(); ++i) {
        const BayarLap& b = r.bayar.at(i);
        // Each bar's length comes from porsiBayar against the largest method, times 100, so the
        // largest method sets the scale.
        auto* bar = new BatangKecil(laporan_page::porsiBayar(b.nilai, terbesar) * 100, warnaSeri(i), 6);
        bar->setObjectName(QStringLiteral("laporan-bayar-batang"));
        if (i > 0)
            l->addSpacing(8);
        l->addWidget(barisRingkasan({Kol::tetap(74), Kol::fleks(), Kol::tetap(90)},
            {ringkas::tx(laporan::labelMetodeBayar(b.metode), kit::t(12)), bar,
             ringkas::txKanan(format::angka(b.nilai), kit::mono(11.5, 600))}));
    }
    // The note appears only when payments add up to more than zero.
    if (p > 0) {
        l->addSpacing(8);
        auto* catatan = new Paragraf(QStringLiteral("Termasuk PPN dan tempo; ") + format::angka(n) +
                                         QStringLiteral(" pembayaran."),
                                     kit::t(11, 400, kit::rgba(warna::samar)));
        l->addWidget(catatan);
    }
    l->addStretch(1);
    return k;
}

QWidget* PanelRingkasan::_kartuTop(const RingkasanLap& r, const QString& jenis, const QString& judul)
{
    auto* k = new KartuLap({0, 0, 0, 4});
    k->setObjectName(QStringLiteral("laporan-top-") + jenis);
    auto* kepala = new QWidget;
    auto* kl = tataKotak<QHBoxLayout>(kepala, {10, 8, 10, 6}, 8);
    kl->addWidget(bantu_lap::judulKartu(judul), 1);
    // The link selects this kind on the items report and then switches to that report.
    auto* lagi = new TautanKecil(QStringLiteral("Selengkapnya"), [this, jenis] {
        _s->aturTabItem(jenis);
        _s->pilihLaporan(QStringLiteral("items"));
    });
    lagi->setObjectName(QStringLiteral("laporan-top-lagi-") + jenis);
    kl->addWidget(lagi);
    k->tata()->addWidget(kepala);
    int n = 0;
    // At most five rows per kind, in topItem's order. continue rather than break is used because
    // the kinds may be interleaved.
    for (const ItemTop& t : r.topItem) {
        if (t.jenis != jenis || n >= 5)
            continue;
        ++n;
        auto* isi = barisRingkasan(
            {Kol::tetap(14), Kol::fleks(), Kol::tetap(52), Kol::tetap(84)},
            {ringkas::tx(format::angka(n), kit::mono(11, 400, kit::rgba(warna::samar))),
             ringkas::tx(t.nama, kit::t(12)),
             ringkas::txKanan(frt::qtyTeks(t.qty) + QStringLiteral("×"),
                              kit::mono(11, 400, kit::rgba(warna::sekunder))),
             ringkas::txKanan(format::angka(t.nilai), kit::mono(11.5, 600))});
        k->tata()->addWidget(new BarisRincian(24, isi));
    }
    // If no item of this kind exists, the card shows "Belum ada data." instead.
    if (n == 0)
        k->tata()->addWidget(new CatatKecil(QStringLiteral("Belum ada data.")));
    k->tata()->addStretch(1);
    return k;
}

QWidget* PanelRingkasan::_barisTop(const RingkasanLap& r)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    l->addWidget(_kartuTop(r, QStringLiteral("jasa"), QStringLiteral("TOP 5 JASA")), 1);
    l->addWidget(_kartuTop(r, QStringLiteral("part"), QStringLiteral("TOP 5 SPAREPART")), 1);
    // The notes card is added only when notes exist, and shows at most the first four.
    if (!r.catatan.isEmpty()) {
        auto* k = new KartuLap;
        k->setObjectName(QStringLiteral("laporan-catatan"));
        k->tata()->addWidget(bantu_lap::judulKartu(QStringLiteral("CATATAN")));
        for (int i = 0; i < r.catatan.size() && i < 4; ++i) {
            const CatatanLap& c = r.catatan.at(i);
            // Tone "bad" is red, "good" is green, and any other tone uses the title colour.
            const QRgb warna = c.nada == QLatin1String("bad") ? warna::galat
                : c.nada == QLatin1String("good")             ? warna::sukses
                                                              : warna::judul;
            k->tata()->addSpacing(6);
            k->tata()->addWidget(new Paragraf(c.judul, kit::t(12, 700, kit::rgba(warna))));
            k->tata()->addWidget(
                new Paragraf(c.isi, kit::t(11.5, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft, 1.3));
        }
        k->tata()->addStretch(1);
        l->addWidget(k, 1);
    }
    return w;
}
