#pragma once
// The writes of one login session whose answer was lost after sending: the
// service may have stored them. They belong to the records as the user
// knows them (a work order's code, a plate, a booking, a customer's phone),
// not to the form, dialog or page that sent them, so a write on the same
// record asks first whichever screen sends it, also after the sender is
// gone. The shell keeps one for its session (Sesi); every action runner
// under it finds it with dari(). Widget-free.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class IngatanTakPasti : public QObject {
    Q_OBJECT
public:
    struct Catatan {
        // What was sent, in the user's words.
        QString kiriman{};
        // The record's keys: the first is the record it changes, the others
        // what else the user knows it by (the booking of a work order).
        QStringList rekaman{};
        // The record as the screen names it ("LAMPU-H4", "B 9001 SNM").
        QString nama{};
        // The record's stored state as the reload after the drop showed it,
        // one sentence ("Stok LAMPU-H4 sekarang 5."); empty when unknown.
        QString keadaan{};
        // The runner that sent it (compared, never followed).
        const QObject* pengirim = nullptr;
    };

    explicit IngatanTakPasti(QObject* parent = nullptr);

    // The session's memory above konteks (the same walk as the session
    // scope: its ancestors and their direct children, an overlay dialog
    // through its window), or null.
    static IngatanTakPasti* dari(const QObject* konteks);

    const QList<Catatan>& semua() const { return _catatan; }
    // Keeps a lost write, replacing the same write (the same words on the
    // same record, or from the same sender where one names no record).
    void catat(Catatan c);
    // Sets the stored state of the latest lost write of this sender.
    void aturKeadaan(const QObject* pengirim, const QString& kiriman, const QString& keadaan);
    // A write completed: what it repeats and what was lost on one of its
    // records are settled.
    void selesai(const QObject* pengirim, const QString& kiriman, const QStringList& rekaman);
    // The lost write a write repeats or whose record it touches, the latest
    // first; null when none.
    const Catatan* cari(const QObject* pengirim, const QString& kiriman, const QStringList& rekaman) const;
    // Whether a lost write is on the record key.
    bool ada(const QString& rekaman) const;

Q_SIGNALS:
    // A lost write was kept or settled.
    void berubah();

private:
    QList<Catatan> _catatan;
};
