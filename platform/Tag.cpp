/*
 * Keeps tags as a dynamic property; an unset one is an invalid QVariant, which reads as 0.
 */
#include "Tag.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr const char* TagProperty = "Tag";
}

int TagOf(const QObject* object) {
    return object ? object->property(TagProperty).toInt() : 0;
}

void SetTag(QObject* object, int tag) {
    if (object) {
        object->setProperty(TagProperty, tag);
    }
}
