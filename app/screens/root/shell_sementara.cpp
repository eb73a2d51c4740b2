/*
 * Placeholder for the shell. It shows the user's name, role and start entry label, plus a logout
 * button. The button starts a logout coroutine. This widget never replaces itself; that happens in
 * whatever watches the active user.
 */
#include "screens/root/shell_sementara.h"

#include "screens/jendela/strip_jendela.h"
#include "services/layanan.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QCoro::Task<void> keluar()
{
    co_await layanan::keluar();
}
} // namespace

ShellSementara::ShellSementara(const PenggunaContoh& pengguna, Menu mulai, QWidget* parent)
    : QWidget(parent), _pengguna(pengguna), _mulai(mulai)
{
    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->addWidget(new StripJendela);
    luar->addStretch(1);
    // The name is a large centred title; the role and entry label follow on a smaller grey line.
    auto* nama = ringkas::tx(pengguna.nama, kit::t(20, 700, kit::rgba(warna::judul)), Qt::AlignHCenter);
    nama->setObjectName(QStringLiteral("nama-pengguna"));
    luar->addWidget(nama);
    luar->addWidget(ringkas::tx(pengguna.peran + QStringLiteral(" · ") + mulai.label(),
        kit::t(13, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter));
    luar->addSpacing(16);
    // The lambda starts the coroutine and drops its task; the logout continues on its own.
    auto* tombol = new Tbl({.label = QStringLiteral("Keluar / ganti pengguna"), .saatTekan = [] { keluar(); }});
    tombol->setObjectName(QStringLiteral("tombol-keluar"));
    luar->addWidget(tombol, 0, Qt::AlignHCenter);
    luar->addStretch(1);
}
