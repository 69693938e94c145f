#pragma once

// The transfer engine's and the live test's states as they change, each with its reason (an
// answer, a time-out, a retry): a log beside the line's trace, in the logging category
// "programmatore.motore", off unless enabled
// (QT_LOGGING_RULES="programmatore.motore.debug=true").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMotore)
