#pragma once
// Runs blocking work (a platform call that may wait) on a worker thread; the
// caller co_awaits the future without blocking the user-interface thread. An
// exception of the work is rethrown to the awaiting coroutine.
//
// A plain function on purpose: the work is taken over before any suspension.
#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>

namespace latar {

template <typename F>
QFuture<std::invoke_result_t<F>> jalankan(F kerja)
{
    using R = std::invoke_result_t<F>;
    auto janji = std::make_shared<QPromise<R>>();
    QFuture<R> hasil = janji->future();
    janji->start();
    QThreadPool::globalInstance()->start([janji, kerja = std::move(kerja)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                kerja();
            } else {
                janji->addResult(kerja());
            }
        } catch (...) {
            janji->setException(std::current_exception());
        }
        janji->finish();
    });
    return hasil;
}

} // namespace latar
