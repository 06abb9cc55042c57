/*
 * Converts the number in an item's Tag to its code.
 */
#include "TableCodes.h"

#include "Tag.h"

engine::BetAction RaiseOf(const QObject* item) {
    return engine::RaiseOfSteps(TagOf(item));
}

Language LanguageOf(const QObject* item) {
    return LanguageNumbered(TagOf(item));
}
