#include "IcuCodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <stdexcept>

namespace {

// Records the length of each invalid sequence and writes U+FFFD for it.
void recordInvalid(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t length,
                   UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR)
    return;
  auto* lengths = static_cast<std::vector<int>*>(const_cast<void*>(context));
  lengths->push_back(length);
  static const UChar replacement = 0xFFFD;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
}

void check(UErrorCode error, const char* what) {
  if (U_FAILURE(error))
    throw std::runtime_error(std::string(what) + ": " + u_errorName(error));
}

} // namespace

IcuCodePage::IcuCodePage(const char* converterName) {
  UErrorCode error = U_ZERO_ERROR;
  converter_ = ucnv_open(converterName, &error);
  check(error, converterName);
  ucnv_setFallback(converter_, true);
  ucnv_setFromUCallBack(converter_, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
  check(error, "ucnv_setFromUCallBack");
  UBool starters[256];
  ucnv_getStarters(converter_, starters, &error);
  check(error, "ucnv_getStarters");
  for (int b = 0; b < 256; ++b)
    starters_[b] = starters[b];
}

IcuCodePage::~IcuCodePage() { ucnv_close(converter_); }

IcuCodePage::Decoded IcuCodePage::decode(std::string_view bytes) {
  Decoded decoded;
  UErrorCode error = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter_, recordInvalid, &decoded.invalidLengths, nullptr, nullptr, &error);
  check(error, "ucnv_setToUCallBack");
  UChar out[16];
  const int32_t length = ucnv_toUChars(converter_, out, 16, bytes.data(), int32_t(bytes.size()), &error);
  check(error, "ucnv_toUChars");
  decoded.text.assign(out, out + length);
  return decoded;
}

std::string IcuCodePage::encode(char16_t c) { return encode(static_cast<char32_t>(c)); }

std::string IcuCodePage::encode(char32_t c) {
  UErrorCode error = U_ZERO_ERROR;
  char out[8];
  UChar in[2];
  int32_t units = 0;
  if (c >= 0x10000) {
    in[units++] = static_cast<UChar>(0xD800 + ((c - 0x10000) >> 10));
    in[units++] = static_cast<UChar>(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    in[units++] = static_cast<UChar>(c);
  }
  const int32_t length = ucnv_fromUChars(converter_, out, 8, in, units, &error);
  if (error == U_INVALID_CHAR_FOUND || error == U_ILLEGAL_CHAR_FOUND)
    return {};
  check(error, "ucnv_fromUChars");
  return std::string(out, length);
}
