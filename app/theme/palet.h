#pragma once
// The accent colour family that every control is painted with.
#include <QColor>

struct Palet {
    QColor aksen;        // fills, primary buttons, focused borders
    QColor aksenTua;     // link text, check marks
    QColor aksenGelap;   // hovered links
    QColor aksenPucat;   // highlighted or selected rows
    QColor aksenMuda;    // light fills
    QColor aksenBingkai; // light frames
    QColor aksenSamar;   // faint backgrounds
    QColor aksenMati;    // accent of a disabled control
    QColor aksenPekat;   // the dark cog wheel of the login panel

    // A palette derived from one accent colour.
    static Palet dari(QColor aksen);
    // The hand-tuned red palette (the default theme).
    static const Palet& merah();

    bool operator==(const Palet&) const = default;

    // Lightness (HSL, 0..1) lowered by t, clamped; hue, saturation and
    // alpha unchanged.
    static QColor gelapkan(QColor c, double t);
    // Each channel, alpha included, moved towards white by the fraction t.
    static QColor campurPutih(QColor c, double t);
};
