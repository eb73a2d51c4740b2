/*
 * Reads one published notice from JSON and builds the key under which a closed notice is
 * remembered.
 */
#include "data/pengumuman.h"

#include "data/baca_json.h"

Pengumuman Pengumuman::dariJson(const Json& j)
{
    const Json& o = baca::wajibObjek(j, "pengumuman");
    Pengumuman p;
    p.id = baca::utuhWajib(o, "id");
    p.judul = baca::teksAtau(o, "title");
    // A blank or absent body leaves isi empty.
    if (const auto isi = baca::teksAtauTiada(o, "body"); isi && !isi->trimmed().isEmpty())
        p.isi = isi->trimmed();
    // Only the exact lower-case words count; anything else is a plain notice.
    if (baca::samaDengan(o, "level", "penting"))
        p.tingkat = TingkatPengumuman::penting;
    else if (baca::samaDengan(o, "level", "peringatan"))
        p.tingkat = TingkatPengumuman::peringatan;
    p.versi = baca::utuh(o, "version");
    return p;
}

QString Pengumuman::kunci() const
{
    // Id 12 at version 3 gives "12_3".
    return QString::number(id) + QLatin1Char('_') + QString::number(versi);
}
