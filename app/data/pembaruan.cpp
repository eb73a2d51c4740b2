#include "data/pembaruan.h"

namespace {

std::optional<QString> teksPembaruan(const Json& o, const char* kunci)
{
    const auto it = o.find(kunci);
    return it == o.end() ? std::nullopt : json::teksOpsional(*it);
}

bool benarPembaruan(const Json& o, const char* kunci)
{
    const auto it = o.find(kunci);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

InfoPembaruan InfoPembaruan::dariJson(const Json& j)
{
    InfoPembaruan i;
    if (!j.is_object())
        return i;
    i.terbaru = teksPembaruan(j, "latest");
    i.wajib = benarPembaruan(j, "must_update");
    i.tersedia = benarPembaruan(j, "update_available");
    if (auto c = teksPembaruan(j, "notes"); c && !c->trimmed().isEmpty())
        i.catatan = c->trimmed();
    i.urlUnduh = teksPembaruan(j, "download_url");
    return i;
}
