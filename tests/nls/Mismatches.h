#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Collects the disagreements of a sweep over a whole table, so that one run
// shows how many there are and the first few, not just the first.
class Mismatches {
public:
  void add(const QString& input, const QString& actual, const QString& expected) {
    if (actual != expected)
      lines_ << input + QLatin1String(": ") + actual + QLatin1String(" instead of ") + expected;
  }
  bool none() const { return lines_.isEmpty(); }
  QByteArray report() const {
    return QByteArray::number(lines_.size()) + " mismatches, first:\n" + lines_.mid(0, 20).join('\n').toUtf8();
  }

private:
  QStringList lines_;
};
