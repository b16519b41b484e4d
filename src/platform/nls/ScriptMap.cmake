add_library(tamsel_scriptmap OBJECT ScriptMap.h ScriptMap.cpp)
target_include_directories(tamsel_scriptmap PUBLIC ${PROJECT_SOURCE_DIR}/src/platform)
