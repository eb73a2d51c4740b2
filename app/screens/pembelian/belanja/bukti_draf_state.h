#pragma once
// The proofs of a draft purchase written one by one (a proof uploaded, a
// proof removed), as writes of that draft: keyed by the draft's code as its
// posting, its deletion and its changes are, so that after a lost answer on
// any of them every other change of the draft asks first, a proof
// included. Known stored once the draft, reloaded, lists the uploaded proof
// it did not list at the press, or no longer lists the removed one.
// Widget-free.
#include "data/belanja.h"
#include "ui_state/pelaksana_aksi.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace bukti_draf {

// The draft as the screen showed it at the press: its id, its code (empty
// when not known: the draft is then named by its id) and its proofs.
struct Draf {
    qint64 id = 0;
    QString kode{};
    QList<LampiranBelanja> lampiran{};
};

// The draft's proofs as the reload shows them; none while the screen does
// not show that draft.
using Kini = std::function<std::optional<QList<LampiranBelanja>>()>;

// The draft as the memory of lost writes knows it.
KunciRekaman rekaman(const Draf& d);

// The upload of proof `nama` to d.
PelaksanaAksi::TanpaId unggah(const Draf& d, const QString& nama, Kini kini,
                              PelaksanaAksi::Tugas muatTersentuh);
// The removal of proof l from d.
PelaksanaAksi::TanpaId hapus(const Draf& d, const LampiranBelanja& l, Kini kini,
                             PelaksanaAksi::Tugas muatTersentuh);

} // namespace bukti_draf
