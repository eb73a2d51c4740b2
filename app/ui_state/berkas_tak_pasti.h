#pragma once
// The file in which a user's lost writes at one branch wait on this
// computer (IngatanTakPasti): one JSON file per user and branch in the
// memory's folder, named by a digest of the two so that no name typed at
// the service reaches the path, written whole each time (QSaveFile). A file
// that cannot be read is set aside beside it, never read as empty and never
// overwritten. Widget-free.
#include "ui_state/ingatan_tak_pasti.h"

#include <QList>
#include <QString>

namespace berkas_tak_pasti {

// The scope's file in the folder.
QString jalur(const QString& folder, const IngatanTakPasti::Lingkup& lingkup);

struct Bacaan {
    QList<IngatanTakPasti::Catatan> catatan;
    // For the user when the file was unreadable and set aside; empty else.
    QString pesan;
};
// No file: nothing. An unreadable one is renamed aside (".rusak-" and the
// time) and the line says where it went.
Bacaan baca(const QString& jalur);
// Writes the whole list (an empty list removes the file); false when it
// could not be written.
bool tulis(const QString& jalur, const QList<IngatanTakPasti::Catatan>& catatan);

// Writes one lost write on its own beside the memory's files, named
// `awalan` and the time ("penjualan-rusak-20261217-041800-….json"), so
// that nothing of it is lost when it is taken out of the memory; the
// file's path, empty when it could not be written.
QString sisihkan(const QString& folder, const QString& awalan, const IngatanTakPasti::Catatan& c);

// One lost write as the file holds it, and back (none for anything else).
Json keJson(const IngatanTakPasti::Catatan& c);
std::optional<IngatanTakPasti::Catatan> dariJson(const Json& j);

} // namespace berkas_tak_pasti
