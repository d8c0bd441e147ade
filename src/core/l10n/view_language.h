#pragma once

#include <QObject>
#include <functional>

// Runs `retranslate` whenever the language of the view that made `page` changes, so
// texts formatted in C++ follow it. Nothing happens for an object no view made.
// Call it once the view has finished making `page` (componentComplete).
void followViewLanguage(QObject* page, std::function<void()> retranslate);
