#pragma once
// The strip above a list: its tabs with their counts at the left and its
// tiles at the right, on white with a line below. Built once; a refresh sets
// its rows in place, and a row that shows what it showed paints nothing.
#include "widgets/chip.h"
#include "widgets/kit_fwd.h"
#include "widgets/pita.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class BarTab : public Pita {
    Q_OBJECT
public:
    struct Tab {
        TabHitung::Param p;
        QString nama{}; // the object name; none: "tab:" and the label
    };
    struct Ubin {
        QString label;
        QString nilai;
        std::optional<QColor> warna{};
        QString nama{}; // the object name
        Aksi saatTekan{};
    };
    struct Param {
        QMargins pad{6, 4, 12, 4};
        int jarakUbin = 8; // between two tiles
        QWidget* kiri = nullptr; // before the tabs, 8 px apart
        // Wraps the group of tabs (a frame that steps them by keys).
        std::function<QWidget*(QWidget* tab)> bungkusTab{};
        QWidget* kanan = nullptr; // after the tiles
    };

    BarTab();
    explicit BarTab(Param p, QWidget* parent = nullptr);

    void aturTab(std::vector<Tab> tab);
    void aturUbin(std::vector<Ubin> ubin);

private:
    QHBoxLayout* _tataTab;
    QHBoxLayout* _tataUbin;
    std::vector<TabHitung*> _tab;
    std::vector<Statistik*> _ubin;
};
