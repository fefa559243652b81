# Helpers shared by the CMake files of this tree.

# Engine text is code page 1252: string literals are written in UTF-8 and the
# compiler converts them; a character that code page 1252 lacks is a compile error.
set(KOLVANE_CP1252_FLAGS -finput-charset=UTF-8 -fexec-charset=CP1252)
# Clang keeps literals in UTF-8: there the cp1252_cc launcher converts them.
function(kolvane_cp1252 target)
  target_compile_options(${target} PRIVATE ${KOLVANE_CP1252_FLAGS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER ${CMAKE_BINARY_DIR}/bin/cp1252_cc)
    add_dependencies(${target} cp1252_cc)
  endif()
endfunction()

# A host tool: ${out} is its path (for COMMAND), ${out}_DEPENDS what a custom
# command depends on (for DEPENDS). Built here natively; taken from the bin/
# folder of a native build when cross-compiling.
function(kolvane_host_tool out name)
  if(CMAKE_CROSSCOMPILING)
    if(NOT KOLVANE_HOST_TOOLS_DIR)
      message(FATAL_ERROR "cross build: set KOLVANE_HOST_TOOLS_DIR to the bin/ folder of a native build")
    endif()
    set(${out} "${KOLVANE_HOST_TOOLS_DIR}/${name}" PARENT_SCOPE)
    set(${out}_DEPENDS "${KOLVANE_HOST_TOOLS_DIR}/${name}" PARENT_SCOPE)
  else()
    set(${out} "$<TARGET_FILE:${name}>" PARENT_SCOPE)
    set(${out}_DEPENDS ${name} PARENT_SCOPE)
  endif()
endfunction()

# A source that gen_tables writes from data/<kind>.tsv (checked against the
# languages of languages/languages.def) at the path given.
function(kolvane_generate_table kind output)
  kolvane_host_tool(gen_tables gen_tables)
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${gen_tables} ${kind} ${CMAKE_SOURCE_DIR}/data/${kind}.tsv
            ${CMAKE_SOURCE_DIR}/languages/languages.def ${output}
    DEPENDS ${gen_tables_DEPENDS} ${CMAKE_SOURCE_DIR}/data/${kind}.tsv
            ${CMAKE_SOURCE_DIR}/languages/languages.def
    COMMENT "Generating ${output}"
    VERBATIM)
endfunction()

# GoogleTest: the packaged libraries natively, built from the packaged sources
# for Windows.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(KOLVANE_GTEST_LIBS GTest::gtest GTest::gmock)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gmock ALIAS gmock)
  endif()
  set(KOLVANE_GTEST_MAIN gtest_main)
else()
  find_package(GTest REQUIRED)
  set(KOLVANE_GTEST_LIBS GTest::gtest GTest::gmock)
  set(KOLVANE_GTEST_MAIN GTest::gtest_main)
  include(GoogleTest)
endif()

# Windows tests run under Wine in a private prefix inside the build tree; a
# CTest fixture boots the prefix once and stops its server at the end.
if(CMAKE_CROSSCOMPILING)
  set(KOLVANE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-prefix.sh.in ${CMAKE_BINARY_DIR}/wine-prefix.sh
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE @ONLY)
  set(KOLVANE_WINE ${CMAKE_BINARY_DIR}/wine-run.sh)
  add_test(NAME wine_prefix_setup COMMAND ${CMAKE_BINARY_DIR}/wine-prefix.sh setup)
  add_test(NAME wine_prefix_cleanup COMMAND ${CMAKE_BINARY_DIR}/wine-prefix.sh cleanup)
  set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
  set_tests_properties(wine_prefix_cleanup PROPERTIES FIXTURES_CLEANUP wine)
endif()

# A GoogleTest executable: every test case natively, the whole executable as
# one test under Wine.
function(kolvane_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${KOLVANE_GTEST_LIBS} ${KOLVANE_GTEST_MAIN})
  kolvane_cp1252(${name})
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${KOLVANE_WINE} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 600)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
