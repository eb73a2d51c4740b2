#pragma once
// The application's own platform services (Qt's file dialog and windows,
// the user's keyring, CUPS), for a host that hands no others.
#include "services/platform_host.h"

namespace platform_host {

LayananPlatform bawaan();

} // namespace platform_host
