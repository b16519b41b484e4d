# Code pages 936 and 950, GB18030 and BIG5-HKSCS from lookup tables that
# tools/cpgen generates from ICU at build time; nothing is loaded at run time.
set(TAMSEL_CODEPAGE_TABLES ${CMAKE_CURRENT_BINARY_DIR}/CodePageTables.generated.cpp)
add_custom_command(
  OUTPUT ${TAMSEL_CODEPAGE_TABLES}
  COMMAND tamsel_cpgen ${TAMSEL_CODEPAGE_TABLES}
  DEPENDS tamsel_cpgen
  COMMENT "Generating the code-page tables from ICU"
  VERBATIM)

set(TAMSEL_GB18030_TABLES ${CMAKE_CURRENT_BINARY_DIR}/Gb18030Tables.generated.cpp)
add_custom_command(
  OUTPUT ${TAMSEL_GB18030_TABLES}
  COMMAND tamsel_cpgen --gb18030 ${TAMSEL_GB18030_TABLES}
  DEPENDS tamsel_cpgen
  COMMENT "Generating the GB18030 tables from ICU"
  VERBATIM)

set(TAMSEL_HKSCS_TABLES ${CMAKE_CURRENT_BINARY_DIR}/Big5HkscsTables.generated.cpp)
add_custom_command(
  OUTPUT ${TAMSEL_HKSCS_TABLES}
  COMMAND tamsel_cpgen --hkscs ${TAMSEL_HKSCS_TABLES}
  DEPENDS tamsel_cpgen
  COMMENT "Generating the BIG5-HKSCS tables from ICU"
  VERBATIM)

add_library(tamsel_codepages OBJECT
  CodePage.h CodePage.cpp
  CodePageCharacters.h CodePageCharacters.cpp
  Utf8.h Utf8.cpp
  Gb18030.h Gb18030.cpp Gb18030Tables.h ${TAMSEL_GB18030_TABLES}
  Big5Hkscs.h Big5Hkscs.cpp Big5HkscsTables.h ${TAMSEL_HKSCS_TABLES}
  CodePageTables.h ${TAMSEL_CODEPAGE_TABLES})
target_include_directories(tamsel_codepages PUBLIC ${PROJECT_SOURCE_DIR}/src/platform)
