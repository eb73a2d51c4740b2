/*
 * Gives the program one process-wide link opener that opens URLs with QDesktopServices and copies
 * text to the system clipboard.
 */
#include "services/tautan_ui.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace tautan_ui {
namespace {

class PembukaSistem : public PembukaTautan {
public:
    bool buka(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    void salin(const QString& teks) override { QGuiApplication::clipboard()->setText(teks); }
};

} // namespace

PembukaTautan& pembukaSistem()
{
    // A function-local static, created on first call, so every caller shares the same instance.
    static PembukaSistem p;
    return p;
}

} // namespace tautan_ui
