// The sample service's work-order stage actions: advance, hold, cancel,
// assign a mechanic and finish a warranty claim. Each changes the sample
// work order so that the next list or detail read shows the new state.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_wo.h"

#include <algorithm>

namespace fake {

namespace {


Balasan aksi(DataKasir& k, DataWo& w, const Permintaan& p)
{
    WoSampel* wo = k.cariWo(p.argumen.value(QStringLiteral("id")).toInt());
    if (!wo || wo->tahap == QLatin1String("done") || wo->tahap == QLatin1String("cancelled"))
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Work order tidak ditemukan."));
    const QString nama = p.argumen.value(QStringLiteral("aksi"));
    const Json b = p.json();
    Json& tambahan = w.tambahan[wo->id];
    if (!tambahan.is_object())
        tambahan = Json::object();
    if (nama == QLatin1String("advance")) {
        if (wo->tahap == QLatin1String("queue") && wo->mekanik.isEmpty())
            return Balasan::galat(422, QStringLiteral("tanpa_mekanik"), QStringLiteral("Pilih mekanik dulu."));
        wo->tahap = wo->tahap == QLatin1String("work") ? QStringLiteral("ready") : QStringLiteral("work");
        tambahan.erase("hold_reason");
    } else if (nama == QLatin1String("hold")) {
        if (wo->tahap != QLatin1String("work"))
            return Balasan::galat(422, QStringLiteral("tahap_salah"), QStringLiteral("WO tidak sedang dikerjakan."));
        wo->tahap = QStringLiteral("hold");
        tambahan["hold_reason"] = b.value("reason", "Menunggu part");
    } else if (nama == QLatin1String("cancel")) {
        if (b.value("reason", "").empty())
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Alasan wajib diisi."));
        wo->tahap = QStringLiteral("cancelled");
    } else if (nama == QLatin1String("assign-mechanic")) {
        const int id = b.value("mechanic_id", 0);
        const auto m = std::find_if(w.mekanik.cbegin(), w.mekanik.cend(), [&](const MekanikSampel& x) { return x.id == id; });
        if (m == w.mekanik.cend())
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Mekanik tidak dikenal."));
        wo->mekanik = m->nama;
    } else if (nama == QLatin1String("finish-warranty")) {
        if (!tambahan.contains("warranty"))
            return Balasan::galat(422, QStringLiteral("bukan_garansi"), QStringLiteral("WO ini bukan klaim garansi."));
        qint64 beban = 0;
        for (const Json& i : wo->items)
            beban += qint64(i.value("price", 0) * i.value("qty", 1.0));
        beban = beban > 0 ? beban : 45000;
        tambahan["warranty"]["finished"] = true;
        tambahan["warranty"]["expense_amount"] = beban;
        return Balasan::data(Json{{"amount", beban}});
    } else {
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Aksi tidak dikenal."));
    }
    return Balasan::data(Json::object());
}

void pasang(FakeServer& server, Sampel& sampel)
{
    auto* k = &sampel.bagian<DataKasir>();
    auto* w = &sampel.bagian<DataWo>();
    Auth::rute(server, sampel, "POST", "/work-orders/{id}/{aksi}",
        [k, w](const Permintaan& p, PenggunaSampel&) { return aksi(*k, *w, p); });
}

const DaftarModul daftar("wo-aksi", &pasang);

} // namespace

} // namespace fake
