# zelvanor_add_test(<target>
#   SOURCES <file>...
#   [LIBRARIES <library>...]
#   [DEFINITIONS <NAME=value>...]
#   [DEPENDS <target>...]
#   [CLI]
#   [MAIN <file>]
#   [QTEST]
#   [NO_PRETTY_VALUES]
#   [ENVIRONMENT <NAME=value>...]
#   [LABELS <label>...]
#   [TIMEOUT <seconds>])
#
# One test executable. A GoogleTest executable is linked with gtest_main, or
# with gtest alone when MAIN names the source that holds its own main, and
# each of its tests becomes a ctest test; a QTEST executable is one ctest
# test under the target's name. CLI hands the test the built zelvanor-cli as
# ZELVANOR_CLI and builds it first. Sources include from the project root.
#
# A GoogleTest executable of several sources is compiled as a unity build:
# its sources are included a few at a time into one compile, so that
# GoogleTest's and Qt's headers are parsed once per batch rather than once
# per source. The batches stay small enough that a target still spreads over
# the cores of a small machine. Names at file scope are therefore shared by
# the sources of one executable and must not clash.
set(ZELVANOR_TEST_UNITY_BATCH_SIZE 8 CACHE STRING
    "How many sources of a test executable one unity compile takes (0: all, 1: no unity build)")
function(zelvanor_add_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CLI;QTEST;NO_PRETTY_VALUES" "MAIN;TIMEOUT"
                        "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS;ENVIRONMENT;LABELS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zelvanor_add_test(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "zelvanor_add_test(${target}): no SOURCES")
  endif()

  add_executable(${target} ${arg_SOURCES} ${arg_MAIN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  if(arg_CLI)
    list(APPEND arg_DEFINITIONS "ZELVANOR_CLI=\"$<TARGET_FILE:zelvanor-cli>\"")
    list(APPEND arg_DEPENDS zelvanor-cli)
  endif()
  if(arg_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_DEPENDS)
    add_dependencies(${target} ${arg_DEPENDS})
  endif()

  if(arg_QTEST)
    if(arg_MAIN OR arg_NO_PRETTY_VALUES)
      message(FATAL_ERROR "zelvanor_add_test(${target}): MAIN and NO_PRETTY_VALUES are for GoogleTest")
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    add_test(NAME ${target} COMMAND ${target})
    foreach(property ENVIRONMENT LABELS TIMEOUT)
      if(arg_${property})
        set_tests_properties(${target} PROPERTIES ${property} "${arg_${property}}")
      endif()
    endforeach()
  else()
    # gtest_discover_tests spreads a list over separate words of
    # set_tests_properties, so that only its first entry would count.
    set(properties)
    foreach(property ENVIRONMENT LABELS TIMEOUT)
      list(LENGTH arg_${property} count)
      if(count GREATER 1)
        message(FATAL_ERROR "zelvanor_add_test(${target}): a GoogleTest executable takes one ${property} entry")
      elseif(count EQUAL 1)
        list(APPEND properties ${property} ${arg_${property}})
      endif()
    endforeach()
    if(arg_MAIN)
      target_link_libraries(${target} PRIVATE GTest::gtest)
    else()
      target_link_libraries(${target} PRIVATE GTest::gtest_main)
    endif()
    set(discovery DISCOVERY_TIMEOUT 60)
    if(arg_NO_PRETTY_VALUES)
      list(APPEND discovery NO_PRETTY_VALUES)
    endif()
    if(properties)
      list(APPEND discovery PROPERTIES ${properties})
    endif()
    gtest_discover_tests(${target} ${discovery})

    list(LENGTH arg_SOURCES source_count)
    if(source_count GREATER 1 AND NOT ZELVANOR_TEST_UNITY_BATCH_SIZE EQUAL 1)
      set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZELVANOR_TEST_UNITY_BATCH_SIZE})
    endif()
  endif()
endfunction()
