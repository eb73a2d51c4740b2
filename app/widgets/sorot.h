#pragma once
// The hover wrapper most clickable controls of the kit are built on: a
// hover flag that follows the pointer, a click anywhere in the area runs
// saatTekan, and the click cursor only while there is an action.
#include <QWidget>

#include <functional>

using Aksi = std::function<void()>;

class Sorot : public QWidget {
    Q_OBJECT
public:
    using Pembangun = std::function<QWidget*(bool sorot)>;

    explicit Sorot(QWidget* parent = nullptr);
    // Shows what pembangun gives for the current hover flag, rebuilt on
    // every change of the flag.
    Sorot(Pembangun pembangun, Aksi saatTekan, QWidget* parent = nullptr);

    void aturSaatTekan(Aksi saatTekan);
    bool adaAksi() const { return bool(_saatTekan); }
    bool sorot() const { return _sorot; }

protected:
    // Called after the hover flag changed; repaints by default.
    virtual void sorotBerubah();
    // Runs saatTekan; the call may delete this control.
    void tekan();

    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void bangun();

    Pembangun _pembangun;
    Aksi _saatTekan;
    QWidget* _anak = nullptr;
    bool _sorot = false;
};
