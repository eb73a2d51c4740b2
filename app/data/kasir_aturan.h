#pragma once
// The note being built at the cashier as plain data, and the rules that
// decide what an action does to it: the stock limit, merging a repeated
// item into its line, a package's stock check and the work-order lock.
// Nothing here changes a note or knows of a widget; the cashier's state
// applies what these functions decide.
#include "data/kasir.h"

#include <QList>
#include <QString>

#include <map>
#include <optional>

struct NotaKasir {
    std::optional<WoAntrean> wo;
    QList<BarisNota> baris;
    std::optional<Pelanggan> pelanggan;
    bool mobil = false;
    std::optional<DiskonNota> diskon;
    std::optional<qint64> idDraf;
    // Stock the resumed held note already holds, by item id: it counts as
    // available for this note.
    std::map<qint64, qint64> tertahan;
};

namespace kasir {

// The quantity of an item this note may take: none without stock keeping.
std::optional<qint64> batasStok(const NotaKasir& n, const ItemKatalog& item);

// What adding one catalog item does.
struct RencanaTambah {
    enum class Jenis { baru, gabung, stokHabis, kunciWo, paket };
    Jenis jenis = Jenis::baru;
    int indeks = -1;  // gabung: the line the item joins
};
RencanaTambah rencanaTambah(const NotaKasir& n, const ItemKatalog& item);

// A line's quantity as it will be set: the kind's step and range, then the
// stock limit. `batas` is set when the stock limit cut it.
struct QtyBaru {
    double qty = 0;
    std::optional<qint64> batas;
};
QtyBaru qtyBaru(const NotaKasir& n, const BarisNota& b, double qty);

// The lines of a package, or the message why it cannot be added; a
// package priced above its contents adds with a warning in `pesan`.
struct HasilPaket {
    std::optional<QList<BarisNota>> baris;
    std::optional<QString> pesan;
};
HasilPaket barisPaket(const NotaKasir& n, const DetailPaket& d, const QString& namaPaket);
bool paketAda(const NotaKasir& n, qint64 paketId);

// Why a note taken from a work order takes no new items.
QString pesanKunciWo(const WoAntrean& wo);

qint64 persenPelanggan(const NotaKasir& n);
bool adaPelanggan(const NotaKasir& n);
TotalNota hitung(const NotaKasir& n, double persenPpn);

} // namespace kasir
