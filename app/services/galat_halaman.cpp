#include "services/galat_halaman.h"

#include "services/api_klien.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(logGalatHalaman, "ovra.halaman")

namespace galat_halaman {

QString teks(std::exception_ptr e, const QString& tanpaJawaban)
{
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        return a.status != 0 || a.takPasti ? a.message : tanpaJawaban;
    } catch (const std::exception& lain) {
        qCWarning(logGalatHalaman) << "galat tak terduga:" << lain.what();
    } catch (...) {
        qCWarning(logGalatHalaman) << "galat tak terduga tanpa keterangan";
    }
    return QString::fromUtf8(takTerduga);
}

QString teksSimpan(std::exception_ptr e)
{
    QString sebab;
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        return a.message;
    } catch (const std::exception& lain) {
        sebab = QString::fromUtf8(lain.what());
    } catch (...) {
        sebab = QStringLiteral("galat tanpa keterangan");
    }
    qCWarning(logGalatHalaman) << "gagal menyimpan:" << sebab;
    return QStringLiteral("Gagal menyimpan: ") + sebab;
}

} // namespace galat_halaman
