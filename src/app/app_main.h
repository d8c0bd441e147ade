#pragma once

#include "app/app_root.h"

class QGuiApplication;

namespace tavrin {

// The app's entry: settles the TV-layout choice before the first frame, builds the
// service graph, shows the main window and runs until it closes. The host program
// has already created the application object and registered the platform services.
int runApplication(QGuiApplication& app, AppRoot::Options options = {});

} // namespace tavrin
