#pragma once

#include "app/app_root.h"

class QGuiApplication;

namespace tavrin {

// The app's entry: builds the service graph over the platform services the host
// program hands in `options`, settles the TV-layout choice before the first frame,
// shows the main window and runs until it closes. The host program has already
// created the application object.
int runApplication(QGuiApplication& app, AppRoot::Options options = {});

} // namespace tavrin
