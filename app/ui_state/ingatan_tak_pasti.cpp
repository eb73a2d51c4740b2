#include "ui_state/ingatan_tak_pasti.h"

IngatanTakPasti::IngatanTakPasti(QObject* parent) : QObject(parent)
{}

IngatanTakPasti* IngatanTakPasti::dari(const QObject* konteks)
{
    for (const QObject* o = konteks; o; o = o->parent()) {
        if (auto* i = qobject_cast<IngatanTakPasti*>(const_cast<QObject*>(o)))
            return i;
        if (auto* i = o->findChild<IngatanTakPasti*>(QString(), Qt::FindDirectChildrenOnly))
            return i;
        // An overlay dialog hangs off the window, beside the shell.
        if (!o->parent())
            return o->findChild<IngatanTakPasti*>();
    }
    return nullptr;
}

namespace {

bool rekamanBersinggungan(const QStringList& a, const QStringList& b)
{
    for (const QString& k : a)
        if (!k.isEmpty() && b.contains(k))
            return true;
    return false;
}

// The same write: the same words, on the same record (or, where one of
// them names no record, from the same sender).
bool tulisanSama(const IngatanTakPasti::Catatan& c, const QObject* pengirim, const QString& kiriman,
                 const QStringList& rekaman)
{
    if (c.kiriman != kiriman)
        return false;
    if (rekamanBersinggungan(c.rekaman, rekaman))
        return true;
    return c.pengirim == pengirim && (c.rekaman.isEmpty() || rekaman.isEmpty());
}

} // namespace

void IngatanTakPasti::catat(Catatan c)
{
    c.rekaman.removeAll(QString());
    _catatan.removeIf([&c](const Catatan& p) { return tulisanSama(p, c.pengirim, c.kiriman, c.rekaman); });
    _catatan.append(std::move(c));
    Q_EMIT berubah();
}

void IngatanTakPasti::aturKeadaan(const QObject* pengirim, const QString& kiriman, const QString& keadaan)
{
    for (auto c = _catatan.rbegin(); c != _catatan.rend(); ++c)
        if (c->pengirim == pengirim && c->kiriman == kiriman) {
            c->keadaan = keadaan;
            return;
        }
}

void IngatanTakPasti::selesai(const QObject* pengirim, const QString& kiriman, const QStringList& rekaman)
{
    const qsizetype n = _catatan.removeIf([&](const Catatan& p) {
        return tulisanSama(p, pengirim, kiriman, rekaman) || rekamanBersinggungan(p.rekaman, rekaman);
    });
    if (n > 0)
        Q_EMIT berubah();
}

const IngatanTakPasti::Catatan* IngatanTakPasti::cari(const QObject* pengirim, const QString& kiriman,
                                                      const QStringList& rekaman) const
{
    for (auto c = _catatan.crbegin(); c != _catatan.crend(); ++c)
        if (tulisanSama(*c, pengirim, kiriman, rekaman))
            return &*c;
    for (auto c = _catatan.crbegin(); c != _catatan.crend(); ++c)
        if (rekamanBersinggungan(c->rekaman, rekaman))
            return &*c;
    return nullptr;
}

bool IngatanTakPasti::ada(const QString& rekaman) const
{
    if (rekaman.isEmpty())
        return false;
    for (const Catatan& c : _catatan)
        if (c.rekaman.contains(rekaman))
            return true;
    return false;
}
