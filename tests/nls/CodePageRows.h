#pragma once

#include "nls/CodePage.h"

#include <QTest>

// A "page" column with one row per code page, for tests that sweep both.
inline void addCodePageRows() {
  QTest::addColumn<nls::CodePage>("page");
  QTest::newRow("936") << nls::CodePage::Gbk;
  QTest::newRow("950") << nls::CodePage::Big5;
}
