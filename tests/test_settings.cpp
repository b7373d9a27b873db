/*
 * Defines the single settings object that the header declares extern.
 */
#include "test_settings.h"

Settings settings;
