/*
 * Builds the stock-transfer page. It creates and owns the page state (parented to the page), then
 * builds the tab bar with its stat tiles, the toolbar with the search and the direction and status
 * filters, the list, and a right-hand stack with the detail panel at index 0 and the new-transfer
 * form at index 1. daftarBerubah repaints the tab, the filters and the loading mark; formBerubah
 * switches the right-hand stack. Receiving and cancelling first show a confirmation dialog in a
 * coroutine, and call the state only if the user agrees and the state still exists.
 */
#include "screens/transfer_stok/transfer_stok_page.h"

#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/transfer_stok/daftar_transfer_stok.h"
#include "screens/transfer_stok/panel_detail_transfer.h"
#include "screens/transfer_stok/panel_form_transfer.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>

namespace {

// Each entry pairs a chip label with its status code, and nullopt means all statuses. The order
// matches _chipStatus, which _segarkanFilter indexes in parallel.
const QList<std::pair<QString, std::optional<QString>>>& chipStatus()
{
    static const QList<std::pair<QString, std::optional<QString>>> daftar{
        {QStringLiteral("Semua status"), std::nullopt},
        {QStringLiteral("Dikirim"), QStringLiteral("sent")},
        {QStringLiteral("Diterima"), QStringLiteral("received")},
        {QStringLiteral("Dibatalkan"), QStringLiteral("cancelled")}};
    return daftar;
}

} // namespace

// Delegates to the full constructor with default options.
TransferStokPage::TransferStokPage(FokusHalaman* fokus, QWidget* parent) : TransferStokPage(fokus, Opsi{}, parent) {}

// The state's options are built in place: the session options from this page and opsi.tunda, plus
// the danger-question dialog as tanya. _s therefore exists before the constructor body reads it.
TransferStokPage::TransferStokPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new TransferStokPageState(
                                 [&] {
                                     TransferStokPageState::Opsi s{Sesi::opsiHalamanDari(this, opsi.tunda)};
                                     s.tanya = dialog_pembelian::penanyaBahaya(this);
                                     return s;
                                 }(),
                                 this))
{
    // The tiles are 8 apart and 8 before the end.
    _tab = new BarTab({.pad = {6, 4, 20, 4}});
    // Builds the filter before the toolbar, because the toolbar takes it as its middle part.
    _saring = _filter();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariTransfer"),
                                 .lebarCari = 200,
                                 .petunjukCari = QStringLiteral("Cari kode transfer…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->geser(d); },
                                 .tengah = _saring,
                                 .memuat = true,
                                 .labelBaru = QStringLiteral("+ Transfer Baru"),
                                 .namaBaru = QStringLiteral("tombolTransferBaru"),
                                 .saatBaru = [this] { _s->baru(); }});
    _daftar = new DaftarTransferStok(_s);
    _kanan = new QStackedWidget;
    _detail = new PanelDetailTransfer(
        _s, [this](DetailTransferStok d) { _terima(std::move(d)); },
        [this](DetailTransferStok d) { _batalkan(std::move(d)); });
    _form = new PanelFormTransfer(_s);
    _kanan->addWidget(_detail);
    _kanan->addWidget(_form);
    // The F4 hint is listed only when the state allows new transfers (boleh); the "+ Transfer
    // Baru" button is hidden on the same condition below.
    std::vector<Unsur> petunjuk{"F2 Cari", "F5 Segarkan"};
    if (_s->boleh())
        petunjuk.emplace_back("F4 Transfer baru");
    petunjuk.emplace_back("Kirim langsung memotong stok cabang ini; stok tujuan naik saat diterima");
    _susun(fokus, _pintasan(),
           {.atas = {_tab, alat},
            .daftar = _daftar,
            .detail = _kanan,
            .lebarDetail = 420,
            .petunjuk = std::move(petunjuk),
            .kilasan = _s->kilasan()});
    _tombolBaru->setVisible(_s->boleh());

    connect(_s, &TransferStokPageState::daftarBerubah, this, &TransferStokPage::_segarkanAtas);
    connect(_s, &TransferStokPageState::formBerubah, this, &TransferStokPage::_segarkanKanan);
    // Asks the state to refresh each time the page is shown again.
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Paints the tab and filters once from the current state, then starts loading.
    _segarkanAtas();
    _s->muat();
}

HalamanDaftar::Pintasan TransferStokPage::_pintasan()
{
    // The arrows step the list from the search field only.
    Pintasan p = _kunciDaftar({.muatUlang = [this] { _s->segarSaatTampil(); }});
    p.append({Qt::Key_F4, [this] { _s->baru(); }});
    p.append({Qt::CTRL | Qt::Key_S, [this] { _s->kirim(); }});
    return p;
}

void TransferStokPage::_segarkanTab()
{
    const std::optional<HalamanTransferStok>& h = _s->halaman();
    // The tab's count stays empty until the first page of results has loaded.
    _tab->aturTab({{.p = {.label = QStringLiteral("Transfer Stok"),
                          .jumlah = h ? frt::qtyTeks(h->total) : QString(),
                          .aktif = true}}});
    // Without loaded data, the tiles are cleared. The waiting tile turns amber from 1 upward.
    std::vector<BarTab::Ubin> ubin;
    if (h)
        ubin = {
            {.label = QStringLiteral("Menunggu diterima"),
             .nilai = frt::qtyTeks(h->menungguDiterima),
             .warna = h->menungguDiterima >= 1 ? std::optional(kit::rgba(warna::peringatan)) : std::nullopt,
             .nama = QStringLiteral("statMenunggu")},
            {.label = QStringLiteral("Dalam pengiriman"),
             .nilai = frt::qtyTeks(h->dalamPengiriman),
             .nama = QStringLiteral("statDalamPengiriman")},
            {.label = QStringLiteral("Diterima bulan ini"),
             .nilai = frt::qtyTeks(h->diterimaBulanIni),
             .warna = kit::rgba(warna::sukses),
             .nama = QStringLiteral("statDiterimaBulanIni")}};
    _tab->aturUbin(std::move(ubin));
}

QWidget* TransferStokPage::_filter()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    _arah = new Segmen<QString>({.pilihan = {{QString(), QStringLiteral("Semua")},
                                             {QStringLiteral("masuk"), QStringLiteral("Masuk")},
                                             {QStringLiteral("keluar"), QStringLiteral("Keluar")}},
                                 .nilai = _s->arah().value_or(QString()),
                                 .saatUbah = [this](const QString& a) {
                                     // The "Semua" segment carries an empty string, which becomes
                                     // nullopt, meaning no direction filter.
                                     _s->aturArah(a.isEmpty() ? std::nullopt : std::optional(a));
                                 }});
    _arah->setObjectName(QStringLiteral("segmenArah"));
    l->addWidget(_arah);
    l->addSpacing(6);
    for (const auto& [label, kode] : chipStatus()) {
        // A chip starts active when its code equals the state's status. The "Semua status" chip
        // matches a nullopt status.
        auto* c = new ChipSaring(label, _s->status() == kode, [this, kode] { _s->aturStatus(kode); });
        c->setObjectName(QStringLiteral("chip:") + label);
        l->addWidget(c);
        _chipStatus << c;
    }
    return w;
}

// The direction and status set in place.
void TransferStokPage::_segarkanFilter()
{
    _arah->aturNilai(_s->arah().value_or(QString()));
    for (int i = 0; i < _chipStatus.size(); ++i)
        _chipStatus[i]->atur(_s->status() == chipStatus()[i].second);
}

void TransferStokPage::_segarkanAtas()
{
    _segarkanTab();
    _segarkanFilter();
    // The loading mark may not exist, so it is checked before use.
    if (_memuat)
        _memuat->setVisible(_s->daftar()->memuat());
}

void TransferStokPage::_segarkanKanan()
{
    // Index 1 is the form, shown whenever the state holds one; otherwise the detail panel.
    const int lama = _kanan->currentIndex();
    _kanan->setCurrentIndex(_s->form() ? 1 : 0);
    // A form that opens takes the keys in its part search; one that closes
    // gives them back to the list's search.
    if (lama != _kanan->currentIndex())
        (_s->form() ? _form->cariBarang() : _cari)->fokuskan();
}

QCoro::Task<void> TransferStokPage::_terima(DetailTransferStok d)
{
    // For example, 2 lines of 15 units from A to B reads "2 jenis barang (15 unit) dari A akan
    // masuk ke stok B.".
    const QString pesan = frt::qtyTeks(d.baris.size()) + QStringLiteral(" jenis barang (") + frt::qtyTeks(d.totalQty()) +
                          QStringLiteral(" unit) dari ") + d.dariCabang + QStringLiteral(" akan masuk ke stok ") +
                          d.keCabang + u'.';
    // The QPointer becomes null if the state is destroyed while the dialog waits, and the receive
    // is then skipped.
    const QPointer<TransferStokPageState> s(_s);
    const bool ya = co_await dialog_pembelian::tampilkanKonfirmasi(this, pesan, QStringLiteral("Terima ") + d.kode + u'?',
                                                                   QStringLiteral("Terima barang"));
    if (ya && s)
        co_await s->terima(std::move(d));
}

QCoro::Task<void> TransferStokPage::_batalkan(DetailTransferStok d)
{
    // The message warns that a cancelled transfer cannot be reopened and says how many units
    // return to the sending branch.
    const QString pesan = frt::qtyTeks(d.totalQty()) + QStringLiteral(" unit dikembalikan ke stok ") + d.dariCabang +
                          QStringLiteral(". Transfer yang sudah dibatalkan tidak bisa dibuka lagi.");
    const QPointer<TransferStokPageState> s(_s);
    const bool ya = co_await dialog_pembelian::tampilkanKonfirmasi(
        this, pesan, QStringLiteral("Batalkan ") + d.kode + u'?', QStringLiteral("Batalkan transfer"), true);
    // Cancels only after confirmation, and only while the state still exists.
    if (ya && s)
        co_await s->batalkan(std::move(d));
}
