/*
 * Builds the per-item sales panel: a card holding a kind selector with an info line, a table that
 * reads a filter proxy over the item model, a totals strip and a truncation note. Data comes from
 * LaporanPageState. A dataBerubah("items") signal reloads the rows through _segarkan. An
 * itemBerubah signal only reapplies the kind filter, sort role, headers and totals through
 * _segarkanTampilan. Because each row's share is worked out against the current kind's total when
 * the cell is drawn, the table viewport is repainted whenever the totals change.
 */
#include "screens/laporan/panel_item.h"

#include "data/laporan_tampil.h"
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "screens/laporan/tabel_lap.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

namespace {

const std::vector<Kol>& kolomItem()
{
    // These six widths line up with the six cells sel returns. The totals Grid at 73 reuses them,
    // so the totals sit under the QTY and OMZET columns.
    static const std::vector<Kol> k{Kol::tetap(30), Kol::fleks(2), Kol::fleks(1.2), Kol::tetap(70), Kol::tetap(110),
                                    Kol::tetap(150)};
    return k;
}

} // namespace

PanelItem::PanelItem(LaporanPageState* s, QWidget* parent)
    : QWidget(parent), _s(s),
      _model(new ModelLap<ItemJual>(
          {.sel = [this](const ItemJual& i) {
               // The cell lambda reads the state each time a cell is produced, not a snapshot.
               // With no item data loaded, sel gets 0 as the kind's revenue.
               const std::optional<RincianItemLap>& d = _s->dataItem();
               return sel(i, d ? laporan_page::totalJenis(*d, _s->tabItem()).omzet : 0);
           },
           .saring = [](const ItemJual& i) { return QVariant(i.jenis); },
           .urut1 = [](const ItemJual& i) { return QVariant(i.qty); },
           .urut2 = [](const ItemJual& i) { return QVariant(i.omzet); }},
          this)),
      _saring(new SaringLap(this))
{
    // The proxy has to wrap the model before the table is built on it at 59, because the table is
    // given _saring, not _model.
    _saring->setSourceModel(_model);
    auto* l = tataKotak<QVBoxLayout>(this, {}, 0);
    auto* kartu = new KartuLap({0, 0, 0, 0});
    l->addWidget(kartu);

    auto* atas = new Pita(Qt::transparent, {.atas = {}, .bawah = kit::rgba(warna::garisPanel)});
    auto* al = tataKotak<QHBoxLayout>(atas, atas->tepi({10, 8, 10, 8}), 12);
    _segmen = new Segmen<QString>({});
    _segmen->setObjectName(QStringLiteral("laporan-item-jenis"));
    al->addWidget(_segmen);
    _info = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    al->addWidget(_info, 1);
    kartu->tata()->addWidget(atas);

    // kanan {3, 4} right-aligns QTY and OMZET. The header widgets come from _judul, so the sort
    // arrow matches the state at construction.
    _tabel = new TabelLap({.nama = QStringLiteral("laporan-item-tabel"),
                           .kolom = kolomItem(),
                           .judul = _judul(),
                           .kanan = {3, 4},
                           .teksKosong = QStringLiteral("Belum ada penjualan pada periode ini.")},
        _saring);
    kartu->tata()->addWidget(_tabel);

    auto* total = new Pita(kit::rgba(warna::hover), {.atas = kit::rgba(warna::garisPanel), .bawah = {}});
    total->setFixedHeight(30);
    auto* tl = tataKotak<QHBoxLayout>(total, total->tepi({10, 0, 10, 0}), 0);
    _totalLabel = ringkas::tx(QString(), kit::t(12, 700, kit::rgba(warna::judul)));
    _totalQty = ringkas::txKanan(QString(), kit::mono(12, 700, kit::rgba(warna::judul)));
    _totalOmzet = ringkas::txKanan(QString(), kit::mono(12, 700, kit::rgba(warna::judul)));
    // Blank widgets fill the #, KATEGORI and KONTRIBUSI columns, so the label, quantity and
    // revenue land in columns 1, 3 and 4.
    tl->addWidget(new Grid(kolomItem(), {new QWidget, _totalLabel, new QWidget, _totalQty, _totalOmzet, new QWidget}));
    kartu->tata()->addWidget(total);
    _catatan = new CatatKecil;
    _catatan->setObjectName(QStringLiteral("laporan-item-catatan"));
    kartu->tata()->addWidget(_catatan);

    // Only the "items" key reloads the rows; keys for other reports are ignored.
    connect(_s, &LaporanPageState::dataBerubah, this, [this](const QString& k) {
        if (k == QLatin1String("items"))
            _segarkan();
    });
    // A kind or sort change reuses the loaded rows and redoes only the view settings.
    connect(_s, &LaporanPageState::itemBerubah, this, &PanelItem::_segarkanTampilan);
    // This is the initial fill. _segarkan returns at once if the state has no item data yet.
    _segarkan();
}

std::vector<Unsur> PanelItem::_judul()
{
    // Any sort value other than "qty" marks OMZET as the active column.
    const bool qty = _s->urutItem() == QLatin1String("qty");
    // The arrow only marks the active sort. Clicking either header asks the state to sort by that
    // field.
    auto* kQty = new KepalaUrut(QStringLiteral("QTY"), qty ? QStringLiteral("↓") : QString(),
        [this] { _s->aturUrutItem(QStringLiteral("qty")); }, true);
    kQty->setObjectName(QStringLiteral("laporan-item-urut-qty"));
    auto* kOmzet = new KepalaUrut(QStringLiteral("OMZET"), qty ? QString() : QStringLiteral("↓"),
        [this] { _s->aturUrutItem(QStringLiteral("omzet")); }, true);
    kOmzet->setObjectName(QStringLiteral("laporan-item-urut-omzet"));
    // The order must follow kolomItem: plain strings for the fixed titles and the two clickable
    // headers in columns 3 and 4.
    return {"#", "NAMA", "KATEGORI", kQty, kOmzet, "KONTRIBUSI"};
}

// The lookup uses the object names set at 92 and 95, so urut must be "qty" or "omzet". Any other
// value finds no child and gives null.
QWidget* PanelItem::kepalaUrut(const QString& urut) const
{
    return _tabel->findChild<QWidget*>(QStringLiteral("laporan-item-urut-") + urut);
}

BarisSel PanelItem::sel(const ItemJual& i, qint64 omzetJenis)
{
    // c is a percentage, so the bar gets c/100: a 25 share fills a quarter of the bar.
    const double c = laporan_page::kontribusi(i.omzet, omzetJenis);
    return {
        {.nomor = true},
        {.teks = i.nama, .tebal = 500},
        {.teks = i.kategori.value_or(QStringLiteral("—")), .warna = warna::sekunder},
        {.teks = frt::qtyTeks(i.qty), .mono = true, .kanan = true},
        {.teks = format::angka(i.omzet), .tebal = 600, .mono = true, .kanan = true},
        {.teks = laporan_page::persenTitik(c), .batang = c / 100},
    };
}

QString PanelItem::teksTotal() const
{
    // Joins the label, quantity and revenue texts of the totals strip with single spaces, in that
    // order.
    return _totalLabel->teks() + QLatin1Char(' ') + _totalQty->teks() + QLatin1Char(' ') + _totalOmzet->teks();
}

void PanelItem::_segarkan()
{
    const std::optional<RincianItemLap>& d = _s->dataItem();
    // Without data, the model, note and view keep whatever they showed before.
    if (!d)
        return;
    _model->isi(d->item);
    // The note shows only when the loaded list is cut short; its text is rebuilt from the full
    // item count.
    _catatan->setVisible(d->terpotong);
    if (d->terpotong)
        _catatan->aturTeks(laporan_page::catatanTerpotong(d->jumlahItem));
    _segarkanTampilan();
}

void PanelItem::_segarkanTampilan()
{
    const QString jenis = _s->tabItem();
    // The cast relies on _segmen having been created as Segmen<QString> at 52. The options are
    // reset each time so the selected value follows the state.
    static_cast<Segmen<QString>*>(_segmen)->atur(
        {.pilihan = {{QStringLiteral("jasa"), QStringLiteral("Jasa")}, {QStringLiteral("part"), QStringLiteral("Sparepart")}},
         .nilai = jenis,
         .saatUbah = [this](const QString& j) { _s->aturTabItem(j); }});
    const bool qty = _s->urutItem() == QLatin1String("qty");
    // Rows stay only when their saring role (the item's jenis) equals the selected kind.
    _saring->aturSaring(QVariant(jenis));
    // PeranUrut1 is the qty value and PeranUrut2 is the omzet value, as given by the model's urut1
    // and urut2 lambdas.
    _saring->aturUrut(qty ? ModelLapDasar::PeranUrut1 : ModelLapDasar::PeranUrut2);
    // The headers are rebuilt so the arrow moves to the column now sorted.
    _tabel->aturJudul(_judul());
    const std::optional<RincianItemLap>& d = _s->dataItem();
    // With no data, a default-built TotalJenis fills the info line and the totals.
    const TotalJenis t = d ? laporan_page::totalJenis(*d, jenis) : TotalJenis{};
    const bool jasa = jenis == QLatin1String("jasa");
    // The FRT remark is added only for the "jasa" kind, whose quantities are shown through
    // frt::qtyTeks.
    _info->aturTeks(format::angka(t.item) + QStringLiteral(" item · omzet setelah diskon, tanpa PPN")
        + (jasa ? QStringLiteral(" (jumlah jasa dalam FRT)") : QString()));
    _totalLabel->aturTeks(QStringLiteral("Total ") + (jasa ? QStringLiteral("jasa") : QStringLiteral("sparepart")));
    _totalQty->aturTeks(frt::qtyTeks(t.qty));
    _totalOmzet->aturTeks(format::angka(t.omzet));
    // the shares depend on the kind's total: repaint the rows
    _tabel->tampilan()->viewport()->update();
}
