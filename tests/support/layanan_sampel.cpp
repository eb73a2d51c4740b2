/*
 * Gives each test its own sample service on loopback. mulai wipes the shared session state and
 * stored preferences, builds a new sample and server, and prepares the shared client against an
 * empty in-memory token store. mulaiMasuk adds a stored token pair and a cleared request log on
 * top of that. selesai waits for the client to go idle, then removes the server before the sample,
 * because the sample must outlive the routes the server holds.
 */
#include "layanan_sampel.h"

#include "services/layanan.h"
#include "services/penyimpanan_token_aman.h"
#include "services/preferensi.h"
#include "utils/jam.h"
#include "utils/json.h"

#include "auth.h"
#include "sampel_sesi.h"
#include "uji.h"

#include <QTest>

#include <chrono>

namespace uji {

namespace {

const QString kunciPasangan = QStringLiteral("zv_token");

// Puts every shared session value back to empty, with the shop name back to its default, and drops
// the remembered preferences, so nothing from an earlier test reaches the next one.
void aturUlangStatus()
{
    layanan::penggunaAktif().atur(std::nullopt);
    layanan::pesanSesi().atur(std::nullopt);
    layanan::gangguanPulihSesi().atur(std::nullopt);
    layanan::namaTokoAktif().atur(QString::fromLatin1(layanan::namaTokoBawaan));
    layanan::kategoriBengkelAktif().atur(std::nullopt);
    for (const char* k : {"zr_ingat", "zr_cabang", "zr_nama_toko", "zr_akun_tersimpan"})
        Preferensi::instance().hapus(QString::fromLatin1(k));
}

} // namespace

ApiKlien::Opsi opsiKlien(const QString& baseUrl)
{
    using namespace std::chrono_literals;
    ApiKlien::Opsi o;
    o.baseUrl = baseUrl;
    o.versiAplikasi = QStringLiteral("2.0.10");
    o.appKey = QStringLiteral("ovra-windows");
    o.namaPerangkat = QStringLiteral("KASIR-DEPAN");
    o.platform = QStringLiteral("windows");
    o.batasBalasan = 3s;
    return o;
}

void LayananSampel::mulai(fake::OpsiSampel opsi)
{
    aturUlangStatus();
    // What an earlier test lost is not this one's.
    ingatanBaru();
    // The old server goes first, before the sample its routes point into is replaced.
    server.reset();
    sampel = std::make_unique<fake::Sampel>();
    sampel->opsi = opsi;
    server = std::make_unique<fake::FakeServer>();
    // Naming the session module's data keeps its routes (and the login
    // routes it uses) linked into the test program.
    sampel->bagian<fake::DataSesi>();
    fake::pasangSampel(*server, *sampel);
    QVERIFY(server->dengar());
    _baseUrl = server->baseUrl();
    // The store is new and empty, so the restore below finds no stored pair.
    kunci = std::make_shared<PenyimpananMemori>();
    pulihkan();
}

void LayananSampel::pulihkan() { tunggu(layanan::siapkanLayanan(opsiKlien(baseUrl()), kunci)); }

void LayananSampel::selesai()
{
    // The sample service goes once the client has nothing under way.
    if (!tungguMenganggur(10000))
        qWarning("the service client still has requests under way at the end of the test");
    layanan::penggunaAktif().atur(std::nullopt);
    layanan::gangguanPulihSesi().atur(std::nullopt);
    server.reset();
    sampel.reset();
}

PenggunaContoh LayananSampel::masukSebagai(const QString& identitas, const QString& sandi, bool ingat)
{
    return tunggu(layanan::masuk(identitas, sandi, ingat));
}

void LayananSampel::simpanPasangan(int idPengguna)
{
    const Json token = fake::Auth::terbitkan(*sampel, idPengguna, QStringLiteral("uji"));
    // The pair is written as serialized JSON under the same key that adaPasangan checks, where a
    // login would leave it.
    kunci->isi.insert(kunciPasangan, QString::fromUtf8(json::keBytes(TokenPasangan::dariJson(token, jam::sekarang()).keJson())));
}

void LayananSampel::mulaiMasuk(int idPengguna, fake::OpsiSampel opsi)
{
    mulai(std::move(opsi));
    simpanPasangan(idPengguna);
    // Dropping the log leaves only the test's own requests for jalurTerkirim and hitung to see.
    server->bersihkanLog();
}

QStringList LayananSampel::jalurTerkirim() const
{
    QStringList out;
    for (const fake::Permintaan& p : server->log())
        out.append(QString::fromUtf8(p.method + ' ' + p.jalurLengkap()));
    return out;
}

bool LayananSampel::adaPasangan() const { return kunci->isi.contains(kunciPasangan); }

void LayananSampel::putuskan(const QByteArray& method, const QByteArray& target)
{
    server->skrip(method, target, fake::Balasan::terputus(), 4);
}

} // namespace uji
