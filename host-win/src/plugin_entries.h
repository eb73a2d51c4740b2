#pragma once
// The registration entries of the native plug-in libraries. Each library
// hands its service to the engine through the registrar it is given.
#include "runtime.h"

void PemilihBerkasPluginRegisterWithRegistrar(PluginRegistrar* registrar);
void PenyimpananAmanPluginRegisterWithRegistrar(PluginRegistrar* registrar);
void PencetakanPluginRegisterWithRegistrar(PluginRegistrar* registrar);
void InfoLayarPluginRegisterWithRegistrar(PluginRegistrar* registrar);
void PengelolaJendelaPluginRegisterWithRegistrar(PluginRegistrar* registrar);
