#pragma once
// Shown in place of the root view when the start-up failed (unreadable
// assets or preferences, a platform service that would not start): what
// went wrong and a button that closes the program.
#include <QWidget>

class LayarGagalMulai : public QWidget {
    Q_OBJECT
public:
    // "Tutup" closes the main window, which ends the program.
    explicit LayarGagalMulai(const QString& pesan, QWidget* parent = nullptr);
    const QString& pesan() const { return _pesan; }

private:
    QString _pesan;
};
