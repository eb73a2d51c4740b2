/*
 * Keeps the five plug-in libraries in a static array built on first call. Each is registered by
 * getting a registrar under its name and passing it to the library's entry.
 */
#include "plugins.h"

#include "plugin_entries.h"

const std::array<PluginLibrary, 5>& windowsPlugins()
{
    static const std::array<PluginLibrary, 5> plugins{{
        {"PemilihBerkasPlugin", PemilihBerkasPluginRegisterWithRegistrar},
        {"PenyimpananAmanPlugin", PenyimpananAmanPluginRegisterWithRegistrar},
        {"PencetakanPlugin", PencetakanPluginRegisterWithRegistrar},
        {"InfoLayarPlugin", InfoLayarPluginRegisterWithRegistrar},
        {"PengelolaJendelaPlugin", PengelolaJendelaPluginRegisterWithRegistrar},
    }};
    return plugins;
}

void registerWindowsPlugins(Engine& engine)
{
    // Registers in array order. Each entry ignores a null registrar.
    for (const PluginLibrary& plugin : windowsPlugins())
        plugin.registerWithRegistrar(engine.registrarForPlugin(plugin.registrarName));
}
