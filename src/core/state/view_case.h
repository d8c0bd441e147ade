#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What a page's body shows, for `PageStatusView`; QML compares by name: `ViewCase.Error`.
namespace ViewCases {
Q_NAMESPACE
QML_NAMED_ELEMENT(ViewCase)

enum class ViewCase {
    Loading, // a load runs and there is nothing to show yet
    Error, // the load failed and there is nothing to show
    Empty, // there is nothing to show
    Content,
};
Q_ENUM_NS(ViewCase)
} // namespace ViewCases

using ViewCase = ViewCases::ViewCase;
