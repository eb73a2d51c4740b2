#pragma once
// The platform services the host program hands to the application when it
// starts, in this order: file-open dialog, secure storage, printing,
// display information, window management. What the host leaves out, the
// application's own implementation (Qt, the keyring, CUPS) provides.
#include "services/jendela.h"
#include "services/penyimpanan_aman.h"
#include "services/platform_cetak.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// 1. The system's file-open dialog.
class PemilihBerkas {
public:
    virtual ~PemilihBerkas() = default;
    // The path of the file the user picked; none when cancelled. `ekstensi`
    // are the accepted name endings without the dot ("pdf", "png").
    virtual QCoro::Task<std::optional<QString>> pilihBerkas(QString judul, QStringList ekstensi) = 0;
};

// 4. What the primary display reports.
class InfoLayarPlatform {
public:
    virtual ~InfoLayarPlatform() = default;
    // None when the display cannot be asked.
    virtual std::optional<jendela::InfoLayar> layarUtama() = 0;
};

// 5. The main window, frameless: the application draws its own title bar.
class PengelolaJendela {
public:
    virtual ~PengelolaJendela() = default;
    // Sizes the window from the display, centres it, hides the title bar,
    // shows it and gives it focus.
    virtual void siapkan() = 0;
    virtual bool maksimal() const = 0;
    virtual void besarkan() = 0;
    virtual void pulihkan() = 0;
    virtual void kecilkan() = 0;
    virtual void tutup() = 0;
    // Lets the system move the window with the pointer that is down.
    virtual bool mulaiGeser() = 0;
};

struct LayananPlatform {
    std::shared_ptr<PemilihBerkas> pemilihBerkas;
    std::shared_ptr<PenyimpananAman> penyimpananAman; // 2
    std::shared_ptr<PlatformCetak> pencetakan; // 3
    std::shared_ptr<InfoLayarPlatform> infoLayar;
    std::shared_ptr<PengelolaJendela> pengelolaJendela;
};

namespace platform_host {

// Takes the host's services, each member over the one in use; printing
// becomes the print pipeline's platform at once.
void serahkan(const LayananPlatform& layanan);

// The services in use; members the host did not hand are empty until the
// application's own are handed.
const LayananPlatform& aktif();

} // namespace platform_host
