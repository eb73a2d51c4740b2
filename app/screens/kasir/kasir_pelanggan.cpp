/*
 * Runs the cashier's customer choice as a coroutine. It first asks the state whether the note may
 * take a customer, then opens a search dialog whose loader queries the service for each search
 * text. The picked row is turned into a customer, no customer, or a request for a new one. A
 * customer or none goes straight to the state. A new customer first needs the active user's
 * permission, then the new-customer dialog seeded from the search text, and afterwards the page
 * reports whether the note really took it. QPointer guards on the state and the context widget end
 * the coroutine if either is gone after an await.
 */
#include "screens/kasir/kasir_pelanggan.h"

#include "data/akses.h"
#include "data/pengguna.h"
#include "screens/kasir/dialog_pelanggan_baru.h"
#include "screens/kasir/kasir_page_state.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "widgets/dialog/dialog_pembelian.h"

#include <QPointer>
#include <QRegularExpression>

#include <memory>

namespace {

// What the dialog returns for one choice: jenis tells a found customer from the two footer
// buttons, and pelanggan is filled only for a found customer.
struct PilihanPelanggan {
    enum class Jenis { pelanggan, tanpa, baru };
    Jenis jenis = Jenis::pelanggan;
    std::optional<Pelanggan> pelanggan;
    QString cari;  // the search text when the row was picked
};

// Second line of a result row. Example: empty telepon, tipe "grosir", persenDiskon 10 gives "— ·
// grosir · 10%"; a discount below 1 adds no percent part.
QString keterangan(const Pelanggan& p)
{
    QString ket = p.telepon.isEmpty() ? QStringLiteral("—") : p.telepon;
    ket += QStringLiteral(" · ") + p.tipe;
    if (p.persenDiskon >= 1)
        ket += QStringLiteral(" · %1%").arg(p.persenDiskon);
    return ket;
}

} // namespace

namespace kasir_pelanggan {

QString namaUsulan(const QString& cari)
{
    // Compiled once and shared by every call.
    static const QRegularExpression huruf(QStringLiteral("[A-Za-z]"));
    const QString t = cari.trimmed();
    return t.contains(huruf) ? t : QString();
}

QCoro::Task<void> pilih(QWidget* konteks, KasirPageState* state, Kilas kilas)
{
    if (const auto tolak = state->tolakPilihPelanggan()) {
        kilas(*tolak, false);
        co_return;
    }
    // The id of the note's current customer, captured by value so the "dipilih" mark compares
    // against the choice as it stood when the dialog opened.
    const std::optional<qint64> sekarang =
        state->nota().pelanggan ? std::optional<qint64>(state->nota().pelanggan->id) : std::nullopt;
    using P = PilihanPelanggan;
    // The rows are the customers found; "Tanpa pelanggan" and "+ Pelanggan
    // Baru" are footer buttons, so Enter on the search field takes only a
    // highlighted customer.
    dialog_pembelian::Pemuat<P> pemuat = [sekarang](QString q) -> QCoro::Task<QList<ItemCari<P>>> {
        QList<ItemCari<P>> rows;
        // Each search text awaits a fresh query, and q goes into every row so the new-customer
        // path can propose a name from it.
        const QList<Pelanggan> hasil = co_await kasir_api::cariPelanggan(q);
        for (const Pelanggan& p : hasil)
            rows.append({P{P::Jenis::pelanggan, p, q}, p.nama, keterangan(p),
                p.id == sekarang ? QStringLiteral("dipilih") : QString()});
        co_return rows;
    };
    dialog_pembelian::OpsiPencarian<P> opsi{
        .kaki = {{QStringLiteral("Tanpa pelanggan"), GayaTombol::abu,
                     [](const QString& q) { return P{P::Jenis::tanpa, std::nullopt, q}; }},
            {QStringLiteral("+ Pelanggan Baru"), GayaTombol::garis,
                [](const QString& q) { return P{P::Jenis::baru, std::nullopt, q}; }}},
        .ukuran = QSize(460, 420),
        .teksMemuat = QStringLiteral("Mencari…"),
    };
    // The dialog is awaited, so the state or the page may be destroyed meanwhile; these guards are
    // checked after every await.
    QPointer<KasirPageState> self(state);
    QPointer<QWidget> layar(konteks);
    const std::optional<P> hasil = co_await dialog_pembelian::tampilkanPencarian<P>(konteks, pemuat,
        QStringLiteral("Pilih Pelanggan"), QStringLiteral("Pelanggan tidak ditemukan."),
        QStringLiteral("Cari nama atau nomor HP…"), std::move(opsi));
    // An empty optional means the dialog was closed without a choice, and nothing changes.
    if (!hasil || !self || !layar)
        co_return;
    // Only the new-customer case falls through to the code below; the other two return once the
    // state has the choice.
    switch (hasil->jenis) {
    case P::Jenis::pelanggan:
        state->pilihPelanggan(hasil->pelanggan);
        co_return;
    case P::Jenis::tanpa:
        state->pilihPelanggan(std::nullopt);
        co_return;
    case P::Jenis::baru:
        break;
    }
    const auto& pengguna = layanan::penggunaAktif()();
    // A missing active user counts as no permission.
    if (!pengguna || !akses::aksesDiizinkan(*pengguna, {QStringLiteral("pelanggan.create")})) {
        kilas(QStringLiteral("Akun ini tidak punya izin menambah pelanggan."), true);
        co_return;
    }
    const std::optional<Pelanggan> baru = co_await dialog_pelanggan_baru::tampilkanDialogPelangganBaru(
        konteks, namaUsulan(hasil->cari), state->pelaksanaPelanggan());
    if (!baru || !self || !layar)
        co_return;
    // The note may have changed under the dialog (a work order handed over,
    // a sale shown): said only when the note took the customer.
    state->pilihPelanggan(*baru);
    // pilihPelanggan returns early when the note is locked or has a work order, so the note's
    // customer is read back to see whether it changed.
    const std::optional<Pelanggan>& dipakai = state->nota().pelanggan;
    if (dipakai && dipakai->id == baru->id)
        kilas(QStringLiteral("Pelanggan ") + baru->nama + QStringLiteral(" ditambahkan."), false);
    else if (const auto tolak = state->tolakPilihPelanggan())
        kilas(*tolak, true);
}

} // namespace kasir_pelanggan
