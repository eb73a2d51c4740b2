/*
 * Reads the version answer leniently: a non-object gives all defaults, and notes that are blank
 * stay none while others are kept trimmed.
 */
#include "data/pembaruan.h"

#include "data/baca_json.h"

InfoPembaruan InfoPembaruan::dariJson(const Json& j)
{
    InfoPembaruan i;
    if (!j.is_object())
        return i;
    i.terbaru = baca::teksAtauTiada(j, "latest");
    i.wajib = baca::bendera(j, "must_update");
    i.tersedia = baca::bendera(j, "update_available");
    if (auto c = baca::teksAtauTiada(j, "notes"); c && !c->trimmed().isEmpty())
        i.catatan = c->trimmed();
    i.urlUnduh = baca::teksAtauTiada(j, "download_url");
    return i;
}
