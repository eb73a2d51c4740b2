// Linked only into programs that run from the build tree (tests and
// benchmarks): they find the assets in the source tree when none lie beside
// them. The shipped program has no such fallback.
#include "utils/aset.h"

namespace {

[[maybe_unused]] const bool terpasang = [] {
    aset::aturCadangan(QStringLiteral(OVRA_SOURCE_ASSETS_DIR));
    return true;
}();

} // namespace
