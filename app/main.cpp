#include "main.h"

#include "screens/root/pelta_app.h"
#include "services/fon.h"
#include "services/jendela_ui.h"
#include "services/layanan.h"
#include "services/pembaruan.h"
#include "services/pembuka_tautan.h"
#include "services/pengaturan_cetak.h"
#include "services/tautan_ui.h"
#include "theme/tema.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Background of the window until the root view paints its own.
constexpr QRgb warnaLatar = 0xFFF4F5F7;

} // namespace

namespace main {

QCoro::Task<void> main()
{
    jendela::aturWarnaLatar(QColor::fromRgba(warnaLatar));
    jendela::siapkanJendela();
    // The first frame is the empty window; everything that can wait (font
    // registration, the keyring, the network) comes after it. No text is
    // drawn before the root view, which comes after the fonts.
    co_await jendela::tungguFramePertama();
    fon::muatFon(fon::folderFon());
    // The automatic theme follows the shop's profit signal while somebody is logged in.
    Tema::ambilSinyal = &layanan::sinyalUntung;
    Tema::pasangStatusMasuk(&layanan::penggunaAktif(), [] { return layanan::penggunaAktif()().has_value(); });
    co_await Tema::muat();
    co_await pengaturan_cetak::muatPengaturanCetak();
    co_await layanan::siapkanLayanan();
    // Now and every three hours for the whole run; nothing waits for it.
    pembaruan::pembukaUrl() = [](const QString& alamat) {
        return pembuka_tautan::bukaAman(tautan_ui::pembukaSistem(), alamat);
    };
    pembaruan::mulaiPemeriksaanPembaruan();
    jendela::aturAkar(new PeltaApp);
}

} // namespace main

extern "C" int ovra_app_main(int, const char* const*)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ovra POS"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ovra"));
    QCoro::connect(main::main(), qApp, [] {});
    return 0;
}
