#pragma once
// The file in which a user's lost writes at one branch wait on this
// computer (IngatanTakPasti): one JSON file per user and branch in the
// memory's folder, named by a digest of the two so that no name typed at
// the service reaches the path, written whole each time (QSaveFile). A file
// whose contents cannot be read is set aside beside it, never read as empty
// and never overwritten; one that does not open, or that a newer version of
// the app wrote, is left as it is and not written. Two windows of the app on one computer take the file's
// lock around each read-modify-write. Widget-free.
#include "ui_state/ingatan_tak_pasti.h"

#include <QList>
#include <QString>

#include <memory>

class QLockFile;

namespace berkas_tak_pasti {

// The scope's file in the folder.
QString jalur(const QString& folder, const IngatanTakPasti::Lingkup& lingkup);

struct Bacaan {
    QList<IngatanTakPasti::Catatan> catatan;
    // For the user when the file was unreadable and set aside, or left as
    // it is; empty else.
    QString pesan;
    // The file is there but did not open, or a newer version wrote it: it
    // is left as it is and must not be written.
    bool tertutup = false;
};
// No file: nothing. An unreadable one is renamed aside (".rusak-" and the
// time) and the line says where it went; one that does not open or comes
// from a newer version stays, `tertutup`.
Bacaan baca(const QString& jalur);
// Writes the whole list (an empty list removes the file); false when it
// could not be written.
bool tulis(const QString& jalur, const QList<IngatanTakPasti::Catatan>& catatan);
// Removes a file taken over by another.
void buang(const QString& jalur);

// The lock of one file, held for the life of this object (a read, a change
// and the write back). Another window that holds it is waited for briefly;
// a lock left by a crashed run is taken over.
class Kunci {
public:
    explicit Kunci(const QString& jalur);
    ~Kunci();
    Kunci(const Kunci&) = delete;
    Kunci& operator=(const Kunci&) = delete;

private:
    std::unique_ptr<QLockFile> _kunci;
};

// Writes one lost write on its own beside the memory's files, named
// `awalan` and the time ("penjualan-rusak-20261217-041800-….json"), so
// that nothing of it is lost when it is taken out of the memory; the
// file's path, empty when it could not be written.
QString sisihkan(const QString& folder, const QString& awalan, const IngatanTakPasti::Catatan& c);

// One lost write as the file holds it, and back (none for anything else).
Json keJson(const IngatanTakPasti::Catatan& c);
std::optional<IngatanTakPasti::Catatan> dariJson(const Json& j);

} // namespace berkas_tak_pasti
