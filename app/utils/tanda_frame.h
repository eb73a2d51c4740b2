#pragma once
// For the start-up benchmark: when OVRA_TANDA_FRAME is set, the first
// exposed and painted frame of a window prints the monotonic clock in
// nanoseconds to stderr ("ovra-frame-pertama <ns>"). The bare yardstick
// window compiles the same source, so both use exactly the same mark.
class QWindow;

namespace tanda_frame {

// Install before the window is shown.
void pasang(QWindow* jendela);

} // namespace tanda_frame
