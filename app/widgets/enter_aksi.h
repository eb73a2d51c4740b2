#pragma once
// Gives a dialog's content an Enter shortcut (Enter and numpad Enter, held
// keys included, no modifiers). With autofokus the wrapper takes the focus
// when first shown, so Enter works before anything is clicked.
#include <QWidget>

#include <functional>

class EnterAksi : public QWidget {
    Q_OBJECT
public:
    // Without `saatEnter` it is just its content.
    EnterAksi(std::function<void()> saatEnter, bool autofokus, QWidget* anak, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool _autofokus;
    bool _pernahTampil = false;
};
