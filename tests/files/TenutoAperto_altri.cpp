#include "TenutoAperto.h"

// POSIX systems have no sharing modes: any program may replace or read a file another holds.
TenutoAperto::TenutoAperto(const QString&, Condivisione) {}

TenutoAperto::~TenutoAperto() = default;

void TenutoAperto::lascia() {}
