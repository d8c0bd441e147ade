#pragma once

// Look-ups that are started together and awaited after. Tasks start running when
// they are created, so a caller creates them all first and then hands them here.

#include <QCoroTask>
#include <QList>
#include <exception>
#include <optional>
#include <vector>

// Waits for every task, in order, and gives their results. When some fail, every
// other task is still awaited (none is left running unobserved) and the first
// failure is rethrown afterwards.
template <typename T> QCoro::Task<QList<T>> awaitAll(std::vector<QCoro::Task<T>> tasks)
{
    QList<T> results;
    results.reserve(static_cast<qsizetype>(tasks.size()));
    std::exception_ptr firstFailure;
    for (auto& task : tasks) {
        try {
            results.append(co_await std::move(task));
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
    co_return results;
}

// The task's result, with any failure counted as no result.
template <typename T> QCoro::Task<std::optional<T>> noneOnFailure(QCoro::Task<std::optional<T>> task)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        co_return std::nullopt;
    }
}
