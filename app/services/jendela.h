#pragma once
// Sizing of the main window from the primary display.
#include <QSize>

#include <optional>

namespace jendela {

// What the display reports, in logical pixels.
struct InfoLayar {
    QSize terlihat;  // the area without the task bar; empty when not given
    QSize penuh;     // the whole display
};

struct UkuranJendela {
    QSize awal;
    QSize minimum;
    bool maksimalkan = false;
    bool operator==(const UkuranJendela&) const = default;
};

// Initial size, minimum size and whether to maximise; none (the display
// could not be asked) gives the fixed sizes.
UkuranJendela ukuranAwal(std::optional<InfoLayar> layar);

} // namespace jendela
