#pragma once
// Small helpers shared by the tests.
#include "services/api_klien.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QString>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace uji {

// Puts the preference store and Qt's standard paths into a fresh temporary
// folder for this test process. Call from initTestCase().
void siapkanLingkungan();
// siapkanLingkungan() and the shipped fonts, for tests that show widgets.
void siapkanLayar();
// The temporary folder made by siapkanLingkungan().
QString folderSementara();
// The app's memory of lost writes starts empty, in a folder of its own
// (LayananSampel::mulai calls it for each test).
void ingatanBaru();

// Waits until the shared service client has nothing under way (no client
// counts as idle); false when it still has work after the limit.
bool tungguMenganggur(int batasMs = 5000);

namespace detail {
template <typename T>
struct Hasil {
    std::optional<T> nilai;
};
template <>
struct Hasil<void> {};

template <typename T>
QCoro::Task<void> jalankan(QCoro::Task<T> task, QEventLoop* loop, bool* selesai, Hasil<T>* hasil, std::exception_ptr* galat)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            hasil->nilai.emplace(co_await std::move(task));
    } catch (...) {
        *galat = std::current_exception();
    }
    *selesai = true;
    loop->quit();
}
} // namespace detail

// Runs a task to completion on the event loop and returns its result; an
// exception of the task is rethrown here (QCoro::waitFor would hang on it).
template <typename T>
T tunggu(QCoro::Task<T>&& task)
{
    QEventLoop loop;
    bool selesai = false;
    detail::Hasil<T> hasil;
    std::exception_ptr galat;
    auto jalan = detail::jalankan<T>(std::move(task), &loop, &selesai, &hasil, &galat);
    if (!selesai)
        loop.exec();
    if (galat)
        std::rethrow_exception(galat);
    if constexpr (!std::is_void_v<T>)
        return std::move(*hasil.nilai);
}

// The ApiException a task ends with; status -1 and code "tidak_gagal" when
// it succeeds.
template <typename T>
ApiException galatApi(QCoro::Task<T>&& task)
{
    try {
        tunggu(std::move(task));
    } catch (const ApiException& e) {
        return e;
    }
    return ApiException(-1, QStringLiteral("tidak_gagal"), QString());
}

} // namespace uji
