#pragma once
// Indonesian for the texts Qt itself shows in the program: the system print
// dialog and its printer properties, the file dialog, the context menu of
// text fields and scroll bars, and message-box buttons. Qt ships no
// Indonesian for them; the project's own translation (terjemahan/qt_id.ts)
// is compiled at build time and embedded in the application library.
// Printer drivers' own option names are not Qt's and stay as the driver
// gives them. Qt's file dialog writes its dates as the program does
// ("17 Des 2025 10:30").

namespace terjemahan_qt {

// Installs the translation and the file dialog's dates on the application,
// once; later calls do nothing. False, with a warning, when the translation
// cannot be loaded (the texts then stay Qt's own).
bool pasang();

} // namespace terjemahan_qt
