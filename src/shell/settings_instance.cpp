/*
 * Gives the run's shared settings record its storage.
 */
#include "shell/settings_instance.h"

Settings settings;
