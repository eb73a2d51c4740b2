#include "services/api_klien.h"

#include "build_config.h"
#include "services/koneksi.h"
#include "utils/catatan.h"
#include "utils/jam.h"
#include "utils/latar.h"

#include <QCoroNetwork>
#include <QCoroSignal>
#include <QHostInfo>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <memory>

// ---- ApiException ----

ApiException::ApiException(int status, QString code, QString message)
    : status(status), code(std::move(code)), message(std::move(message))
{
    _what = teks().toStdString();
}

QString ApiException::teks() const
{
    return QStringLiteral("ApiException(%1, %2): %3").arg(status).arg(code, message);
}

const char* ApiException::what() const noexcept { return _what.c_str(); }

QString ApiException::teksUntukPengguna(const QString& tanpaKoneksi) const
{
    if (status != 0 || takPasti)
        return message;
    if (habisWaktu)
        return QStringLiteral("Server tidak menjawab tepat waktu. Coba lagi sebentar.");
    if (terkirim)
        return QStringLiteral("Koneksi terputus sebelum server menjawab. Coba lagi sebentar.");
    return tanpaKoneksi;
}

// ---- the shared refresh ----

// The refresh now running: every request that needs a new pair waits for
// the same one and receives its result or its failure.
class RefreshBerjalan : public QObject {
    Q_OBJECT
public:
    bool selesai = false;
    std::optional<TokenPasangan> hasil;
    std::exception_ptr galat;
    void umumkan()
    {
        selesai = true;
        Q_EMIT siap();
    }
Q_SIGNALS:
    void siap();
};

namespace {

// Reply bodies from this size on are parsed off the user-interface thread
// (about a millisecond of parsing).
constexpr qsizetype batasUraiLatar = 64 * 1024;

const QStringList kodeAkunDitolak{QStringLiteral("account_inactive"), QStringLiteral("tenant_blocked")};
const QStringList kodeSesiBerakhir{QStringLiteral("token_invalid"), QStringLiteral("token_expired"),
    QStringLiteral("device_revoked"), QStringLiteral("token_reused")};

// Taken by value: a reply that is no longer needed gives its "data" up
// without a copy (a list of a thousand rows costs milliseconds to copy).
Json ambilData(Json balasan)
{
    const auto it = balasan.find("data");
    return it == balasan.end() ? Json() : std::move(*it);
}

// The file name inside a Content-Disposition value: quotes and line breaks
// are escaped the way browsers do, so a name cannot break the header.
QByteArray namaBerkasAman(const QString& nama)
{
    QByteArray b = nama.toUtf8();
    b.replace('"', "%22");
    b.replace('\r', "%0D");
    b.replace('\n', "%0A");
    return b;
}

// The multipart form of an upload: one part holding the file. The
// boundary is random, so it cannot occur in the file by accident.
std::pair<QByteArray, QByteArray> badanMultipart(const BerkasUnggah& berkas)
{
    QByteArray acak(12, Qt::Uninitialized);
    QRandomGenerator::global()->generate(acak.begin(), acak.end());
    const QByteArray batas = "ovra-" + acak.toHex();
    QByteArray isi = "--" + batas + "\r\n";
    isi += "Content-Disposition: form-data; name=\"" + namaBerkasAman(berkas.namaField) + "\"; filename=\""
        + namaBerkasAman(berkas.namaBerkas) + "\"\r\n";
    isi += "Content-Type: application/octet-stream\r\n\r\n";
    isi += berkas.bytes;
    isi += "\r\n--" + batas + "--\r\n";
    return {isi, "multipart/form-data; boundary=" + batas};
}

// Whether the network stack may send the request again by itself when the
// connection drops before the answer (it does so for a reused keep-alive
// connection and after a reset). A POST or PATCH may only be repeated when
// the service can recognise the repeat by its client request id.
bool bolehDiulang(const QString& method, const BadanPermintaan& body)
{
    const QString m = method.toUpper();
    if (m == QLatin1String("GET") || m == QLatin1String("HEAD") || m == QLatin1String("OPTIONS"))
        return true;
    const Json* isi = std::get_if<Json>(&body);
    return isi && isi->is_object() && isi->contains("client_request_id");
}

// The failure of a session request (login, token refresh) whose answer was
// lost: nothing of the shop's data was written, so it is no unknown outcome;
// the caller tries again as after any lost connection.
ApiException bukanTulisan(ApiException e)
{
    if (e.takPasti) {
        e.takPasti = false;
        e.code = QStringLiteral("jaringan");
        e.message = e.habisWaktu ? QStringLiteral("Tidak bisa terhubung ke server: server tidak menjawab.")
                                 : QStringLiteral("Tidak bisa terhubung ke server: koneksi terputus.");
    }
    return e;
}

// A request body that can be read once only. The network stack rewinds
// the body before it repeats a request; this one refuses, so the request
// fails instead of reaching the service a second time.
class IsiSekali : public QIODevice {
    Q_OBJECT
public:
    explicit IsiSekali(QByteArray isi) : _isi(std::move(isi)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _isi.size() - _pos + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return _pos >= _isi.size() && QIODevice::atEnd(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maks) override
    {
        const qint64 n = std::min<qint64>(maks, _isi.size() - _pos);
        if (n > 0)
            std::memcpy(data, _isi.constData() + _pos, static_cast<size_t>(n));
        _pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _isi;
    qint64 _pos = 0;
};

// Bodies are built outside the coroutines: GCC 12 mis-compiles brace
// initialisers with string literals inside a coroutine frame.
Json badanSegarkan(const QString& refresh)
{
    return Json{{"refresh_token", json::keStd(refresh)}};
}

Json badanMasuk(const QString& identitas, const QString& sandi, const QString& uid, const ApiKlien::Opsi& o)
{
    return Json{
        {"identity", json::keStd(identitas.trimmed())},
        {"password", json::keStd(sandi)},
        {"device", Json{{"uid", json::keStd(uid)}, {"name", json::keStd(o.namaPerangkat)}, {"platform", json::keStd(o.platform)}}},
    };
}

} // namespace

// ---- ApiKlien ----

ApiKlien::Opsi ApiKlien::opsiBawaan()
{
    Opsi o;
    o.baseUrl = QString::fromUtf8(build_config::baseUrl);
    o.versiAplikasi = QString::fromUtf8(build_config::appVersion);
    o.appKey = QString::fromUtf8(build_config::appKey);
    o.platform = QString::fromUtf8(build_config::clientKind);
    o.namaPerangkat = QHostInfo::localHostName();
    return o;
}

ApiKlien::ApiKlien(Opsi opsi, PenyimpananTokenAman* penyimpanan, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _http(new QNetworkAccessManager(this)), _penyimpanan(penyimpanan)
{
    // A redirect is never followed: it would carry the token (or the
    // password of a login) to whatever origin the answer names. A 3xx
    // answer fails like every other answer outside 2xx.
    _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

ApiKlien::~ApiKlien() = default;

void ApiKlien::aturPanggilanSesiBerakhir(PanggilanSesiBerakhir cb) { _sesiBerakhir = std::move(cb); }

ApiKlien::Penghitung::Penghitung(ApiKlien* k) : _k(k) { _k->_ubahBerjalan(1); }
ApiKlien::Penghitung::~Penghitung()
{
    if (_k)
        _k->_ubahBerjalan(-1);
}

void ApiKlien::_ubahBerjalan(int selisih)
{
    _berjalan += selisih;
    Q_EMIT berjalanBerubah(_berjalan);
    // Later, not now: the work that just ended is still unwinding.
    if (_berjalan == 0 && _hapusBilaMenganggur)
        deleteLater();
}

void ApiKlien::hapusSaatMenganggur()
{
    _hapusBilaMenganggur = true;
    if (_berjalan == 0)
        deleteLater();
}

QList<std::pair<QByteArray, QByteArray>> ApiKlien::_header(const std::optional<QString>& token) const
{
    QList<std::pair<QByteArray, QByteArray>> h{
        {"Accept", "application/json"},
        {"Content-Type", "application/json"},
        {"X-App-Version", _opsi.versiAplikasi.toUtf8()},
        {"X-App-Key", _opsi.appKey.toUtf8()},
    };
    if (token)
        h.append({"Authorization", "Bearer " + token->toUtf8()});
    return h;
}

QUrl ApiKlien::_uri(const QString& path) const { return QUrl(_opsi.baseUrl + path); }

QCoro::Task<Json> ApiKlien::_kirim(QString method, QString path, BadanPermintaan body, std::optional<QString> token)
{
    QNetworkRequest req(_uri(path));
    const bool multipart = std::holds_alternative<BerkasUnggah>(body);
    for (const auto& [nama, nilai] : _header(token)) {
        if (multipart && nama == "Content-Type")
            continue;
        req.setRawHeader(nama, nilai);
    }

    QByteArray isi;
    bool adaIsi = true;
    if (const auto* berkas = std::get_if<BerkasUnggah>(&body)) {
        method = QStringLiteral("POST");
        QByteArray tipe;
        std::tie(isi, tipe) = badanMultipart(*berkas);
        req.setRawHeader("Content-Type", tipe);
    } else if (const auto* json = std::get_if<Json>(&body)) {
        isi = json::keBytes(*json);
    } else {
        adaIsi = false;
    }

    QNetworkReply* reply = nullptr;
    if (!bolehDiulang(method, body)) {
        // On HTTP/1.1, with a body the stack cannot rewind: see IsiSekali.
        req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        req.setHeader(QNetworkRequest::ContentLengthHeader, isi.size());
        auto* sekali = new IsiSekali(std::move(isi));
        reply = _http->sendCustomRequest(req, method.toLatin1(), sekali);
        sekali->setParent(reply);
    } else if (adaIsi) {
        reply = _http->sendCustomRequest(req, method.toLatin1(), isi);
    } else {
        reply = _http->sendCustomRequest(req, method.toLatin1());
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> pemilik(reply, [](QNetworkReply* r) { r->deleteLater(); });

    // A hard limit to the start of the reply; once status and headers are
    // in, the body is read completely however long it takes.
    QTimer batas;
    batas.setSingleShot(true);
    bool habis = false;
    // Whether any of the request left this machine: a refused connection
    // sends nothing, so its write surely did not happen.
    bool terkirim = false;
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [&terkirim] { terkirim = true; });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [&terkirim](qint64 n, qint64) {
        if (n > 0)
            terkirim = true;
    });
    QObject::connect(&batas, &QTimer::timeout, reply, [reply, &habis] {
        habis = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &batas, &QTimer::stop);
    batas.start(_opsi.batasBalasan);
    co_await reply;
    batas.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto err = reply->error();
    const bool gagalJaringan = habis || status == 0 || (err > QNetworkReply::NoError && err < QNetworkReply::ContentAccessDenied);
    // A connection closed by the other side, or one the stack could not send
    // on again, carried the request.
    if (err == QNetworkReply::RemoteHostClosedError || err == QNetworkReply::ContentReSendError)
        terkirim = true;
    // Method, path without its query and status only: never a header or a body.
    const QString jalurLog = method + QLatin1Char(' ') + req.url().path();
    if (gagalJaringan) {
        qCWarning(catatan::api).noquote() << jalurLog << "got no answer:" << reply->errorString();
        koneksi::catatHubungan(false);
        QString sebab = reply->errorString();
        if (habis)
            sebab = QStringLiteral("server tidak menjawab dalam %1 detik.").arg(std::chrono::duration<double>(_opsi.batasBalasan).count());
        else if (err == QNetworkReply::ContentReSendError)
            sebab = QStringLiteral("koneksi terputus sebelum server menjawab.");
        // Only a write the network stack may not repeat (see bolehDiulang)
        // has an unknown outcome; a read, or a write the service recognises
        // by its id, goes again unharmed.
        if (terkirim && !bolehDiulang(method, body)) {
            const QString awal = habis ? QStringLiteral("Server tidak menjawab dalam %1 detik.")
                                             .arg(std::chrono::duration<double>(_opsi.batasBalasan).count())
                                       : QStringLiteral("Koneksi terputus sebelum server menjawab.");
            ApiException e(0, QStringLiteral("tak_pasti"),
                           awal + QStringLiteral(" Data mungkin sudah tersimpan."));
            e.takPasti = true;
            e.terkirim = true;
            e.habisWaktu = habis;
            throw e;
        }
        ApiException e(0, QStringLiteral("jaringan"), QStringLiteral("Tidak bisa terhubung ke server: ") + sebab);
        e.terkirim = terkirim;
        e.habisWaktu = habis;
        throw e;
    }
    koneksi::catatHubungan(true);

    // A long body (a page of a thousand records) is parsed on a worker
    // thread, so the user-interface thread stays free meanwhile.
    const QByteArray balasan = reply->readAll();
    std::optional<Json> urai;
    if (balasan.size() < batasUraiLatar) {
        urai = json::urai(balasan);
    } else {
        // Handed over through a pointer: a future gives its result as a copy,
        // and copying a large document would cost this thread what the worker
        // saved it.
        QFuture<std::shared_ptr<std::optional<Json>>> hasil =
            latar::jalankan([balasan] { return std::make_shared<std::optional<Json>>(json::urai(balasan)); });
        const std::shared_ptr<std::optional<Json>> terurai = co_await hasil;
        urai = std::move(*terurai);
    }
    const bool objek = urai && urai->is_object();
    if (status >= 200 && status <= 299 && objek) {
        qCDebug(catatan::api).noquote() << jalurLog << status;
        co_return std::move(*urai);
    }
    qCInfo(catatan::api).noquote() << jalurLog << "failed with status" << status << (objek ? "" : "(unreadable reply)");
    QString code = QStringLiteral("respons_tidak_valid");
    std::optional<QString> pesan;
    if (objek) {
        code = json::teksOpsional(urai->value("code", Json())).value_or(QStringLiteral("galat"));
        pesan = json::teksOpsional(urai->value("message", Json()));
    }
    throw ApiException(status, code, pesan.value_or(QStringLiteral("Terjadi kesalahan (%1).").arg(status)));
}

QCoro::Task<Json> ApiKlien::ambil(QString path, QString method, BadanPermintaan body)
{
    const Penghitung hitung(this);
    auto pasangan = co_await _penyimpanan->baca();
    if (!pasangan)
        throw ApiException(401, QStringLiteral("token_invalid"), QStringLiteral("Belum masuk."));
    // An ended pair whose deletion has not gone through yet.
    _tolakBilaBerakhir(*pasangan);
    if (!(jam::sekarang() < pasangan->kedaluwarsa))
        pasangan = co_await _segarkan(*pasangan);

    std::optional<ApiException> galat;
    try {
        co_return ambilData(co_await _kirim(method, path, body, pasangan->akses));
    } catch (const ApiException& e) {
        galat = e;
    }
    if (galat->status == 401 && galat->code == QLatin1String("token_expired")) {
        pasangan = co_await _segarkan(*pasangan);
        try {
            co_return ambilData(co_await _kirim(method, path, body, pasangan->akses));
        } catch (const ApiException& e) {
            galat = e;
        }
    }
    throw _tanganiGalatSesi(*galat, pasangan->refresh);
}

QCoro::Task<Json> ApiKlien::ambilPublik(QString path)
{
    const Penghitung hitung(this);
    co_return ambilData(co_await _kirim(QStringLiteral("GET"), path, {}, std::nullopt));
}

QCoro::Task<TokenPasangan> ApiKlien::_segarkan(TokenPasangan pasangan)
{
    // A pair whose session has ended is never refreshed again: its refresh
    // token is spent, and a second refresh would end the session twice.
    _tolakBilaBerakhir(pasangan);
    std::shared_ptr<RefreshBerjalan> r = _refresh;
    if (!r) {
        r = std::make_shared<RefreshBerjalan>();
        _refresh = r;
        QCoro::connect(_jalankanSegarkan(r, std::move(pasangan)), this, [] {});
    }
    if (!r->selesai)
        co_await qCoro(r.get(), &RefreshBerjalan::siap);
    if (r->galat)
        std::rethrow_exception(r->galat);
    // A copy: QCoro moves from a non-const lvalue given to co_return, and
    // every waiter needs the same pair.
    co_return TokenPasangan(*r->hasil);
}

QCoro::Task<void> ApiKlien::_jalankanSegarkan(std::shared_ptr<RefreshBerjalan> r, TokenPasangan pasangan)
{
    const Penghitung hitung(this);
    try {
        r->hasil = co_await _prosesSegarkan(std::move(pasangan));
    } catch (...) {
        r->galat = std::current_exception();
    }
    if (_refresh == r)
        _refresh.reset();
    r->umumkan();
}

QCoro::Task<TokenPasangan> ApiKlien::_prosesSegarkan(TokenPasangan pasangan)
{
    const auto tersimpan = co_await _penyimpanan->baca();
    // Nothing stored: the session ended or the user logged out meanwhile.
    // A refresh now would bring a session back that is over.
    if (!tersimpan)
        throw ApiException(401, QStringLiteral("token_invalid"), QStringLiteral("Belum masuk."));
    if (tersimpan->refresh != pasangan.refresh)
        co_return *tersimpan;

    std::optional<ApiException> galat;
    try {
        const Json balasan = co_await _kirim(QStringLiteral("POST"), QStringLiteral("/auth/refresh"),
            badanSegarkan(pasangan.refresh), std::nullopt);
        const TokenPasangan baru = TokenPasangan::dariJson(ambilData(balasan), jam::sekarang());
        co_await _penyimpanan->simpan(baru);
        co_return baru;
    } catch (const ApiException& e) {
        galat = bukanTulisan(e);
    }
    throw _tanganiGalatSesi(*galat, pasangan.refresh);
}

void ApiKlien::_tolakBilaBerakhir(const TokenPasangan& pasangan) const
{
    if (const auto it = _berakhir.find(pasangan.refresh); it != _berakhir.end())
        throw it->second;
}

void ApiKlien::_hapusTanpaMenunggu()
{
    QCoro::connect(_hapusPasangan(), this, [] {});
}

QCoro::Task<void> ApiKlien::_hapusPasangan()
{
    const Penghitung hitung(this);
    try {
        co_await _penyimpanan->hapus();
    } catch (const std::exception& e) {
        // The storage could not be reached: the next read fails the same way.
        qCWarning(catatan::sesi) << "Deleting the ended token pair failed:" << catatan::sebab(e);
    }
}

ApiException ApiKlien::_tanganiGalatSesi(const ApiException& e, const QString& refresh)
{
    if (e.status == 401 || e.status == 403) {
        std::optional<AlasanSesiBerakhir> alasan;
        if (kodeAkunDitolak.contains(e.code))
            alasan = AlasanSesiBerakhir::akunDitolak;
        else if (kodeSesiBerakhir.contains(e.code))
            alasan = AlasanSesiBerakhir::sesiBerakhir;
        if (!alasan)
            return e;
        // A late answer for a pair whose session already ended: the stored
        // pair may by now belong to a new login.
        if (const auto it = _berakhir.find(refresh); it != _berakhir.end())
            return it->second;
        _berakhir.emplace(refresh, e);
        _hapusTanpaMenunggu();
        if (_sesiBerakhir)
            _sesiBerakhir(*alasan, e.message);
        return e;
    }
    _laporkanBilaPerluPembaruan(e);
    return e;
}

void ApiKlien::_laporkanBilaPerluPembaruan(const ApiException& e)
{
    if (e.status == 426 && _sesiBerakhir)
        _sesiBerakhir(AlasanSesiBerakhir::perluPembaruan, e.message);
}

QCoro::Task<HasilLogin> ApiKlien::masuk(QString identity, QString password)
{
    const Penghitung hitung(this);
    const QString perangkat = co_await _penyimpanan->idPerangkat();
    const Json badan = badanMasuk(identity, password, perangkat, _opsi);
    std::optional<ApiException> galat;
    try {
        const Json balasan = co_await _kirim(QStringLiteral("POST"), QStringLiteral("/auth/login"), badan, std::nullopt);
        const Json data = ambilData(balasan);
        co_await _penyimpanan->simpan(TokenPasangan::dariJson(data, jam::sekarang()));
        co_return HasilLogin{data.value("user", Json())};
    } catch (const ApiException& e) {
        galat = bukanTulisan(e);
    }
    _laporkanBilaPerluPembaruan(*galat);
    throw *galat;
}

QCoro::Task<void> ApiKlien::keluar()
{
    const Penghitung hitung(this);
    std::optional<TokenPasangan> pasangan;
    try {
        pasangan = co_await _penyimpanan->baca();
        co_await ambil(QStringLiteral("/auth/logout"), QStringLiteral("POST"), Json::object());
    } catch (const ApiException& e) {
        // Logging out never fails on the service's answer: the pair goes below.
        qCWarning(catatan::sesi) << "The service did not confirm the logout:" << e.teks();
    }
    co_await _penyimpanan->hapus();
    // Requests still under way with the pair fail as with no pair at all.
    if (pasangan)
        _berakhir.emplace(pasangan->refresh,
            ApiException(401, QStringLiteral("token_invalid"), QStringLiteral("Belum masuk.")));
}

QCoro::Task<bool> ApiKlien::punyaSesi()
{
    const Penghitung hitung(this);
    co_return (co_await _penyimpanan->baca()).has_value();
}

#include "api_klien.moc"
