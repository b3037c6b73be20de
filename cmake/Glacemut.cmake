# Helpers that give every target of ours the same settings.
#
#   glacemut_module(NAME <target> [FLAT] [DEPS <targets...>])
#     A static library from every .cpp below the current folder. A folder with
#     only headers yet becomes an INTERFACE library with the same name, so that
#     dependants can link it either way. FLAT takes only the folder's own
#     files, for a folder whose subfolders are modules of their own.
#
#   glacemut_write_module_graph(<file>)
#     Writes every module's folder and links for cmake/CheckLayers.cmake, which
#     a test runs over the tree (an include of a module not linked fails it).
#
#   glacemut_tests(NAME <target> [FLAT] [DEPS <targets...>])
#     A GoogleTest executable from every .cpp below the current folder,
#     registered with CTest. Nothing is made while the folder has no sources.

set(GLACEMUT_WARNINGS -Wall -Wextra -Wpedantic)
set(GLACEMUT_SOURCE_DIR ${CMAKE_SOURCE_DIR})

function(glacemut_apply_settings target)
  target_compile_options(${target} PRIVATE ${GLACEMUT_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    GLACEMUT_SOURCE_DIR="${GLACEMUT_SOURCE_DIR}"
    GLACEMUT_ASSETS_DIR="${GLACEMUT_SOURCE_DIR}/assets")
endfunction()

function(glacemut_sources out flat)
  if(flat)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(glacemut_module)
  cmake_parse_arguments(M "FLAT" "NAME" "DEPS" ${ARGN})
  # Recorded for the layer check (cmake/CheckLayers.cmake).
  file(RELATIVE_PATH dir ${GLACEMUT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY GLACEMUT_MODULES ${M_NAME})
  set_property(GLOBAL PROPERTY GLACEMUT_MODULE_${M_NAME}_DIR ${dir})
  set_property(GLOBAL PROPERTY GLACEMUT_MODULE_${M_NAME}_DEPS ${M_DEPS})
  glacemut_sources(sources "${M_FLAT}")
  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    target_include_directories(${M_NAME} PUBLIC ${GLACEMUT_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
    glacemut_apply_settings(${M_NAME})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${GLACEMUT_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
endfunction()

function(glacemut_tests)
  cmake_parse_arguments(T "FLAT" "NAME" "DEPS" ${ARGN})
  glacemut_sources(sources "${T_FLAT}")
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_include_directories(${T_NAME} PRIVATE ${GLACEMUT_SOURCE_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gmock GTest::gtest_main)
  glacemut_apply_settings(${T_NAME})
  target_compile_definitions(${T_NAME} PRIVATE
    GLACEMUT_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  # PRE_TEST: list the tests when CTest runs, not at build time, so that a
  # parallel build never waits on running test binaries. NO_PRETTY_VALUES:
  # table cases are named by index; their printed values (often raw bytes
  # with addresses in them) made long names that changed from run to run.
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;GLACEMUT_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output")
endfunction()

function(glacemut_write_module_graph file)
  get_property(modules GLOBAL PROPERTY GLACEMUT_MODULES)
  set(text "set(GLACEMUT_MODULES ${modules})\n")
  foreach(module IN LISTS modules)
    get_property(dir GLOBAL PROPERTY GLACEMUT_MODULE_${module}_DIR)
    get_property(deps GLOBAL PROPERTY GLACEMUT_MODULE_${module}_DEPS)
    string(APPEND text "set(GLACEMUT_MODULE_${module}_DIR \"${dir}\")\n")
    string(APPEND text "set(GLACEMUT_MODULE_${module}_DEPS ${deps})\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
