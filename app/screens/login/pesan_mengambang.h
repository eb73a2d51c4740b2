#pragma once
// A short message in a dark bar floating at the bottom of its parent; it
// goes away by itself.
#include <QWidget>

class QTimer;

class PesanMengambang : public QWidget {
    Q_OBJECT
public:
    static inline int lamaMs = 4000;

    // Shows the message over parent, replacing one already shown there.
    static PesanMengambang* tampilkan(QWidget* parent, const QString& pesan, int lebar = 420);
    const QString& pesan() const { return _pesan; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    PesanMengambang(QWidget* parent, QString pesan, int lebar);
    void tempatkan();

    QString _pesan;
    int _lebar;
};
