// The cashier page's dialogs: scanning codes, a manual item, the line and
// note discounts and the mixed payment. Each reads the state when it opens
// and hands its answer to the state; an answer that arrives after the page
// is gone changes nothing.
#include "screens/kasir/kasir_page.h"

#include "screens/kasir/dialog_campuran.h"
#include "screens/kasir/dialog_diskon.h"
#include "screens/kasir/dialog_item_manual.h"
#include "screens/kasir/dialog_scan.h"
#include "services/layanan.h"

namespace {

QCoro::Task<std::pair<bool, QString>> pindaiDi(QPointer<KasirPageState> state, QString kode)
{
    if (!state)
        co_return std::make_pair(false, QString());
    co_return co_await state->pindai(std::move(kode), false);
}

} // namespace

QCoro::Task<void> KasirPage::_scan()
{
    if (_state->terkunci())
        co_return;
    QPointer<KasirPageState> state(_state);
    // Named before the await: a temporary holding a QPointer inside the
    // awaited expression is not safe with this compiler's coroutines.
    dialog_scan::Pindai pindai = [state](QString kode) { return pindaiDi(state, std::move(kode)); };
    co_await dialog_scan::tampilkanDialogScan(this, std::move(pindai));
}

QCoro::Task<void> KasirPage::_itemManual()
{
    if (_state->terkunci())
        co_return;
    if (const auto& wo = _state->nota().wo) {
        _kilas(kasir::pesanKunciWo(*wo), true);
        co_return;
    }
    const auto& pengguna = layanan::penggunaAktif()();
    const bool bolehKomisi = pengguna && pengguna->izin.contains(QStringLiteral("payroll.read"));
    QPointer<KasirPage> self(this);
    const std::optional<BarisNota> baris = co_await dialog_item_manual::tampilkanDialogItemManual(this, bolehKomisi);
    if (self && baris)
        _state->tambahManual(*baris);
}

QCoro::Task<void> KasirPage::_aturDiskon()
{
    if (_state->terkunci())
        co_return;
    if (_state->baris().isEmpty()) {
        _kilas(QStringLiteral("Tambahkan item dulu sebelum memberi diskon."), true);
        co_return;
    }
    const TotalNota t = _state->hitung();
    std::optional<DiskonNota> awal = _state->nota().diskon;
    QPointer<KasirPage> self(this);
    const auto pilihan = co_await dialog_diskon::tampilkanDialogDiskonNota(this, std::move(awal), t.jasa, t.part);
    if (self && pilihan)
        _state->aturDiskonNota(pilihan->diskon);
}

QCoro::Task<void> KasirPage::_aturDiskonBaris(int indeks)
{
    if (_state->terkunci() || indeks < 0 || indeks >= _state->baris().size() || _state->baris().at(indeks).terkunci)
        co_return;
    QPointer<KasirPage> self(this);
    const BarisNota baris = _state->baris().at(indeks);
    const auto pilihan = co_await dialog_diskon::tampilkanDialogDiskonBaris(this, baris);
    if (!self || !pilihan)
        co_return;
    // The note may have changed under the dialog: the answer is for the
    // line it was opened on, if that line is still where it was.
    if (indeks < _state->baris().size() && _state->baris().at(indeks).item.id == baris.item.id
        && _state->baris().at(indeks).item.nama == baris.item.nama)
        _state->aturDiskonBaris(indeks, *pilihan);
}

QCoro::Task<void> KasirPage::_bukaCampuran()
{
    if (_state->terkunci())
        co_return;
    const qint64 sisa = _state->ringkas().sisa;
    if (sisa <= 0)
        co_return;
    dialog_campuran::Masukan m{.adaPelanggan = _state->adaPelanggan(),
        .baris = _state->pilihan().campuran,
        .akun = _state->akunBank(),
        .mesin = _state->mesinEdc(),
        .metode = _state->metodeAktif(),
        .jumlah = sisa};
    QPointer<KasirPage> self(this);
    auto baris = co_await dialog_campuran::tampilkanDialogCampuran(this, std::move(m));
    if (self && baris)
        _state->aturCampuran(std::move(baris));
}
