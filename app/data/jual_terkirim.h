#pragma once
// A sale as it went out to the service: its request body with the client
// request id the service dedupes (sent again exactly as it is), the note as
// it was sold, its totals and the payment chosen (the locked note shown,
// and the receipt once the service answers). While the sale's outcome is
// unknown the cashier keeps its JSON form in the app's memory of lost
// writes on this computer, and reads it back after a new login or a
// restart.
#include "data/bayar_nota.h"
#include "data/kasir_aturan.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct JualTerkirim {
    Json badan;
    NotaKasir nota;
    TotalNota total;
    RingkasBayar ringkas;
    PilihanBayar pilihan;
    // When it was first sent (its resends keep it).
    QDateTime waktu{};
};

namespace jual_terkirim {

// The body's client request id; empty when it has none.
QString idPermintaan(const JualTerkirim& j);
// The sale as the questions name it: "Penjualan 2 item, Rp 97.680".
QString kiriman(const JualTerkirim& j);
// Whether a note at that total sells what j sold: the same lines (items and
// quantities, whatever their order), for the same work order, at the same
// total.
bool samaIsi(const JualTerkirim& j, const NotaKasir& nota, const TotalNota& total);

Json keJson(const JualTerkirim& j);
// None for anything but what keJson writes: a member missing or of another
// kind, an unknown method or discount, or a body without its request id.
std::optional<JualTerkirim> dariJson(const Json& j);

} // namespace jual_terkirim
