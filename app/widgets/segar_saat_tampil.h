#pragma once
// Reloads a page silently each time it becomes visible again (the shell
// keeps every page alive and shows one at a time). The first showing does
// not reload: a page loads its data when it starts.
#include "widgets/kit_fwd.h"

#include <QObject>

#include <functional>
#include <optional>

class SegarSaatTampil : public QObject {
    Q_OBJECT
public:
    // Watches `halaman` and runs `segarSaatTampil` on every hidden→shown change.
    SegarSaatTampil(QWidget* halaman, std::function<void()> segarSaatTampil);

    // Whether the page was visible at the last change; none before the first.
    std::optional<bool> tampilTerakhir() const { return _tampilTerakhir; }

protected:
    bool eventFilter(QObject* objek, QEvent* e) override;

private:
    std::function<void()> _segarSaatTampil;
    std::optional<bool> _tampilTerakhir;
};
