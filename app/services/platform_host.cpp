/*
 * Keeps the one set of platform services in use and merges each handing from the host into it
 * member by member. Printing is also pushed into the print pipeline, wrapped in CetakDariHost so
 * that the pipeline's unique ownership and the host's shared one coexist.
 */
#include "services/platform_host.h"

namespace platform_host {
namespace {

LayananPlatform& terpasang()
{
    static LayananPlatform layanan;
    return layanan;
}

// The print pipeline owns its platform; this one passes every call on to
// the service the host keeps.
class CetakDariHost final : public PlatformCetak {
public:
    explicit CetakDariHost(std::shared_ptr<PlatformCetak> host) : _host(std::move(host)) {}

    QCoro::Task<QStringList> daftarPrinter() override { return _host->daftarPrinter(); }
    QCoro::Task<bool> cetakLangsung(QString printer, QByteArray pdf, QString namaJob,
                                    FormatHalaman format) override
    {
        return _host->cetakLangsung(std::move(printer), std::move(pdf), std::move(namaJob), format);
    }
    QCoro::Task<bool> cetakDialog(QByteArray pdf, QString namaJob, FormatHalaman awal) override
    {
        return _host->cetakDialog(std::move(pdf), std::move(namaJob), awal);
    }
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString printer, QByteArray data) override
    {
        return _host->kirimDokumenMentah(std::move(printer), std::move(data));
    }
    QCoro::Task<std::optional<QString>> kirimMentahPrinter(QString printer, QByteArray data) override
    {
        return _host->kirimMentahPrinter(std::move(printer), std::move(data));
    }

private:
    // Shared with LayananPlatform::pencetakan, which keeps the host's service alive as long as the
    // pipeline uses it.
    std::shared_ptr<PlatformCetak> _host;
};

template <typename T> void ambilAlih(std::shared_ptr<T>& tujuan, const std::shared_ptr<T>& dari)
{
    // An empty member leaves the current service in place, so a partial handing changes only what
    // it carries.
    if (dari)
        tujuan = dari;
}

} // namespace

void serahkan(const LayananPlatform& layanan)
{
    LayananPlatform& p = terpasang();
    ambilAlih(p.pemilihBerkas, layanan.pemilihBerkas);
    ambilAlih(p.penyimpananAman, layanan.penyimpananAman);
    // Handing the same printing service again installs nothing new. A different one replaces both
    // the stored service and the pipeline's platform.
    if (layanan.pencetakan && layanan.pencetakan != p.pencetakan) {
        p.pencetakan = layanan.pencetakan;
        PlatformCetak::pasang(std::make_unique<CetakDariHost>(layanan.pencetakan));
    }
    ambilAlih(p.infoLayar, layanan.infoLayar);
    ambilAlih(p.pengelolaJendela, layanan.pengelolaJendela);
}

const LayananPlatform& aktif()
{
    return terpasang();
}

} // namespace platform_host
