#pragma once
// The system's link opener: the default browser through QDesktopServices and
// the system clipboard.
#include "services/pembuka_tautan.h"

namespace tautan_ui {

PembukaTautan& pembukaSistem();

} // namespace tautan_ui
