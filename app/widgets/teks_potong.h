#pragma once
// Texts the kit paints shorter than they are. Every path of the kit that
// cuts a text with an ellipsis tells the one listener, when there is one:
// the whole-text check of the pages listens, the running program does not.
#include "widgets/kit_fwd.h"

#include <QString>

#include <functional>

class QPainter;

namespace teks_potong {

// The widget painted into (null when the painter paints elsewhere), the
// whole text, the width it needs and the width it was given.
using Pendengar = std::function<void(const QWidget* tempat, const QString& teks, double perlu, double ada)>;

// Sets the listener; an empty one stops listening.
void dengarkan(Pendengar pendengar);
// Tells the listener that p painted teks cut.
void lapor(const QPainter& p, const QString& teks, double perlu, double ada);

} // namespace teks_potong
