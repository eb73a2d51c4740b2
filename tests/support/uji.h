#pragma once
// Small helpers shared by the tests.
#include <QCoroTask>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace uji {

// Puts the preference store and Qt's standard paths into a fresh temporary
// folder for this test process. Call from initTestCase().
void siapkanLingkungan();
// The temporary folder made by siapkanLingkungan().
QString folderSementara();

// Runs a task to completion on the event loop and returns its result.
template <typename T>
T tunggu(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(std::move(task));
}
inline void tunggu(QCoro::Task<void>&& task) { QCoro::waitFor(std::move(task)); }

} // namespace uji
