/*
 * Loads, records and forgets the accounts the login screen offers, all kept as one JSON array in a
 * single text preference. Each load parses that array, drops entries that lack an identity or a
 * valid time, sorts the rest newest first and keeps at most batas. catatAkun and lupakanAkun load
 * that list, change it and write the whole array back.
 */
#include "services/akun_tersimpan.h"

#include "data/baca_json.h"
#include "data/pengguna.h"
#include "services/preferensi.h"
#include "utils/catatan.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kunciPref = QStringLiteral("zr_akun_tersimpan");

// Replaces the entire stored array with the given list and returns whether the preference was
// written.
bool _tulis(const QList<AkunTersimpan>& daftar)
{
    Json arr = Json::array();
    for (const AkunTersimpan& a : daftar)
        arr.push_back(a.toJson());
    return Preferensi::instance().simpanTeks(kunciPref, QString::fromUtf8(json::keBytes(arr)));
}

// Letter case is ignored, so "Budi" and "budi" count as one account.
bool identitasSama(const QString& a, const QString& b) { return a.toLower() == b.toLower(); }

} // namespace

std::optional<AkunTersimpan> AkunTersimpan::dariJson(const Json& j)
{
    if (!j.is_object())
        return std::nullopt;
    AkunTersimpan a;
    a.identitas = baca::teksAtau(j, "identitas").trimmed();
    a.terakhir = QDateTime::fromString(baca::teksAtau(j, "terakhir"), Qt::ISODateWithMs);
    // An entry without an identity or a readable time is skipped, so the sort in muatAkunTersimpan
    // always compares valid times.
    if (a.identitas.isEmpty() || !a.terakhir.isValid())
        return std::nullopt;
    // An entry saved without a name falls back to its identity.
    a.nama = baca::teksAtau(j, "nama", a.identitas);
    a.peran = baca::teksAtau(j, "peran");
    a.pemilik = baca::bendera(j, "pemilik");
    return a;
}

Json AkunTersimpan::toJson() const
{
    Json o = Json::object();
    o["identitas"] = json::keStd(identitas);
    o["nama"] = json::keStd(nama);
    o["peran"] = json::keStd(peran);
    o["pemilik"] = pemilik;
    // Written with milliseconds in the same ISO form that dariJson parses back.
    o["terakhir"] = json::keStd(terakhir.toLocalTime().toString(Qt::ISODateWithMs));
    return o;
}

QString AkunTersimpan::namaTampil() const
{
    return pengguna::namaTampil(nama, QString(), pemilik, peran);
}

QString AkunTersimpan::inisial() const
{
    static const QRegularExpression spasi(QStringLiteral("\\s+"));
    const QStringList kata = namaTampil().split(spasi, Qt::SkipEmptyParts);
    if (kata.isEmpty())
        return QStringLiteral("?");
    QString s;
    // At most the first two words give a letter each, e.g. "Ani Putri Sari" gives "AP" and "budi"
    // gives "B".
    for (qsizetype i = 0; i < std::min<qsizetype>(2, kata.size()); ++i)
        s += kata.at(i).left(1);
    return s.toUpper();
}

namespace akun_tersimpan {

QList<AkunTersimpan> muatAkunTersimpan()
{
    std::optional<QString> mentah;
    try {
        mentah = Preferensi::instance().teks(kunciPref);
    } catch (const PreferensiTipeSalah& e) {
        // Unreadable: counts as empty and is replaced at the next login.
        qCWarning(catatan::sesi) << "The saved accounts are unreadable:" << catatan::sebab(e);
        return {};
    }
    if (!mentah)
        return {};
    // Text that does not parse, or parses to something other than an array, counts as no saved
    // accounts.
    const auto arr = json::urai(mentah->toUtf8());
    if (!arr || !arr->is_array())
        return {};
    QList<AkunTersimpan> daftar;
    for (const Json& el : *arr) {
        if (auto a = AkunTersimpan::dariJson(el))
            daftar.append(std::move(*a));
    }
    // A stable sort keeps the stored order among entries with equal times.
    std::stable_sort(daftar.begin(), daftar.end(), [](const AkunTersimpan& a, const AkunTersimpan& b) {
        return a.terakhir.toMSecsSinceEpoch() > b.terakhir.toMSecsSinceEpoch();
    });
    if (daftar.size() > batas)
        daftar.resize(batas);
    return daftar;
}

bool catatAkun(AkunTersimpan akun)
{
    akun.identitas = akun.identitas.trimmed();
    if (akun.identitas.isEmpty())
        return true;  // nothing to offer at the next login
    QList<AkunTersimpan> daftar = muatAkunTersimpan();
    // Dropping the old entry first keeps each identity once. The new entry is put first here, but
    // the next load orders it by its terakhir.
    daftar.removeIf([&akun](const AkunTersimpan& a) { return identitasSama(a.identitas, akun.identitas); });
    daftar.prepend(akun);
    if (daftar.size() > batas)
        daftar.resize(batas);
    return _tulis(daftar);
}

bool lupakanAkun(const QString& identitas)
{
    QList<AkunTersimpan> daftar = muatAkunTersimpan();
    // The stored identities were already trimmed when read, so only the argument needs trimming.
    daftar.removeIf([&identitas](const AkunTersimpan& a) { return identitasSama(a.identitas, identitas.trimmed()); });
    return _tulis(daftar);
}

} // namespace akun_tersimpan
