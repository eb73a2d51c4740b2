/*
 * Turns a captured exception into a text for the user by rethrowing it and catching it by type. An
 * ApiException supplies its own text. Any other failure is logged and replaced by a generic text,
 * or by "Gagal menyimpan: " plus its own text for a save.
 */
#include "services/galat_halaman.h"

#include "services/api_klien.h"
#include "utils/catatan.h"

#include <QLoggingCategory>

namespace galat_halaman {

QString teks(std::exception_ptr e, const QString& tanpaJawaban)
{
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        return a.teksUntukPengguna(tanpaJawaban);
    } catch (const std::exception& lain) {
        qCWarning(catatan::halaman) << "galat tak terduga:" << lain.what();
    } catch (...) {
        qCWarning(catatan::halaman) << "galat tak terduga tanpa keterangan";
    }
    return QString::fromUtf8(takTerduga);
}

QString teksSimpan(std::exception_ptr e)
{
    QString sebab;
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        // The service's message is shown as it is and not logged; only failures that are not
        // ApiException reach the log.
        return a.message;
    } catch (const std::exception& lain) {
        sebab = QString::fromUtf8(lain.what());
    } catch (...) {
        sebab = QStringLiteral("galat tanpa keterangan");
    }
    qCWarning(catatan::halaman) << "gagal menyimpan:" << sebab;
    return QStringLiteral("Gagal menyimpan: ") + sebab;
}

} // namespace galat_halaman
