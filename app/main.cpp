#include "main.h"

#include "screens/root/layar_gagal_mulai.h"
#include "screens/root/pelta_app.h"
#include "services/fon.h"
#include "services/jendela_ui.h"
#include "services/layanan.h"
#include "services/pembaruan.h"
#include "services/pengaturan_cetak.h"
#include "services/platform_host_ui.h"
#include "services/terjemahan_qt_ui.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Background of the window until the root view paints its own.

QCoro::Task<void> mulai()
{
    const LayananPlatform& platform = platform_host::aktif();
    jendela::aturWarnaLatar(QColor::fromRgba(warna::latarJendela));
    platform.pengelolaJendela->siapkan();
    // The first frame is the empty window; everything that can wait (font
    // registration, the keyring, the network) comes after it. No text is
    // drawn before the root view, which comes after the fonts.
    co_await jendela::tungguFramePertama();
    fon::muatFon(fon::folderFon());
    // Qt's own dialogs and menus in Indonesian.
    terjemahan_qt::pasang();
    // The automatic theme follows the shop's profit signal while somebody is logged in.
    Tema::pasangStatusMasuk(&layanan::penggunaAktif(), [] { return layanan::penggunaAktif()().has_value(); });
    Tema::SumberSinyal sinyal = &layanan::sinyalUntung;
    co_await Tema::muat(std::move(sinyal));
    co_await pengaturan_cetak::muatPengaturanCetak();
    ApiKlien::Opsi opsi = ApiKlien::opsiBawaan();
    opsi.namaPerangkat = layanan::namaPc();
    co_await layanan::siapkanLayanan(std::move(opsi), platform.penyimpananAman);
    // Now and every three hours for the whole run; nothing waits for it.
    pembaruan::mulaiPemeriksaanPembaruan();
    jendela::aturAkar(new PeltaApp);
}

} // namespace

namespace main {

QCoro::Task<void> main()
{
    gagal_mulai::Mulai langkah = &mulai;
    co_await gagal_mulai::jaga(std::move(langkah));
}

} // namespace main

extern "C" int ovra_app_mulai(int, const char* const*, const LayananPlatform* layanan)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ovra POS"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ovra"));
    platform_host::serahkan(*ovra_layanan_platform());
    if (layanan)
        platform_host::serahkan(*layanan);
    QCoro::connect(main::main(), qApp, [] {});
    return 0;
}

extern "C" int ovra_app_main(int argc, const char* const* argv) { return ovra_app_mulai(argc, argv, nullptr); }

extern "C" const LayananPlatform* ovra_layanan_platform()
{
    static const LayananPlatform sendiri = platform_host::bawaan();
    return &sendiri;
}
