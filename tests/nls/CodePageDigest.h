#pragma once

#include "nls/CodePage.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <string_view>

// A code page's complete tables as one SHA-256 (hex): what every byte and
// every byte pair decodes to, then what every BMP character encodes to, each
// result as its length and its units. Any source of the tables that agrees
// on all of them gives the same digest.
using Decoder = std::function<std::u32string(std::string_view bytes)>;
using Encoder = std::function<std::string(char16_t c)>;
QByteArray codePageDigest(const Decoder& decode, const Encoder& encode);

// The digest of the tables compiled into nls::decode and nls::encode.
QByteArray generatedDigest(nls::CodePage page);

// The digest checked in as testdata/codepage-tables.sha256. Throws
// std::runtime_error when the file cannot be read or lacks the page.
QByteArray checkedInDigest(nls::CodePage page);
