/*
 * Holds the preferences as one JSON object, loaded from the file on first access and written back
 * whole after every change. Typed getters read through mentah and throw PreferensiTipeSalah on a
 * value of another type. Setters go through simpanMentah and tulis. While a Sekaligus scope is
 * open, changes only mark the data dirty, and the outermost scope to finish writes once.
 */
#include "services/preferensi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

PreferensiTipeSalah::PreferensiTipeSalah(const QString& kunci)
    : std::runtime_error("preferensi bertipe lain: " + kunci.toStdString())
{
}

Preferensi& Preferensi::instance()
{
    static Preferensi p;
    return p;
}

void Preferensi::aturBerkas(const QString& path)
{
    // The loaded data is dropped so the next access reads from the new path; an empty path returns
    // to the default file.
    _berkas = path;
    _data = Json::object();
    _termuat = false;
}

QString Preferensi::berkas() const
{
    if (!_berkas.isEmpty())
        return _berkas;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("preferensi.json"));
}

void Preferensi::pastikanTermuat()
{
    if (_termuat)
        return;
    // It is marked loaded before reading, so a missing or unreadable file gives an empty object
    // once and is not read again.
    _termuat = true;
    _data = Json::object();
    QFile f(berkas());
    if (!f.open(QIODevice::ReadOnly))
        return;
    // A damaged file counts as empty; the next write replaces it whole.
    if (auto j = json::urai(f.readAll()); j && j->is_object())
        _data = std::move(*j);
}

bool Preferensi::ada(const QString& kunci)
{
    pastikanTermuat();
    return _data.contains(json::keStd(kunci));
}

Json Preferensi::mentah(const QString& kunci)
{
    pastikanTermuat();
    const auto it = _data.find(json::keStd(kunci));
    // A missing key reads as JSON null, so a key stored as null also reads as none in the typed
    // getters.
    return it == _data.end() ? Json() : *it;
}

std::optional<QString> Preferensi::teks(const QString& kunci)
{
    const Json v = mentah(kunci);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_string())
        throw PreferensiTipeSalah(kunci);
    return json::keQ(v.get<std::string>());
}

std::optional<bool> Preferensi::benar(const QString& kunci)
{
    const Json v = mentah(kunci);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_boolean())
        throw PreferensiTipeSalah(kunci);
    return v.get<bool>();
}

std::optional<qint64> Preferensi::bulat(const QString& kunci)
{
    const Json v = mentah(kunci);
    if (v.is_null())
        return std::nullopt;
    // Only integer JSON numbers are accepted: a stored 3.0 throws here, while real() accepts both
    // kinds.
    if (!v.is_number_integer())
        throw PreferensiTipeSalah(kunci);
    return v.get<qint64>();
}

std::optional<double> Preferensi::real(const QString& kunci)
{
    const Json v = mentah(kunci);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_number())
        throw PreferensiTipeSalah(kunci);
    return v.get<double>();
}

std::optional<QStringList> Preferensi::daftarTeks(const QString& kunci)
{
    const Json v = mentah(kunci);
    if (v.is_null())
        return std::nullopt;
    if (!v.is_array())
        throw PreferensiTipeSalah(kunci);
    QStringList out;
    for (const auto& e : v) {
        if (!e.is_string())
            throw PreferensiTipeSalah(kunci);
        out << json::keQ(e.get<std::string>());
    }
    return out;
}

bool Preferensi::simpanTeks(const QString& k, const QString& v) { return simpanMentah(k, json::keStd(v)); }
bool Preferensi::simpanBenar(const QString& k, bool v) { return simpanMentah(k, v); }
bool Preferensi::simpanBulat(const QString& k, qint64 v) { return simpanMentah(k, v); }
bool Preferensi::simpanReal(const QString& k, double v) { return simpanMentah(k, v); }

bool Preferensi::simpanDaftarTeks(const QString& k, const QStringList& v)
{
    Json arr = Json::array();
    for (const auto& s : v)
        arr.push_back(json::keStd(s));
    return simpanMentah(k, std::move(arr));
}

bool Preferensi::hapus(const QString& kunci)
{
    pastikanTermuat();
    // Removing an absent key writes nothing and reports success.
    if (_data.erase(json::keStd(kunci)) == 0)
        return true;
    return tulis();
}

bool Preferensi::simpanMentah(const QString& kunci, Json v)
{
    pastikanTermuat();
    // The change stays in memory even when the write fails, and later reads see it.
    _data[json::keStd(kunci)] = std::move(v);
    return tulis();
}

Preferensi::Sekaligus::Sekaligus(Preferensi& p) : _p(&p) { ++_p->_tunda; }

Preferensi::Sekaligus::~Sekaligus() { selesai(); }

bool Preferensi::Sekaligus::selesai()
{
    // Finishing twice, explicitly and then in the destructor, counts only once.
    if (std::exchange(_selesai, true))
        return true;
    // Nested scopes only decrement. The outermost scope writes only when a change was deferred,
    // and it returns that write's result.
    if (--_p->_tunda > 0 || !std::exchange(_p->_kotor, false))
        return true;
    return _p->tulis();
}

bool Preferensi::tulis()
{
    // While writing is deferred, success is reported at once; a write failure shows only in
    // Sekaligus::selesai.
    if (_tunda > 0) {
        _kotor = true;
        return true;
    }
    const QString path = berkas();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Indented with two spaces; invalid UTF-8 in a string is replaced instead of making dump
    // throw.
    const std::string s = _data.dump(2, ' ', false, Json::error_handler_t::replace);
    f.write(s.data(), static_cast<qint64>(s.size()));
    // QSaveFile replaces the target only on a successful commit, so a failed write leaves the old
    // file as it was.
    return f.commit();
}
