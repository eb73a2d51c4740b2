// The plug-in libraries themselves are built with the toolkit for Windows;
// what this program does with each is open its channel to the application.
#include "plugin_entries.h"

namespace {

void open(PluginRegistrar* registrar, const char* channel)
{
    if (registrar)
        registrar->openChannel(channel);
}

} // namespace

void PemilihBerkasPluginRegisterWithRegistrar(PluginRegistrar* r)
{
    open(r, "ovra/pemilih_berkas");
}
void PenyimpananAmanPluginRegisterWithRegistrar(PluginRegistrar* r)
{
    open(r, "ovra/penyimpanan_aman");
}
void PencetakanPluginRegisterWithRegistrar(PluginRegistrar* r)
{
    open(r, "ovra/pencetakan");
}
void InfoLayarPluginRegisterWithRegistrar(PluginRegistrar* r)
{
    open(r, "ovra/info_layar");
}
void PengelolaJendelaPluginRegisterWithRegistrar(PluginRegistrar* r)
{
    open(r, "ovra/pengelola_jendela");
}
