#pragma once

#include <QUrl>

class QQmlEngine;

namespace tavrin {

// Makes the `Tavrin` module importable by `engine` and registers the bundled fonts
// (Noto Sans, Noto Sans Arabic, the icon font). Every program that shows the
// module's QML (the app, view tests, benchmarks) calls this first; it is also the
// call that keeps the App library linked under --as-needed.
void setupQmlEngine(QQmlEngine& engine);

// The module's root QML document.
QUrl rootQmlUrl();

} // namespace tavrin
