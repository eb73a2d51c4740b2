#pragma once
// Lets Esc close the dialog its content sits in: from its first showing on
// it sees every key event before the focused widget and the shortcuts do;
// only the wrapper in the topmost dialog acts, and only on a fresh press
// (a held, repeating Esc closes one dialog).
#include <QWidget>

class TutupDenganEsc : public QWidget {
    Q_OBJECT
public:
    explicit TutupDenganEsc(QWidget* anak, QWidget* parent = nullptr);
    ~TutupDenganEsc() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Handles one key event; true when it closed (or asked to close) the dialog.
    bool tombol(QEvent* e);

    bool _terpasang = false;
};
