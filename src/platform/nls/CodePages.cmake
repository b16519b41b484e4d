add_library(tamsel_codepages OBJECT CodePage.h CodePage.cpp)
target_include_directories(tamsel_codepages PUBLIC ${PROJECT_SOURCE_DIR}/src/platform)
