#pragma once
// The frame's session service.
#include <QCoroTask>

namespace layanan {

// Creates the shared service client and restores a stored session;
// completes when the restore has finished.
QCoro::Task<void> siapkanLayanan();

} // namespace layanan
