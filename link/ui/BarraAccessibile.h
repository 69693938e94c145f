#pragma once

// What a screen reader learns of the percentage bar: a progress bar and its value, 0 to 100.

class QObject;
class QString;
class QAccessibleInterface;

namespace comunicazione {

// The accessibility factory for BarraPercentuale, installed once by the first bar.
QAccessibleInterface* interfacciaBarra(const QString& classe, QObject* oggetto);

} // namespace comunicazione
