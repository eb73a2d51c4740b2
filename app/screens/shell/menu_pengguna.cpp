/*
 * Builds the entries of the user-menu popup. First comes a header widget with the display name,
 * the role with the branch, and the shift when there is one, then a divider. Then come the action
 * entries, each carrying its callback from Aksi, and only the two shift entries depend on the
 * user's permission strings.
 */
#include "screens/shell/menu_pengguna.h"

#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QVBoxLayout>

namespace menu_pengguna {

namespace {

QWidget* kepala(const PenggunaContoh& u)
{
    auto* w = new QWidget;
    // Margins 12/6/12/8 with 2 px between lines; the name is larger and bold, and the two lines
    // under it share one grey style.
    auto* kolom = tataKotak<QVBoxLayout>(w, {12, 6, 12, 8}, 2);
    const kit::Gaya abu = kit::t(11, 400, kit::rgba(warna::sekunder));
    kolom->addWidget(new Teks(u.namaTampil(), kit::t(12.5, 700)));
    QString peran = u.peran;
    // The branch is appended only when known, e.g. role "Kasir" with branch "Pusat" reads "Kasir ·
    // Pusat".
    if (!u.namaCabang.isEmpty())
        peran += QStringLiteral(" · ") + u.namaCabang;
    kolom->addWidget(new Teks(peran, abu));
    // The shift line appears only when the user has a shift.
    if (u.shift)
        kolom->addWidget(new Teks(format::labelShift(u.shift->nama) + QStringLiteral(" · ") + u.shift->jam(), abu));
    return w;
}

// True when either of the two permission names is present in izin.
bool punya(const PenggunaContoh& u, const char* a, const char* b)
{
    return u.izin.contains(QLatin1String(a)) || u.izin.contains(QLatin1String(b));
}

} // namespace

QList<MenuMunculan::Entri> entri(const PenggunaContoh& u, const Aksi& aksi)
{
    QList<MenuMunculan::Entri> e;
    // The header is an entry with only its widget set, placed first and followed by the divider.
    e.append(MenuMunculan::Entri{.kepala = kepala(u)});
    e.append(MenuMunculan::Entri{.pemisah = true});
    // The permission set is read directly: the owner account does not pass
    // these two on its owner status alone.
    if (punya(u, "tutup-shift.create", "kasir.create"))
        e.append(MenuMunculan::Entri{.label = QStringLiteral("Tutup shift…"), .aksi = aksi.tutupShift});
    // Read or create permission on the shift close both grant history, so a user who may create it
    // sees both entries; kasir.create alone gives only the close entry.
    if (punya(u, "tutup-shift.read", "tutup-shift.create"))
        e.append(MenuMunculan::Entri{.label = QStringLiteral("Riwayat shift…"), .aksi = aksi.riwayatShift});
    // These three entries are added for every user.
    e.append(MenuMunculan::Entri{.label = QStringLiteral("Tema warna…"), .aksi = aksi.temaWarna});
    e.append(MenuMunculan::Entri{.label = QStringLiteral("Kiriman belum jelas…"), .aksi = aksi.kirimanBelumJelas});
    e.append(MenuMunculan::Entri{.label = QStringLiteral("Keluar / ganti pengguna"),
        .gaya = kit::t(12, 400, kit::rgba(warna::galat)),
        .aksi = aksi.keluar});
    return e;
}

} // namespace menu_pengguna
