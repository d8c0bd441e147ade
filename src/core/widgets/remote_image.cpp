/*
 * Loads one picture at a time and paints it with the scene graph. A changed property calls
 * restart(), which drops the old bitmap and queues load(); load() fetches, decodes and stores
 * m_image, and updatePaintNode() turns that into a texture. m_generation ties these asynchronous
 * steps together: each restart raises it, and work that carries an older number stops without
 * touching the element.
 */
#include "core/widgets/remote_image.h"

#include "core/api/api_cancel_token.h"
#include "core/utils/detached_task.h"
#include "core/widgets/image_bytes_fetcher.h"
#include "core/widgets/image_decode_size.h"
#include "core/widgets/image_decoder.h"
#include "core/widgets/widgets_logging.h"

#include <QCoroFuture>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

RemoteImage::RemoteImage(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents, true);
}

RemoteImage::~RemoteImage()
{
    cancelRequest();
}

// Set this before elements complete: componentComplete() connects to the fetcher only once, and
// restart() reports Failed while there is none. The QPointer turns null when the fetcher is
// destroyed.
void RemoteImage::setFetcher(ImageBytesFetcher* fetcher)
{
    s_fetcher = fetcher;
}

ImageBytesFetcher* RemoteImage::fetcher()
{
    return s_fetcher.data();
}

void RemoteImage::setSource(const QString& source)
{
    if (m_source == source) {
        return;
    }
    m_source = source;
    emit sourceChanged();
    restart();
}

void RemoteImage::setRoute(Route route)
{
    if (m_route == route) {
        return;
    }
    m_route = route;
    emit routeChanged();
    restart();
}

void RemoteImage::setFit(Fit fit)
{
    if (m_fit == fit) {
        return;
    }
    m_fit = fit;
    emit fitChanged();
    restart();
}

// The radius goes into the decoding, so a new one needs a new load and not just a repaint.
void RemoteImage::setCornerRadius(double radius)
{
    if (qFuzzyCompare(m_cornerRadius, radius)) {
        return;
    }
    m_cornerRadius = radius;
    emit cornerRadiusChanged();
    restart();
}

void RemoteImage::componentComplete()
{
    QQuickItem::componentComplete();
    // Another active playlist means another route (and cache) for proxied pictures.
    if (s_fetcher) {
        connect(s_fetcher, &ImageBytesFetcher::activePlaylistChanged, this, [this] {
            if (m_route == Route::NetworkOrProxy) {
                restart();
            }
        });
    }
    restart();
}

void RemoteImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A resize only repaints; updatePaintNode() fits the bitmap already held into the new box.
    update();
}

void RemoteImage::cancelRequest()
{
    if (m_cancel) {
        m_cancel->cancel();
        // Dropping the token makes a second call do nothing; load() creates a new one for each
        // request.
        m_cancel.reset();
    }
}

// One signal serves both status and directRoute, so a change in either one has to emit it.
void RemoteImage::setStatus(Status status, bool direct)
{
    if (m_status == status && m_directRoute == direct) {
        return;
    }
    m_status = status;
    m_directRoute = direct;
    emit statusChanged();
}

void RemoteImage::restart()
{
    // Setters that run while QML is still building the element only store their values;
    // componentComplete() then starts a single load with all of them.
    if (!isComponentComplete()) {
        return;
    }
    cancelRequest();
    // Outdates loads still queued and coroutines already running, including those that cancelling
    // does not stop in time.
    const quint64 generation = ++m_generation;
    m_image = QImage();
    m_imageChanged = true;
    update();
    if (m_source.trimmed().isEmpty() || !s_fetcher) {
        setStatus(Status::Failed);
        return;
    }
    setStatus(Status::Loading);
    // After this turn of the event loop: the element is laid out (its size known) and
    // the screen paints its spinners before any request goes out.
    QMetaObject::invokeMethod(
        this, [this, generation] { load(generation); }, Qt::QueuedConnection);
}

void RemoteImage::load(quint64 generation)
{
    // Three properties changed in one turn queue three loads, say for generations 1, 2 and 3; only
    // the last matches and sends a request.
    if (generation != m_generation) {
        return;
    }
    m_cancel = std::make_shared<ApiCancelToken>();
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize box = decodeBox(size(), ratio);
    // The bitmap is in device pixels, so a radius of 8 at a ratio of 2 becomes 16.
    const double radius = m_cornerRadius * ratio;
    const ImageDecoder::Fit fit = m_fit == Fit::Cover ? ImageDecoder::Fit::Cover : ImageDecoder::Fit::Contain;
    runDetached(lcWidgets, "loading a picture",
        [self = QPointer<RemoteImage>(this), generation, source = m_source, route = m_route, cancel = m_cancel,
            fetcher = s_fetcher, box, fit, radius]() -> QCoro::Task<> {
            std::optional<FetchedImage> fetched;
            if (route == Route::Retrying) {
                if (std::optional<QByteArray> bytes = co_await fetcher->fetchRetrying(source, cancel)) {
                    fetched = FetchedImage{std::move(*bytes), true};
                }
            } else {
                fetched = co_await fetcher->fetchNetworkOrProxy(source, cancel);
            }
            // The element may have been destroyed or restarted during the await, so this is
            // checked after each one before self is used.
            if (!self || self->m_generation != generation) {
                co_return;
            }
            if (!fetched) {
                self->setStatus(Status::Failed);
                co_return;
            }
            const bool direct = fetched->direct;
            QImage image = co_await ImageDecoder::decode(std::move(fetched->bytes), box, fit, radius);
            if (!self || self->m_generation != generation) {
                co_return;
            }
            if (image.isNull()) {
                self->setStatus(Status::Failed, direct);
                co_return;
            }
            self->m_image = std::move(image);
            self->m_imageChanged = true;
            self->update();
            self->setStatus(Status::Ready, direct);
        });
}

QSGNode* RemoteImage::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        // Returning null after deleting the node takes the old picture off the screen, as
        // restart() needs when it clears m_image.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its texture when it gets another one or is itself deleted.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        // A new node has no texture, even if this bitmap was uploaded for an earlier node.
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    const QSizeF picture = m_image.size();
    const QRectF bounds = boundingRect();
    QRectF target = bounds;
    QRectF sourceRect(QPointF(0, 0), picture);
    if (m_fit == Fit::Cover) {
        // Keep the box's shape, cropping the picture around its middle.
        const double scale = std::max(bounds.width() / picture.width(), bounds.height() / picture.height());
        // For a 400x300 picture in a 100x150 box the scale is max(0.25, 0.5) = 0.5, so a 200x300
        // part starting at x = 100 fills the box.
        const QSizeF shown(bounds.width() / scale, bounds.height() / scale);
        sourceRect
            = QRectF(QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
    } else {
        const double scale = std::min(bounds.width() / picture.width(), bounds.height() / picture.height());
        // The same picture and box give min(0.25, 0.5) = 0.25: the whole picture is drawn at
        // 100x75, starting at y = 37.5.
        const QSizeF shown(picture.width() * scale, picture.height() * scale);
        target = QRectF(QPointF((bounds.width() - shown.width()) / 2, (bounds.height() - shown.height()) / 2), shown);
    }
    node->setRect(target);
    node->setSourceRect(sourceRect);
    return node;
}
