#pragma once
// The program from COM set-up to the end of the message loop.
#include "runtime.h"
#include "win32_window.h"

#include <string>
#include <vector>

// Opens the main window "Ovra POS" with the application of the folder "data"
// started with `arguments`, and runs the message loop until the window is
// closed. Returns the exit code: 0 after closing, 1 when the window or the
// view could not be made.
int runHost(Embedding& embedding, std::vector<std::string> arguments,
            WindowSystem system = systemWindowSystem());
