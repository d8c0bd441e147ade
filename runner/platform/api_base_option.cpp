/*
 * Settles which cloud address the app uses, or gives the reason for refusing it. chooseApiBase
 * takes one candidate, the option before the environment, and hands it to checkApiBase. A refused
 * option ends the choice there: the environment is not tried instead.
 */
#include "api_base_option.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace {

const QString optionName = u"--api-base"_s;

bool isLoopbackHost(const QString& host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

std::variant<ApiBaseChoice, ApiBaseRefusal> checkApiBase(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return ApiBaseRefusal{u"The API base is not a plain web address"_s};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != "https"_L1 && !(scheme == "http"_L1 && isLoopbackHost(url.host()))) {
        return ApiBaseRefusal{u"The API base must use https (plain http only to this machine's loopback)"_s};
    }
    // QUrl::resolved replaces a last path segment that has no slash after it, so /api becomes
    // /api/ to keep that segment.
    QUrl normalised = url;
    if (!normalised.path().endsWith(u'/')) {
        normalised.setPath(normalised.path() + u'/');
    }
    return ApiBaseChoice{normalised};
}

std::variant<ApiBaseChoice, ApiBaseRefusal> chooseApiBase(const QStringList& arguments, const QString& environment)
{
    const qsizetype option = arguments.indexOf(optionName);
    if (option >= 0) {
        if (option + 1 >= arguments.size()) {
            return ApiBaseRefusal{optionName + u" needs an address"_s};
        }
        return checkApiBase(arguments.at(option + 1));
    }
    if (!environment.isEmpty()) {
        return checkApiBase(environment);
    }
    return ApiBaseChoice{};
}
