#pragma once
// A pop-up menu placed at a point: rows of text (or a header widget that
// cannot be chosen) and dividers. It closes on a choice, Esc or a click
// outside; the chosen row's action runs after it has closed. Up, Down and
// Enter choose with the keyboard.
#include "widgets/kit.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class MenuMunculan : public QWidget {
    Q_OBJECT
public:
    struct Entri {
        QString label{};
        kit::Gaya gaya = kit::t(12);
        std::function<void()> aksi{};  // none: the row cannot be chosen
        QWidget* kepala = nullptr;     // a header shown instead of the label; taken over
        bool pemisah = false;          // a 1 px divider
        int tinggi = 28;
    };

    MenuMunculan(QList<Entri> entri, int lebar, QWidget* parent);

    // Shows the menu with its top-left corner at the global point.
    void tampilkanDi(QPoint global);

    // The row widgets, one per entry (dividers included).
    const QList<QWidget*>& baris() const { return _baris; }
    // The labels of the rows, in order (empty for headers and dividers).
    QStringList label() const;
    int sorot() const { return _sorot; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    friend class BarisMenuMunculan;
    void pilih(int i);
    void aturSorot(int i);
    void geser(int arah);

    QList<Entri> _entri;
    QList<QWidget*> _baris;
    int _sorot = -1;
    std::function<void()> _dipilih;
};
