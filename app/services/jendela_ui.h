#pragma once
// The frameless main window: one for the whole run. The application draws
// its own top bar with window buttons and drag area; the root view lives
// inside this window.
#include <QColor>
#include <QCoroTask>

#include <chrono>

class QWidget;

namespace jendela {

// The main window, made on first use.
QWidget* jendelaUtama();

// Sizes the main window from the primary display, centres it, hides the
// title bar, maximises it on small displays, shows it and gives it focus.
void siapkanJendela();

// Completes once the main window's first frame has been painted, or after
// `batas` when the window is not exposed (minimised, no display).
QCoro::Task<void> tungguFramePertama(std::chrono::milliseconds batas = std::chrono::milliseconds(500));

// Puts the root view into the main window, replacing the previous one.
void aturAkar(QWidget* akar);

// The colour the window shows where nothing is drawn yet.
void aturWarnaLatar(QColor warna);

} // namespace jendela
