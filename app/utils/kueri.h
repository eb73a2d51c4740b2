#pragma once
// The one query-string encoder: unreserved characters A-Z a-z 0-9 - . _ ~
// stay as they are, a blank becomes "+", every other UTF-8 byte %XX.
#include <QString>

#include <initializer_list>
#include <utility>

namespace kueri {

QString enkode(const QString& teks);

// A record's path: the path of its collection, "/" and the id.
QString jalurId(const QString& akar, qint64 id);

// "k1=v1&k2=v2" with both sides encoded; pairs keep their order.
QString susun(std::initializer_list<std::pair<QString, QString>> pasangan);

// Incremental form for optional parameters.
class Pembangun {
public:
    Pembangun& tambah(const QString& kunci, const QString& nilai);
    Pembangun& tambah(const QString& kunci, qint64 nilai);
    // Adds the pair only when the value is not empty.
    Pembangun& tambahBila(const QString& kunci, const QString& nilai);
    // The page of a list: "q" (the search text trimmed, when not blank),
    // "page" and "page_size".
    Pembangun& tambahHalaman(const QString& cari, qint64 halaman, qint64 ukuran);
    bool kosong() const { return _teks.isEmpty(); }
    const QString& teks() const { return _teks; }
    // path + "?" + query, or path alone when there is no pair.
    QString dengan(const QString& path) const;

private:
    QString _teks;
};

} // namespace kueri
