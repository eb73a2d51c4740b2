/*
 * Builds the application's own LayananPlatform from Qt: a file dialog, the primary screen's sizes,
 * and window operations on the main window, plus the keyring and PlatformCetakUi. bawaan() returns
 * new instances on each call, in LayananPlatform's member order, ready for
 * platform_host::serahkan.
 */
#include "services/platform_host_ui.h"

#include "services/jendela_ui.h"
#include "services/operasi_jendela_ui.h"
#include "services/platform_cetak_ui.h"

#include <QApplication>
#include <QCoroSignal>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace platform_host {
namespace {

class PemilihBerkasQt final : public PemilihBerkas {
public:
    QCoro::Task<std::optional<QString>> pilihBerkas(QString judul, QStringList ekstensi) override
    {
        QStringList pola;
        for (const QString& e : ekstensi)
            pola << QStringLiteral("*.") + e;
        // The dialog stays alive until its answer is read: the wait for
        // "finished" resumes through the event loop, after a dialog deleted
        // on close would be gone (and the wait with it).
        QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow(), judul);
        dialog->setFileMode(QFileDialog::ExistingFile);
        if (!pola.isEmpty())
            dialog->setNameFilter(pola.join(QLatin1Char(' ')));
        dialog->open();
        const int hasil = co_await qCoro(dialog.data(), &QDialog::finished);
        // The QPointer is null when the dialog was destroyed while it was open; that reads as
        // cancelled.
        if (!dialog)
            co_return std::nullopt;
        const QStringList dipilih = dialog->selectedFiles();
        // The selected files are read before deleteLater, and the dialog is deleted on the event
        // loop rather than at once.
        dialog->deleteLater();
        if (hasil != QDialog::Accepted || dipilih.isEmpty())
            co_return std::nullopt;
        co_return dipilih.constFirst();
    }
};

class InfoLayarQt final : public InfoLayarPlatform {
public:
    std::optional<jendela::InfoLayar> layarUtama() override
    {
        const QScreen* layar = QGuiApplication::primaryScreen();
        if (!layar)
            return std::nullopt;
        // The first size leaves out the areas the system reserves; the second is the whole screen.
        return jendela::InfoLayar{layar->availableGeometry().size(), layar->geometry().size()};
    }
};

class PengelolaJendelaQt final : public PengelolaJendela {
public:
    void siapkan() override { jendela::siapkanJendela(); }
    bool maksimal() const override { return operasi_jendela::maksimal(jendela::jendelaUtama()); }
    void besarkan() override { operasi_jendela::besarkan(jendela::jendelaUtama()); }
    void pulihkan() override { operasi_jendela::pulihkan(jendela::jendelaUtama()); }
    void kecilkan() override { operasi_jendela::kecilkan(jendela::jendelaUtama()); }
    void tutup() override { operasi_jendela::tutup(jendela::jendelaUtama()); }
    bool mulaiGeser() override { return operasi_jendela::mulaiGeser(jendela::jendelaUtama()); }
};

} // namespace

LayananPlatform bawaan()
{
    // This PlatformCetakUi is a second instance beside the one installed at load; handing it over
    // installs a CetakDariHost around it.
    return {std::make_shared<PemilihBerkasQt>(), penyimpanan_aman::keyring(),
            std::make_shared<PlatformCetakUi>(), std::make_shared<InfoLayarQt>(),
            std::make_shared<PengelolaJendelaQt>()};
}

} // namespace platform_host
