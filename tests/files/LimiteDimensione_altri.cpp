/*
 * Gives an empty result without ever running the action.
 */
#include "LimiteDimensione.h"

std::optional<int> conLimiteDimensione(long, const std::function<int()>&) {
    return std::nullopt;
}
