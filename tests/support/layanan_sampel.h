#pragma once
// The session service against the sample service on loopback: a fresh
// sample service, shared client and in-memory token store per test.
#include "data/pengguna.h"
#include "services/api_klien.h"

#include "fake_server.h"
#include "penyimpanan_memori.h"
#include "sampel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace uji {

// The client settings the tests use against a local service.
ApiKlien::Opsi opsiKlien(const QString& baseUrl);

struct LayananSampel {
    std::unique_ptr<fake::Sampel> sampel;  // outlives the server's routes
    std::unique_ptr<fake::FakeServer> server;
    std::shared_ptr<PenyimpananMemori> kunci;

    // Clears the session state and the stored preferences, starts a sample
    // service with these options and creates the shared client that talks
    // to it.
    void mulai(fake::OpsiSampel opsi = {});
    // Creates the client anew and restores what is stored.
    void pulihkan();
    void selesai();
    // mulai(), then a stored token pair of that sample user and an empty
    // request log: what most tests start from.
    void mulaiMasuk(int idPengguna, fake::OpsiSampel opsi = {});

    // The sample service's address; kept after the server is gone, so that a
    // test can restore against a service that no longer listens.
    QString baseUrl() const { return _baseUrl; }
    // Logs a sample user in without making it active.
    PenggunaContoh masukSebagai(const QString& identitas, const QString& sandi, bool ingat = true);
    // Stores a token pair of the sample user, as a login would have.
    void simpanPasangan(int idPengguna);
    bool adaPasangan() const;
    // The requests the service received, as "METHOD /path?query".
    QStringList jalurTerkirim() const;
    // The connection drops without an answer. Qt resends an idempotent
    // request once on a dropped keep-alive connection, so the drop is
    // scripted for more than one attempt.
    void putuskan(const QByteArray& method, const QByteArray& target);
    int hitung(const QByteArray& method, const QByteArray& jalur) const { return server->hitung(method, jalur); }

private:
    QString _baseUrl;
};

} // namespace uji
