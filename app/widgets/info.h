#pragma once
// Info grids and cells, label–value rows, statistic tiles, the small
// progress bar and the empty-state text.
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include <QMargins>

#include <optional>
#include <vector>

// Cells in rows of `kolom`, 1 px apart on a divider-coloured ground.
class KisiInfo : public QWidget {
    Q_OBJECT
public:
    KisiInfo(int kolom, std::vector<QWidget*> sel, QWidget* parent = nullptr);
    // Columns of equal width by default; here each column is as wide as
    // its cells prefer where the row has room, the room left shared
    // equally, and in a row too short each gives up the same.
    void kolomMenurutIsi();

protected:
    void paintEvent(QPaintEvent*) override;
};

class SelInfo : public QWidget {
    Q_OBJECT
public:
    SelInfo(const QString& label, const QString& nilai, std::optional<kit::Gaya> gaya = std::nullopt,
        QMargins pad = {10, 4, 10, 4}, QWidget* parent = nullptr);
    // Shows another value in place.
    void aturNilai(const QString& nilai);
    // Another label, or another style of the value, in place.
    void aturLabel(const QString& label);
    void aturGayaNilai(const kit::Gaya& gaya);
    // The value wraps at its blanks over as many lines as it needs (a long
    // name shown whole); the grid's row grows with it.
    void nilaiUtuh();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Teks* _label;
    Teks* _nilai;
};

class BarisNilai : public QWidget {
    Q_OBJECT
public:
    BarisNilai(const QString& label, const QString& nilai, std::optional<kit::Gaya> gayaLabel = std::nullopt,
        std::optional<kit::Gaya> gayaNilai = std::nullopt, QWidget* parent = nullptr);
};

class Statistik : public Sorot {
    Q_OBJECT
public:
    Statistik(const QString& label, const QString& nilai, std::optional<QColor> warna = std::nullopt,
        Aksi saatTekan = {}, QWidget* parent = nullptr);
    // Side padding: 14 from a window 1366 wide, else 10.
    static int padSisi(int lebarJendela) { return lebarJendela >= 1366 ? 14 : 10; }
    // A tile as wide as its label and number where its row has room; in a
    // row too short for all its tiles it keeps its label whole and cuts
    // its number, whole in the tooltip.
    static Statistik* selebarIsi(const QString& label, const QString& nilai,
        std::optional<QColor> warna = std::nullopt, Aksi saatTekan = {});
    // Shows another value (and colour) in place; a tile made as wide as its
    // label and number stays so.
    void aturNilai(const QString& nilai, std::optional<QColor> warna = std::nullopt);
    // Another label in place.
    void aturLabel(const QString& label);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aturPad();
    void _aturLebar();

    QString _label;
    Teks* _teksLabel;
    Teks* _nilai;
    bool _selebarIsi = false;
};

class BatangKecil : public QWidget {
    Q_OBJECT
public:
    BatangKecil(double persen, QColor warna, int tinggi = 5, QWidget* parent = nullptr);
    // The filled fraction, 0 … 1.
    double porsi() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double _persen;
    QColor _warna;
};

class Kosong : public QWidget {
    Q_OBJECT
public:
    explicit Kosong(const QString& teks, int padV = 40, QWidget* parent = nullptr);
    void aturTeks(const QString& teks);

private:
    QLabel* _label;
};
