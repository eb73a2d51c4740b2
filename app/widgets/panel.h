#pragma once
// Panels side by side, their header and footer bands, detail rows and the
// small vertical divider.
#include "widgets/grid.h"
#include "widgets/pita.h"

#include <optional>
#include <vector>

// Panels separated by 1 px lines.
class DuaPanel : public QWidget {
    Q_OBJECT
public:
    DuaPanel(std::vector<QWidget*> anak, std::vector<Kol> kolom, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

class KepalaPanel : public Pita {
    Q_OBJECT
public:
    KepalaPanel(std::vector<QWidget*> kiri, QWidget* kanan = nullptr, int tinggiMin = 34,
        QMargins pad = {10, 6, 10, 6}, QWidget* parent = nullptr);
};

class KakiPanel : public Pita {
    Q_OBJECT
public:
    KakiPanel(std::vector<QWidget*> kiri, std::vector<QWidget*> kanan, QMargins pad = {10, 6, 10, 6},
        QWidget* parent = nullptr);
};

// A detail row with a faint line above it.
class BarisRincian : public Pita {
    Q_OBJECT
public:
    BarisRincian(std::optional<int> tinggi, QWidget* anak, QMargins pad = {10, 0, 10, 0},
        QColor warnaIsi = Qt::transparent, QWidget* parent = nullptr);
};

// 1 × 14 vertical divider.
class PemisahTegak : public QWidget {
    Q_OBJECT
public:
    explicit PemisahTegak(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};
