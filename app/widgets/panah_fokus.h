#pragma once
// Puts a search box in charge of a result list: Down and Up move the
// highlight of a PanahHasil, Enter takes the highlighted row, typing drops
// the highlight and goes on to the box.
#include "widgets/kit_fwd.h"
#include "widgets/pembungkus_tombol.h"

#include <functional>

class PanahFokus : public PembungkusTombol {
    Q_OBJECT
public:
    PanahFokus(PanahHasil* hasil, std::function<int()> jumlah, std::function<void()> saatEnter, QWidget* anak,
               QWidget* parent = nullptr);

protected:
    bool tangani(QKeyEvent* e, bool uji) override;

private:
    PanahHasil* _hasil;
    std::function<int()> _jumlah;
    std::function<void()> _saatEnter;
};
