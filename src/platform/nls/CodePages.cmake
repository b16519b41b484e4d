# Code pages 936 and 950, GB18030 and BIG5-HKSCS from lookup tables that
# tools/cpgen generates from ICU at build time; nothing is loaded at run time.
# tamsel_generate_tables(VARIABLE FILE WHAT [cpgen options...]): the
# generated source FILE, named in VARIABLE.
function(tamsel_generate_tables variable file what)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${file})
  add_custom_command(
    OUTPUT ${output}
    COMMAND tamsel_cpgen ${ARGN} ${output}
    DEPENDS tamsel_cpgen
    COMMENT "Generating the ${what} tables from ICU"
    VERBATIM)
  set(${variable} ${output} PARENT_SCOPE)
endfunction()

tamsel_generate_tables(TAMSEL_CODEPAGE_TABLES CodePageTables.generated.cpp "code-page")
tamsel_generate_tables(TAMSEL_GB18030_TABLES Gb18030Tables.generated.cpp "GB18030" --gb18030)
tamsel_generate_tables(TAMSEL_HKSCS_TABLES Big5HkscsTables.generated.cpp "BIG5-HKSCS" --hkscs)

add_library(tamsel_codepages OBJECT
  CodePage.h CodePage.cpp
  CodePageCharacters.h CodePageCharacters.cpp
  Utf8.h Utf8.cpp
  Gb18030.h Gb18030.cpp Gb18030Tables.h ${TAMSEL_GB18030_TABLES}
  Big5Hkscs.h Big5Hkscs.cpp Big5HkscsTables.h ${TAMSEL_HKSCS_TABLES}
  CodePageTables.h ${TAMSEL_CODEPAGE_TABLES})
target_include_directories(tamsel_codepages PUBLIC ${PROJECT_SOURCE_DIR}/src/platform)
