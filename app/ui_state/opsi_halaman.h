#pragma once
// What a list page's state takes from the shell around it: the menu it
// opens, the logged-in user and the search delay. A state's Opsi derives
// from it; the page fills it with Sesi::opsiHalamanDari.
#include "data/menu.h"
#include "data/pengguna.h"

#include <chrono>
#include <functional>
#include <optional>

struct OpsiHalaman {
    // Opens a menu entry of the shell (none: nothing opens).
    std::function<void(Menu)> bukaMenu{};
    // The logged-in user (none: no user).
    std::function<std::optional<PenggunaContoh>()> pengguna{};
    // The pause after typing in the search field before the list loads.
    std::chrono::milliseconds tundaCari{300};
};
