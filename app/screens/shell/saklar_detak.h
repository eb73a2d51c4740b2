#pragma once
// The holder of one page in the shell's stack. It is on only while its page
// is the visible one: a page asks it whether it is shown, and timers bound
// to it run only while it is on.
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class SaklarDetak : public QWidget {
    Q_OBJECT
public:
    explicit SaklarDetak(QWidget* parent = nullptr);

    bool nyala() const { return _nyala; }
    void aturNyala(bool nyala);

    // The page it holds (null while the entry has not been opened); taken over.
    QWidget* halaman() const { return _halaman; }
    void aturHalaman(QWidget* halaman);

    // Keeps t running only while the switch is on: it is stopped when the
    // page is hidden and started again when it is shown.
    void ikat(QTimer* t);

    // The switch above w, or null outside the shell's stack.
    static SaklarDetak* dari(const QWidget* w);
    // Whether w's page is the visible one; true outside the shell.
    static bool tampil(const QWidget* w);

Q_SIGNALS:
    void berubah(bool nyala);

private:
    struct Ikatan {
        QPointer<QTimer> timer;
        bool ditahan = false;
    };
    bool _nyala = false;
    QWidget* _halaman = nullptr;
    QList<Ikatan> _timer;
};
