#pragma once
// A page's short-lived status message: a confirmation or an error that
// clears itself after a few seconds. The page shows pesan() in its status
// bar and redraws on berubah().
//
// The line a write whose answer was lost leaves (the service may have
// stored it) is held instead (tahan, kilasGagal): it does not fade, so the
// page keeps saying which record is unknown until the user acts on that
// record (the next outcome or message replaces it) or leaves it: a pick of
// another record in one of the page's lists (the lists among the owner's
// own children) or what the page says is leaving (lepas).
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

class DaftarBerhalaman;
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
    // Shows an error that stays (see above) until a newer message, a pick
    // of another record in the page's lists, or lepas().
    void tahan(const QString& pesan);
    // A write's failure: held when its answer was lost, else shown for
    // `ms`; the text is galat_halaman::teks of it unless one is given.
    void kilasGagal(std::exception_ptr gagal, int ms);
    void kilasGagal(const QString& pesan, std::exception_ptr gagal, int ms);
    // The user left the record of a held message: it goes (a fading one
    // stays as it is).
    void lepas();
    // A held message shows.
    bool ditahan() const { return _ditahan; }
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
    // Follows the user's picks on the owner's lists, noting what each had
    // selected when the message was held.
    void _ikutiDaftar();
    void _dipilih(const DaftarBerhalaman* daftar, qint64 id);

    QString _pesan;
    QTimer* _pewaktu = nullptr;
    bool _ditahan = false;
    QList<QPointer<DaftarBerhalaman>> _daftar;
    QList<std::pair<const DaftarBerhalaman*, std::optional<qint64>>> _pilihanSaatTahan;
};
