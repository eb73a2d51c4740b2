#pragma once
// The one REST client of the application. Every request to the service goes
// through it: headers and bearer token, token refresh shared by concurrent
// requests, reply envelope, failures as ApiException, connection reports and
// the session-ending answers.
#include "services/penyimpanan_token_aman.h"
#include "utils/json.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class QNetworkAccessManager;
class QNetworkRequest;
class QUrl;
class RefreshBerjalan;  // the shared token refresh under way

// The failure of a request.
class ApiException : public std::exception {
public:
    ApiException(int status, QString code, QString message);

    int status = 0;   // HTTP status; 0 when no reply arrived
    QString code;     // the service's "code" or one of the client's own codes
    QString message;  // text for the user
    // Status 0 only: a write (POST, PUT, PATCH or DELETE) without a client
    // request id (one the service cannot recognise when it comes again) went
    // out and its answer was lost (the connection dropped after sending, or
    // the deadline passed), so the service may have done the work; code
    // "tak_pasti". False when nothing was sent (a refused connection, an
    // unknown host), for reads, for the session's own requests (login,
    // token refresh) and for a write the service recognises by its id.
    bool takPasti = false;
    // Status 0 only: the request went out and no answer came (set with
    // takPasti, and for reads and writes with an id too).
    bool terkirim = false;
    // Status 0 only: no answer came within the client's deadline.
    bool habisWaktu = false;

    // "ApiException(<status>, <code>): <message>"
    QString teks() const;
    // The text for the user: the message of an answer or of an unknown
    // outcome; for a request without an answer, the words of its kind (the
    // deadline passed, the connection dropped after sending) or, when
    // nothing was sent, tanpaKoneksi.
    QString teksUntukPengguna(const QString& tanpaKoneksi) const;
    const char* what() const noexcept override;

private:
    std::string _what;
};

// An upload body; passing one as the body makes the request multipart.
struct BerkasUnggah {
    QString namaField = QStringLiteral("file");
    QByteArray bytes;
    QString namaBerkas;
};

// Request body: none, a JSON value, or a file upload.
using BadanPermintaan = std::variant<std::monostate, Json, BerkasUnggah>;

// Why a session ended.
enum class AlasanSesiBerakhir { akunDitolak, perluPembaruan, sesiBerakhir };

// Result of the login request: the reply's "user" object.
struct HasilLogin {
    Json user;
};

class ApiKlien : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        QString baseUrl;        // every path is appended as it stands
        QString versiAplikasi;  // X-App-Version
        QString appKey;         // X-App-Key
        QString namaPerangkat;  // device name sent at login
        QString platform;       // device platform sent at login
        // Hard limit from sending until the reply's status and headers arrive.
        std::chrono::milliseconds batasBalasan{20000};
    };
    // The compiled-in settings of this build, with this computer's host name.
    static Opsi opsiBawaan();
    using PanggilanSesiBerakhir = std::function<void(AlasanSesiBerakhir, const QString&)>;

    ApiKlien(Opsi opsi, PenyimpananTokenAman* penyimpanan, QObject* parent = nullptr);
    ~ApiKlien() override;

    // Authenticated request; returns the reply's "data" member (null when absent).
    QCoro::Task<Json> ambil(QString path, QString method = QStringLiteral("GET"), BadanPermintaan body = {});
    // GET without a token; no refresh and no session handling.
    QCoro::Task<Json> ambilPublik(QString path);
    // Logs in and stores the new token pair.
    QCoro::Task<HasilLogin> masuk(QString identity, QString password);
    // Tells the service the session ends and deletes the stored pair; never fails on a service error.
    QCoro::Task<void> keluar();
    // True when a readable token pair is stored.
    QCoro::Task<bool> punyaSesi();

    void aturPanggilanSesiBerakhir(PanggilanSesiBerakhir cb);

    // Requests under way, with the refreshes and token-store work they
    // started.
    int berjalan() const { return _berjalan; }
    // Deletes this client once nothing is under way (soon, when idle now):
    // for a client that another one replaced.
    void hapusSaatMenganggur();
    PenyimpananTokenAman* penyimpanan() const { return _penyimpanan; }
    const Opsi& opsi() const { return _opsi; }

Q_SIGNALS:
    void berjalanBerubah(int jumlah);

private:
    // Counts one piece of work under way for as long as it lives.
    class Penghitung {
    public:
        explicit Penghitung(ApiKlien* k);
        ~Penghitung();
        Penghitung(const Penghitung&) = delete;
        Penghitung& operator=(const Penghitung&) = delete;

    private:
        QPointer<ApiKlien> _k;
    };
    void _ubahBerjalan(int selisih);

    QCoro::Task<Json> _kirim(QString method, QString path, BadanPermintaan body, std::optional<QString> token);
    QList<std::pair<QByteArray, QByteArray>> _header(const std::optional<QString>& token) const;
    QUrl _uri(const QString& path) const;
    QCoro::Task<TokenPasangan> _segarkan(TokenPasangan pasangan);
    QCoro::Task<TokenPasangan> _prosesSegarkan(TokenPasangan pasangan);
    QCoro::Task<void> _jalankanSegarkan(std::shared_ptr<RefreshBerjalan> r, TokenPasangan pasangan);
    QCoro::Task<void> _hapusPasangan();
    // Applies the session-ending rules to a failure of a request sent under
    // the pair with this refresh token, and answers the exception for the
    // caller to throw: the failure itself, or the answer that already ended
    // that pair's session.
    ApiException _tanganiGalatSesi(const ApiException& e, const QString& refresh);
    void _laporkanBilaPerluPembaruan(const ApiException& e);
    void _hapusTanpaMenunggu();
    // Throws the answer that ended the pair's session, if it ended.
    void _tolakBilaBerakhir(const TokenPasangan& pasangan) const;

    Opsi _opsi;
    QNetworkAccessManager* _http = nullptr;
    PenyimpananTokenAman* _penyimpanan = nullptr;
    PanggilanSesiBerakhir _sesiBerakhir;
    std::shared_ptr<RefreshBerjalan> _refresh;  // the in-flight refresh, or none
    // Pairs whose session has ended (by a session-ending answer or a
    // logout), by refresh token, with the answer that requests still
    // under way with them fail with: such a pair is never refreshed and
    // never ends a session a second time.
    std::map<QString, ApiException> _berakhir;
    int _berjalan = 0;
    bool _hapusBilaMenganggur = false;
};
