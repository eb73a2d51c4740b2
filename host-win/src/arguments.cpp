/*
 * Turns the Windows command line into UTF-8 arguments. The wide command line is split with the
 * Windows rules by CommandLineToArgvW, the program name is dropped, and each remaining argument is
 * converted by utf8FromWide.
 */
#include "arguments.h"

#include <windows.h>
// after windows.h, which it builds on
#include <shellapi.h>

std::string utf8FromWide(const wchar_t* text)
{
    if (!text || !*text)
        return {};
    // WC_ERR_INVALID_CHARS: an unpaired surrogate fails instead of becoming U+FFFD.
    const int length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    // The length counts the terminating null, so 1 is an empty result and 0 is a failed
    // conversion, such as an unpaired surrogate.
    if (length <= 1)
        return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    const int written =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, utf8.data(), length, nullptr, nullptr);
    if (written != length)
        return {};
    utf8.resize(static_cast<size_t>(length) - 1); // without the terminating null
    return utf8;
}

std::vector<std::string> argumentsOfCommandLine(const wchar_t* commandLine)
{
    std::vector<std::string> arguments;
    if (!commandLine)
        return arguments;
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(commandLine, &count);
    if (!argv)
        return arguments;
    // Starts at 1 to skip the program name. An argument that fails to convert still keeps its
    // place as an empty text.
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8FromWide(argv[i]));
    // CommandLineToArgvW allocates the array as one block, which LocalFree releases.
    LocalFree(argv);
    return arguments;
}

std::vector<std::string> collectCommandLineArguments()
{
    return argumentsOfCommandLine(GetCommandLineW());
}
