#pragma once
// The five native plug-in libraries the application reaches the platform
// through, registered with the engine in this order.
#include "runtime.h"

#include <array>

struct PluginLibrary {
    // The name the plug-in's registrar is obtained under.
    const char* registrarName;
    // The library's registration entry.
    void (*registerWithRegistrar)(PluginRegistrar* registrar);
};

// File-open dialog, secure storage, printing, display information, window management.
const std::array<PluginLibrary, 5>& windowsPlugins();

void registerWindowsPlugins(Engine& engine);
