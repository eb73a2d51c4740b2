#pragma once
// The selectable list row every list and result table is made of. A row
// that becomes selected scrolls itself into view.
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include "theme/warna_tetap.h"

#include <QMargins>

#include <optional>

class BarisPilih : public Sorot {
    Q_OBJECT
public:
    struct Param {
        int tinggi = 26;
        std::optional<int> tinggiMin{}; // grow with the content from this height
        bool dipilih = false;
        Aksi saatTekan{};
        Aksi saatTekanGanda{};
        QWidget* anak = nullptr; // taken over; a different one replaces the old
        QMargins pad{8, 0, 10, 0};
        double opasitas = 1;
        QColor warnaGaris = QColor::fromRgba(warna::garisBaris);
        QColor warnaIsi = Qt::transparent;
    };
    explicit BarisPilih(Param p, QWidget* parent = nullptr);
    void atur(Param p);
    QColor isiSekarang() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void gulirKeTampil();

    Param _p;
    QGraphicsOpacityEffect* _efek = nullptr;
};
