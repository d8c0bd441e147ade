#pragma once

#include <QString>

// Percent-encodes text as one URI component (a query value or a path segment):
// letters, digits and - _ . ! ~ * ' ( ) stay; every other character is written
// as its UTF-8 bytes, each as % and two upper-case hexadecimal digits.
QString encodeUriComponent(const QString& text);
