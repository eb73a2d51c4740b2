/*
 * Builds the receivables-aging panel from the page state: six cards (the total, then buckets 0 to
 * 4) above a table fed by a ModelLap of PiutangLap through a SaringLap that filters and sorts it,
 * with a footer and a truncation note. The constructor connects two state signals. dataBerubah
 * with the key "ar" runs _segarkan, which refills the cards, the model and the note from dataUmur
 * and then calls _segarkanEmber. emberBerubah runs _segarkanEmber directly; it highlights the
 * chosen card, sets the proxy filter and rewrites the footer. Clicking a card passes its bucket to
 * the state's pilihEmber, or no bucket for the total card.
 */
#include "screens/laporan/panel_umur_piutang.h"

#include "data/laporan_tampil.h"
#include "data/pembelian.h"
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "screens/laporan/tabel_lap.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/bantu_panel.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

namespace {

// The colour pair for one age bucket: the fill is used for the badge background, and the text
// colour for the badge text, the card's value and the card's border when it is chosen.
struct WarnaEmber {
    QRgb isi;
    QRgb teks;
};

// Indexed by the bucket number from laporan::emberUmur, so it holds one entry for each of the five
// buckets that the loops of 5 in _segarkan and _segarkanEmber walk.
constexpr WarnaEmber warnaEmber[5] = {
    {warna::isiInfo, warna::teksInfo},     {warna::isiPeringatan, warna::peringatan},
    {warna::isiTerlambat, warna::teksTerlambat}, {warna::isiGalat, warna::galat},
    {warna::garisBingkai, warna::sekunder},
};

} // namespace

// The model gets three functions. sel builds a line's painted cells as of today. saring gives the
// bucket number that the proxy filters on. urut1 gives the days overdue, which the proxy sorts by.
PanelUmurPiutang::PanelUmurPiutang(LaporanPageState* s, QWidget* parent)
    : QWidget(parent), _s(s),
      _model(new ModelLap<PiutangLap>(
          {.sel = [](const PiutangLap& p) { return sel(p, jam::hariIni()); },
           .saring = [](const PiutangLap& p) { return QVariant(laporan::emberUmur(p.ember)); },
           .urut1 = [](const PiutangLap& p) { return QVariant(p.hariLewat); }},
          this)),
      _saring(new SaringLap(this))
{
    _saring->setSourceModel(_model);
    _saring->aturUrut(ModelLapDasar::PeranUrut1);
    auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
    std::vector<QWidget*> kartu;
    // Card 0 is the total and has no bucket; card i stands for bucket i-1, so card 3 selects
    // bucket 2.
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> ember = i == 0 ? std::nullopt : std::optional<int>(i - 1);
        auto* k =
            new KartuLap({10, 8, 10, 8}, warna::garisBingkai, [this, ember] { _s->pilihEmber(ember); });
        k->setObjectName(QStringLiteral("laporan-ember-%1").arg(i));
        // A bucket card's value takes that bucket's text colour; the total card uses the title
        // colour.
        const QRgb warna = ember ? warnaEmber[*ember].teks : warna::judul;
        Kartu c{k,
                ringkas::tx(i == 0 ? QStringLiteral("Total piutang") : laporan_page::labelEmber(*ember),
                            kit::t(11, 500, kit::rgba(warna::sekunder))),
                ringkas::tx(QString(), kit::mono(15, 700, kit::rgba(warna))),
                ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)))};
        k->tata()->addWidget(c.label);
        k->tata()->addSpacing(4);
        k->tata()->addWidget(c.nilai);
        k->tata()->addSpacing(2);
        k->tata()->addWidget(c.jumlah);
        // The card's widgets are kept in _kartu so that _segarkan and _segarkanEmber can reach
        // them later.
        _kartu[i] = c;
        kartu.push_back(k);
    }
    l->addWidget(bantu_lap::barisKpi(kartu));

    auto* kartuTabel = new KartuLap({0, 0, 0, 0});
    // The eleven column widths and eleven titles match the eleven cells that sel returns, with the
    // WA link last; kanan lists the header positions to right-align.
    _tabel = new TabelLap({.nama = QStringLiteral("laporan-ar-tabel"),
                           .kolom = {Kol::fleks(1.3), Kol::tetap(112), Kol::fleks(0.9), Kol::tetap(60), Kol::tetap(64),
                                     Kol::tetap(50), Kol::tetap(90), Kol::tetap(90), Kol::tetap(90), Kol::tetap(86),
                                     Kol::tetap(38)},
                           .judul = {"PIHAK", "NO. REFERENSI", "JENIS", "TANGGAL", "JTH TEMPO", "UMUR", "TOTAL",
                                     "DIBAYAR", "SISA", "KATEGORI", ""},
                           .kanan = {5, 6, 7, 8},
                           .teksKosong = QStringLiteral("Tidak ada piutang pada kategori ini."),
                           .saatTautan = [this](const QModelIndex& i) {
                               // The clicked index belongs to the proxy, so it is mapped back to a
                               // source row before the model's lines are read. The range check
                               // drops an index that maps to no row.
                               const int baris = _saring->mapToSource(i).row();
                               if (baris >= 0 && baris < _model->baris().size())
                                   _s->tagihWa(_model->baris().at(baris));
                           }},
        _saring);
    kartuTabel->tata()->addWidget(_tabel);
    auto* kaki = new Pita(kit::rgba(warna::hover), {.atas = kit::rgba(warna::garisPanel), .bawah = {}});
    auto* kl = tataKotak<QHBoxLayout>(kaki, kaki->tepi({10, 7, 10, 7}), 8);
    _kakiKiri = ringkas::tx(QString(), kit::t(12, 700, kit::rgba(warna::judul)));
    _kakiKiri->setObjectName(QStringLiteral("laporan-ar-kaki"));
    _kakiKanan = ringkas::txKanan(QString(), kit::mono(12, 700, kit::rgba(warna::galat)));
    _kakiKanan->setObjectName(QStringLiteral("laporan-ar-kaki-sisa"));
    kl->addWidget(_kakiKiri, 1);
    kl->addWidget(_kakiKanan);
    kartuTabel->tata()->addWidget(kaki);
    _terpotong = new CatatKecil;
    _terpotong->setObjectName(QStringLiteral("laporan-ar-terpotong"));
    kartuTabel->tata()->addWidget(_terpotong);
    kartuTabel->tata()->addWidget(new CatatKecil(
        QStringLiteral("Mencakup nota tempo, piutang lain-lain, dan kas bon karyawan. Kas bon tidak punya jatuh tempo "
                       "(masuk \"Belum jatuh tempo\").")));
    l->addWidget(kartuTabel);

    // Only the "ar" data key refreshes this panel; the page's other data keys are ignored here.
    connect(_s, &LaporanPageState::dataBerubah, this, [this](const QString& k) {
        if (k == QLatin1String("ar"))
            _segarkan();
    });
    connect(_s, &LaporanPageState::emberBerubah, this, &PanelUmurPiutang::_segarkanEmber);
    // First fill. If no aging data has loaded yet, _segarkan returns at once and the cards stay
    // blank until the "ar" signal arrives.
    _segarkan();
}

// The due date turns red once hariLewat is 1 or more. The age shows "—" when umurHari returns no
// value, and the paid amount shows "—" below 1. The badge colours are looked up by the bucket
// number e.
BarisSel PanelUmurPiutang::sel(const PiutangLap& p, QDate hari)
{
    const int e = laporan::emberUmur(p.ember);
    const std::optional<qint64> umur = laporan_page::umurHari(p.tanggal, hari);
    return {
        {.teks = p.pihak},
        {.teks = p.ref, .mono = true},
        {.teks = p.sumber, .warna = warna::sekunder},
        {.teks = format::tglRingkas(p.tanggal)},
        {.teks = format::tglRingkas(p.jatuhTempo),
         .warna = p.hariLewat >= 1 ? warna::galat : warna::judul},
        {.teks = umur ? QString::number(*umur) + QStringLiteral(" hr") : QStringLiteral("—"),
         .mono = true,
         .kanan = true},
        {.teks = format::angka(p.total), .mono = true, .kanan = true},
        {.teks = p.dibayar < 1 ? QStringLiteral("—") : format::angka(p.dibayar),
         .warna = warna::sukses,
         .mono = true,
         .kanan = true},
        {.teks = format::angka(p.sisa), .warna = warna::galat, .tebal = 700, .mono = true, .kanan = true},
        {.teks = laporan_page::lencanaEmber(e), .warna = warnaEmber[e].teks, .lencana = warnaEmber[e].isi},
        {.teks = QStringLiteral("WA"), .tautan = true},
    };
}

// Joins the card's label, value and count with single spaces, in that order.
QString PanelUmurPiutang::teksKartu(int i) const
{
    return _kartu[i].label->teks() + QLatin1Char(' ') + _kartu[i].nilai->teks() + QLatin1Char(' ')
        + _kartu[i].jumlah->teks();
}

QString PanelUmurPiutang::teksKaki() const
{
    return _kakiKiri->teks() + QLatin1Char(' ') + _kakiKanan->teks();
}

// When there is no aging data, nothing is changed: the cards, table and note keep what they showed
// before.
void PanelUmurPiutang::_segarkan()
{
    const std::optional<UmurPiutangLap>& d = _s->dataUmur();
    if (!d)
        return;
    _kartu[0].nilai->aturTeks(format::rp(d->total));
    _kartu[0].jumlah->aturTeks(format::angka(laporan_page::jumlahTagihan(*d)) + QStringLiteral(" tagihan"));
    for (int e = 0; e < 5; ++e) {
        _kartu[e + 1].nilai->aturTeks(format::rp(laporan_page::sisaEmber(*d, e)));
        _kartu[e + 1].jumlah->aturTeks(format::angka(laporan_page::jumlahEmber(*d, e)) + QStringLiteral(" tagihan"));
    }
    _model->isi(d->baris);
    // d->baris holds only the lines that are listed, while jumlahBaris counts all of them. For
    // example, 200 listed of 350 shows "Menampilkan 200 tagihan terbesar dari 350."
    const bool terpotong = d->baris.size() < d->jumlahBaris;
    _terpotong->setVisible(terpotong);
    if (terpotong)
        _terpotong->aturTeks(QStringLiteral("Menampilkan ") + format::angka(d->baris.size())
            + QStringLiteral(" tagihan terbesar dari ") + format::angka(d->jumlahBaris) + QLatin1Char('.'));
    // Reapplies the current bucket so the footer and filter follow the new data.
    _segarkanEmber();
}

void PanelUmurPiutang::_segarkanEmber()
{
    const std::optional<int>& ember = _s->ember();
    // With no bucket chosen, the total card gets the title-coloured border. A bucket card gets its
    // own colour only when it equals the chosen bucket; an empty optional compares unequal to
    // every bucket.
    _kartu[0].kartu->aturBingkai(ember ? warna::garisBingkai : warna::judul);
    for (int e = 0; e < 5; ++e)
        _kartu[e + 1].kartu->aturBingkai(ember == e ? warnaEmber[e].teks : warna::garisBingkai);
    // An empty choice clears the filter, so every line is shown.
    _saring->aturSaring(ember ? std::optional<QVariant>(QVariant(*ember)) : std::nullopt);
    // The borders and the filter above do not need data; only the footer's counts and sums do.
    const std::optional<UmurPiutangLap>& d = _s->dataUmur();
    if (!d)
        return;
    // The footer reads "Semua" or the bucket's label, then the count of bills, with the remaining
    // sum from sisaKaki for the same choice on the right.
    _kakiKiri->aturTeks((ember ? laporan_page::labelEmber(*ember) : QStringLiteral("Semua")) + QStringLiteral(" · ")
        + format::angka(laporan_page::jumlahEmber(*d, ember)) + QStringLiteral(" tagihan"));
    _kakiKanan->aturTeks(format::rp(laporan_page::sisaKaki(*d, ember)));
}
