#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace tavrin::test {

// Sends every request to one local server (the fake cloud), whatever host and scheme it
// names, keeping path and query: image hosts speak https, the fake cloud plain http.
class RedirectToHost : public QNetworkAccessManager {
public:
    explicit RedirectToHost(QUrl origin)
        : m_origin(std::move(origin))
    { }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        QUrl url = request.url();
        url.setScheme(m_origin.scheme());
        url.setHost(m_origin.host());
        url.setPort(m_origin.port());
        QNetworkRequest redirected(request);
        redirected.setUrl(url);
        return QNetworkAccessManager::createRequest(op, redirected, data);
    }

private:
    QUrl m_origin;
};

} // namespace tavrin::test
