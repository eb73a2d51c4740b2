/*
 * Persists records of uncertain submissions as one versioned JSON file per user and branch, under
 * a name produced by jalur. keJson and dariJson convert a single entry. urai checks the version
 * and rejects the whole file if any entry is bad. baca turns each outcome into a Bacaan with a
 * user message: a file that cannot be read is renamed aside, while a newer or unopenable file is
 * left in place and flagged tertutup. tulis writes through QSaveFile and deletes the file when the
 * list is empty. sisihkan saves one entry to its own file. Kunci holds a QLockFile beside the
 * path.
 */
#include "ui_state/berkas_tak_pasti.h"

#include "utils/catatan.h"
#include "utils/jam.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace berkas_tak_pasti {

namespace {

// File format version. A file with a higher number is left alone; any other number counts as
// unreadable.
constexpr int versi = 1;

// Returns none when the member is missing or is not a string; there is no conversion. benar does
// the same for booleans, so a string "true" does not count.
std::optional<QString> teks(const Json& j, const char* nama)
{
    const auto it = j.find(nama);
    if (it == j.end() || !it->is_string())
        return std::nullopt;
    return json::keQ(it->get<std::string>());
}

std::optional<bool> benar(const Json& j, const char* nama)
{
    const auto it = j.find(nama);
    if (it == j.end() || !it->is_boolean())
        return std::nullopt;
    return it->get<bool>();
}

} // namespace

QString jalur(const QString& folder, const IngatanTakPasti::Lingkup& lingkup)
{
    // SHA-256 of the user and the branch joined by a newline, cut to the first 32 hex digits. The
    // newline keeps pairs such as ("ab","c") and ("a","bc") apart.
    const QByteArray sidik =
        QCryptographicHash::hash((lingkup.pengguna + QLatin1Char('\n') + lingkup.cabang).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QDir(folder).filePath(QStringLiteral("tak-pasti-") + QString::fromLatin1(sidik) +
                                 QStringLiteral(".json"));
}

Json keJson(const IngatanTakPasti::Catatan& c)
{
    const auto daftar = [](const QList<KunciRekaman>& kunci) {
        Json j = Json::array();
        for (const KunciRekaman& k : kunci)
            j.push_back(k.keJson());
        return j;
    };
    // Times are written as UTC ISO with milliseconds, and an invalid waktuKeadaan is written as an
    // empty string. putusan is written as one of two words.
    Json j{{"id", json::keStd(c.id)},
           {"jenis", json::keStd(c.jenis)},
           {"baru", c.baru},
           {"kiriman", json::keStd(c.kiriman)},
           {"sidik", json::keStd(c.sidik)},
           {"kunci", daftar(c.kunci)},
           {"jenis_baru", json::keStd(c.jenisBaru)},
           {"kunci_baru", daftar(c.kunciBaru)},
           {"nama", json::keStd(c.nama)},
           {"keadaan", json::keStd(c.keadaan)},
           {"waktu_keadaan", json::keStd(c.waktuKeadaan.isValid()
                                             ? c.waktuKeadaan.toUTC().toString(Qt::ISODateWithMs)
                                             : QString())},
           {"putusan", c.putusan == IngatanTakPasti::Putusan::tersimpan ? "tersimpan" : "belum-jelas"},
           {"habis_waktu", c.habisWaktu},
           {"waktu", json::keStd(c.waktu.toUTC().toString(Qt::ISODateWithMs))},
           {"id_permintaan", json::keStd(c.idPermintaan)},
           {"data", c.data}};
    // temuan is written only when present; dariJson reads its absence back as none.
    if (c.temuan)
        j["temuan"] = Json{{"kunci", c.temuan->kunci.keJson()}, {"nama", json::keStd(c.temuan->nama)}};
    return j;
}

std::optional<IngatanTakPasti::Catatan> dariJson(const Json& j)
{
    if (!j.is_object())
        return std::nullopt;
    IngatanTakPasti::Catatan c;
    const auto jenis = teks(j, "jenis");
    const auto baru = benar(j, "baru");
    const auto kiriman = teks(j, "kiriman");
    const auto sidik = teks(j, "sidik");
    const auto nama = teks(j, "nama");
    const auto keadaan = teks(j, "keadaan");
    const auto habis = benar(j, "habis_waktu");
    const auto waktu = teks(j, "waktu");
    const auto id = teks(j, "id_permintaan");
    const auto jenisBaru = teks(j, "jenis_baru");
    const auto kunci = j.find("kunci");
    const auto kunciBaru = j.find("kunci_baru");
    // Every required member must exist with the right type; any miss rejects the whole entry.
    if (!jenis || !baru || !kiriman || !sidik || !nama || !keadaan || !habis || !waktu || !id || !jenisBaru ||
        kunci == j.end() || !kunci->is_array() || kunciBaru == j.end() || !kunciBaru->is_array() ||
        !j.contains("data"))
        return std::nullopt;
    c.jenisBaru = *jenisBaru;
    c.jenis = *jenis;
    c.baru = *baru;
    c.kiriman = *kiriman;
    c.sidik = *sidik;
    c.nama = *nama;
    c.keadaan = *keadaan;
    c.habisWaktu = *habis;
    // An unparsable time gives an invalid QDateTime, which is rejected by the check below.
    c.waktu = QDateTime::fromString(*waktu, Qt::ISODateWithMs);
    c.idPermintaan = *id;
    c.data = j.at("data");
    // Walks both key lists; one key that KunciRekaman cannot read rejects the entry.
    for (const auto& [dari, ke] : {std::pair{&*kunci, &c.kunci}, std::pair{&*kunciBaru, &c.kunciBaru}})
        for (const Json& k : *dari) {
            const std::optional<KunciRekaman> kr = KunciRekaman::dariJson(k);
            if (!kr)
                return std::nullopt;
            ke->append(*kr);
        }
    if (const auto t = j.find("temuan"); t != j.end()) {
        // A temuan that is present but malformed rejects the entry instead of being dropped.
        const std::optional<KunciRekaman> kr = t->is_object() ? KunciRekaman::dariJson(t->value("kunci", Json()))
                                                              : std::nullopt;
        const auto n = t->is_object() ? teks(*t, "nama") : std::nullopt;
        if (!kr || !n)
            return std::nullopt;
        c.temuan = IngatanTakPasti::Temuan{*kr, *n};
    }
    // An entry with an empty kiriman or an invalid waktu is rejected.
    if (c.kiriman.isEmpty() || !c.waktu.isValid())
        return std::nullopt;
    // Members a later build added: absent in an older file.
    if (const auto w = teks(j, "waktu_keadaan"); w && !w->isEmpty())
        c.waktuKeadaan = QDateTime::fromString(*w, Qt::ISODateWithMs);
    // Any value other than "tersimpan", a missing member included, means belumJelas.
    c.putusan = teks(j, "putusan").value_or(QString()) == QLatin1String("tersimpan")
                    ? IngatanTakPasti::Putusan::tersimpan
                    : IngatanTakPasti::Putusan::belumJelas;
    // An entry without its own id is named by its contents, the same at
    // every reading.
    c.id = teks(j, "id").value_or(QString());
    // sidikDari receives the whole entry object, not only its data.
    if (c.id.isEmpty())
        c.id = IngatanTakPasti::sidikDari(j);
    return c;
}

namespace {

// What a file's contents are to this build.
struct Isi {
    // Holds none when the file is unreadable or newer.
    std::optional<QList<IngatanTakPasti::Catatan>> catatan;
    // Written by a newer version: left as it is.
    bool lebihBaru = false;
};

Isi urai(const QByteArray& isi)
{
    const std::optional<Json> j = json::urai(isi);
    // Unparsable text, a non-object, or a missing or non-integer versi yields an empty Isi, which
    // baca treats as unreadable.
    if (!j || !j->is_object())
        return {};
    const auto v = j->find("versi");
    if (v == j->end() || !v->is_number_integer())
        return {};
    // Example: a file with versi 2 under this build's 1 is marked lebihBaru; a file with versi 0
    // falls through as unreadable.
    if (v->get<qint64>() > versi)
        return {.catatan = std::nullopt, .lebihBaru = true};
    if (v->get<qint64>() != versi)
        return {};
    const auto daftar = j->find("catatan");
    if (daftar == j->end() || !daftar->is_array())
        return {};
    QList<IngatanTakPasti::Catatan> hasil;
    // One bad entry discards the whole list rather than keeping the others, so the file is set
    // aside as a whole.
    for (const Json& c : *daftar) {
        std::optional<IngatanTakPasti::Catatan> satu = dariJson(c);
        if (!satu)
            return {};
        hasil.append(std::move(*satu));
    }
    return {.catatan = std::move(hasil)};
}

// Suffix used whenever the file stays in place: uncertain submissions are then remembered only
// until the app closes.
const QString hanyaSampaiDitutup = QStringLiteral(
    "Kiriman yang belum jelas hanya diingat sampai aplikasi ditutup; periksa data terakhir di layar "
    "sebelum mengirim ulang apa pun.");

} // namespace

Bacaan baca(const QString& jalur)
{
    QFile f(jalur);
    // A missing file gives an empty Bacaan with no message.
    if (!f.exists())
        return {};
    // A file that cannot be opened is neither renamed nor written over; the result is flagged
    // tertutup.
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(catatan::aksi) << "catatan kiriman belum jelas tidak bisa dibuka, dibiarkan:" << jalur
                                 << f.errorString();
        return {.catatan = {},
                .pesan =
                    QStringLiteral("Catatan kiriman yang belum jelas di komputer ini tidak bisa dibuka dan "
                                   "dibiarkan apa adanya. ") +
                    hanyaSampaiDitutup,
                .tertutup = true};
    }
    Isi isi = urai(f.readAll());
    f.close();
    if (isi.catatan)
        return {.catatan = std::move(*isi.catatan), .pesan = {}};
    if (isi.lebihBaru) {
        qCWarning(catatan::aksi) << "catatan kiriman belum jelas dari versi yang lebih baru, dibiarkan:"
                                 << jalur;
        return {.catatan = {},
                .pesan = QStringLiteral("Catatan kiriman yang belum jelas di komputer ini ditulis oleh versi "
                                        "aplikasi yang lebih baru dan dibiarkan apa adanya. ") +
                    hanyaSampaiDitutup,
                .tertutup = true};
    }
    // The file is renamed with ".rusak-" plus the local time as yyyyMMdd-HHmmss. QFile::rename
    // does not overwrite, so an existing target with that name makes the rename fail and takes the
    // branch that leaves the file in place.
    const QString sisih =
        jalur + QStringLiteral(".rusak-") + jam::sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const bool disisihkan = QFile::rename(jalur, sisih);
    qCWarning(catatan::aksi) << "catatan kiriman belum jelas tidak terbaca:" << jalur
                             << (disisihkan ? "disisihkan ke" : "tidak bisa disisihkan ke") << sisih;
    // Where it went is in the log; the user reads it in words. A file that
    // could not be set aside is not written over either.
    if (!disisihkan)
        return {.catatan = {},
                .pesan = QStringLiteral("Catatan kiriman yang belum jelas di komputer ini tidak terbaca dan "
                                        "dibiarkan apa adanya. ") +
                    hanyaSampaiDitutup,
                .tertutup = true};
    // Once the file is renamed aside, tertutup stays unset, and a later tulis can create a fresh
    // file.
    return {.catatan = {},
            .pesan = QStringLiteral("Catatan kiriman yang belum jelas di komputer ini tidak terbaca dan "
                                    "disisihkan di folder data aplikasi. Periksa data terakhir di layar "
                                    "sebelum mengirim ulang apa pun.")};
}

// Returns the written path, or an empty string when the folder is empty or cannot be made, or when
// opening or committing fails. The name is the prefix, the time to the second, and sidikDari of
// the data, so two entries with the same data in the same second share one file.
QString sisihkan(const QString& folder, const QString& awalan, const IngatanTakPasti::Catatan& c)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString jalur = QDir(folder).filePath(
        QStringLiteral("%1-%2-%3.json")
            .arg(awalan, jam::sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss")), IngatanTakPasti::sidikDari(c.data)));
    QSaveFile f(jalur);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(json::keBytes(keJson(c)));
    // commit replaces the target in one step; on failure no partial file is left behind.
    return f.commit() ? jalur : QString();
}

bool tulis(const QString& jalur, const QList<IngatanTakPasti::Catatan>& catatan)
{
    // An empty list deletes the file instead of writing an empty list; this returns true when the
    // file is already absent.
    if (catatan.isEmpty())
        return !QFile::exists(jalur) || QFile::remove(jalur);
    if (!QDir().mkpath(QFileInfo(jalur).absolutePath()))
        return false;
    Json daftar = Json::array();
    for (const IngatanTakPasti::Catatan& c : catatan)
        daftar.push_back(keJson(c));
    // The same wrapper that urai expects: versi plus the catatan array.
    const Json isi{{"versi", versi}, {"catatan", std::move(daftar)}};
    QSaveFile f(jalur);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(json::keBytes(isi));
    return f.commit();
}

// A missing file needs nothing; a failed removal is only logged.
void buang(const QString& jalur)
{
    if (QFile::exists(jalur) && !QFile::remove(jalur))
        qCWarning(catatan::aksi) << "catatan kiriman lama tidak bisa dihapus:" << jalur;
}

// If the folder cannot be created, _kunci stays null and no lock is held.
Kunci::Kunci(const QString& jalur)
{
    if (!QDir().mkpath(QFileInfo(jalur).absolutePath()))
        return;
    _kunci = std::make_unique<QLockFile>(jalur + QStringLiteral(".kunci"));
    // Another window holds it for a read and a write: a moment at most.
    _kunci->setStaleLockTime(10000);
    // Waits up to 2 s. On failure it only logs, and the constructor still returns without holding
    // the lock.
    if (!_kunci->tryLock(2000))
        qCWarning(catatan::aksi) << "catatan kiriman belum jelas: kunci berkas tidak didapat" << jalur;
}

// The unique_ptr destroys the QLockFile, which releases the lock if it is held.
Kunci::~Kunci() = default;

} // namespace berkas_tak_pasti
