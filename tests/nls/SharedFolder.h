#pragma once

#include <QString>

// The read-only folder beside the repository with the reference tables and
// test vectors.
inline QString sharedFile(const char* relativePath) {
  return QStringLiteral(TAMSEL_SHARED_DIR "/") + QLatin1String(relativePath);
}
