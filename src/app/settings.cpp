/*
 * Defines the one settings object the settings dialog reads and updates.
 */
#include "core/settings.h"

Settings settings;
