#pragma once
// The right-hand panel of a list page that holds a form while one is open:
// the form's content is built afresh each time a form opens and put in
// place of the old; Enter anywhere in it runs the form's save; the arrow
// keys that a field leaves over stay in it, so a typed input is never lost
// to a list move.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <functional>

class PanelForm : public QWidget {
    Q_OBJECT
protected:
    explicit PanelForm(QWidget* parent = nullptr);

    // Shows a freshly built form; Enter anywhere in it runs saatEnter.
    void tampilkanForm(QWidget* isi, std::function<void()> saatEnter);
    // No form open: an empty panel.
    void kosongkan();
    void keyPressEvent(QKeyEvent* e) override;

private:
    QVBoxLayout* _tata;
    QWidget* _isi;
};
