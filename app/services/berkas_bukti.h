#pragma once
// A proof of a direct purchase read from disk: checked before it is read
// (only a regular file, at most 5 MB, never more than one byte past that
// read) and read on a worker thread, so that a slow disk never holds the
// window. Its upload name is the last part of the path.
#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <stdexcept>

namespace berkas_bukti {

// The largest proof the service takes, in bytes.
inline constexpr qint64 batas = 5242880;
// The user's text for a file over the limit.
inline constexpr const char* teksTerlaluBesar = "Ukuran berkas maksimal 5 MB.";

// The file is larger than `batas`.
class TerlaluBesar : public std::runtime_error {
public:
    TerlaluBesar() : std::runtime_error("berkas melebihi batas") {}
};
// The path is no regular file, or it could not be read.
class GagalBaca : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Berkas {
    QString nama;
    QByteArray isi;
};

// The text after the last "/" or "\"; the whole path when it holds neither.
QString namaBerkas(const QString& jalur);
// Reads a proof where the call stands: TerlaluBesar or GagalBaca.
Berkas baca(const QString& jalur);
// baca on a worker thread.
QCoro::Task<Berkas> bacaLatar(QString jalur);

} // namespace berkas_bukti
