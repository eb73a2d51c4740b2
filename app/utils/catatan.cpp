#include "utils/catatan.h"

#include <QString>

namespace catatan {

Q_LOGGING_CATEGORY(api, "ovra.api")
Q_LOGGING_CATEGORY(sesi, "ovra.sesi")
Q_LOGGING_CATEGORY(mulai, "ovra.mulai")
Q_LOGGING_CATEGORY(shell, "ovra.shell")
Q_LOGGING_CATEGORY(kasir, "ovra.kasir")
Q_LOGGING_CATEGORY(cetak, "ovra.cetak")
Q_LOGGING_CATEGORY(preferensi, "ovra.preferensi")
Q_LOGGING_CATEGORY(tema, "ovra.tema")
Q_LOGGING_CATEGORY(aksi, "ovra.aksi")

QString sebab(const std::exception& e) { return QString::fromLocal8Bit(e.what()); }

QString sebab(std::exception_ptr e)
{
    if (!e)
        return QStringLiteral("no failure");
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return sebab(x);
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

} // namespace catatan
