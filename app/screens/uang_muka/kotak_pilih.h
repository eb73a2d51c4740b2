#pragma once
// Two controls of the deposit form that the keyboard reaches with Tab: the
// choice box of the work order and of the customer (Space opens its picker)
// and a frame around a segmented control or a drop-down that steps its value
// with Left and Right.
#include "widgets/sorot.h"

#include <functional>

// A box 26 high with its text in semi-bold (grey while it is the
// placeholder) and an expand mark; its border red while marked, the accent
// under the pointer or with the focus, else grey. A click or Space runs its
// action.
class KotakPilih : public Sorot {
    Q_OBJECT
public:
    KotakPilih(Aksi saatTekan, QWidget* parent = nullptr);
    // The text shown, whether it is the placeholder, whether it is marked.
    void atur(const QString& teks, bool kosong, bool tandai);
    const QString& teks() const { return _teks; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString _teks;
    bool _kosong = true;
    bool _tandai = false;
};

// Holds a control that takes no keys of its own: with the focus (Tab or a
// click) it wears an accent frame, and Left and Right step its value.
class BingkaiKunci : public QWidget {
    Q_OBJECT
public:
    BingkaiKunci(QWidget* anak, std::function<void(int)> geser, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void(int)> _geser;
};
