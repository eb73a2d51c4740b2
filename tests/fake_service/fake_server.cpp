/*
 * Plays an HTTP/1.1 service over loopback TCP for tests. Each accepted socket gets a Koneksi byte
 * buffer; _baca appends to it and has _urai cut out each complete request. _jawabDenganGangguan
 * applies the first matching fault and otherwise calls _jawab, which tries one-shot scripts first,
 * then the matching route with the fewest "{name}" segments, then a 404. Every answer is logged,
 * announced through diterima and written by _kirim, either at once or after a delay.
 * tolakSambungan closes the listener, lets open connections drain and later reopens on the saved
 * port.
 */
#include "fake_server.h"

#include <algorithm>

#include <QEventLoop>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <sys/socket.h>

namespace fake {

// ---- Permintaan ----

QByteArray Permintaan::nilaiHeader(const QByteArray& nama) const
{
    // Names are compared case-insensitively and the first match in received order wins, so a
    // repeated header's later values are never returned.
    for (const auto& [k, v] : header)
        if (k.compare(nama, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool Permintaan::adaHeader(const QByteArray& nama) const
{
    for (const auto& h : header)
        if (h.first.compare(nama, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {
// '+' becomes a space before percent-decoding, so "a+b%2B" gives "a b+"; decoding first would turn
// the decoded '+' into a space too.
QString dekode(QByteArray b)
{
    b.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

// Whether a path's segments match a route pattern's; fills the values of
// its "{name}" segments.
bool cocokPola(const QList<QByteArray>& pola, const QList<QByteArray>& segmen, QHash<QString, QString>* arg)
{
    // Both sides come from split('/'), so "/x/{id}" is ["", "x", "{id}"] and matches "/x/5" = ["",
    // "x", "5"], but not "/x/5/y".
    if (pola.size() != segmen.size())
        return false;
    for (int i = 0; i < segmen.size(); ++i) {
        const QByteArray& p = pola[i];
        // A "{name}" segment matches any non-empty segment, so "/x/" does not match "/x/{id}"; the
        // captured value is percent-decoded, but '+' is kept.
        if (p.startsWith('{') && p.endsWith('}') && !segmen[i].isEmpty()) {
            if (arg)
                arg->insert(QString::fromUtf8(p.mid(1, p.size() - 2)), QString::fromUtf8(QByteArray::fromPercentEncoding(segmen[i])));
        } else if (p != segmen[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

QString Permintaan::param(const QString& nama) const
{
    // Keys are decoded before comparing, and the first pair with a matching key wins.
    for (const QByteArray& pasangan : kueri.split('&')) {
        const int eq = pasangan.indexOf('=');
        const QByteArray k = eq < 0 ? pasangan : pasangan.left(eq);
        if (dekode(k) == nama)
            return eq < 0 ? QString() : dekode(pasangan.mid(eq + 1));
    }
    return {};
}

bool Permintaan::adaParam(const QString& nama) const
{
    for (const QByteArray& pasangan : kueri.split('&')) {
        const int eq = pasangan.indexOf('=');
        if (dekode(eq < 0 ? pasangan : pasangan.left(eq)) == nama)
            return true;
    }
    return false;
}

Json Permintaan::json() const
{
    auto j = json::urai(badan);
    return j ? *j : Json();
}

QString Permintaan::bearer() const
{
    const QByteArray a = nilaiHeader("Authorization");
    // The prefix match is case-sensitive with exactly one space, so "bearer abc" yields an empty
    // token; mid(7) skips "Bearer ".
    return a.startsWith("Bearer ") ? QString::fromUtf8(a.mid(7)) : QString();
}

// ---- Balasan ----

Balasan Balasan::mentah(int status, QByteArray badan, QByteArray tipe)
{
    Balasan b;
    b.status = status;
    b.badan = std::move(badan);
    b.tipe = std::move(tipe);
    return b;
}

Balasan Balasan::json(int status, const Json& isi)
{
    return mentah(status, json::keBytes(isi), "application/json");
}

Balasan Balasan::data(const Json& isi, int status)
{
    return json(status, Json{{"data", isi}});
}

Balasan Balasan::galat(int status, const QString& code, const QString& message)
{
    return json(status, Json{{"code", code.toStdString()}, {"message", message.toStdString()}});
}

Balasan Balasan::terputus()
{
    Balasan b;
    b.putus = true;
    return b;
}

// ---- Gangguan ----

Gangguan Gangguan::alihkan(QString keUrl)
{
    Gangguan g;
    g.alihkanKe = std::move(keUrl);
    return g;
}

Gangguan Gangguan::terputus()
{
    Gangguan g;
    g.putus = true;
    return g;
}

Gangguan Gangguan::tunda(int ms)
{
    Gangguan g;
    g.tundaMs = ms;
    return g;
}

// ---- FakeServer ----

struct FakeServer::Koneksi {
    QByteArray buffer;
};

FakeServer::FakeServer(QObject* parent)
    : QObject(parent), _server(new QTcpServer(this))
{
    connect(_server, &QTcpServer::newConnection, this, &FakeServer::_sambungan);
}

FakeServer::~FakeServer()
{
    for (auto* k : std::as_const(_koneksi))
        delete k;
}

bool FakeServer::dengar(quint16 port, const QHostAddress& alamat)
{
    return _server->listen(alamat, port);
}

quint16 FakeServer::port() const
{
    // After tolakSambungan(true) the port saved at close is reported, so baseUrl stays the same
    // while connections are refused.
    return _server->isListening() ? _server->serverPort() : _portTertutup;
}

void FakeServer::tolakSambungan(bool tolak)
{
    if (!tolak) {
        // Reopens on LocalHost at the saved port; does nothing if already listening.
        if (!_server->isListening())
            _server->listen(QHostAddress::LocalHost, _portTertutup);
        return;
    }
    // Saved before close(), because a closed QTcpServer reports port 0.
    _portTertutup = _server->serverPort();
    _server->close();
    // The client's open connections end gracefully, and the client is given
    // the time to see it: one that has not seen a connection end yet sends
    // its next request on it, and a request lost after sending is another
    // case (an unknown outcome) than a refused one. Our side stops sending;
    // the client closes its side once it has read the end.
    if (!_koneksi.isEmpty()) {
        QEventLoop tunggu;
        for (QTcpSocket* s : _koneksi.keys()) {
            // Connected after the handler that forgets the connection.
            connect(s, &QTcpSocket::disconnected, &tunggu, [this, &tunggu] {
                // This quits only once the disconnect handler from _sambungan has removed the last
                // socket; Qt calls slots in connection order, so that removal has already
                // happened.
                if (_koneksi.isEmpty())
                    tunggu.quit();
            });
            ::shutdown(static_cast<int>(s->socketDescriptor()), SHUT_WR);
        }
        // Caps the wait at 2000 ms so a client that never closes its side cannot hang the caller.
        QTimer::singleShot(2000, &tunggu, &QEventLoop::quit);
        tunggu.exec();
    }
    // Sockets still open after the wait are cut off hard.
    for (QTcpSocket* s : _koneksi.keys())
        s->abort();
}

QString FakeServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(QLatin1String(awalanDasar));
}

void FakeServer::rute(const QByteArray& method, const QByteArray& pola, Penangan penangan)
{
    // Replacement needs identical segments, so "/x/{id}" and "/x/{n}" are kept as two routes.
    const QList<QByteArray> segmen = pola.split('/');
    for (auto& r : _rute) {
        if (r.method == method && r.segmen == segmen) {
            r.penangan = std::move(penangan);
            return;
        }
    }
    _rute.append({method, segmen, std::move(penangan)});
}

void FakeServer::skrip(const QByteArray& method, const QByteArray& target, Balasan balasan, int kali)
{
    _skrip.append({method, target, std::move(balasan), kali});
}

void FakeServer::bersihkanSkrip() { _skrip.clear(); }

void FakeServer::gangguan(const QByteArray& polaLengkap, Gangguan g)
{
    QByteArray method;
    QByteArray pola = polaLengkap;
    // A colon counts as the method separator only before any '/': "post:/expenses" gives POST and
    // "/expenses", while "/a:b" and ":x" stay whole.
    if (const qsizetype titik = pola.indexOf(':'); titik > 0 && !pola.left(titik).contains('/')) {
        method = pola.left(titik).toUpper();
        pola = pola.mid(titik + 1);
    }
    // "*" is stored as an empty segment list, which _jawabDenganGangguan treats as every path.
    const QList<QByteArray> segmen = pola == "*" ? QList<QByteArray>() : pola.split('/');
    for (auto& x : _gangguan) {
        if (x.method == method && x.segmen == segmen) {
            x.g = std::move(g);
            return;
        }
    }
    _gangguan.append({method, segmen, std::move(g)});
}

QList<QPair<QByteArray, QByteArray>> FakeServer::ruteTulis() const
{
    QList<QPair<QByteArray, QByteArray>> hasil;
    for (const auto& r : _rute)
        if (r.method != "GET")
            hasil.append({r.method, r.segmen.join('/')});
    return hasil;
}

void FakeServer::bersihkanGangguan() { _gangguan.clear(); }

int FakeServer::hitung(const QByteArray& method, const QByteArray& jalur) const
{
    int n = 0;
    for (const auto& p : _log)
        if (p.method == method && p.jalur == jalur)
            ++n;
    return n;
}

void FakeServer::_sambungan()
{
    // Drains every pending connection, since one signal can stand for several.
    while (QTcpSocket* s = _server->nextPendingConnection()) {
        _koneksi.insert(s, new Koneksi);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { _baca(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            // deleteLater, because this runs inside the socket's own signal.
            delete _koneksi.take(s);
            s->deleteLater();
        });
    }
}

bool FakeServer::_urai(Koneksi& k, Permintaan& out)
{
    // Nothing is parsed until the blank line arrives; lines split on '\n' lose their '\r' when
    // trimmed.
    const int akhirHeader = k.buffer.indexOf("\r\n\r\n");
    if (akhirHeader < 0)
        return false;
    const QList<QByteArray> baris = k.buffer.left(akhirHeader).split('\n');
    if (baris.isEmpty())
        return false;
    const QList<QByteArray> awal = baris.first().trimmed().split(' ');
    // A request line without a target leaves the buffer as it is, like an incomplete request.
    if (awal.size() < 2)
        return false;
    Permintaan p;
    p.method = awal[0];
    QByteArray target = awal[1];
    qint64 panjang = 0;
    for (int i = 1; i < baris.size(); ++i) {
        const QByteArray b = baris[i].trimmed();
        const int colon = b.indexOf(':');
        // Lines with no colon, or one in first place, are skipped.
        if (colon <= 0)
            continue;
        const QByteArray nama = b.left(colon).trimmed();
        const QByteArray nilai = b.mid(colon + 1).trimmed();
        p.header.append({nama, nilai});
        if (nama.compare("Content-Length", Qt::CaseInsensitive) == 0)
            panjang = nilai.toLongLong();
    }
    const qint64 mulaiBadan = akhirHeader + 4;
    // The body is still short: the buffer is kept and parsed again after the next read.
    if (k.buffer.size() - mulaiBadan < panjang)
        return false;
    p.badan = k.buffer.mid(mulaiBadan, panjang);
    // Only this request's bytes are consumed, so a pipelined next request stays in the buffer.
    k.buffer.remove(0, mulaiBadan + panjang);

    const int tanya = target.indexOf('?');
    if (tanya >= 0) {
        p.kueri = target.mid(tanya + 1);
        target.truncate(tanya);
    }
    // "/api/mobile/v1/units?x=1" gives jalur "/units" and kueri "x=1"; a target without the prefix
    // is kept unchanged.
    if (target.startsWith(awalanDasar))
        target.remove(0, static_cast<qsizetype>(qstrlen(awalanDasar)));
    p.jalur = target;
    out = std::move(p);
    return true;
}

void FakeServer::_baca(QTcpSocket* s)
{
    Koneksi* k = _koneksi.value(s);
    if (!k)
        return;
    k->buffer.append(s->readAll());
    Permintaan p;
    // Handles every complete request that one read delivered, in order.
    while (_urai(*k, p)) {
        // Answered before logging, so the logged copy carries the argumen filled in by _jawab, and
        // handler state has changed before diterima fires.
        const Balasan b = _jawabDenganGangguan(p);
        _log.append(p);
        Q_EMIT diterima(p);
        const bool tutup = p.nilaiHeader("Connection").compare("close", Qt::CaseInsensitive) == 0;
        // Aborting also discards any requests still buffered on this connection.
        if (b.putus) {
            s->abort();
            return;
        }
        if (b.tundaMs > 0) {
            // QPointer notices a socket deleted during the delay; a socket no longer connected
            // gets nothing.
            QPointer<QTcpSocket> ps(s);
            QTimer::singleShot(b.tundaMs, this, [this, ps, b, tutup] {
                if (ps && ps->state() == QAbstractSocket::ConnectedState)
                    _kirim(ps, b, tutup);
            });
        } else {
            _kirim(s, b, tutup);
        }
    }
}

Balasan FakeServer::_jawab(Permintaan& p)
{
    // Scripts are tried in the order added; a target containing '?' must equal path plus query
    // exactly.
    for (int i = 0; i < _skrip.size(); ++i) {
        Skrip& sk = _skrip[i];
        if (sk.method != p.method)
            continue;
        const bool cocok = sk.target.contains('?') ? sk.target == p.jalurLengkap() : sk.target == p.jalur;
        if (!cocok)
            continue;
        Balasan b = sk.balasan;
        // With kali 1 the script is removed after its first use; kali 0 or below is removed after
        // one use as well.
        if (--sk.sisa <= 0)
            _skrip.removeAt(i);
        return b;
    }
    // A route with fewer "{name}" segments wins ("/x/units" over "/x/{id}"),
    // whatever order the modules registered them in; else the first one.
    const QList<QByteArray> segmen = p.jalur.split('/');
    const Rute* terbaik = nullptr;
    qsizetype liarTerbaik = 0;
    for (const auto& r : std::as_const(_rute)) {
        if (r.method != p.method || !cocokPola(r.segmen, segmen, nullptr))
            continue;
        const qsizetype liar = std::count_if(r.segmen.begin(), r.segmen.end(),
                                             [](const QByteArray& x) { return x.startsWith('{'); });
        // The strict comparison keeps the earliest route when wildcard counts tie.
        if (!terbaik || liar < liarTerbaik) {
            terbaik = &r;
            liarTerbaik = liar;
        }
    }
    if (terbaik) {
        QHash<QString, QString> arg;
        // Matched a second time only to fill the arguments of the chosen route.
        cocokPola(terbaik->segmen, segmen, &arg);
        p.argumen = arg;
        return terbaik->penangan(p);
    }
    return Balasan::galat(404, QStringLiteral("not_found"),
        QStringLiteral("Tidak ditemukan: %1 %2").arg(QString::fromUtf8(p.method), QString::fromUtf8(p.jalur)));
}

Balasan FakeServer::_jawabDenganGangguan(Permintaan& p)
{
    const QList<QByteArray> segmen = p.jalur.split('/');
    for (int i = 0; i < _gangguan.size(); ++i) {
        PolaGangguan& x = _gangguan[i];
        // Faults are checked in the order added and only the first match applies; an empty method
        // or segment list matches anything.
        if (!x.method.isEmpty() && x.method != p.method)
            continue;
        if (!x.segmen.isEmpty() && !cocokPola(x.segmen, segmen, nullptr))
            continue;
        const Gangguan g = x.g;
        // kali -1 is never counted down, so the fault stays; kali 2 is removed on its second
        // match. g was copied first because removeAt destroys x.
        if (x.g.kali > 0 && --x.g.kali == 0)
            _gangguan.removeAt(i);
        if (!g.alihkanKe.isEmpty()) {
            // Redirects skip _jawab, so no handler runs; Location is alihkanKe plus the path and
            // query, e.g. base + "/units?x=1".
            Balasan b = Balasan::galat(302, QStringLiteral("dialihkan"), QStringLiteral("Pindah ke server lain."));
            b.header.append({"Location", g.alihkanKe.toUtf8() + p.jalurLengkap()});
            b.tundaMs = g.tundaMs;
            return b;
        }
        // The service does the work; the answer is lost or late.
        Balasan b = _jawab(p);
        // The handler has already run, so its state change stands even when the answer is dropped;
        // fault and script delays add up.
        b.putus = b.putus || g.putus;
        b.tundaMs += g.tundaMs;
        return b;
    }
    return _jawab(p);
}

void FakeServer::_kirim(QTcpSocket* s, const Balasan& b, bool tutup)
{
    // The reason phrase is always "X".
    QByteArray out = "HTTP/1.1 " + QByteArray::number(b.status) + " X\r\n";
    out += "Content-Type: " + b.tipe + "\r\n";
    out += "Content-Length: " + QByteArray::number(b.badan.size()) + "\r\n";
    for (const auto& [k, v] : b.header)
        out += k + ": " + v + "\r\n";
    out += tutup ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    out += "\r\n";
    out += b.badan;
    s->write(out);
    // disconnectFromHost closes only after the queued bytes are written.
    if (tutup)
        s->disconnectFromHost();
}

} // namespace fake
