#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ApiCancelToken;
class ImageBytesFetcher;

// Draws one remote picture: fetches its bytes through the app's ImageBytesFetcher,
// decodes them on a worker thread at the size shown (times the screen's pixel ratio)
// and paints the bitmap. A new `source` starts over; leaving the window aborts the
// request in flight. The QML image elements put their spinner and fallback around it,
// following `status`.
class RemoteImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Route route READ route WRITE setRoute NOTIFY routeChanged)
    Q_PROPERTY(Fit fit READ fit WRITE setFit NOTIFY fitChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool directRoute READ directRoute NOTIFY statusChanged)

public:
    enum class Route {
        // Through the active playlist's image proxy when there is one (NetworkOrProxyImage).
        NetworkOrProxy,
        // Straight from the host, asked again after a failure (RetryingNetworkImage).
        Retrying,
    };
    Q_ENUM(Route)
    enum class Fit { Cover, Contain };
    Q_ENUM(Fit)
    enum class Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit RemoteImage(QQuickItem* parent = nullptr);
    ~RemoteImage() override;

    // The fetcher image elements use; tests and the service graph set it.
    static void setFetcher(ImageBytesFetcher* fetcher);
    static ImageBytesFetcher* fetcher();

    QString source() const { return m_source; }
    void setSource(const QString& source);
    Route route() const { return m_route; }
    void setRoute(Route route);
    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    Status status() const { return m_status; }
    bool directRoute() const { return m_directRoute; }
    // The decoded bitmap (null until ready).
    QImage image() const { return m_image; }

signals:
    void sourceChanged();
    void routeChanged();
    void fitChanged();
    void cornerRadiusChanged();
    void statusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void restart();
    void load(quint64 generation);
    void setStatus(Status status, bool direct = false);
    void cancelRequest();

    QString m_source;
    Route m_route = Route::NetworkOrProxy;
    Fit m_fit = Fit::Cover;
    double m_cornerRadius = 0;
    Status m_status = Status::Loading;
    bool m_directRoute = false;
    QImage m_image;
    bool m_imageChanged = false;
    quint64 m_generation = 0;
    std::shared_ptr<ApiCancelToken> m_cancel;

    static inline QPointer<ImageBytesFetcher> s_fetcher;
};
