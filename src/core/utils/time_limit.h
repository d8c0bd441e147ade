#pragma once

#include "core/utils/one_shot_timer.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

// The work did not end within its time limit.
class TimeLimitExceeded : public std::runtime_error {
public:
    TimeLimitExceeded()
        : std::runtime_error("time limit exceeded")
    { }
};

// The work's result, or TimeLimitExceeded when `timer` fires first (after `limit`). The
// work is not cancelled by the limit: it runs on unobserved, and its late result or
// failure is dropped.
template <typename T>
QCoro::Task<T> withinTimeLimit(
    QCoro::Task<T> work, std::unique_ptr<OneShotTimer> timer, std::chrono::milliseconds limit)
{
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr failure;
    };
    struct Race {
        QPromise<std::shared_ptr<Outcome>> promise;
        bool settled = false;
        void settle(std::shared_ptr<Outcome> outcome)
        {
            if (settled) {
                return;
            }
            settled = true;
            promise.addResult(std::move(outcome));
            promise.finish();
        }
    };
    auto race = std::make_shared<Race>();
    race->promise.start();
    const QFuture<std::shared_ptr<Outcome>> settledOutcome = race->promise.future();
    // An outcome without value or failure stands for the limit having passed.
    timer->start(limit, [race] { race->settle(std::make_shared<Outcome>()); });
    [](QCoro::Task<T> job, std::shared_ptr<Race> shared) -> QCoro::Task<> {
        auto outcome = std::make_shared<Outcome>();
        try {
            outcome->value.emplace(co_await std::move(job));
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        shared->settle(std::move(outcome));
    }(std::move(work), race);

    const std::shared_ptr<Outcome> outcome = co_await settledOutcome;
    timer->stop();
    if (outcome->failure) {
        std::rethrow_exception(outcome->failure);
    }
    if (!outcome->value) {
        throw TimeLimitExceeded();
    }
    co_return std::move(*outcome->value);
}
