#pragma once
// A page's short-lived status message: a confirmation or an error that
// clears itself after a few seconds. The page shows pesan() in its status
// bar and redraws on berubah().
#include <QColor>
#include <QObject>
#include <QString>

class QTimer;

class Kilasan : public QObject {
    Q_OBJECT
public:
    // Marks an error message; nothing else in the text is interpreted.
    static constexpr QChar tandaGalat{0x0001};
    static constexpr int msBawaan = 2800;

    // Owned by the page, so a message never outlives it.
    explicit Kilasan(QObject* halaman);

    // Shows a message for `ms` milliseconds; a newer one replaces it and
    // restarts the delay.
    void kilas(const QString& pesan, bool galat = false, int ms = msBawaan);
    // What the key of a control whose action is not built yet says (the
    // control shows the disabled look with this text as its tooltip).
    static inline const QString teksBelumTersedia = QStringLiteral("Belum tersedia.");
    void belumTersedia() { kilas(teksBelumTersedia, true, 5000); }
    // Empty when no message shows; error messages begin with tandaGalat.
    const QString& pesan() const { return _pesan; }
    // The timer that will clear the message, or null when none runs.
    QTimer* pewaktu() const;
    // Cancels the message timer (the message stays as it is).
    void dispose();

    // How a status bar shows a message: an error without its mark, anything
    // else after "✓ ".
    static bool adalahGalat(const QString& pesan);
    static QString teksTampil(const QString& pesan);
    static QColor warnaTampil(const QString& pesan);

Q_SIGNALS:
    void berubah();

private:
    void _atur(const QString& pesan);

    QString _pesan;
    QTimer* _pewaktu = nullptr;
};
