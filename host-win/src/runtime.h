#pragma once
// What the host needs of the toolkit's Windows embedding library: the DPI of
// a monitor and a view controller that runs the application inside a child
// window. The program uses the embedding in runtime_embedding.cpp; tests
// hand their own.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the application code and its data lie, and what it is started with.
struct Project {
    std::wstring assetFolder;
    std::wstring icuDataFile;
    std::wstring appLibrary;
    std::vector<std::string> entryArguments; // UTF-8
};

// The project description of the folder `dataFolder` (relative to the
// executable's folder).
Project projectFromFolder(const std::wstring& dataFolder);

// A plug-in's handle on the engine, obtained under the plug-in's own name.
class PluginRegistrar {
public:
    virtual ~PluginRegistrar() = default;
    // Opens the plug-in's named channel, through which the application reaches it.
    virtual void openChannel(const char* channel) = 0;
};

// The engine that runs the application code library.
class Engine {
public:
    virtual ~Engine() = default;
    virtual void reloadSystemFonts() = 0;
    // Called once, after the next frame has been drawn.
    virtual void setNextFrameCallback(std::function<void()> callback) = 0;
    // The registrar of the plug-in `name`; none when the engine has none.
    virtual PluginRegistrar* registrarForPlugin(const char* name) = 0;
};

// The view of the running application and its engine.
class ViewController {
public:
    virtual ~ViewController() = default;
    // None when the engine could not be started.
    virtual Engine* engine() = 0;
    // The view's native window; none when there is no view.
    virtual HWND view() = 0;
    // A message of the top-level window; a result when the view handled it.
    virtual std::optional<LRESULT> handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                            LPARAM lparam) = 0;
    virtual void forceRedraw() = 0;
};

class Embedding {
public:
    virtual ~Embedding() = default;
    virtual UINT dpiForMonitor(HMONITOR monitor) = 0;
    // Follows the standard streams after the console set-up moved them.
    virtual void resyncOutputStreams() {}
    // None when the controller cannot be made (reported on the error stream).
    virtual std::unique_ptr<ViewController> createViewController(int width, int height,
                                                                 const Project& project) = 0;
};

// The embedding the program runs with.
Embedding& programEmbedding();
