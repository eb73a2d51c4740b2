#pragma once
// The application's entry point, called by the host once the toolkit runs.
#include <QCoroTask>

#if defined(_WIN32)
#define OVRA_EKSPOR __declspec(dllexport)
#else
#define OVRA_EKSPOR __attribute__((visibility("default")))
#endif

namespace main {

// Runs the start-up sequence; completes once the root view is shown.
QCoro::Task<void> main();

} // namespace main

// What the host resolves: the arguments after the program name, as UTF-8.
extern "C" OVRA_EKSPOR int ovra_app_main(int argc, const char* const* argv);
