#pragma once

#include <QString>

// Outside text (a name, a title, an e-mail address) placed inside a sentence of the
// app's own keeps its own direction and cannot reorder the sentence around it: the
// direction controls it brings are balanced so none reaches past its end, and it is
// wrapped in a first-strong isolate wherever its direction could differ from the
// sentence's. Plain left-to-right text in a left-to-right sentence is left as it is.
QString isolatedOutsideText(const QString& text, bool rightToLeftSentence);
