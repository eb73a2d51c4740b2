/*
 * Builds the stock-opname page as a stacked widget: the session list (tabs and tiles, the "+
 * Opname Baru" strip, the list, its status bar) at index 0 and the session editor with its own
 * status bar at index 1. The page owns the state object and redraws from its signals.
 * daftarBerubah rebuilds the tabs and tiles, tampilanBerubah switches the page, and each flash
 * message goes to both status bars. F2, F4 and Ctrl+S are routed through KerangkaHalaman and check
 * the state before acting. The part picker loads its choices through muatPilihanPart and hands
 * each pick to the state.
 */
#include "screens/opname/opname_page.h"

#include "screens/opname/daftar_opname.h"
#include "screens/opname/editor_opname.h"
#include "screens/opname/opname_page_state.h"
#include "screens/opname/tabel_hitung_opname.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/kerangka_halaman.h"
#include "services/opname_api.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Turns the service's answer for the typed query into picker items, with the part's name as the
// title and SKU plus stock as the description. The held quantity is appended only when it is at
// least 1, so a part with tertahan 0 shows just "SKU · stok 5".
QCoro::Task<QList<ItemCari<PartPilihanOpname>>> muatPilihanPart(QString kueri)
{
    const QList<PartPilihanOpname> part = co_await opname_api::cariPartOpname(kueri);
    QList<ItemCari<PartPilihanOpname>> hasil;
    hasil.reserve(part.size());
    for (const PartPilihanOpname& p : part) {
        QString ket = p.sku + QStringLiteral(" · stok ") + frt::qtyTeks(p.stok);
        if (p.tertahan >= 1)
            ket += QStringLiteral(" · tertahan ") + frt::qtyTeks(p.tertahan);
        hasil.append({.nilai = p, .judul = p.nama, .keterangan = ket});
    }
    co_return hasil;
}

} // namespace

// The state is parented to the page and gets the purchase dialog's danger question as its `tanya`.
// The list page is added first and the editor page second, which is the 0/1 order that _tampilan
// relies on.
OpnamePage::OpnamePage(FokusHalaman* fokus, QWidget* parent)
    : QWidget(parent), _s(new OpnamePageState(this, dialog_pembelian::penanyaBahaya(this)))
{
    latarPutih(this);
    _tumpuk = new QStackedWidget;
    _tumpuk->addWidget(_bangunDaftar());
    _halEditor = new QWidget;
    _kolomEditor = tataKotak<QVBoxLayout>(_halEditor, {}, 0);
    _editor = new EditorOpname(_s, [this] { tambahBarang(); });
    _kolomEditor->addWidget(_editor, 1);
    _statusEditor = _barStatusEditor();
    _kolomEditor->addWidget(_statusEditor);
    _tumpuk->addWidget(_halEditor);

    const KerangkaHalaman::Pintasan pintasan{
        {Qt::Key_F2, [this] {
             if (_s->editor())
                 _editor->filter()->fokuskan();
         }},
        {Qt::Key_F4, [this] {
             if (!_s->editor())
                 _s->baru();
             else if (_s->draf())
                 tambahBarang();
         }},
        {Qt::CTRL | Qt::Key_S, [this] {
             // Ctrl+S saves only an editable draft that is open in the editor.
             if (_s->editor() && _s->draf())
                 _s->simpanDraf();
         }},
    };
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    tata->addWidget(new KerangkaHalaman(fokus, pintasan, _tumpuk, this));
    tata->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(1, 1);

    connect(_s, &OpnamePageState::daftarBerubah, this, &OpnamePage::_segarkanTab);
    connect(_s, &OpnamePageState::tampilanBerubah, this, &OpnamePage::_tampilan);
    connect(_s->kilasan(), &Kilasan::berubah, this, &OpnamePage::_segarkanPesan);
    // Loading starts after the signals are connected, so the first daftarBerubah reaches
    // _segarkanTab.
    _s->muat();
}

QWidget* OpnamePage::_bangunDaftar()
{
    auto* w = new QWidget;
    _kolomDaftar = tataKotak<QVBoxLayout>(w, {}, 0);
    _tab = new BarTab;
    _kolomDaftar->addWidget(_tab);
    // The tabs are filled at once from the state's counters, which stay at their defaults until
    // the first load answers.
    _segarkanTab();

    auto* garis =
        new Pita(kit::rgba(warna::latarPanel), {.atas = std::nullopt, .bawah = kit::rgba(warna::garisBingkai)});
    auto* l = tataKotak<QHBoxLayout>(garis, garis->tepi({10, 7, 10, 7}), 12);
    l->addWidget(ringkas::tx2(QStringLiteral("Hitung fisik banyak sparepart sekaligus, lalu posting untuk "
                                             "menyesuaikan stok."),
                              kit::t(11.5, 400, kit::rgba(warna::sekunder))),
                 1);
    auto* baru = new Tbl({.label = QStringLiteral("+ Opname Baru"),
                          .saatTekan = [this] { _s->baru(); },
                          .gaya = GayaTombol::merah,
                          .pintasan = QStringLiteral("F4"),
                          .tinggi = 28});
    baru->setObjectName(QStringLiteral("tombolOpnameBaru"));
    l->addWidget(baru);
    _kolomDaftar->addWidget(garis);

    _daftar = new DaftarOpname(_s);
    _kolomDaftar->addWidget(_daftar, 1);
    _statusDaftar = new BarStatus({"F4 Opname baru", "Klik sesi untuk membuka / melanjutkan hitung",
                                   "Posting memakai stok LIVE saat itu dan tidak bisa dibatalkan"},
                                  QString());
    _statusDaftar->setObjectName(QStringLiteral("barStatus"));
    _kolomDaftar->addWidget(_statusDaftar);
    return w;
}

void OpnamePage::_segarkanTab()
{
    const RingkasanOpname& k = _s->kpi();
    std::vector<BarTab::Tab> tab;
    for (const auto& [label, filter] : OpnamePageState::tabs()) {
        // The count shown depends on the tab's filter: none gives the total, true gives drafts,
        // false gives posted. For example, the "Diposting" tab (false) shows k.diposting.
        const qint64 jumlah = !filter ? k.total : *filter ? k.draf : k.diposting;
        tab.push_back({.p = {.label = label,
                             .jumlah = frt::qtyTeks(jumlah),
                             .aktif = _s->filter() == filter,
                             .saatTekan = [this, filter] { _s->aturTab(filter); }}});
    }
    _tab->aturTab(std::move(tab));
    _tab->aturUbin({{.label = QStringLiteral("Sesi opname"),
                     .nilai = frt::qtyTeks(k.total),
                     .nama = QStringLiteral("statSesiOpname")},
                    {.label = QStringLiteral("Sparepart disesuaikan"),
                     .nilai = frt::qtyTeks(k.disesuaikan),
                     .nama = QStringLiteral("statDisesuaikan")}});
}

BarStatus* OpnamePage::_barStatusEditor()
{
    // The hints depend on whether the session is a draft and on its counting mode, so the bar is
    // rebuilt each time the view changes while in the editor.
    std::vector<Unsur> petunjuk;
    if (_s->draf()) {
        petunjuk.emplace_back("F4 Tambah sparepart");
        petunjuk.emplace_back("Ctrl+S Simpan draf");
    }
    petunjuk.emplace_back(_s->hitungRak() ? "Ketik hitungan di RAK; part tertahan WO/nota tersimpan ditambahkan otomatis"
                                          : "Ketik total fisik");
    auto* b = new BarStatus(std::move(petunjuk), _s->kilasan()->pesan());
    b->setObjectName(QStringLiteral("barStatusEditor"));
    return b;
}

void OpnamePage::_tampilan()
{
    // Swaps a freshly built status bar into the editor column, so the hints match the session just
    // entered.
    if (_s->editor())
        gantiWidget(_kolomEditor, _statusEditor, _barStatusEditor());
    _tumpuk->setCurrentIndex(_s->editor() ? 1 : 0);
    // The focus stays inside the page: on the table, or back on the list.
    if (_s->editor())
        _editor->tabel()->setFocus();
    else
        _daftar->tampilan()->setFocus();
}

void OpnamePage::_segarkanPesan()
{
    // Both bars get the message, so it is already in place when the view switches.
    _statusDaftar->aturPesan(_s->kilasan()->pesan());
    _statusEditor->aturPesan(_s->kilasan()->pesan());
}

QCoro::Task<void> OpnamePage::tambahBarang()
{
    // Uses the same guard as F4, so the picker never opens for a posted session or from the list.
    if (!_s->editor() || !_s->draf())
        co_return;
    // The callbacks hold the state weakly and may run after it is gone. A pick joins only while
    // the state lives, and parts already in the session show as picked.
    const QPointer<OpnamePageState> s(_s);
    dialog_pembelian::OpsiPencarian<PartPilihanOpname> opsi{
        .saatPilih = [s](const PartPilihanOpname& p) {
            if (s)
                s->tambahPart(p);
        },
        .sudahDipilih = [s](const PartPilihanOpname& p) { return s && s->adaPart(p.id); }};
    // Guards the page across the await before _editor is touched.
    const QPointer<OpnamePage> diri(this);
    co_await dialog_pembelian::tampilkanPencarian<PartPilihanOpname>(
        this, &muatPilihanPart, QStringLiteral("Tambah sparepart ke sesi"), QStringLiteral("Tidak ada sparepart."),
        QStringLiteral("Cari kode / nama sparepart…"), std::move(opsi));
    // Back to the counts: typing goes on in the table (after the dialog has
    // given the focus back, which the rows added meanwhile may have left
    // without its former holder).
    if (diri && _s->editor())
        QTimer::singleShot(0, _editor->tabel(), [t = _editor->tabel()] { t->setFocus(Qt::OtherFocusReason); });
}
