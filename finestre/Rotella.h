#pragma once

// The mouse wheel over a list changes its value only once the user has chosen the list (it has
// the focus); otherwise the wheel goes on to the list's containers, so that the page scrolls
// under the pointer and nothing changes without a deliberate act.

class QComboBox;

namespace finestre {

void rotellaSoloConFuoco(QComboBox* lista);

} // namespace finestre
