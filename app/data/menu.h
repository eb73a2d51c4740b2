#pragma once
// The sixteen pages of the shell, in menu order, with their labels and the
// permission keys that open them (any one suffices).
#include <QList>
#include <QString>
#include <QStringList>

struct PenggunaContoh;

class Menu {
public:
    enum Nilai : int {
        kasir,
        workOrder,
        estimasi,
        booking,
        riwayatServis,
        stok,
        opname,
        transferStok,
        pembelian,
        pelanggan,
        riwayat,
        uangMuka,
        pengeluaran,
        kasBank,
        laporan,
        pengaturan,
    };

    constexpr Menu(Nilai n) : _n(n) {}
    constexpr operator Nilai() const { return _n; }

    QString label() const;
    // The entry's own value name ("kasir", "riwayatServis"), used in page keys.
    QString nama() const;
    QStringList izin() const;
    // Whether the user may open the entry; reports decide "Laporan".
    bool bisa(const PenggunaContoh& u) const;

    // Every entry in menu order.
    static QList<Menu> semua();
    // The entries the user may open, in menu order.
    static QList<Menu> untuk(const PenggunaContoh& u);

private:
    Nilai _n;
};
