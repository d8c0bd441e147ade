/*
 * Lists, renames and removes the account's devices over the REST client. Each request goes through
 * sendMapped, which turns an ApiError into a DeviceLockException or a DeviceRequestError, so
 * callers don't see the client's own failures. Replies that arrive but have the wrong shape throw
 * DeviceReplyFormatError instead. The clock supplies the instant that Device::fromJson uses when a
 * last-active time is missing.
 */
#include "features/devices/data/device_repository.h"

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/api/api_url.h"
#include "core/utils/clock.h"
#include "features/devices/data/device_lock_exception.h"
#include "features/devices/data/device_reply_format_error.h"
#include "features/devices/data/device_request_error.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString devicesPath = QStringLiteral("/devices");

DeviceRequestError notFound()
{
    return DeviceRequestError(QStringLiteral("Device not found."));
}

// The id is one encoded path segment; an empty one would address the collection.
QString devicePath(const QString& id)
{
    // Thrown before anything is sent, with the same text as a 404.
    if (id.isEmpty()) {
        throw notFound();
    }
    return devicesPath + QLatin1Char('/') + encodePathSegment(id);
}

// A member of the refusal body, else of its `message` object.
QJsonValue lockMember(const QJsonObject& body, QLatin1StringView key)
{
    const QJsonValue top = body.value(key);
    // A null at the top level counts as absent, so the nested `message` object is still tried.
    if (!top.isUndefined() && !top.isNull()) {
        return top;
    }
    const QJsonValue message = body.value(QLatin1String("message"));
    return message.isObject() ? message.toObject().value(key) : QJsonValue();
}

// A whole number as it is, a decimal text parsed; anything else is 0.
int daysRemainingIn(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The round trip through an integer detects fractions: 12.0 gives 12, while 12.5 gives 0.
        return number == double(qint64(number)) ? int(number) : 0;
    }
    bool ok = false;
    const int days = value.isString() ? value.toString().toInt(&ok, 10) : 0;
    // The text "7" gives 7; "7 days" fails to parse and gives 0.
    return ok ? days : 0;
}

// The lock refusal a 403 carries, if it is one.
std::optional<DeviceLockException> lockRefusal(const ApiError& error)
{
    const QJsonValue data = error.data();
    if (!data.isObject()) {
        return std::nullopt;
    }
    const QJsonObject body = data.toObject();
    // Comparing JSON values means a code that is missing or not text simply doesn't match.
    if (lockMember(body, QLatin1StringView("errorCode")) != QJsonValue(QStringLiteral("DEVICE_LOCK_PERIOD"))) {
        return std::nullopt;
    }
    return DeviceLockException(daysRemainingIn(lockMember(body, QLatin1StringView("daysRemaining"))));
}

QString statusText(const ApiError& error)
{
    switch (error.statusCode().value_or(0)) {
    case 401:
        return QStringLiteral("Unauthorized. Please log in again.");
    case 403:
        return QStringLiteral("You are not allowed to perform this action.");
    case 404:
        return notFound().message();
    case 429:
        return QStringLiteral("Too many requests. Please wait a moment.");
    default: {
        // Over HTTP/2 an answer has no reason phrase: its status stands in.
        const QString reason = error.response()->reasonPhrase;
        return QStringLiteral("Server error: ")
            + (reason.isEmpty() ? QString::number(error.statusCode().value_or(0)) : reason);
    }
    }
}

// Sends through the REST client; a failed request becomes the devices' own failure.
template <typename Send> QCoro::Task<ApiResponse> sendMapped(Send send)
{
    // The exception pointer keeps the mapped failure's concrete type, so callers can catch the
    // lock refusal separately. Exceptions other than ApiError pass through unchanged.
    std::exception_ptr failure;
    try {
        co_return co_await send();
    } catch (const ApiError& error) {
        failure = DeviceRepository::mapApiError(error);
    }
    std::rethrow_exception(failure);
}

} // namespace

std::exception_ptr DeviceRepository::mapApiError(const ApiError& error)
{
    switch (error.kind()) {
    case ApiError::Kind::ConnectionTimeout:
    case ApiError::Kind::SendTimeout:
    case ApiError::Kind::ReceiveTimeout:
        return std::make_exception_ptr(DeviceRequestError(QStringLiteral("Connection timeout. Please try again.")));
    case ApiError::Kind::Cancelled:
        return std::make_exception_ptr(DeviceRequestError(QStringLiteral("Request cancelled.")));
    case ApiError::Kind::BadResponse:
        // The lock has to be tried before the general status texts, or its days would be lost. A
        // 403 without the lock code goes on to statusText.
        if (error.statusCode() == 403) {
            if (auto lock = lockRefusal(error)) {
                return std::make_exception_ptr(*lock);
            }
        }
        if (error.statusCode()) {
            return std::make_exception_ptr(DeviceRequestError(statusText(error)));
        }
        // A bad response without a status ends up with the network text below, as do the kinds not
        // listed.
        break;
    default:
        break;
    }
    return std::make_exception_ptr(DeviceRequestError(QStringLiteral("Network error. Please check your connection.")));
}

DeviceRepository::DeviceRepository(ApiClient& client, const Clock& clock)
    : m_client(client)
    , m_clock(clock)
{ }

DeviceRepository::DeviceRepository(ApiClient& client)
    : DeviceRepository(client, Clock::system())
{ }

QCoro::Task<QList<Device>> DeviceRepository::getDevices()
{
    const ApiResponse response = co_await sendMapped([this] { return m_client.get(devicesPath); });
    QList<Device> devices;
    // No body at all reads as text, not as null: both mean no devices.
    if (response.body.trimmed().isEmpty() || response.data.isNull() || response.data.isUndefined()) {
        co_return devices;
    }
    if (!response.data.isArray()) {
        throw DeviceReplyFormatError("Malformed devices reply: not a JSON array");
    }
    // Taken once, so all devices without a last-active time share the same instant.
    const QDateTime now = m_clock.now();
    const QJsonArray items = response.array();
    devices.reserve(items.size());
    for (const QJsonValue& item : items) {
        // One malformed device throws and fails the whole list; no partial list is returned.
        devices.append(Device::fromJson(item, now));
    }
    co_return devices;
}

// The id and name are taken by value so that they stay valid while the coroutine is suspended.
QCoro::Task<Device> DeviceRepository::renameDevice(QString id, QString name)
{
    const QString path = devicePath(id);
    const QJsonObject body{{QStringLiteral("name"), name}};
    // The lambda refers to `path` and `body`, which live in this coroutine's frame until the await
    // ends.
    const ApiResponse response = co_await sendMapped([&] { return m_client.patch(path, body); });
    if (!response.data.isObject()) {
        throw DeviceReplyFormatError("Malformed rename reply: no device");
    }
    co_return Device::fromJson(response.data, m_clock.now());
}

QCoro::Task<> DeviceRepository::removeDevice(QString id)
{
    const QString path = devicePath(id);
    // The reply's body isn't read: returning normally means success, and a device still locked by
    // the cloud surfaces as DeviceLockException.
    co_await sendMapped([&] { return m_client.deleteResource(path); });
}
