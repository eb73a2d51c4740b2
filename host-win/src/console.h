#pragma once
// Console output of a GUI program.
#include <functional>

// Attaches to the parent process's console; without one, opens a console of
// its own when a debugger is present. Otherwise output is lost.
// `resync` lets the embedding follow the standard streams when they moved.
void attachConsole(const std::function<void()>& resync);

// Creates a console and points standard output and standard error at it.
void openDebugConsole(const std::function<void()>& resync);
