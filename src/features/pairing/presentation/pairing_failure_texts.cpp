/*
 * Turns a failed pairing request into one text for the viewer. Each public function hands its own
 * table of error codes and its fallback text to a shared resolver. The resolver goes from the most
 * specific source to the least and returns the first that fits.
 */
#include "features/pairing/presentation/pairing_failure_texts.h"

#include "core/api/api_error.h"
#include "core/api/cloud_answer.h"
#include "core/l10n/app_localizations.h"

#include <QHash>

namespace {

QString resolve(const std::exception& failure, const AppLocalizations& texts, const QHash<QString, QString>& known,
    const QString& generic)
{
    // The pointer form gives null for another exception type, where a reference cast would throw.
    const auto* refused = dynamic_cast<const ApiError*>(&failure);
    if (!refused) {
        return generic;
    }
    const CloudAnswer::ErrorBody body(*refused);
    // A code outside the table does not end the search: the message in the same body is tried
    // next.
    if (const auto code = body.errorCode(); code && known.contains(*code)) {
        return known.value(*code);
    }
    if (const auto message = body.message()) {
        return texts.resolveAnyUserMessage(*message);
    }
    // Reached only when the body gave no known code and no message.
    if (refused->kind() == ApiError::Kind::ConnectionError || refused->kind() == ApiError::Kind::ConnectionTimeout) {
        return texts.connectionError();
    }
    return generic;
}

} // namespace

namespace PairingFailureTexts {

QString claim(const std::exception& failure, const AppLocalizations& texts)
{
    return resolve(failure, texts,
        {{QStringLiteral("PAIRING_CODE_INVALID"), texts.pairCodeInvalidOnPhone()},
            {QStringLiteral("DEVICE_LIMIT_REACHED"), texts.deviceLimitRemoveThenRetry()}},
        texts.pairUnableGeneric());
}

QString approve(const std::exception& failure, const AppLocalizations& texts)
{
    return resolve(failure, texts,
        {{QStringLiteral("PAIRING_CODE_INVALID"), texts.pairCodeInvalidTv()},
            {QStringLiteral("PAIRING_CODE_TAKEN"), texts.pairCodeTaken()},
            {QStringLiteral("PAIRING_CODE_CONSUMED"), texts.pairCodeConsumed()}},
        texts.approveTvError());
}

} // namespace PairingFailureTexts
