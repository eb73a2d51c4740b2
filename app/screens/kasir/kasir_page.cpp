// The cashier page: layout, the key map, the status bar, the success box
// and printing the receipt and the estimate.
#include "screens/kasir/kasir_page.h"

#include "screens/kasir/dialog_nota_tersimpan.h"
#include "screens/kasir/kasir_antrean_wo.h"
#include "screens/kasir/kasir_pelanggan.h"
#include "screens/kasir/kotak_selesai.h"
#include "screens/kasir/panel_bayar.h"
#include "screens/kasir/panel_katalog.h"
#include "screens/kasir/panel_nota.h"
#include "screens/kasir/struk_kasir.h"
#include "screens/printer/dialog_cetak.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/kerangka_halaman.h"
#include "services/pengaturan_cetak.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/lencana.h"
#include "widgets/panah_hasil.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/sorot.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The page's options with the question before a held note goes again,
// asked over the page.
KasirPageState::Opsi denganTanya(KasirPageState::Opsi opsi, QWidget* konteks)
{
    // An asking function given by the caller is kept; only when none is given does the page's
    // danger-question dialog take its place.
    if (!opsi.tanya)
        opsi.tanya = dialog_pembelian::penanyaBahaya(konteks);
    return opsi;
}

} // namespace

KasirPage::KasirPage(FokusHalaman* fokus, QWidget* parent) : KasirPage(fokus, KasirPageState::Opsi{}, parent) {}

KasirPage::KasirPage(FokusHalaman* fokus, KasirPageState::Opsi opsi, QWidget* parent)
    : QWidget(parent), _state(new KasirPageState(denganTanya(std::move(opsi), this), this)),
      _fokusHalaman(fokus), _kilasan(new Kilasan(this)), _panahKatalog(new PanahHasil(this))
{
    latarPutih(this);

    auto* isi = new QWidget;
    _kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    _stripWo = new StripAntreanWo(_state);
    _kolom->addWidget(_stripWo);
    _panelKatalog = new PanelKatalog(_state, _panahKatalog, {.scan = [this] { _scan(); }, .manual = [this] { _itemManual(); }});
    _panelNota = new PanelNota(_state);
    _panelBayar = new PanelBayar(_state,
        {.estimasi = [this] {
             // The estimate button is ignored while the state is locked, the same rule F9 follows.
             if (!_state->terkunci())
                 _estimasi();
         },
            .diskon = [this] { _aturDiskon(); },
            .campuran = [this] { _bukaCampuran(); }});
    // The catalog and note panels share width 1.0 to 1.15; the payment panel gets Kol{300, 0}
    // instead of a flexible share.
    _kolom->addWidget(new DuaPanel({_panelKatalog, _panelNota, _panelBayar},
                          {Kol::fleks(1.0), Kol::fleks(1.15), Kol{300, 0}}),
        1);
    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(new KerangkaHalaman(fokus, pintasan(), isi, this));
    // The shell decides the window's size; the page is cut when the window
    // is narrower than its panels.
    tata->setSizeConstraint(QLayout::SetNoConstraint);
    // A 1×1 minimum keeps the panels' own minimum sizes from stopping the shell shrinking the
    // page.
    setMinimumSize(1, 1);

    connect(_state, &KasirPageState::notaBerubah, _panelNota, &PanelNota::segarkan);
    connect(_state, &KasirPageState::bayarBerubah, _panelBayar, &PanelBayar::segarkan);
    connect(_state, &KasirPageState::selesaiBerubah, this, [this] {
        _gambarStatus();
        _gambarSelesai();
    });
    connect(_state, &KasirPageState::pesan, this, &KasirPage::_kilas);
    connect(_state, &KasirPageState::pesanTetap, _kilasan, &Kilasan::tahan);
    connect(_state, &KasirPageState::lepasPesan, _kilasan, &Kilasan::lepas);
    connect(_state, &KasirPageState::antreanBerubah, _stripWo, &StripAntreanWo::segarkan);
    // The strip listens to both queue and note changes; segarkanNota decides itself whether to
    // redraw.
    connect(_state, &KasirPageState::notaBerubah, _stripWo, &StripAntreanWo::segarkanNota);
    connect(_panelNota, &PanelNota::mintaNotaTersimpan, this, [this] { _bukaNotaTersimpan(); });
    connect(_panelNota, &PanelNota::mintaPelanggan, this, [this] { _bukaPelanggan(); });
    connect(_panelNota, &PanelNota::mintaDiskonBaris, this, [this](int indeks) { _aturDiskonBaris(indeks); });
    // A finished sale goes to _saatTerjual, which prints only when automatic receipt printing is
    // on.
    connect(_state, &KasirPageState::terjual, this, &KasirPage::_saatTerjual);
    connect(_kilasan, &Kilasan::berubah, this, [this] { _gambarStatus(); });
    // The state is refreshed each time the page is shown again.
    new SegarSaatTampil(this, [this] { _state->segarkan(); });
    // Printer settings feed the status bar's printer text, so it is rebuilt when they change.
    connect(&pengaturan_cetak::pengaturanCetak(), &NilaiDasar::berubah, this, [this] { _gambarStatus(); });
    // Parts built with the accent's colours (the chosen method) follow a
    // new theme.
    connect(&Tema::versi(), &NilaiDasar::berubah, this, [this] {
        _panelKatalog->segarkan();
        _panelNota->segarkan();
        _panelBayar->segarkan();
        _gambarStatus();
        _gambarSelesai();
    });
    // Panels, strip and status bar are drawn once with the empty state before the first loads
    // start.
    _panelNota->segarkan();
    _panelBayar->segarkan();
    _stripWo->segarkan();
    _gambarStatus();

    _state->muatAwal();
    _state->muatDp();
}

// The flash helper is disposed explicitly when the page goes.
KasirPage::~KasirPage() { _kilasan->dispose(); }

// ---- keys --------------------------------------------------------------------

KasirPage::Pintasan KasirPage::pintasan()
{
    // Each call builds fresh lambdas over this; keyPressEvent walks the same list, so the frame
    // and the page react to the same keys.
    return {
        {Qt::Key_F1, [this] { _scan(); }},
        {Qt::Key_F2, [this] {
             if (!_state->terkunci())
                 _panelKatalog->fokusCari();
         }},
        {Qt::Key_F3, [this] { _bukaNotaTersimpan(); }},
        {Qt::Key_F4, [this] { _bukaPelanggan(); }},
        {Qt::Key_F5, [this] { _pilihMetode(MetodeBayar::tunai, true); }},
        {Qt::Key_F6, [this] { _pilihMetode(MetodeBayar::qris); }},
        {Qt::Key_F7, [this] { _pilihMetode(MetodeBayar::kartu); }},
        {Qt::Key_F8, [this] { _state->tahan(); }},
        {Qt::Key_F9, [this] {
             if (!_state->terkunci())
                 _estimasi();
         }},
        {Qt::Key_F10, [this] { _aturDiskon(); }},
        {Qt::CTRL | Qt::Key_D, [this] {
             if (_state->terkunci())
                 return;
             // A negative index means the note has no line a discount can go on.
             const int i = _state->barisDiskonTerakhir();
             if (i < 0)
                 _kilas(QStringLiteral("Tambahkan item dulu sebelum memberi diskon."), true);
             else
                 _aturDiskonBaris(i);
         }},
        {Qt::Key_F12, [this] { _state->bayar(); }},
        {Qt::Key_PageDown, [this] { _state->geserHalaman(1); }},
        {Qt::Key_PageUp, [this] { _state->geserHalaman(-1); }},
        {Qt::Key_Escape, [this] { _esc(); }},
    };
}

void KasirPage::_esc()
{
    // The note of a sale whose answer was lost is not emptied: asked.
    if (_state->jualTakPasti()) {
        // This runs before the lock check, so Esc still reaches kosongkan while the page is locked
        // by an uncertain sale.
        _state->kosongkan();
        return;
    }
    if (_state->terkunci())
        return;
    // A search in the field goes first; the note is emptied only when there
    // is none.
    if (!_state->cariTeks().isEmpty()) {
        _state->aturCari(QString());
        return;
    }
    _state->kosongkan();
}

void KasirPage::_pilihMetode(MetodeBayar m, bool fokusTunai)
{
    if (_state->terkunci())
        return;
    _state->pilihMetode(m);
    // The state's method is read back after pilihMetode, so when the state refused cash (e.g.
    // switched off) focus does not move.
    if (fokusTunai && _state->pilihan().metode == MetodeBayar::tunai) {
        QPointer<KasirPage> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->_panelBayar->fokusTunai();
        });
    }
}

void KasirPage::_bukaPelanggan()
{
    if (_state->terkunci())
        return;
    // Messages from the customer picker go to the page's flash.
    kasir_pelanggan::pilih(this, _state, [this](const QString& pesan, bool galat) { _kilas(pesan, galat); });
}

QCoro::Task<void> KasirPage::_bukaNotaTersimpan()
{
    // A held note would replace the note of an unknown sale: asked.
    if (_state->jualTakPasti()) {
        // While a sale is uncertain only the question is awaited; the saved-notes dialog is not
        // opened.
        co_await _state->tanyaJualTakPasti();
        co_return;
    }
    // _notaTersimpanTerbuka keeps a second F3 from opening another dialog while the first is
    // awaited.
    if (_state->terkunci() || _notaTersimpanTerbuka)
        co_return;
    _notaTersimpanTerbuka = true;
    QPointer<KasirPage> self(this);
    _state->muatDraf();
    // Saving the current note automatically is offered only when it has lines and does not come
    // from a work order.
    const bool simpanOtomatis = !_state->baris().isEmpty() && !_state->nota().wo;
    const std::optional<RingkasanDraft> lanjut = co_await dialog_nota_tersimpan::tampilkan(this, _state, simpanOtomatis);
    if (!self)
        co_return;
    // The flag is reset only when the page survives the dialog.
    _notaTersimpanTerbuka = false;
    // The chosen saved note replaces the current one through the state.
    if (lanjut)
        co_await _state->lanjutkan(*lanjut);
}

// Keys pressed inside the success box, which lies over the frame.
void KasirPage::keyPressEvent(QKeyEvent* e)
{
    // Enter belongs to the page only while the success box shows.
    if (_state->hasil() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        // Auto-repeat is skipped so a held Enter does not start several transactions.
        e->accept();
        _state->transaksiBaru();
        return;
    }
    const QKeyCombination k = e->keyCombination();
    // Other keys are matched against the same key map; unmatched ones go on to QWidget.
    for (const auto& [kunci, aksi] : pintasan()) {
        if (kunci == k) {
            e->accept();
            aksi();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void KasirPage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The success box covers the whole page and follows every resize.
    if (_selesai)
        _selesai->setGeometry(rect());
}

// ---- printing ----------------------------------------------------------------

void KasirPage::_saatTerjual()
{
    if (pengaturan_cetak::pengaturanUntuk(JenisCetak::struk).otomatis)
        _cetak();
}

QCoro::Task<void> KasirPage::_cetak()
{
    if (!_state->struk())
        co_return;
    _state->aturStatusCetak(QStringLiteral("Mengirim ke printer…"));
    QPointer<KasirPage> self(this);
    // The record is copied before the await, so a new transaction starting during printing does
    // not change what is printed.
    const DataStruk data = *_state->struk();
    const HasilCetak h = co_await StrukKasir::cetak(data, JenisCetak::struk, data.noNota, false);
    if (!self)
        co_return;
    _state->aturStatusCetak(h.pesan);
}

QCoro::Task<void> KasirPage::_estimasi()
{
    if (_state->baris().isEmpty()) {
        _kilas(QStringLiteral("Tambahkan item dulu untuk mencetak estimasi."), true);
        co_return;
    }
    // An estimate is built from the current totals with no sale result (nullptr).
    const DataStruk data = _state->susunStruk(nullptr, _state->hitung());
    _kilas(QStringLiteral("Mengirim estimasi ke printer…"));
    QPointer<KasirPage> self(this);
    const HasilCetak h = co_await StrukKasir::cetak(data, JenisCetak::estimasi, QStringLiteral("Estimasi"), true);
    if (!self)
        co_return;
    _kilas(h.pesan, !h.ok, 5000);
}

// ---- drawing -----------------------------------------------------------------

void KasirPage::_kilas(const QString& pesan, bool galat, int ms)
{
    // A negative ms means the flash helper's default duration.
    _kilasan->kilas(pesan, galat, ms < 0 ? Kilasan::msBawaan : ms);
}

namespace {

QWidget* statusPrinter(std::function<void()> saatTekan)
{
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    // With no printer named the text shows "dialog" plus the dialog name; the paper label follows
    // in both cases.
    QString teks = QStringLiteral("Printer: ") + atur.printer.value_or(QStringLiteral("dialog ") + atur_cetak::namaDialog())
        + QStringLiteral(" · ") + atur.kertas.label();
    if (atur.otomatis)
        teks += QStringLiteral(" · otomatis");
    // The dot uses the ready colour only when a printer is named, the waiting colour otherwise.
    const QColor titik = atur.printer ? kit::rgba(warna::titikSiap) : kit::rgba(warna::titikMenunggu);
    return new Sorot(
        [teks, titik](bool sorot) {
            auto* w = new QWidget;
            auto* l = tataKotak<QHBoxLayout>(w, {}, 5);
            l->addWidget(new Titik(titik, 7), 0, Qt::AlignVCenter);
            auto* label =
                ringkas::txLepas(teks, kit::t(10.5, 500, kit::rgba(sorot ? warna::teks : warna::sekunder)));
            label->setObjectName(QStringLiteral("teksStatusPrinter"));
            l->addWidget(label);
            return w;
        },
        std::move(saatTekan));
}

QWidget* barisSesi(int nota, qint64 omzet)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 0);
    const kit::Gaya abu = kit::t(10.5, 400, kit::rgba(warna::sekunder));
    const kit::Gaya angka = kit::mono(10.5, 700, kit::rgba(warna::teksNetral));
    l->addWidget(ringkas::txLepas(QStringLiteral("Sesi ini: "), abu));
    l->addWidget(ringkas::txLepas(QString::number(nota), angka));
    l->addWidget(ringkas::txLepas(QStringLiteral(" nota · Omzet "), abu));
    l->addWidget(ringkas::txLepas(format::rp(omzet), angka));
    w->setObjectName(QStringLiteral("barisSesi"));
    // The row is split into several labels, so its accessible name repeats the whole text as one
    // string.
    w->setAccessibleName(QStringLiteral("Sesi ini: %1 nota · Omzet %2").arg(nota).arg(format::rp(omzet)));
    return w;
}

} // namespace

void KasirPage::_gambarStatus()
{
    // The status bar is rebuilt whole on each call; clicking the printer part opens the print
    // dialog.
    auto* printer = statusPrinter([this] { dialog_cetak::tampilkanDialogCetak(this); });
    printer->setObjectName(QStringLiteral("statusPrinter"));
    std::vector<Unsur> petunjuk{printer, "F1 Scan", "F2 Cari", "F3 Nota Tersimpan", "F4 Pelanggan",
        "F10 Diskon", "F12 Bayar", "Esc Batal"};
    auto* baru = new BarStatus(std::move(petunjuk), _kilasan->pesan(), barisSesi(_state->notaSesi(), _state->omzetSesi()), Qt::white);
    baru->setObjectName(QStringLiteral("barStatus"));
    // The old bar loses its object name so only the new one answers to "barStatus" while
    // gantiWidget swaps them.
    if (_barStatus)
        _barStatus->setObjectName(QString());
    gantiWidget(_kolom, _barStatus, baru);
}

void KasirPage::_gambarSelesai()
{
    // Without a sale result an existing success box is hidden, deleted later and focus goes back
    // to the page's focus node.
    if (!_state->hasil()) {
        if (_selesai) {
            _selesai->hide();
            _selesai->deleteLater();
            _selesai = nullptr;
            if (_fokusHalaman)
                _fokusHalaman->mintaFokus();
        }
        return;
    }
    // The box is made once per result, covers the page, is raised above the frame and takes focus.
    if (!_selesai) {
        _selesai = new KotakSelesai(this, _state, [this] { _cetak(); });
        _selesai->setGeometry(rect());
        _selesai->show();
        _selesai->raise();
        _selesai->setFocus();
    }
    // An existing box is refreshed on every call.
    _selesai->segarkan();
}
