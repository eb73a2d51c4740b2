/*
 * Builds what PelaksanaAksi needs for one proof upload or removal on a draft: what was sent, its
 * kind, the record keys, a display name, a check that tells whether a write with a lost answer
 * took effect, and the reload to run. Both checks read the draft's current proofs through kini and
 * answer false when kini is empty or yields none.
 */
#include "screens/pembelian/belanja/bukti_draf_state.h"

#include "ui_state/jenis_tulisan.h"

#include <algorithm>

namespace bukti_draf {

KunciRekaman rekaman(const Draf& d)
{
    // With no code the key falls back to the id under kind "belanja", so draft 42 keys as "42" and
    // still matches its other writes keyed the same way.
    return d.kode.isEmpty() ? KunciRekaman::kode(QString::number(d.id), QStringLiteral("belanja"))
                            : KunciRekaman::kode(d.kode);
}

namespace {

QString namaDraf(const Draf& d)
{
    return d.kode.isEmpty() ? QStringLiteral("draf belanja #") + QString::number(d.id) : d.kode;
}

} // namespace

PelaksanaAksi::TanpaId unggah(const Draf& d, const QString& nama, Kini kini,
                              PelaksanaAksi::Tugas muatTersentuh)
{
    // The proof ids at the press, so the check below counts only proofs that appeared afterwards.
    QList<qint64> ada;
    for (const LampiranBelanja& l : d.lampiran)
        ada.append(l.id);
    return {.kiriman = QStringLiteral("Bukti ") + nama,
            .jenis = jenis_tulisan::bukti,
            .kunci = {rekaman(d)},
            .nama = namaDraf(d),
            .berlaku =
                [kini = std::move(kini), ada, nama] {
                    // Stored once a proof with the same name and an id not seen at the press shows
                    // up: ids {4, 7} at the press, then {4, 7, 9 "nota.jpg"}, means "nota.jpg"
                    // went up.
                    const std::optional<QList<LampiranBelanja>> l = kini ? kini() : std::nullopt;
                    return l && std::any_of(l->cbegin(), l->cend(), [&](const LampiranBelanja& x) {
                               return !ada.contains(x.id) && x.nama == nama;
                           });
                },
            .muatTersentuh = std::move(muatTersentuh)};
}

PelaksanaAksi::TanpaId hapus(const Draf& d, const LampiranBelanja& l, Kini kini,
                             PelaksanaAksi::Tugas muatTersentuh)
{
    return {.kiriman = QStringLiteral("Penghapusan bukti ") + l.nama,
            .jenis = jenis_tulisan::buktiHapus,
            .kunci = {rekaman(d), KunciRekaman::kode(QString::number(l.id), QStringLiteral("bukti"))},
            .nama = namaDraf(d),
            .berlaku =
                [kini = std::move(kini), id = l.id] {
                    const std::optional<QList<LampiranBelanja>> x = kini ? kini() : std::nullopt;
                    // The removal counts as stored only when the reloaded proofs no longer hold
                    // that id.
                    return x && std::none_of(x->cbegin(), x->cend(), [id](const LampiranBelanja& y) {
                               return y.id == id;
                           });
                },
            .muatTersentuh = std::move(muatTersentuh)};
}

} // namespace bukti_draf
