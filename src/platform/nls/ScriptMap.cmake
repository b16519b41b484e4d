set(TAMSEL_OPENCC_DIR ${PROJECT_SOURCE_DIR}/third_party/opencc)
file(GLOB TAMSEL_OPENCC_SOURCES CONFIGURE_DEPENDS ${TAMSEL_OPENCC_DIR}/*.txt)
set(TAMSEL_CORPUS_PAIRS ${PROJECT_SOURCE_DIR}/third_party/chinese-poetry/ClassicalPairs.txt)
set(TAMSEL_CORPUS_CHARACTERS ${PROJECT_SOURCE_DIR}/third_party/chinese-poetry/ClassicalCharacters.txt)
set(TAMSEL_PROSE_CHARACTERS ${PROJECT_SOURCE_DIR}/third_party/chinese-poetry/ProseCharacters.txt)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/ScriptTables.cpp
  COMMAND tamsel-dictgen ${TAMSEL_OPENCC_DIR} ${TAMSEL_CORPUS_PAIRS} ${TAMSEL_CORPUS_CHARACTERS}
          ${TAMSEL_PROSE_CHARACTERS} ${CMAKE_CURRENT_BINARY_DIR}/ScriptTables.cpp
  DEPENDS tamsel-dictgen ${TAMSEL_OPENCC_SOURCES} ${TAMSEL_CORPUS_PAIRS} ${TAMSEL_CORPUS_CHARACTERS}
          ${TAMSEL_PROSE_CHARACTERS}
  COMMENT "Compiling the script-mapping dictionaries"
  VERBATIM)

add_library(tamsel_scriptmap OBJECT
  ScriptMap.h ScriptMap.cpp ScriptTable.h ClassicalForms.h ClassicalForms.cpp ClassicalText.h ClassicalText.cpp ${CMAKE_CURRENT_BINARY_DIR}/ScriptTables.cpp)
target_include_directories(tamsel_scriptmap PUBLIC ${PROJECT_SOURCE_DIR}/src/platform)
