#pragma once
// The per-user preference store: one JSON file in the user's application-data
// folder, written atomically. Values keep their type (text, bool, whole
// number, real, list of texts).
#include "utils/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// Reading a key whose stored value has another type.
class PreferensiTipeSalah : public std::runtime_error {
public:
    explicit PreferensiTipeSalah(const QString& kunci);
};

class Preferensi {
public:
    // The store of this run. Its file is read on first use.
    static Preferensi& instance();

    // Points the store at another file (tests) and forgets what was read.
    void aturBerkas(const QString& path);
    QString berkas() const;

    bool ada(const QString& kunci);
    // The stored value as it is (null when absent).
    Json mentah(const QString& kunci);

    // Typed reads: none when absent; PreferensiTipeSalah when stored with
    // another type.
    std::optional<QString> teks(const QString& kunci);
    std::optional<bool> benar(const QString& kunci);
    std::optional<qint64> bulat(const QString& kunci);
    std::optional<double> real(const QString& kunci);
    std::optional<QStringList> daftarTeks(const QString& kunci);

    // Writes return false when the file could not be written; the value is
    // then still held for this run.
    bool simpanTeks(const QString& kunci, const QString& v);
    bool simpanBenar(const QString& kunci, bool v);
    bool simpanBulat(const QString& kunci, qint64 v);
    bool simpanReal(const QString& kunci, double v);
    bool simpanDaftarTeks(const QString& kunci, const QStringList& v);
    bool hapus(const QString& kunci);

    // The writes made while it lives reach the file once, when it ends or
    // at selesai(): one atomic save for a whole settings record instead of
    // one per key. Groups may nest; the outermost one writes.
    class Sekaligus {
    public:
        explicit Sekaligus(Preferensi& p);
        ~Sekaligus();
        Sekaligus(const Sekaligus&) = delete;
        Sekaligus& operator=(const Sekaligus&) = delete;
        // Writes now; false when the file could not be written.
        bool selesai();

    private:
        Preferensi* _p;
        bool _selesai = false;
    };

private:
    Preferensi() = default;
    void pastikanTermuat();
    bool simpanMentah(const QString& kunci, Json v);
    bool tulis();

    QString _berkas;
    Json _data = Json::object();
    bool _termuat = false;
    int _tunda = 0;      // open Sekaligus groups
    bool _kotor = false; // a write waits for the group's end
};
