#include "IcuOracle.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

#include <stdexcept>

namespace {

void check(UErrorCode error, const char* what) {
  if (U_FAILURE(error))
    throw std::runtime_error(std::string(what) + ": " + u_errorName(error));
}

void writeReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                               UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR)
    return;
  static const UChar replacement = 0xFFFD;
  *error = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
}

// Unlike ICU's stock callbacks, does not skip default-ignorable characters.
void writeQuestionMark(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                       UConverterCallbackReason reason, UErrorCode* error) {
  if (reason > UCNV_IRREGULAR)
    return;
  *error = U_ZERO_ERROR;
  ucnv_cbFromUWriteBytes(args, "?", 1, 0, error);
}

} // namespace

IcuOracle::IcuOracle(nls::CodePage page) {
  UErrorCode error = U_ZERO_ERROR;
  converter_ = ucnv_open(page == nls::CodePage::Gbk ? "windows-936-2000" : "windows-950-2000", &error);
  check(error, "ucnv_open");
  ucnv_setFallback(converter_, true);
  ucnv_setToUCallBack(converter_, writeReplacementCharacter, nullptr, nullptr, nullptr, &error);
  ucnv_setFromUCallBack(converter_, writeQuestionMark, nullptr, nullptr, nullptr, &error);
  check(error, "setting the callbacks");
}

IcuOracle::~IcuOracle() { ucnv_close(converter_); }

std::u32string IcuOracle::decode(std::string_view bytes) {
  UErrorCode error = U_ZERO_ERROR;
  std::u16string utf16(bytes.size() + 1, u'\0');
  const int32_t length = ucnv_toUChars(converter_, utf16.data(), int32_t(utf16.size()), bytes.data(),
                                       int32_t(bytes.size()), &error);
  check(error, "ucnv_toUChars");
  std::u32string chars;
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U16_NEXT(utf16.data(), i, length, c);
    chars.push_back(char32_t(c));
  }
  return chars;
}

std::string IcuOracle::encode(std::u16string_view text) {
  UErrorCode error = U_ZERO_ERROR;
  std::string bytes(2 * text.size() + 1, '\0');
  const int32_t length = ucnv_fromUChars(converter_, bytes.data(), int32_t(bytes.size()), text.data(),
                                         int32_t(text.size()), &error);
  check(error, "ucnv_fromUChars");
  bytes.resize(std::size_t(length));
  return bytes;
}
