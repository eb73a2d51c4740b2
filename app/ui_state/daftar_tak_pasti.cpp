/*
 * Turns the memory's kept writes into the entries the list of unknown writes shows. Each entry
 * tells when it was sent, in local time, then what is known of it: still on its way, a sale
 * (marked by a request id) that waits to be sent again from the cashier, or another write with the
 * reason its answer was lost and what the reload after it showed. Only sales get a question before
 * they are checked off.
 */
#include "ui_state/daftar_tak_pasti.h"

#include "utils/format.h"

namespace daftar_tak_pasti {

namespace {

Entri entri(const IngatanTakPasti& ingatan, const IngatanTakPasti::Catatan& c)
{
    Entri e;
    e.id = c.id;
    e.kiriman = c.kiriman;
    // A sale is known by its request id.
    e.penjualan = !c.idPermintaan.isEmpty();
    e.masihDikirim = ingatan.sedangDikirim(c.idPermintaan);
    const QDateTime lokal = c.waktu.toLocalTime();
    e.dikirim = QStringLiteral("Dikirim %1 %2").arg(format::tglRingkas(lokal), format::jamMenit(lokal));
    // A write still on its way returns early, with neither a failure reason nor a reload text.
    if (e.masihDikirim) {
        e.keadaan = QStringLiteral("Masih dikirim.");
        return e;
    }
    // Only writes that are not sales name why their answer was lost: a timeout or a broken
    // connection.
    if (!e.penjualan)
        e.dikirim += c.habisWaktu ? QStringLiteral(" · server terlambat menjawab")
                                  : QStringLiteral(" · koneksi terputus");
    const QString dibaca = tanya_tak_pasti::dibacaTadi(c);
    if (e.penjualan)
        e.keadaan =
            QStringLiteral("Belum jelas. Notanya dikunci di Kasir; “BAYAR (F12)” di sana mengirimnya lagi "
                           "tanpa tercatat ganda.");
    else
        e.keadaan = dibaca.isEmpty()
            ? QStringLiteral("Belum jelas: yang dimuat ulang sesudahnya tidak menunjukkannya.")
            : QStringLiteral("Belum jelas. ") + dibaca;
    return e;
}

} // namespace

QList<Entri> susun(const IngatanTakPasti& ingatan)
{
    // What is kept is unknown: a write known stored is not kept.
    QList<Entri> hasil;
    const QList<IngatanTakPasti::Catatan>& semua = ingatan.semua();
    // The memory's entries are walked from the last to the first, and any write already known
    // stored is skipped.
    for (auto c = semua.crbegin(); c != semua.crend(); ++c)
        if (c->belumJelas())
            hasil.append(entri(ingatan, *c));
    return hasil;
}

std::optional<tanya_tak_pasti::Pertanyaan> tanyaPeriksa(const Entri& e)
{
    if (!e.penjualan)
        return std::nullopt;
    return tanya_tak_pasti::Pertanyaan{
        QStringLiteral("Penjualan sudah diperiksa?"),
        e.kiriman +
            QStringLiteral(" belum jelas tersimpan. Tandai sudah diperiksa hanya bila penjualan itu sudah "
                           "ada di Riwayat Transaksi: catatannya dihapus dan nota yang dikunci di Kasir "
                           "dikosongkan. Bila belum ada, kirim dengan “BAYAR (F12)” di Kasir."),
        QStringLiteral("Sudah Ada di Riwayat")};
}

} // namespace daftar_tak_pasti
