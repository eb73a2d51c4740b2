/*
 * Sizes the main window from the display's work area, capped at 1366×768 and with a minimum of at
 * most 1280×720.
 */
#include "services/jendela.h"

#include <algorithm>

namespace jendela {

UkuranJendela ukuranAwal(std::optional<InfoLayar> layar)
{
    const UkuranJendela tetap{QSize(1366, 768), QSize(1280, 720), false};
    if (!layar)
        return tetap;
    const QSize area = layar->terlihat.isEmpty() ? layar->penuh : layar->terlihat;
    const int w = area.width();
    const int h = area.height();
    if (w < 400 || h < 300)
        return tetap;
    // For example, a 1280×680 area gives a start size of 1280×680, a minimum of 1280×680 and
    // maximise true, because 680 < 720.
    return UkuranJendela{
        QSize(std::min(1366, w), std::min(768, h)),
        QSize(std::min(1280, w), std::min(720, h)),
        w < 1280 || h < 720,
    };
}

} // namespace jendela
