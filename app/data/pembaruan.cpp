#include "data/pembaruan.h"

namespace {

std::optional<QString> teks(const Json& o, const char* kunci)
{
    const auto it = o.find(kunci);
    return it == o.end() ? std::nullopt : json::teksOpsional(*it);
}

bool benar(const Json& o, const char* kunci)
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
    i.terbaru = teks(j, "latest");
    i.wajib = benar(j, "must_update");
    i.tersedia = benar(j, "update_available");
    if (auto c = teks(j, "notes"); c && !c->trimmed().isEmpty())
        i.catatan = c->trimmed();
    i.urlUnduh = teks(j, "download_url");
    return i;
}
