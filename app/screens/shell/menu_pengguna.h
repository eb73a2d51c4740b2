#pragma once
// The entries of the top bar's user menu for a user.
#include "data/pengguna.h"
#include "widgets/menu_munculan.h"

#include <functional>

namespace menu_pengguna {

struct Aksi {
    std::function<void()> tutupShift;
    std::function<void()> riwayatShift;
    std::function<void()> temaWarna;
    std::function<void()> kirimanBelumJelas;
    std::function<void()> keluar;
};

// The header (name; role · branch; shift), a divider, then "Tutup shift…"
// and "Riwayat shift…" as the permission set allows, "Tema warna…",
// "Kiriman belum jelas…" (the list of kept writes whose answer was lost)
// and "Keluar / ganti pengguna".
QList<MenuMunculan::Entri> entri(const PenggunaContoh& u, const Aksi& aksi);

} // namespace menu_pengguna
