// The public version check and the announcements of the sample service.
// The sample run offers a newer version (a banner in the shell) and two
// announcements; OVRA_CONTOH_PEMBARUAN=wajib makes the update mandatory,
// =tidak offers none.
#include "build_config.h"
#include "sampel.h"

#include <QtGlobal>

namespace fake {
namespace {

struct DataPembaruan {
    QString mode = qEnvironmentVariable("OVRA_CONTOH_PEMBARUAN", QStringLiteral("tersedia"));
};

Json versi(const DataPembaruan& d)
{
    if (d.mode == QLatin1String("tidak"))
        return Json{{"latest", build_config::appVersion},
                    {"must_update", false},
                    {"update_available", false},
                    {"notes", ""},
                    {"download_url", ""}};
    return Json{{"latest", "2.1.0"},
                {"must_update", d.mode == QLatin1String("wajib")},
                {"update_available", true},
                {"notes", "Cetak label lebih cepat.\nPerbaikan laporan kas harian."},
                {"download_url", "https://unduh.ovrapos.co.id/windows/OvraPOS-2.1.0-setup.exe"}};
}

Json pengumuman()
{
    return Json::array({
        Json{{"id", 1},
             {"title", "Pemeliharaan server Minggu 02.00–04.00 WIB"},
             {"body", "Transaksi tidak bisa disimpan selama pemeliharaan."},
             {"level", "peringatan"},
             {"version", 1}},
        Json{{"id", 2},
             {"title", "Fitur baru: cetak label barcode dari halaman stok"},
             {"level", "info"},
             {"version", 1}},
    });
}

void pasangModulPembaruan(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataPembaruan>();
    server.rute("GET", "/app-version", [&d](const Permintaan&) { return Balasan::data(versi(d)); });
    server.rute("GET", "/announcements", [](const Permintaan&) { return Balasan::data(pengumuman()); });
}

const DaftarModul daftarModulPembaruan("pembaruan", &pasangModulPembaruan);

} // namespace
} // namespace fake
