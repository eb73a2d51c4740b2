#pragma once
// A small HTTP/1.1 server on loopback that plays the REST service for tests
// and for the sample run. Tests script replies (status, body, delay, a dropped
// connection) and read the log of what was received; routes give stateful
// behaviour (see sampel.h).
#include "utils/json.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace fake {

inline constexpr const char* awalanDasar = "/api/mobile/v1";

struct Permintaan {
    QByteArray method;
    QByteArray jalur;   // path after the base prefix, without the query
    QByteArray kueri;   // query string without "?"
    QList<QPair<QByteArray, QByteArray>> header;  // in the order received
    QByteArray badan;
    QHash<QString, QString> argumen;  // values of "{name}" segments of the route

    QByteArray jalurLengkap() const { return kueri.isEmpty() ? jalur : jalur + '?' + kueri; }
    // Header value by case-insensitive name ("" when absent).
    QByteArray nilaiHeader(const QByteArray& nama) const;
    bool adaHeader(const QByteArray& nama) const;
    // Decoded query parameter ("" when absent).
    QString param(const QString& nama) const;
    bool adaParam(const QString& nama) const;
    // Body as JSON; null when it is not JSON.
    Json json() const;
    // Bearer token of the Authorization header ("" when absent).
    QString bearer() const;
};

struct Balasan {
    int status = 200;
    QByteArray badan;
    QByteArray tipe = "application/json";
    QList<QPair<QByteArray, QByteArray>> header;
    int tundaMs = 0;     // wait before the status line and headers go out
    bool putus = false;  // close the connection without replying

    static Balasan mentah(int status, QByteArray badan, QByteArray tipe = "text/plain");
    static Balasan json(int status, const Json& isi);
    // {"data": isi}
    static Balasan data(const Json& isi, int status = 200);
    // {"code": code, "message": message}
    static Balasan galat(int status, const QString& code, const QString& message);
    static Balasan terputus();
};

using Penangan = std::function<Balasan(const Permintaan&)>;

// A fault the service can be switched into for some paths, to try the
// client's failure paths: in tests and in the sample run by hand.
struct Gangguan {
    QString alihkanKe;   // answer 302 with Location: this base URL + the request's path and query
    bool putus = false;  // answer as usual, then drop the connection instead of sending the answer
    int tundaMs = 0;     // send the answer this much later
    int kali = -1;       // for this many requests; -1: for all of them

    static Gangguan alihkan(QString keUrl);
    static Gangguan terputus();
    static Gangguan tunda(int ms);
};

class FakeServer : public QObject {
    Q_OBJECT
public:
    explicit FakeServer(QObject* parent = nullptr);
    ~FakeServer() override;

    // Listens on loopback; port 0 picks a free one.
    bool dengar(quint16 port = 0, const QHostAddress& alamat = QHostAddress::LocalHost);
    quint16 port() const;
    // Stops listening and drops every open connection, so that the next
    // request is refused before anything is sent; false listens again on
    // the same port.
    void tolakSambungan(bool tolak);
    // "http://127.0.0.1:<port>/api/mobile/v1"
    QString baseUrl() const;

    // Persistent route. The pattern is a path without query; a segment
    // "{name}" matches any one segment. A later route for the same method
    // and pattern replaces the earlier one.
    void rute(const QByteArray& method, const QByteArray& pola, Penangan penangan);
    // One-shot scripted reply, used before any route. The target matches the
    // path alone, or the path with its query when it contains "?".
    void skrip(const QByteArray& method, const QByteArray& target, Balasan balasan, int kali = 1);
    void bersihkanSkrip();
    // Switches a fault on for the paths of a route pattern ("*": every
    // path), whatever the method, or for one method only when the pattern
    // starts with it and a colon ("POST:/expenses", "DELETE:*"); a later
    // one for the same method and pattern replaces the earlier one.
    void gangguan(const QByteArray& pola, Gangguan g);
    void bersihkanGangguan();

    // The method and pattern of every route that is not a read (not GET),
    // in the order they were added.
    QList<QPair<QByteArray, QByteArray>> ruteTulis() const;

    QList<Permintaan> log() const { return _log; }
    void bersihkanLog() { _log.clear(); }
    // Number of logged requests with this method and path (query ignored).
    int hitung(const QByteArray& method, const QByteArray& jalur) const;

Q_SIGNALS:
    void diterima(const fake::Permintaan& p);

private:
    struct Rute {
        QByteArray method;
        QList<QByteArray> segmen;
        Penangan penangan;
    };
    struct Skrip {
        QByteArray method;
        QByteArray target;
        Balasan balasan;
        int sisa;
    };
    struct Koneksi;
    struct PolaGangguan {
        QByteArray method;         // empty: every method
        QList<QByteArray> segmen;  // empty: every path
        Gangguan g;
    };

    void _sambungan();
    void _baca(QTcpSocket* s);
    bool _urai(Koneksi& k, Permintaan& out);
    Balasan _jawab(Permintaan& p);
    // The answer to a request with the switched-on faults applied.
    Balasan _jawabDenganGangguan(Permintaan& p);
    void _kirim(QTcpSocket* s, const Balasan& b, bool tutup);

    QTcpServer* _server;
    QList<Rute> _rute;
    QList<Skrip> _skrip;
    QList<PolaGangguan> _gangguan;
    QList<Permintaan> _log;
    QHash<QTcpSocket*, Koneksi*> _koneksi;
    quint16 _portTertutup = 0;
};

} // namespace fake
