#pragma once
// Down and Up in a search field step the selection of a list that keeps its
// own selected item (see panah_hasil::geserDaftar).
#include "widgets/pembungkus_tombol.h"

#include <functional>

class NavDaftar : public PembungkusTombol {
    Q_OBJECT
public:
    NavDaftar(std::function<void()> saatTurun, std::function<void()> saatNaik, QWidget* anak,
              QWidget* parent = nullptr);

protected:
    bool tangani(QKeyEvent* e, bool uji) override;

private:
    std::function<void()> _saatTurun;
    std::function<void()> _saatNaik;
};
