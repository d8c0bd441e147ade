#pragma once

#include <QCoroTask>
#include <QLoggingCategory>
#include <exception>

// Starts work that nobody awaits (a signal, a click, start-up). An exception that
// escaped a task nobody awaits would end the process, so a failure is logged under
// `category` as "<what> failed: …" and goes no further.
template <typename Work> void runDetached(QMessageLogger::CategoryFunction category, const char* what, Work work)
{
    [](QMessageLogger::CategoryFunction log, const char* label, Work job) -> QCoro::Task<> {
        try {
            co_await job();
        } catch (const std::exception& error) {
            qCWarning(log) << label << "failed:" << error.what();
        } catch (...) {
            qCWarning(log) << label << "failed";
        }
    }(category, what, std::move(work));
}
