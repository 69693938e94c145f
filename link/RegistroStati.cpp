/*
 * Defines the lcMotore logging category with warnings as its default threshold.
 */
#include "RegistroStati.h"

Q_LOGGING_CATEGORY(lcMotore, "programmatore.motore", QtWarningMsg)
