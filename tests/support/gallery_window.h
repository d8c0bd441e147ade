#pragma once

#include "core/storage/secure_storage_service.h"
#include "support/memory_secure_store.h"
#include "support/qml_window_fixture.h"

#include <QByteArray>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <initializer_list>

namespace tavrin::test {

// The three layouts a screen is drawn in.
enum class GalleryTier { Phone, Wide, Tv };

// Loads a component or page in a window of a layout tier (phone 390 x 844, wide
// 1280 x 800, TV 1920 x 1080 with the TV layout on) and a language (Arabic laid out
// right to left), waits until its pictures have settled and writes what it shows to
// <build>/screenshots/<page>-<tier>-<language>.png.
class GalleryWindow {
public:
    GalleryWindow();
    ~GalleryWindow();

    static QSize sizeOf(GalleryTier tier);
    static QString nameOf(GalleryTier tier);
    static QString screenshotDir();
    // The rows of a gallery test's `_data()`: columns page, tier and language, one row
    // "<page>-<tier>-<language>" for each page in each tier and language.
    static void addPageRows(std::initializer_list<const char*> pages);

    // `body` is QML object text placed in the window (it may use `import`-free names of
    // QtQuick, QtQuick.Layouts and Tavrin). False when it does not load.
    bool load(GalleryTier tier, const QString& language, const QByteArray& body);
    // Waits for pictures, spinners of image elements and layout to settle, then writes
    // the PNG; returns its path (empty on failure).
    QString capture(const QString& page);

    QmlWindowFixture& fixture() { return m_fixture; }

private:
    MemorySecureStore m_store;
    SecureStorageService m_storage{m_store};
    QmlWindowFixture m_fixture;
    GalleryTier m_tier = GalleryTier::Wide;
    QString m_language;
};

} // namespace tavrin::test
Q_DECLARE_METATYPE(tavrin::test::GalleryTier)
