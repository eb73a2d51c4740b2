#include "main.h"

#include "services/fon.h"
#include "services/jendela_ui.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "theme/tema.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Background of the window until the root view paints its own.
constexpr QRgb warnaLatar = 0xFFF4F5F7;

QWidget* akarKosong()
{
    auto* akar = new QWidget;
    akar->setAutoFillBackground(true);
    QPalette p = akar->palette();
    p.setColor(QPalette::Window, QColor::fromRgba(warnaLatar));
    akar->setPalette(p);
    return akar;
}

} // namespace

namespace main {

QCoro::Task<void> main()
{
    fon::muatFon(fon::folderFon());
    jendela::aturWarnaLatar(QColor::fromRgba(warnaLatar));
    jendela::siapkanJendela();
    // The automatic theme follows the shop's profit signal while somebody is logged in.
    Tema::ambilSinyal = &layanan::sinyalUntung;
    Tema::pasangStatusMasuk(&layanan::penggunaAktif(), [] { return layanan::penggunaAktif()().has_value(); });
    co_await Tema::muat();
    co_await pengaturan_cetak::muatPengaturanCetak();
    co_await layanan::siapkanLayanan();
    jendela::aturAkar(akarKosong());
}

} // namespace main

extern "C" int ovra_app_main(int, const char* const*)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ovra POS"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ovra"));
    QCoro::connect(main::main(), qApp, [] {});
    return 0;
}
