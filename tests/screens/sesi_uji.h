#pragma once
// The session service against the sample service on loopback, for the
// tests of the screens: a fresh service, client and token store per test.
#include "services/akun_tersimpan.h"
#include "services/layanan.h"
#include "services/preferensi.h"
#include "utils/jam.h"

#include "fake_server.h"
#include "penyimpanan_memori.h"
#include "sampel.h"
#include "sampel_sesi.h"
#include "uji.h"

#include <QTest>

#include <chrono>
#include <memory>

namespace uji {

struct SesiUji {
    std::unique_ptr<fake::Sampel> sampel;
    std::unique_ptr<fake::FakeServer> server;
    std::shared_ptr<PenyimpananMemori> kunci;

    // Clears the session state and the stored preferences, starts a sample
    // service and a client that talks to it.
    void mulai()
    {
        layanan::penggunaAktif().atur(std::nullopt);
        layanan::pesanSesi().atur(std::nullopt);
        layanan::gangguanPulihSesi().atur(std::nullopt);
        for (const char* k : {"zr_ingat", "zr_cabang", "zr_nama_toko", "zr_akun_tersimpan"})
            Preferensi::instance().hapus(QString::fromLatin1(k));
        sampel = std::make_unique<fake::Sampel>();
        server = std::make_unique<fake::FakeServer>();
        // Naming the session module's data keeps its routes (and the login
        // routes it uses) linked into the test program.
        sampel->bagian<fake::DataSesi>();
        fake::pasangSampel(*server, *sampel);
        QVERIFY(server->dengar());
        kunci = std::make_shared<PenyimpananMemori>();
        pulihkan();
    }

    // Creates the client anew and restores what is stored.
    void pulihkan()
    {
        using namespace std::chrono_literals;
        ApiKlien::Opsi o;
        o.baseUrl = server->baseUrl();
        o.versiAplikasi = QStringLiteral("2.0.10");
        o.appKey = QStringLiteral("ovra-windows");
        o.namaPerangkat = QStringLiteral("KASIR-DEPAN");
        o.platform = QStringLiteral("windows");
        o.batasBalasan = 3s;
        tunggu(layanan::siapkanLayanan(o, kunci));
    }

    void selesai()
    {
        layanan::penggunaAktif().atur(std::nullopt);
        layanan::gangguanPulihSesi().atur(std::nullopt);
        server.reset();
        sampel.reset();
    }

    bool adaPasangan() const { return kunci->isi.contains(QStringLiteral("zv_token")); }
    int hitung(const QByteArray& method, const QByteArray& jalur) const { return server->hitung(method, jalur); }

    // The last closed cash session of a sample user.
    void aturKasTerakhir(int idPengguna, double kas)
    {
        auto& d = sampel->bagian<fake::DataSesi>();
        d.sesiKas.push_back({d.idBerikut++, idPengguna, 1, QStringLiteral("Kasir"), 300000,
            QStringLiteral("2026-12-13T01:00:00Z"), kas, QStringLiteral("2026-12-13T14:05:00Z")});
    }

    // The connection drops without an answer (Qt resends an idempotent
    // request once, so more than one attempt is scripted).
    void putuskan(const QByteArray& method, const QByteArray& target) { server->skrip(method, target, fake::Balasan::terputus(), 4); }
};

// A saved account that logged in `menitLalu` minutes before now.
inline void simpanAkun(const QString& identitas, const QString& nama, const QString& peran, int menitLalu, bool pemilik = false)
{
    akun_tersimpan::catatAkun({identitas, nama, peran, pemilik, jam::sekarang().addSecs(-60 * menitLalu)});
}

} // namespace uji
