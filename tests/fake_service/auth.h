#pragma once
// Token issuing of the sample service and the check every authenticated
// route makes: modules call Auth::pengguna (or register with Auth::rute) to
// learn who is asking or get the 401 answer to send.
#include "fake_server.h"
#include "sampel.h"
#include "sampel_pengguna.h"

#include <QHash>
#include <QString>

#include <functional>

namespace fake {

// Issued tokens (state: sampel.bagian<DataAuth>()). Times are epoch ms on
// the app's clock seam, so tests move time instead of waiting.
struct DataAuth {
    struct Akses {
        int idPengguna = 0;
        qint64 kedaluwarsaMs = 0;
        QString keluarga;  // the login this token descends from
    };
    struct Refresh {
        int idPengguna = 0;
        qint64 kedaluwarsaMs = 0;
        QString keluarga;
        bool terpakai = false;
    };
    QHash<QString, Akses> akses;
    QHash<QString, Refresh> refresh;
};

class Auth {
public:
    struct Hasil {
        PenggunaSampel* pengguna = nullptr;  // set when the token is good
        Balasan tolak;                       // the 401 answer otherwise
        explicit operator bool() const { return pengguna != nullptr; }
    };
    // Checks the bearer token: missing or unknown answers 401 "token_invalid",
    // expired 401 "token_expired".
    static Hasil pengguna(Sampel& sampel, const Permintaan& p);

    using PenanganPengguna = std::function<Balasan(const Permintaan&, PenggunaSampel&)>;
    // Registers a route that answers only requests with a good token.
    static void rute(FakeServer& server, Sampel& sampel, const QByteArray& method, const QByteArray& pola,
        PenanganPengguna penangan);
    // The same for a write that needs a permission key (none: no check): a
    // user without it gets the service's 403 refusal (tolakIzin) and
    // nothing changes.
    static void rute(FakeServer& server, Sampel& sampel, const QByteArray& method, const QByteArray& pola,
                     const char* izin, PenanganPengguna penangan);
    // Whether the user holds the permission key; a user without an employee
    // record (the owner) holds every one, as the service has it.
    static bool boleh(const PenggunaSampel& u, const char* izin);
    // The service's answer to a request the user has no right to.
    static Balasan tolakIzin();

    // Issues a new token pair of a login family: the "data" of the login and
    // refresh replies, without "user".
    static Json terbitkan(Sampel& sampel, int idPengguna, const QString& keluarga);
    // Revokes every token of a login family.
    static void cabut(Sampel& sampel, const QString& keluarga);
    // The service's own time for token lives (epoch ms).
    static qint64 sekarangMs(const Sampel& sampel);
};

} // namespace fake
