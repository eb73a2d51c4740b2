// Held notes to start with at the cashier of the sample service: one
// changed this morning, one from an earlier day with a customer, and one
// that came from a work order (looked at and deleted only). Switched on by
// OpsiSampel::notaTersimpanContoh (the standalone service does).
#include "sampel_kasir.h"

#include "sampel.h"
#include "utils/jam.h"

namespace fake {
namespace {

Json item(int id, const char* type, const char* nama, qint64 harga, double qty)
{
    return {{"type", type}, {"id", id}, {"name", nama}, {"price", harga}, {"qty", qty}, {"manual", false}};
}

void pasangModulKasirTahan(FakeServer&, Sampel& sampel)
{
    if (!sampel.opsi.notaTersimpanContoh)
        return;
    auto& d = sampel.bagian<DataKasir>();
    const QDateTime sekarang = jam::sekarang().toLocalTime();
    const QDateTime pagi(sekarang.date(), QTime(9, 5));
    const QDateTime dulu(sekarang.date().addDays(-3), QTime(17, 30));

    DraftSampel oli{d.idDraftBerikut++, {}, 103000, Json::object(), pagi, QStringLiteral("Rina Lestari")};
    oli.cart = {{"items", Json::array({item(101, "jasa", "Servis Ringan Motor", 60000, 1),
                              item(4, "part", "Kampas Rem Depan Vario 125", 45000, 1)})},
        {"vehicleKind", "motor"}};
    DraftSampel siti{d.idDraftBerikut++, {}, 116000, Json::object(), dulu, QStringLiteral("Rina Lestari")};
    siti.cart = {{"items", Json::array({item(1, "part", "Oli AHM MPX2 0,8L", 58000, 2)})}, {"vehicleKind", "motor"},
        {"customerId", 2}, {"customerLabel", "Siti Rahmawati"}, {"customerTierDiscount", 5}};
    DraftSampel wo{d.idDraftBerikut++, {}, 75000, Json::object(), dulu.addDays(1), QStringLiteral("Joko")};
    wo.cart = {{"items", Json::array({item(102, "jasa", "Servis CVT", 75000, 1)})}, {"vehicleKind", "motor"},
        {"woInfo", {{"code", "WO-2412-0032"}}}};
    d.draft = {oli, siti, wo};
    tambahCatatanSampel(QStringLiteral("Kasir: tiga nota tersimpan (F3), satu dari WO-2412-0032"));
}

const DaftarModul daftarModulKasirTahan("kasir_tahan", &pasangModulKasirTahan);

} // namespace
} // namespace fake
