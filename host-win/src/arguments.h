#pragma once
// The program's command line as UTF-8 texts.
#include <string>
#include <vector>

// `text` as UTF-8; empty for a null or empty text and for one that is not
// valid UTF-16 (an unpaired surrogate).
std::string utf8FromWide(const wchar_t* text);

// The arguments of `commandLine` after the program name, split with the
// Windows rules, each as UTF-8; empty when the line cannot be split.
std::vector<std::string> argumentsOfCommandLine(const wchar_t* commandLine);

// The arguments of this process after the program name.
std::vector<std::string> collectCommandLineArguments();
