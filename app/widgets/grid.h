#pragma once
// Row layout shared by a table's header and all its rows: fixed columns
// take their width, the others share what is left by their weights.
#include "widgets/pita.h"
#include "widgets/kit.h"
#include "widgets/sorot.h"

#include "widgets/tata_butir.h"

#include <optional>
#include <set>
#include <vector>

struct Kol {
    std::optional<int> lebar{}; // fixed width
    double bobot = 1;           // share of the rest; ignored with lebar

    static Kol tetap(int lebar) { return {lebar, 1}; }
    static Kol fleks(double bobot = 1) { return {std::nullopt, bobot}; }
    bool operator==(const Kol&) const = default;
};

namespace grid {
// Widths of the columns over a total width: fixed ones as given, the others
// in proportion to round(bobot × 100) of what remains after fixed widths
// and gaps.
std::vector<int> lebarKolom(const std::vector<Kol>& kolom, int jarak, int total);
// The cells of a painted row: the row less its padding, cut into the columns.
std::vector<QRect> selKolom(const std::vector<Kol>& kolom, int jarak, const QMargins& pad, const QRect& baris);
} // namespace grid

// The layout behind Grid, KepalaTabel and DuaPanel. silang: Qt::AlignTop,
// AlignVCenter, AlignBottom, or 0 to stretch the cells to the full height.
class TataKolom : public TataButir {
    Q_OBJECT
public:
    TataKolom(std::vector<Kol> kolom, int jarak, Qt::Alignment silang, QWidget* parent = nullptr);
    // Other columns for the same cells (a column that grows with what it shows).
    void aturKolom(std::vector<Kol> kolom);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

private:
    int tinggiUntuk(const std::vector<int>& lebar) const;

    std::vector<Kol> _kolom;
    int _jarak;
    Qt::Alignment _silang;
};

// One row of cells, one per column: missing cells are empty, extra ones
// are not shown.
class Grid : public QWidget {
    Q_OBJECT
public:
    Grid(std::vector<Kol> kolom, std::vector<QWidget*> anak, int jarak = 8,
        Qt::Alignment silang = Qt::AlignVCenter, QWidget* parent = nullptr);
    void aturKolom(std::vector<Kol> kolom);
};

// The grey header band of a table.
class KepalaTabel : public Pita {
    Q_OBJECT
public:
    struct Param {
        std::vector<Kol> kolom{};
        std::vector<Unsur> judul{};
        int jarak = 8;
        std::set<int> kanan{};
        std::set<int> tengah{};
        QMargins pad{10, 4, 10, 4};
    };
    explicit KepalaTabel(Param p, QWidget* parent = nullptr);
    // Other columns under the same titles.
    void aturKolom(std::vector<Kol> kolom);
    // The header text style.
    static const kit::Gaya& gaya();
};

// A sortable header cell.
class KepalaUrut : public Sorot {
    Q_OBJECT
public:
    KepalaUrut(const QString& label, const QString& panah, Aksi saatTekan, bool kanan = false,
        QWidget* parent = nullptr);
};
