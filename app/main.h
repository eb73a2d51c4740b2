#pragma once
// The application's entry point, called by the host once the toolkit runs.
#include <QCoroTask>

#if defined(_WIN32)
#define OVRA_EKSPOR __declspec(dllexport)
#else
#define OVRA_EKSPOR __attribute__((visibility("default")))
#endif

namespace main {

// Runs the start-up sequence; completes once the root view is shown, or the
// start-up failure screen when anything in it failed.
QCoro::Task<void> main();

} // namespace main

struct LayananPlatform;

// What the host resolves: the arguments after the program name, as UTF-8,
// and the platform services it hands over (services/platform_host.h). A
// null `layanan`, or a member left empty, takes the application's own.
extern "C" OVRA_EKSPOR int ovra_app_mulai(int argc, const char* const* argv, const LayananPlatform* layanan);

// The same with the application's own platform services.
extern "C" OVRA_EKSPOR int ovra_app_main(int argc, const char* const* argv);

// The application's own platform services, for a host that has no others to
// hand; lives for the whole run.
extern "C" OVRA_EKSPOR const LayananPlatform* ovra_layanan_platform();
