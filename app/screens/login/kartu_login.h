#pragma once
// The white card of one login step; each step's card redraws itself from
// the screen's status.
#include "screens/login/status_login.h"
#include "widgets/kit_fwd.h"

#include <QWidget>

class KartuLogin : public QWidget {
    Q_OBJECT
public:
    explicit KartuLogin(QWidget* parent = nullptr);
    // Brings the card in line with the status; called after every change.
    virtual void segarkan(const StatusLogin& s) = 0;
    // Where the keyboard goes when the card has just been built.
    virtual QWidget* fokusAwal() const { return nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;
    QVBoxLayout* isi() const { return _isi; }
    // Title and grey subtitle at the card's top.
    void tambahJudul(const QString& judul, const QString& sub);
    // The error line: red text over as many lines as it needs, one line
    // high and empty without an error.
    Teks* tambahBarisGalat();

private:
    QVBoxLayout* _isi;
};
