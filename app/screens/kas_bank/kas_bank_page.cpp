/*
 * Builds the Kas & Bank page around a KasBankPageState it owns. The constructor creates the state
 * with dialog callbacks so the state can ask the user. It then builds the toolbar holding both
 * tabs' filters and a stack with the ledger table at index 0 and, at index 1, the transfer list
 * beside a detail/form stack. Widgets only pass the user's choices into the state, and the state's
 * signals bring the results back. The header, toolbar and main stack are redrawn in _segarkanAtas
 * on tab, ledger and transfer changes, and the right panel follows formBerubah through
 * _segarkanKanan. Cancelling a transfer asks for the reason here and leaves the request to the
 * state.
 */
#include "screens/kas_bank/kas_bank_page.h"

#include "data/kas_bank_aturan.h"
#include "data/pengeluaran.h"
#include "screens/kas_bank/daftar_mutasi.h"
#include "screens/kas_bank/daftar_transfer_kas.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/kas_bank/panel_detail_transfer_kas.h"
#include "screens/kas_bank/panel_form_transfer_kas.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/uang_muka/kotak_pilih.h"
#include "screens/wo/dialog_aksi_wo.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>

#include <utility>

using Tab = KasBankPageState::Tab;

namespace {

// The figure tiles of the header.
std::vector<BarTab::Ubin> ubinDari(const KasBankPageState* s)
{
    // Builds one tile; the object name lets each tile be found by name, and no colour means the
    // default text colour.
    const auto ubin = [](const char* nama, const QString& label, const QString& nilai,
                         std::optional<QColor> warna = std::nullopt) {
        return BarTab::Ubin{
            .label = label, .nilai = nilai, .warna = warna, .nama = QString::fromLatin1(nama)};
    };
    // Ledger figures appear only once a ledger result has set ringkas, and transfer figures only
    // once halaman is set. Otherwise the header shows no tiles, for example while the first load
    // runs.
    if (s->tab() == Tab::mutasi && s->ringkas()) {
        const RingkasMutasi& r = *s->ringkas();
        return {ubin("statSaldoAwal", QStringLiteral("Saldo awal"), format::rp(r.saldoAwal)),
                ubin("statMasuk", QStringLiteral("Masuk"), format::rp(r.masuk), kit::rgba(warna::sukses)),
                ubin("statKeluar", QStringLiteral("Keluar"), format::rp(r.keluar), kit::rgba(warna::galat)),
                ubin("statSaldoAkhir", QStringLiteral("Saldo akhir"), format::rp(r.saldoAkhir))};
    }
    if (s->tab() == Tab::transfer && s->halaman()) {
        const HalamanTransfer& h = *s->halaman();
        return {ubin("statTransferBulanIni", QStringLiteral("Transfer bulan ini"),
                     format::angka(h.jumlahBulanIni)),
                ubin("statNilai", QStringLiteral("Nilai"), format::rp(h.nilaiBulanIni)),
                ubin("statBiayaAdmin", QStringLiteral("Biaya admin"), format::rp(h.biayaBulanIni),
                     kit::rgba(warna::galat)),
                ubin("statDibatalkan", QStringLiteral("Dibatalkan"), format::angka(h.jumlahBatal))};
    }
    return {};
}

// The account choices as (id, name) pairs in the state's order; the picker and the arrow stepping
// both use this list, so stepping moves through the order the picker shows.
std::vector<std::pair<qint64, QString>> opsiAkun(const KasBankPageState* s)
{
    std::vector<std::pair<qint64, QString>> p;
    for (const AkunKas& a : s->akunMutasi())
        p.emplace_back(a.id, a.nama);
    return p;
}

} // namespace

KasBankPage::KasBankPage(FokusHalaman* fokus, QWidget* parent) : KasBankPage(fokus, Opsi{}, parent) {}

// _s is built in the initializer list so its lambdas can capture this; konfirmasiSaldo forwards to
// _konfirmasi, which opens the dialog on this page, and tanyaUlang asks with this page as parent.
KasBankPage::KasBankPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent),
      _s(new KasBankPageState(
          [&] {
              KasBankPageState::Opsi s{Sesi::opsiHalamanDari(this, opsi.tundaCari)};
              s.konfirmasiSaldo = [this](QString judul, QString pesan, QString tombol) {
                  return _konfirmasi(judul, pesan, tombol);
              };
              s.tanyaUlang = dialog_pembelian::penanyaBahaya(this);
              return s;
          }(),
          this))
{
    // _alatTransfer must exist before _bangunAlat, which lays it out as the toolbar's middle part.
    _strip = new BarTab;
    _alatTransfer = _saringTransfer();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariMutasi"),
                                 .lebarCari = 200,
                                 .petunjukCari = QStringLiteral("Cari keterangan…"),
                                 .saatCari = [this](const QString& t) { _s->mutasi()->aturCari(t); },
                                 // The ledger has no selection to move.
                                 .gerak = [](int) {},
                                 .tengah = _alatTransfer,
                                 .memuat = true,
                                 .labelBaru = QStringLiteral("Setoran / Transfer"),
                                 .namaBaru = QStringLiteral("tombolSetoranTransfer"),
                                 .saatBaru = [this] { _s->baru(); }});
    // The ledger's account, period and direction come before its search.
    _nav = _barisAlat->itemAt(0)->widget();
    // _nav is taken as the first item _bangunAlat laid out, before the ledger filters are inserted
    // at index 0; swapping these steps would make _nav point at the filters. _nav is shown only on
    // the ledger tab.
    _alatMutasi = _saringMutasi();
    _barisAlat->insertWidget(0, _alatMutasi);

    _daftarMutasi = new DaftarMutasi(_s);
    _daftarTransfer = new DaftarTransferKas(_s);
    _kanan = new QStackedWidget;
    _detail = new PanelDetailTransferKas(_s, [this](TransferRuvo t) { _batalkan(std::move(t)); });
    _form = new PanelFormTransferKas(_s);
    // The right stack has the detail at index 0 and the form at index 1; _segarkanKanan switches
    // by those indexes.
    _kanan->addWidget(_detail);
    _kanan->addWidget(_form);
    _tumpuk = new QStackedWidget;
    // Index 0 is the ledger and index 1 the transfer split with a fixed 400-wide right side;
    // _segarkanAtas picks between them by tab.
    _tumpuk->addWidget(_daftarMutasi);
    _tumpuk->addWidget(new DuaPanel({_daftarTransfer, _kanan}, {Kol::fleks(), Kol::tetap(400)}));

    _susun(fokus, _pintasan(),
           {.atas = {_strip, alat},
            .daftar = _tumpuk,
            .detail = nullptr,
            .petunjuk = {_petunjukKunci(), QStringLiteral("Uang hanya pindah kantong — bukan pemasukan/pengeluaran")},
            .kilasan = _s->kilasan()});
    // From the search, Tab goes on to the ledger's account, period and direction.
    QWidget* sebelum = _cari->editor();
    // std::exchange chains each filter after the previous widget: search editor → account → period
    // → direction, in _kunciMutasi's order.
    for (QWidget* k : std::as_const(_kunciMutasi))
        QWidget::setTabOrder(std::exchange(sebelum, k), k);

    // All three signals can change the tabs, tiles, toolbar or which stack page is shown, so each
    // one triggers a full _segarkanAtas.
    for (auto sinyal : {&KasBankPageState::tabBerubah, &KasBankPageState::mutasiBerubah,
                        &KasBankPageState::transferBerubah})
        connect(_s, sinyal, this, &KasBankPage::_segarkanAtas);
    connect(_s, &KasBankPageState::formBerubah, this, &KasBankPage::_segarkanKanan);
    // Hooks the state's segarSaatTampil (the reload of the open tab) to this page.
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Runs once before mulai so the widgets already match the state's defaults (ledger tab, "Bulan
    // ini"). mulai is not awaited, and its loads reach the widgets through the signals connected
    // above.
    _segarkanAtas();
    _s->mulai();
}

// The F2 preparation switches to the ledger and reports whether that worked. After a 403 aturTab
// refuses, so F2 prepares no search. F4, F6 and Ctrl+S go straight to the state, which applies its
// own refusals.
HalamanDaftar::Pintasan KasBankPage::_pintasan()
{
    // F2 searches the ledger: its tab comes first.
    Pintasan p = _kunciDaftar({.siapkanCari =
                                   [this] {
                                       _s->aturTab(Tab::mutasi);
                                       return _s->tab() == Tab::mutasi;
                                   },
                               .muatUlang = [this] { _s->segarSaatTampil(); }});
    p.append({Qt::Key_F4, [this] { _s->baru(); }});
    p.append({Qt::Key_F6, [this] { _s->gantiTab(); }});
    p.append({Qt::CTRL | Qt::Key_S, [this] { _s->simpan(); }});
    return p;
}

void KasBankPage::_segarkanKepala()
{
    // The ledger tab is listed only while bisaMutasi holds, so after a 403 only the transfer tab
    // remains. The transfer tab's count is halaman's total and is blank before the first list.
    std::vector<BarTab::Tab> tab;
    if (_s->bisaMutasi())
        tab.push_back({.p = {.label = QStringLiteral("Mutasi Akun"),
                             .aktif = _s->tab() == Tab::mutasi,
                             .saatTekan = [this] { _s->aturTab(Tab::mutasi); }}});
    tab.push_back({.p = {.label = QStringLiteral("Setoran & Transfer"),
                         .jumlah = _s->halaman() ? format::angka(_s->halaman()->total) : QString(),
                         .aktif = _s->tab() == Tab::transfer,
                         .saatTekan = [this] { _s->aturTab(Tab::transfer); }}});
    _strip->aturTab(std::move(tab));
    _strip->aturUbin(ubinDari(_s));
}

QWidget* KasBankPage::_saringMutasi()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    _akun = new Pilih<qint64>({});
    _akun->setObjectName(QStringLiteral("pilihAkunMutasi"));
    _akun->setFixedWidth(170);
    // The arrow keys step through opsiAkun from the current id; aturAkun, and with it a reload,
    // runs only when the step lands on a different id.
    auto* bingkai = new BingkaiKunci(_akun, [this](int d) {
        if (const auto id = BingkaiKunci::geser(opsiAkun(_s), _s->akunId(), d); id && id != _s->akunId())
            _s->aturAkun(*id);
    });
    bingkai->setObjectName(QStringLiteral("bingkaiAkunMutasi"));
    l->addWidget(bingkai);
    l->addSpacing(4);
    // Tab reaches the period chips and the direction; the arrows step
    // through their choices (no reload at either end).
    auto* chip = new QWidget;
    auto* lc = tataKotak<QHBoxLayout>(chip, {}, 6);
    std::vector<std::pair<QString, QString>> periode;
    // One chip per period label, created in the order of pengeluaran::periode(); _segarkanAlat
    // relies on that order to match chips to labels by index. Each label is paired with itself so
    // geser can step by label.
    for (const QString& label : pengeluaran::periode()) {
        auto* c = new ChipSaring(label, false, [this, label] { _s->aturPeriode(label); });
        c->setObjectName(QStringLiteral("chip:") + label);
        _chipPeriode << c;
        lc->addWidget(c);
        periode.emplace_back(label, label);
    }
    // periode is captured by value because the lambda outlives this function inside KendaliFokus.
    const auto geserPeriode = [this, periode](int d) {
        if (const auto p = BingkaiKunci::geser(periode, std::optional(_s->periode()), d);
            p && *p != _s->periode())
            _s->aturPeriode(*p);
    };
    auto* kunciPeriode = new KendaliFokus(
        chip, {.mundur = [geserPeriode] { geserPeriode(-1); }, .maju = [geserPeriode] { geserPeriode(1); }});
    kunciPeriode->setObjectName(QStringLiteral("kunciPeriodeMutasi"));
    l->addWidget(kunciPeriode);
    l->addSpacing(2);
    _arah = new Segmen<QString>(_paramArah());
    _arah->setObjectName(QStringLiteral("segmenArahMutasi"));
    // In pilihanArah "Semua" is the empty string, but the state keeps it as none. The current
    // value is therefore mapped to "" for stepping and mapped back to nullopt before aturArah; for
    // example, stepping back from "in" gives "" and clears the direction.
    const auto geserArah = [this](int d) {
        std::vector<std::pair<QString, QString>> arah(KasBankPageState::pilihanArah().begin(),
                                                      KasBankPageState::pilihanArah().end());
        const QString kini = _s->arah().value_or(QString());
        if (const auto a = BingkaiKunci::geser(arah, std::optional(kini), d); a && *a != kini)
            _s->aturArah(a->isEmpty() ? std::nullopt : a);
    };
    auto* kunciArah = new KendaliFokus(
        _arah, {.mundur = [geserArah] { geserArah(-1); }, .maju = [geserArah] { geserArah(1); }});
    kunciArah->setObjectName(QStringLiteral("kunciArahMutasi"));
    l->addWidget(kunciArah);
    // The order here sets the Tab order the constructor builds from the search.
    _kunciMutasi = {bingkai, kunciPeriode, kunciArah};
    return w;
}

// Records in _arahTampil the direction the segment is built with, so _segarkanAlat rebuilds the
// segment only when the state's direction differs from it.
Segmen<QString>::Param KasBankPage::_paramArah()
{
    _arahTampil = _s->arah().value_or(QString());
    std::vector<std::pair<QString, QString>> arah;
    for (const auto& [nilai, label] : KasBankPageState::pilihanArah())
        arah.emplace_back(nilai, label);
    return {.pilihan = arah,
            .nilai = _arahTampil,
            .saatUbah = [this](const QString& a) { _s->aturArah(a.isEmpty() ? std::nullopt : std::optional(a)); }};
}

QWidget* KasBankPage::_saringTransfer()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    for (const auto& [nilai, label] : KasBankPageState::chipStatus()) {
        // Only the first chip, whose value is none ("Semua"), starts active, matching the state's
        // initial empty status.
        auto* c = new ChipSaring(label, !nilai, [this, nilai] { _s->aturStatus(nilai); });
        c->setObjectName(QStringLiteral("chipStatus:") + label);
        _chipStatus << c;
        l->addWidget(c);
    }
    return w;
}

QWidget* KasBankPage::_petunjukKunci()
{
    const kit::Gaya gaya = kit::t(10.5, 400, kit::rgba(warna::sekunder));
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 14);
    l->addWidget(ringkas::txLepas(QStringLiteral("F2 Cari"), gaya));
    l->addWidget(ringkas::txLepas(QStringLiteral("F5 Segarkan"), gaya));
    // The F6 and F4 hints are kept in members so _segarkanAtas can hide them when the ledger tab
    // is gone or the user may not manage transfers.
    _petunjukF6 = ringkas::txLepas(QStringLiteral("F6 Ganti Mutasi/Transfer"), gaya);
    _petunjukF4 = ringkas::txLepas(QStringLiteral("F4 Setoran / Transfer"), gaya);
    l->addWidget(_petunjukF6);
    l->addWidget(_petunjukF4);
    return w;
}

void KasBankPage::_segarkanAtas()
{
    _segarkanKepala();
    _segarkanAlat();
    // Stack index 0 is the ledger and index 1 the transfer split, as added in the constructor.
    const bool mutasi = _s->tab() == Tab::mutasi;
    _tumpuk->setCurrentIndex(mutasi ? 0 : 1);
    pool_baris::tampilkan(_petunjukF6, QStringLiteral("petunjukF6"), _s->bisaMutasi());
    pool_baris::tampilkan(_petunjukF4, QStringLiteral("petunjukF4"), _s->bisaKelola());
}

void KasBankPage::_segarkanAlat()
{
    const bool mutasi = _s->tab() == Tab::mutasi;
    _alatMutasi->setVisible(mutasi);
    _nav->setVisible(mutasi);
    _alatTransfer->setVisible(!mutasi);
    // The picker is reset on every refresh from the state's current id and accounts. Its hint
    // reads "Memuat akun…" while the account list is empty, and a pick equal to the current id
    // causes no reload.
    _akun->atur({.nilai = _s->akunId(),
                 .pilihan = opsiAkun(_s),
                 .saatUbah =
                     [this](const qint64& id) {
                         if (id != _s->akunId())
                             _s->aturAkun(id);
                     },
                 .tampilan = {.petunjuk = _s->akunMutasi().isEmpty() ? QStringLiteral("Memuat akun…")
                                                                       : QStringLiteral("Pilih akun…")}});
    const QStringList& periode = pengeluaran::periode();
    // Chips and labels share an index because _saringMutasi built the chips from this same list;
    // the chip whose label equals the state's period is marked active.
    for (int i = 0; i < _chipPeriode.size(); ++i)
        _chipPeriode[i]->atur(periode[i] == _s->periode());
    if (_arahTampil != _s->arah().value_or(QString()))
        _arah->atur(_paramArah());
    const auto& status = KasBankPageState::chipStatus();
    // The status chips match chipStatus() by index; the chip whose value equals the state's
    // status, none included, is marked active.
    for (int i = 0; i < _chipStatus.size(); ++i)
        _chipStatus[i]->atur(status[i].first == _s->status());
    // The loading indicator follows only the open tab's list.
    _memuat->setVisible(mutasi ? _s->mutasi()->memuat() : _s->transfer()->memuat());
    Tbl::Param p = _tombolBaru->param();
    // The button's label gains a "+" only on the transfer tab; it is hidden entirely when the user
    // may not manage transfers.
    p.label = mutasi ? QStringLiteral("Setoran / Transfer") : QStringLiteral("+ Setoran / Transfer");
    _tombolBaru->aturBilaBerubah(std::move(p));
    pool_baris::tampilkan(_tombolBaru, QStringLiteral("tombolSetoranTransfer"), _s->bisaKelola());
}

void KasBankPage::_segarkanKanan()
{
    // Focus goes to the form only when it has just opened (the stack was not already at index 1),
    // so refreshes while the form stays open do not pull focus back.
    const int lama = _kanan->currentIndex();
    _kanan->setCurrentIndex(_s->form() ? 1 : 0);
    if (_s->form() && lama != 1)
        _form->fokusAwal();
}

QCoro::Task<void> KasBankPage::_batalkan(TransferRuvo t)
{
    // One question at a time, and none while a cancellation runs.
    if (_bertanya || _s->membatalkan())
        co_return;
    _bertanya = true;
    const QPointer<KasBankPage> diri(this);
    auto tanya = dialog_aksi_wo::tampilkanDialogAlasan(
        this, kas_bank_aturan::judulBatal(t), kas_bank_aturan::teksBatal(t),
        QStringLiteral("Alasan pembatalan (min. 3 huruf)"), QStringLiteral("Batalkan transfer"), true, true);
    const std::optional<QString> alasan = co_await std::move(tanya);
    // The page may be destroyed while the dialog is open; in that case no member is touched after
    // the await.
    if (!diri)
        co_return;
    // _bertanya is cleared before the request is sent, so a new question may open later; while the
    // state is still cancelling, membatalkan turns it away. No reason (a dismissed dialog) sends
    // nothing.
    _bertanya = false;
    if (alasan)
        co_await _s->batalkan(std::move(t), *alasan);
}

QCoro::Task<bool> KasBankPage::_konfirmasi(QString judul, QString pesan, QString tombol)
{
    // Called by the state as konfirmasiSaldo. The dialog takes the message before the title, the
    // reverse of this method's parameter order.
    auto tanya = dialog_pembelian::tampilkanKonfirmasi(this, std::move(pesan), std::move(judul), std::move(tombol));
    co_return co_await std::move(tanya);
}
