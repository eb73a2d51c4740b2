/*
 * Maps each menu entry to its value name, label and permission keys through one static table, and
 * decides which entries a user may open. The table is indexed by the enum value, so its row order
 * must stay the same as Menu::Nilai. semua walks the enum from first to last, and untuk filters
 * that list through bisa, which asks the akses functions.
 */
#include "data/menu.h"

#include "data/akses.h"
#include "data/pengguna.h"

namespace {

// One table row: the value name, the shown label and the permission keys.
struct Entri {
    const char* nama;
    const char* label;
    QStringList izin;
};

const QList<Entri>& tabel()
{
    // Built once on first use; row i must describe enum value i, because the accessors index by
    // _n.
    static const QList<Entri> t{
        {"kasir", "Kasir", {QStringLiteral("kasir.read"), QStringLiteral("kasir.create")}},
        {"workOrder", "Work Order", {QStringLiteral("wo.read")}},
        {"estimasi", "Estimasi", {QStringLiteral("estimasi.read")}},
        {"booking", "Booking", {QStringLiteral("booking.read")}},
        {"riwayatServis", "Riwayat Servis", {QStringLiteral("wo.read")}},
        {"stok", "Stok Barang", {QStringLiteral("stok.read")}},
        {"opname", "Stok Opname", {QStringLiteral("stok-opname.read")}},
        {"transferStok", "Transfer Stok", {QStringLiteral("transfer-stok.read")}},
        {"pembelian", "Pembelian", {QStringLiteral("purchase-order.read"), QStringLiteral("pembelian-langsung.read")}},
        {"pelanggan", "Pelanggan", {QStringLiteral("pelanggan.read")}},
        {"riwayat", "Riwayat Transaksi", {QStringLiteral("riwayat-transaksi.read")}},
        {"uangMuka", "Uang Muka", {QStringLiteral("kasir.read"), QStringLiteral("wo.read"), QStringLiteral("riwayat-transaksi.read")}},
        {"pengeluaran", "Pengeluaran", {QStringLiteral("pengeluaran.read")}},
        {"kasBank", "Kas & Bank", {QStringLiteral("lap-mutasi-kas.read"), QStringLiteral("pembayaran.update")}},
        {"laporan", "Laporan", {}},
        {"pengaturan", "Pengaturan", {}},
    };
    return t;
}

} // namespace

// Labels are read as UTF-8, value names as Latin-1.
QString Menu::label() const { return QString::fromUtf8(tabel().at(_n).label); }
QString Menu::nama() const { return QString::fromLatin1(tabel().at(_n).nama); }
QStringList Menu::izin() const { return tabel().at(_n).izin; }

bool Menu::bisa(const PenggunaContoh& u) const
{
    // Reports bypass the table's empty permission list and ask akses::adaLaporan instead.
    if (_n == laporan)
        return akses::adaLaporan(u);
    return akses::aksesDiizinkan(u, izin());
}

QList<Menu> Menu::semua()
{
    QList<Menu> m;
    // Relies on the enum values running without gaps from kasir to pengaturan.
    for (int i = kasir; i <= pengaturan; ++i)
        m.append(Menu(static_cast<Nilai>(i)));
    return m;
}

QList<Menu> Menu::untuk(const PenggunaContoh& u)
{
    QList<Menu> m;
    for (const Menu e : semua()) {
        if (e.bisa(u))
            m.append(e);
    }
    return m;
}
