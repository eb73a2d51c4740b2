#pragma once
// A GET outside the service client, with a network manager of its own and a
// hard limit on the whole exchange (headers and body). Used by the
// connection ping and the version check, which must not wait behind the
// client's requests nor touch its session.
#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <stdexcept>
#include <utility>

struct BalasanMentah {
    int status = 0;
    QByteArray badan;
};

// No reply arrived: no connection, refused, or the limit ran out.
class GalatTanpaBalasan : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace permintaan_publik {

using Header = QList<std::pair<QByteArray, QByteArray>>;

// The service's base URL as the shared client knows it; empty before the
// client exists.
QString baseUrl();

// GETs url with exactly these headers. Any HTTP reply is returned whatever
// its status; GalatTanpaBalasan when none came within batas.
QCoro::Task<BalasanMentah> ambil(QString url, Header header, std::chrono::milliseconds batas);

} // namespace permintaan_publik
