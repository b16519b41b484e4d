#pragma once

// What --help and --version print, and the hint after a usage error.
extern const char* const kHelpText;
extern const char* const kVersionText;
extern const char* const kUsageHint;
