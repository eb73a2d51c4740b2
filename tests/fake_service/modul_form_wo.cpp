// The intake form's master data that no other module serves: the customer
// tiers of the work-order service (the same tiers as the customer master).
#include "auth.h"
#include "sampel_pelanggan.h"

namespace fake {
namespace {

void pasangModulFormWo(FakeServer& server, Sampel& sampel)
{
    Auth::rute(server, sampel, "GET", "/customer-tiers", [&sampel](const Permintaan&, PenggunaSampel&) {
        Json out = Json::array();
        for (const TierSampel& t : sampel.bagian<DataPelanggan>().tier)
            out.push_back({{"id", t.id}, {"name", json::keStd(t.nama)}, {"discount_percent", t.persen}});
        return Balasan::data(out);
    });
}

const DaftarModul daftarModulFormWo("form_wo", &pasangModulFormWo);

} // namespace
} // namespace fake
