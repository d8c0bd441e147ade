#pragma once

#include "core/router/route_table.h"

// The application's routes: every page of the app, the tab branch it lives in, and
// the shell around the branches.
namespace AppRoutes {

const RouteTable& table();

} // namespace AppRoutes
