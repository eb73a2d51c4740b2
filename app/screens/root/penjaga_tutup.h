#pragma once
// Stands at the window's close (its close button, Alt+F4, the system's
// close): while a sale or a write is unknown it asks first, naming each,
// and the window stays open unless the user goes on.
#include <QObject>
#include <QPointer>
#include <QWidget>

class PenjagaTutup : public QObject {
    Q_OBJECT
public:
    // Watches jendela's close; lives as long as `parent`.
    PenjagaTutup(QWidget* jendela, QObject* parent);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _tanya();

    QPointer<QWidget> _jendela;
    bool _bertanya = false;
    bool _boleh = false;
};
