/*
 * Defines the one record that the header's extern declaration refers to.
 */
#include "sky_tool/tool_settings_instance.h"

Settings settings;
