/*
 * Keeps one process-wide Dictionary with its own reference; getDictionary returns null until one
 * is set.
 */
#include "engine/layout/LayoutProperties.h"

#include "engine/Dictionary.h"

namespace engine {
namespace {
Dictionary* g_properties = nullptr; // retained
}

void LayoutProperties::setDictionary(Dictionary* properties) { assignRetained(g_properties, properties); }

Dictionary* LayoutProperties::getDictionary() { return g_properties; }

} // namespace engine
