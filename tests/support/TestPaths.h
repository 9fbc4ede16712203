#pragma once
// The folders CTest hands every test (qv_add_gtest sets QV_SOURCE_DIR and QV_BINARY_DIR).

#include <QString>

// The source tree's root: fixtures, fakes, the corpus.
QString sourceDir();
// The build tree's root.
QString binaryDir();
// Where tests save the pictures they grab (made on first use): <build>/screens.
QString screensDir();
