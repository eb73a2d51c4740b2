// The look-up of a lost new record (PelaksanaAksi::TanpaId::cariTemuan) on
// a branch with 10 000 records of its kind, over the in-process sample
// service: for each kind a save stores one more record between the
// look-up before the send and the one after a drop, as a save whose answer
// was lost would. Per kind:
// - the requests of each look-up (before the send; after a drop), at most
//   two each;
// - that the second finds the record stored between;
// - the time of each look-up, from the call until its answer is read.
// Prints the counts and mean, median, p95 and max per look-up.
#include "data/form_dp.h"
#include "data/form_po.h"
#include "data/pengeluaran.h"
#include "data/wo_baru.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/pelanggan/temuan_pelanggan_state.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "services/kas_bank_api.h"
#include "services/kasir_api.h"
#include "services/pelanggan_api.h"
#include "services/pembelian_api.h"
#include "services/pengeluaran_api.h"
#include "services/transfer_stok_api.h"
#include "services/uang_muka_api.h"
#include "services/wo_api.h"
#include "ui_state/temuan_bengkel.h"
#include "utils/jam.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Records of each kind on the branch, and saves per kind.
constexpr int banyak = 10000;
constexpr int kali = 20;
// Requests a look-up may make, and the time it may take.
constexpr int mintaMaks = 2;
constexpr double msMaks = 250;

// One kind: the look-up of its i-th new record, and the save that stores
// that record.
struct Jenis {
    const char* nama;
    std::function<temuan_baru::Cari(int i)> cari;
    std::function<QCoro::Task<void>(int i)> simpan;
};

// A request's failure said on stderr: false, or none.
QCoro::Task<bool> aman(QCoro::Task<void> tugas)
{
    try {
        co_await std::move(tugas);
        co_return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
    }
    co_return false;
}

QCoro::Task<std::optional<temuan_baru::Bacaan>> aman(QCoro::Task<temuan_baru::Bacaan> tugas)
{
    try {
        co_return co_await std::move(tugas);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
    }
    co_return std::nullopt;
}

// One look-up: its read (none when it failed), its requests and its time.
// The sample service answers on the same thread: its own search counts.
std::optional<temuan_baru::Bacaan> ukur(uji::LayananSampel& l, const temuan_baru::Cari& cari,
                                        std::optional<temuan_baru::Bacaan> sebelum, int& minta,
                                        std::vector<double>& ms)
{
    l.server->bersihkanLog();
    const double t0 = bench::msSekarang();
    std::optional<temuan_baru::Bacaan> b = QCoro::waitFor(aman(cari(std::move(sebelum))));
    ms.push_back(bench::msSekarang() - t0);
    minta = std::max(minta, int(l.server->log().size()));
    return b;
}

bool jalankan(uji::LayananSampel& l, const Jenis& j)
{
    int mintaSebelum = 0, mintaSesudah = 0, ditemukan = 0;
    std::vector<double> msSebelum, msSesudah;
    for (int i = 0; i < kali; ++i) {
        const temuan_baru::Cari cari = j.cari(i);
        const std::optional<temuan_baru::Bacaan> sebelum =
            ukur(l, cari, std::nullopt, mintaSebelum, msSebelum);
        if (!sebelum || !QCoro::waitFor(aman(j.simpan(i))))
            break;
        const std::optional<temuan_baru::Bacaan> sesudah = ukur(l, cari, sebelum, mintaSesudah, msSesudah);
        if (!sesudah)
            break;
        ditemukan += temuan_baru::baru(*sebelum, *sesudah) ? 1 : 0;
    }
    const bool ok = mintaSebelum <= mintaMaks && mintaSesudah <= mintaMaks && ditemukan == kali;
    std::printf("%s: at most %d request(s) before the send, %d after a drop (limit %d); found %d of %d: %s\n",
                j.nama, mintaSebelum, mintaSesudah, mintaMaks, ditemukan, kali, ok ? "ok" : "OVER");
    bench::laporkan("  look-up before the send", msSebelum, msMaks);
    bench::laporkan("  look-up after a drop", msSesudah, msMaks);
    return ok;
}

QCoro::Task<void> simpanTransferKas(qint64 dari, qint64 ke, qint64 jumlah)
{
    co_await kas_bank_api::buatTransfer(dari, ke, jumlah, 0, jam::sekarang().toLocalTime().date(), QString(),
                                        true);
}

QCoro::Task<void> simpanPengeluaran(FormKeluar f)
{
    co_await pengeluaran_api::simpanPengeluaran(*f.akunId, std::nullopt, f.jumlah, *f.kategoriId,
                                                QStringLiteral("Bensin motor operasional"), true, f.tanggal);
}

QCoro::Task<void> simpanDp(FormDp f)
{
    PermintaanDp p;
    p.namaPenitip = f.namaPenitip;
    p.jumlah = f.jumlah;
    p.metode = f.metode;
    co_await uang_muka_api::terimaDp(p);
}

QCoro::Task<void> simpanPo(FormPo f)
{
    pembelian_api::IsiPo isi{.baris = {},
                             .catatan = {},
                             .tanggalEta = f.tanggalEta(jam::sekarang()),
                             .metode = f.metode,
                             .ongkir = f.ongkir,
                             .diskonPersen = f.diskonPersen(),
                             .pajakPersen = f.pajak,
                             .idPemasok = f.pemasok->id};
    for (const BarisFormPo& b : f.baris)
        isi.baris.append({b.partId, b.qty, b.hargaBeli});
    co_await pembelian_api::buatPo(isi, true);
}

QCoro::Task<void> simpanPelanggan(QString telepon)
{
    co_await pelanggan_api::simpanPelanggan(telepon, QStringLiteral("Pelanggan Uji ") + telepon.right(4), 1);
}

QCoro::Task<void> simpanTransferStok(qint64 partId, qint64 tujuan)
{
    QList<transfer_stok_api::KirimBaris> baris;
    baris.append({partId, 1});
    auto kirim = transfer_stok_api::kirimTransferStok(std::move(baris), tujuan);
    co_await std::move(kirim);
}

QCoro::Task<void> simpanWo(QString plat, qint64 jasa)
{
    PermintaanWoBaru p;
    p.plat = plat;
    p.daftarBaris = {BarisWoBaru{.id = jasa, .jasa = true, .qty = 1}};
    p.nama = QStringLiteral("Pelanggan Uji");
    p.telepon = QStringLiteral("081299990000");
    p.keluhan = QStringLiteral("Servis rutin");
    co_await wo_api::buatWo(p);
}

// The i-th new record of each kind: records of the same keys are there
// already (but for the customers' and work orders').
FormKeluar formKeluar(int i, QDate hari)
{
    return {.id = {},
            .tanggal = hari,
            .kategoriId = 1 + i % 8,
            .akunId = 1,
            .jumlah = 10000 + 500 * (i % 50),
            .keterangan = {}};
}

FormDp formDp(int i)
{
    FormDp f;
    f.untuk = QStringLiteral("penitip");
    f.namaPenitip = QStringLiteral("Penitip %1").arg(1 + i % 5);
    f.jumlah = 50000 + 1000 * (i % 100);
    return f;
}

FormPo formPo(int i, const QList<PemasokRuvo>& pemasok, const BarangBeli& b)
{
    FormPo f;
    f.pemasok = pemasok[i % pemasok.size()];
    f.pajak = 0;
    BarisFormPo baris;
    baris.partId = b.id;
    baris.qty = 1 + i % 3;
    baris.hargaBeli = b.hargaBeli;
    f.baris = {baris};
    return f;
}

QString nomorHp(int i)
{
    return QStringLiteral("0877%1").arg(70000000 + i);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    uji::siapkanLingkungan();
    // The requests are counted, not logged.
    QLoggingCategory::setFilterRules(QStringLiteral("ovra.api.info=false\novra.api.debug=false"));
    uji::LayananSampel layanan;
    layanan.mulai({.woTambahan = banyak,
                   .pelangganTambahan = banyak,
                   .transferTambahan = banyak,
                   .poTambahan = banyak,
                   .transferKasTambahan = banyak,
                   .pengeluaranTambahan = banyak,
                   .dpTambahan = banyak});
    layanan.simpanPasangan(1);

    // What the forms pick: two accounts, a supplier and a part, a branch and
    // a part to send.
    const QList<AkunKas> akun = QCoro::waitFor(kas_bank_api::muatAkunTransfer());
    const QList<PemasokRuvo> pemasok = QCoro::waitFor(pembelian_api::cariPemasok(QString()));
    const HalamanBarangBeli barang = QCoro::waitFor(pembelian_api::cariBarangPo());
    const QList<CabangTujuan> cabang = QCoro::waitFor(transfer_stok_api::muatCabangTujuan());
    const QList<PartTransfer> kirim = QCoro::waitFor(transfer_stok_api::cariPartTransfer(QString()));
    const QList<ItemKatalog> jasa = QCoro::waitFor(kasir_api::muatKatalog({.jenis = QStringLiteral("jasa")}));
    if (akun.size() < 2 || pemasok.isEmpty() || barang.baris.isEmpty() || cabang.isEmpty() ||
        kirim.isEmpty() || jasa.isEmpty()) {
        std::fprintf(stderr, "the sample service lacks accounts, suppliers, parts, branches or services\n");
        return 1;
    }
    const QDate hariIni = jam::sekarang().toLocalTime().date();

    const std::vector<Jenis> semua{
        {"cash transfers",
         [&](int i) {
             return KasBankPageState::cariTransferBaru(akun[0].nama, akun[1].nama, 100000 + 5000 * (i % 40));
         },
         [&](int i) { return simpanTransferKas(akun[0].id, akun[1].id, 100000 + 5000 * (i % 40)); }},
        {"expenses", [&](int i) { return PengeluaranPageState::cariPengeluaranBaru(formKeluar(i, hariIni)); },
         [&](int i) { return simpanPengeluaran(formKeluar(i, hariIni)); }},
        {"deposits", [](int i) { return UangMukaPageState::cariDpBaru(formDp(i)); },
         [](int i) { return simpanDp(formDp(i)); }},
        {"purchase orders",
         [&](int i) { return PoViewState::cariPoBaru(formPo(i, pemasok, barang.baris[0])); },
         [&](int i) { return simpanPo(formPo(i, pemasok, barang.baris[0])); }},
        {"customers", [](int i) { return temuan_pelanggan::pelanggan(nomorHp(i)).cari(); },
         [](int i) { return simpanPelanggan(nomorHp(i)); }},
        {"stock transfers",
         [&](int) { return TransferStokPageState::cariTransferBaru(cabang[0].nama, {kirim[0].sku}); },
         [&](int) { return simpanTransferStok(kirim[0].id, cabang[0].id); }},
        {"work orders (by plate)",
         [](int i) { return temuan_bengkel::wo(QStringLiteral("B %1 UJI").arg(7000 + i)); },
         [&](int i) { return simpanWo(QStringLiteral("B %1 UJI").arg(7000 + i), jasa[0].id); }},
    };
    std::printf("the look-up of a lost new record, %d records of each kind, %d saves each\n", banyak, kali);
    bool ok = true;
    for (const Jenis& j : semua)
        ok = jalankan(layanan, j) && ok;
    layanan.selesai();
    return ok ? 0 : 1;
}
