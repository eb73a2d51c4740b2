#pragma once
// The logging categories of the application, one per area. A failure that
// is deliberately passed over still leaves a warning in its area. Nothing
// logs a token, a password or a whole request or reply body.
#include <QLoggingCategory>

#include <exception>

namespace catatan {

Q_DECLARE_LOGGING_CATEGORY(api)        // "ovra.api": the service client
Q_DECLARE_LOGGING_CATEGORY(sesi)       // "ovra.sesi": login, session, token store
Q_DECLARE_LOGGING_CATEGORY(mulai)      // "ovra.mulai": start-up
Q_DECLARE_LOGGING_CATEGORY(shell)      // "ovra.shell": the frame around the pages
Q_DECLARE_LOGGING_CATEGORY(kasir)      // "ovra.kasir": the cashier
Q_DECLARE_LOGGING_CATEGORY(cetak)      // "ovra.cetak": printing and print settings
Q_DECLARE_LOGGING_CATEGORY(preferensi) // "ovra.preferensi": the preference store
Q_DECLARE_LOGGING_CATEGORY(tema)       // "ovra.tema": theme and fonts
Q_DECLARE_LOGGING_CATEGORY(aksi)       // "ovra.aksi": the pages' action runner

// What a caught failure says, for a log line: the exception's own text,
// or "unknown failure" when it is not a std::exception.
QString sebab(std::exception_ptr e);
QString sebab(const std::exception& e);

} // namespace catatan
