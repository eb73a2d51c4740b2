/*
 * Runs one GET with its own QNetworkAccessManager and races the reply against a single-shot timer.
 * Any reply that carries an HTTP status becomes a BalasanMentah; anything else throws
 * GalatTanpaBalasan.
 */
#include "services/permintaan_publik.h"

#include "services/layanan.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace permintaan_publik {

QString baseUrl()
{
    ApiKlien* k = layanan::klien();
    return k ? k->opsi().baseUrl : QString();
}

QCoro::Task<BalasanMentah> ambil(QString url, Header header, std::chrono::milliseconds batas)
{
    // A manager of its own for this one exchange. It goes (with its reply)
    // on the event loop, never inside the reply's own signal.
    std::unique_ptr<QNetworkAccessManager, void (*)(QNetworkAccessManager*)> http(
        new QNetworkAccessManager, [](QNetworkAccessManager* m) { m->deleteLater(); });
    QNetworkRequest req{QUrl(url)};
    for (const auto& [nama, nilai] : header)
        req.setRawHeader(nama, nilai);
    QNetworkReply* reply = http->get(req);

    QTimer habis;
    habis.setSingleShot(true);
    bool lewat = false;
    // The connection uses the reply as its context. Aborting makes the reply finish, so the await
    // below ends when the limit runs out.
    QObject::connect(&habis, &QTimer::timeout, reply, [reply, &lewat] {
        lewat = true;
        reply->abort();
    });
    habis.start(batas);
    co_await reply;
    habis.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP reply arrived. A 404 or 500 is still returned as data.
    if (lewat || status == 0) {
        const QString sebab = lewat ? QStringLiteral("batas waktu habis") : reply->errorString();
        throw GalatTanpaBalasan(sebab.toStdString());
    }
    co_return BalasanMentah{status, reply->readAll()};
}

} // namespace permintaan_publik
