/*
 * Holds the page's state outside the widgets. The constructor wires both row lists and the action
 * runner to the state's signals, so a change in a list surfaces as mutasiBerubah, transferBerubah
 * or pilihanBerubah. mulai loads in a fixed order: the shop's cash account first, so the default
 * ledger account can prefer it, then the ledger's accounts and rows, then the transfers. Each
 * coroutine keeps a QPointer to the state and stops after an await if the state is gone. Each
 * ledger filter setter stores the value, signals and reloads the ledger.
 */
#include "screens/kas_bank/kas_bank_page_state.h"

#include "data/kas_bank_aturan.h"
#include "data/pengeluaran.h"
#include "services/api_klien.h"
#include "services/galat_halaman.h"
#include "services/kas_bank_api.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>

const QList<std::pair<std::optional<QString>, QString>>& KasBankPageState::chipStatus()
{
    // The order matters: the page matches its status chips to these entries by index, and the
    // first entry (none) means every status.
    static const QList<std::pair<std::optional<QString>, QString>> c{
        {std::nullopt, QStringLiteral("Semua")},
        {QStringLiteral("posted"), QStringLiteral("Berhasil")},
        {QStringLiteral("void"), QStringLiteral("Dibatalkan")}};
    return c;
}

const QList<std::pair<QString, QString>>& KasBankPageState::pilihanArah()
{
    // "" stands for every direction; the page turns it into none before calling aturArah.
    static const QList<std::pair<QString, QString>> p{{QString(), QStringLiteral("Semua")},
                                                      {QStringLiteral("in"), QStringLiteral("Masuk")},
                                                      {QStringLiteral("out"), QStringLiteral("Keluar")}};
    return p;
}

// Both lists hold a single page (halamanMaks 1). The action runner's reload after a write is a
// silent transfer reload; _opsi is declared, and so initialised, before the runner reads
// tanyaUlang from it.
KasBankPageState::KasBankPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi(
          {.muatUlang = [this] { return muatTransfer(true); }, .tanya = _opsi.tanyaUlang}, this)),
      _mutasi(new DaftarBaris<BarisMutasi>(
          {.halamanMaks = 1, .teksNol = QString(), .tundaCari = _opsi.tundaCari, .kategori = catatan::kasBank},
          this)),
      _transfer(new DaftarBaris<TransferRuvo>(
          {.halamanMaks = 1, .teksNol = QString(), .tundaCari = _opsi.tundaCari, .kategori = catatan::kasBank},
          this))
{
    // When the ledger list asks for a load, muatMutasi reloads with the current account, period,
    // direction and search.
    connect(_mutasi, &DaftarBerhalaman::perluMuat, this, [this] { muatMutasi(); });
    connect(_mutasi, &DaftarBerhalaman::keadaanBerubah, this, &KasBankPageState::mutasiBerubah);
    connect(_transfer, &DaftarBerhalaman::keadaanBerubah, this, &KasBankPageState::transferBerubah);
    connect(_transfer, &DaftarBerhalaman::pilihanBerubah, this, &KasBankPageState::pilihanBerubah);
    // Each transfer row is keyed by rekamanTransfer(id), the same key the page's writes use for
    // it.
    _transfer->aturRekaman([](const TransferRuvo& t) { return rekamanTransfer(t.id); });
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &KasBankPageState::pilihanBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &KasBankPageState::isiFormBerubah);
}

KasBankPageState::~KasBankPageState()
{
    _kilasan->dispose();
}

QDate KasBankPageState::hariIni()
{
    // Today in local time; muatMutasi turns the period label into a date range from it.
    return jam::sekarang().toLocalTime().date();
}

QCoro::Task<void> KasBankPageState::mulai()
{
    const QPointer<KasBankPageState> diri(this);
    // Without a client the shop step is skipped. On failure it is only logged, _akunKasId stays
    // none and the default account is chosen without it.
    if (layanan::klien()) {
        try {
            const TokoKasir toko = co_await kasir_api::muatTokoKasir();
            if (!diri)
                co_return;
            _akunKasId = toko.akunKasId;
        } catch (...) {
            qCWarning(catatan::kasBank)
                << "toko tidak termuat:" << galat_halaman::teks(std::current_exception());
        }
        if (!diri)
            co_return;
    }
    // The accounts and ledger are awaited first; muatTransfer and muatAkunTransfer are started
    // without awaiting, so they run side by side.
    co_await muatAkunMutasi();
    if (!diri)
        co_return;
    muatTransfer();
    muatAkunTransfer();
}

void KasBankPageState::segarSaatTampil()
{
    // After a failure other than 403 the accounts are asked for again, and
    // with them the ledger.
    if (_akunGagal && _bisaMutasi)
        muatAkunMutasi();
    else if (_tab == Tab::mutasi)
        muatMutasi(true);
    if (_tab == Tab::transfer)
        muatTransfer(true);
}

// ---- The frame ----

void KasBankPageState::aturTab(Tab tab)
{
    // Refused once the ledger tab is gone; no signal when the tab is unchanged.
    if (tab == Tab::mutasi && !_bisaMutasi)
        return;
    if (_tab == tab)
        return;
    _tab = tab;
    Q_EMIT tabBerubah();
}

void KasBankPageState::gantiTab()
{
    if (_bisaMutasi)
        aturTab(_tab == Tab::mutasi ? Tab::transfer : Tab::mutasi);
}

// ---- The ledger ----

bool KasBankPageState::penyaringAktif() const
{
    // A search of only spaces does not count as a filter.
    return _arah.has_value() || !_mutasi->teksCari().trimmed().isEmpty();
}

void KasBankPageState::aturAkun(qint64 id)
{
    // Each setter signals before starting the (unawaited) load, so the toolbar shows the new
    // choice while the rows load.
    _akunId = id;
    Q_EMIT mutasiBerubah();
    muatMutasi();
}

void KasBankPageState::aturPeriode(const QString& label)
{
    _periode = label;
    Q_EMIT mutasiBerubah();
    muatMutasi();
}

void KasBankPageState::aturArah(std::optional<QString> arah)
{
    _arah = std::move(arah);
    Q_EMIT mutasiBerubah();
    muatMutasi();
}

namespace {

// The ledger's accounts; a refusal's status is kept for the caller (403
// hides the tab), the failure itself goes on to the list's load.
QCoro::Task<QList<AkunKas>> mintaAkunMutasi(std::shared_ptr<int> status)
{
    std::exception_ptr gagal;
    try {
        // Only an ApiException records its status; any other failure leaves it at 0. The failure
        // is then rethrown so _mutasi->muat sees and shows it.
        co_return co_await kas_bank_api::muatAkunMutasi();
    } catch (const ApiException& e) {
        *status = e.status;
        gagal = std::current_exception();
    }
    std::rethrow_exception(gagal);
}

} // namespace

QCoro::Task<void> KasBankPageState::muatAkunMutasi()
{
    if (!layanan::klien()) {
        _mutasi->tanpaKlien();
        co_return;
    }
    const QPointer<KasBankPageState> diri(this);
    auto status = std::make_shared<int>(0);
    std::optional<QList<AkunKas>> akun = co_await _mutasi->muat(mintaAkunMutasi(status), false);
    if (!diri)
        co_return;
    if (!akun) {
        // 403 alone is final: _akunGagal stays false so segarSaatTampil never retries, and the tab
        // is forced to transfer directly. Any other status, 0 included, marks the accounts for a
        // retry on the next refresh.
        _akunGagal = *status != 403;
        if (*status == 403) {
            _bisaMutasi = false;
            _tab = Tab::transfer;
            Q_EMIT tabBerubah();
        }
        co_return;
    }
    _akunGagal = false;
    _akunMutasi = std::move(*akun);
    // The default account is chosen only while none is set, so a reload keeps the user's choice.
    if (!_akunId)
        _akunId = kas_bank_aturan::akunMutasiBawaan(_akunMutasi, _akunKasId);
    Q_EMIT mutasiBerubah();
    co_await muatMutasi();
}

QCoro::Task<void> KasBankPageState::muatMutasi(bool diam)
{
    // With no account yet or no client, the ledger goes to its no-client state instead of asking.
    if (!_akunId || !layanan::klien()) {
        _mutasi->tanpaKlien();
        co_return;
    }
    const auto [dari, sampai] = pengeluaran::rentang(_periode, hariIni());
    auto minta = kas_bank_api::muatMutasi(*_akunId, _arah, dari, sampai, _mutasi->teksCari());
    std::optional<HasilMutasi> hasil = co_await _mutasi->muat(std::move(minta), diam);
    if (!hasil)
        co_return;
    _ringkas = hasil->ringkas;
    _totalBaris = hasil->totalBaris;
    _terpotong = hasil->terpotong;
    QList<BarisMutasi> baris;
    baris.reserve(hasil->baris.size());
    // Rows are numbered by their place in the answer: the third row gets id 2 whatever the
    // service's own id was.
    for (MutasiKas& m : hasil->baris)
        baris.append({qint64(baris.size()), std::move(m)});
    _mutasi->isi(std::move(baris), _totalBaris, false);
    Q_EMIT mutasiBerubah();
}
