#include "main.h"

#include <QCoreApplication>
#include <QWidget>

namespace main {

QCoro::Task<void> main()
{
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Ovra POS"));
    w->resize(1366, 768);
    w->show();
    co_return;
}

} // namespace main

extern "C" int ovra_app_main(int, const char* const*)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ovra POS"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ovra"));
    main::main();
    return 0;
}
