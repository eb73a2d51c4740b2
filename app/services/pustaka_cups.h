#pragma once
// libcups, opened on the first print instead of at start-up: linked in, it
// brings the TLS, Kerberos and service-discovery libraries with it, which
// cost the first frame several milliseconds and some megabytes that a shop
// not printing yet does not need. Only the functions the program calls are
// looked up; their types come from the library's own header.
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cups/cups.h>

#include <QString>

#include <optional>

namespace pustaka_cups {

struct Fungsi {
    decltype(&cupsGetDests2) getDests2 = nullptr;
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;
    decltype(&cupsCancelJob2) cancelJob2 = nullptr;
};

// Opens the library by name and major version ("cups", 2 is libcups.so.2)
// and looks every function up; nothing when the library or one of the
// functions is missing. The library stays loaded for the rest of the run.
std::optional<Fungsi> buka(const QString& nama, int versi);

// The system's libcups, opened once on the first call (from any thread);
// null when it cannot be opened, which is logged once.
const Fungsi* fungsi();

// What a caller reports when fungsi() is null.
QString pesanTidakAda();

} // namespace pustaka_cups

#endif
