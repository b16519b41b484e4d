#pragma once

#include <QString>

// A file of the tests' own data in tests/nls/testdata.
inline QString testDataFile(const char* name) {
  return QStringLiteral(TAMSEL_TESTDATA_DIR "/") + QLatin1String(name);
}
