# The layers point one way: app -> io -> platform -> practice -> drawing ->
# steps -> notation -> model.
# Every library and test program says which layer it belongs to, and its
# sources may include only from that layer and the ones below it (tests also
# from testsupport/). A wrong include fails the build with the file and line.
set(ZELKOR_LAYERS model notation steps drawing practice platform io app)
# The layers built on the C++ standard library alone.
set(ZELKOR_CORE_LAYERS model notation steps drawing practice)

# The layers `layer` may include from: itself and everything below it.
function(zelkor_layers_below layer out)
  list(FIND ZELKOR_LAYERS ${layer} index)
  if(index LESS 0)
    message(FATAL_ERROR "unknown layer ${layer}")
  endif()
  list(SUBLIST ZELKOR_LAYERS 0 ${index} below)
  list(APPEND below ${layer})
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# Checks the sources of `target` against `layer` whenever one of them changes.
# Extra arguments name further directories its sources may include from;
# those after WITHOUT name layers below that it must not include from all
# the same.
function(zelkor_check_layer target layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "WITHOUT")
  zelkor_layers_below(${layer} allowed)
  list(APPEND allowed ${arg_UNPARSED_ARGUMENTS})
  if(arg_WITHOUT)
    list(REMOVE_ITEM allowed ${arg_WITHOUT})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|h)$")
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${source_dir}/${source}")
      endif()
      list(APPEND files "${source}")
    endif()
  endforeach()
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.layers")
  string(REPLACE ";" "|" allowed_arg "${allowed}")
  string(REPLACE ";" "|" files_arg "${files}")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} "-DLAYER=${layer}" "-DALLOWED=${allowed_arg}"
            "-DFILES=${files_arg}" "-DSTAMP=${stamp}" -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake"
    DEPENDS ${files} "${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake"
    COMMENT "Checking the includes of ${target} against the layer ${layer}"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_layers)
endfunction()

# A library of one layer: its sources, the layer below it to link, and the
# include root that lets its users write "layer/header.h". WITHOUT names
# layers below it that its sources must not include.
function(zelkor_layer_library target layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINKS;WITHOUT")
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(arg_LINKS)
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
  endif()
  zelkor_check_layer(${target} ${layer} WITHOUT ${arg_WITHOUT})
  # The fuzz target compiles the core once more with its own instrumentation.
  if(layer IN_LIST ZELKOR_CORE_LAYERS)
    foreach(source IN LISTS arg_SOURCES)
      if(source MATCHES "\\.cpp$")
        if(NOT IS_ABSOLUTE "${source}")
          set(source "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
        endif()
        set_property(GLOBAL APPEND PROPERTY ZELKOR_CORE_SOURCES "${source}")
      endif()
    endforeach()
  endif()
endfunction()

# A GoogleTest program of one layer, registered with CTest test by test. No
# test may hang the suite: each gets a time limit.
function(zelkor_add_tests target layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "SOURCES;LINKS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LINKS})
  zelkor_check_layer(${target} ${layer} testsupport)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()

# A test program that drives Qt widgets, on the offscreen test main; with
# OWN_MAIN its sources bring their own, which calls RunQtTests. Under the
# sanitizers it learns where the suppressions for the libraries' own leaks are.
function(zelkor_add_gui_tests target layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "OWN_MAIN" "TIMEOUT" "SOURCES;LINKS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  if(arg_OWN_MAIN)
    set(test_main zelkor_qt_testsupport)
  else()
    set(test_main zelkor_qt_test_main)
  endif()
  zelkor_add_tests(${target} ${layer} TIMEOUT ${arg_TIMEOUT} SOURCES ${arg_SOURCES}
                   LINKS ${arg_LINKS} ${test_main})
  if(ZELKOR_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport/sanitizer_options.cpp)
    target_compile_definitions(${target} PRIVATE
      ZELKOR_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/lsan.supp")
  endif()
endfunction()

# Runs all of the GUI test program `target` once more on a real X server
# (Xvfb) under the openbox window manager, on the xcb platform, where the
# program meets focus, stacking and the libraries that offscreen never loads.
# Without xvfb-run and openbox the test reports itself skipped.
function(zelkor_add_x_desktop_test name target)
  find_program(ZELKOR_XVFB_RUN xvfb-run)
  find_program(ZELKOR_OPENBOX openbox)
  if(ZELKOR_XVFB_RUN AND ZELKOR_OPENBOX)
    add_test(NAME ${name}
             COMMAND ${ZELKOR_XVFB_RUN} -a -s "-screen 0 1920x1080x24"
                     ${PROJECT_SOURCE_DIR}/tools/on-x-desktop.sh $<TARGET_FILE:${target}>)
    # Two xvfb-run -a started at once can pick the same display: one at a time.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x_server)
  else()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "needs xvfb-run and openbox")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "needs xvfb-run")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()

# Runs a command as a screen reader's user meets the program: on a real X
# server (Xvfb) under openbox, on a D-Bus session with the AT-SPI bus and Qt's
# accessibility switched on (tools/on-atspi-bus.sh). Reports itself skipped
# where xvfb-run, openbox, the session bus or the AT-SPI bus is missing.
function(zelkor_add_atspi_test name)
  find_program(ZELKOR_XVFB_RUN xvfb-run)
  find_program(ZELKOR_OPENBOX openbox)
  if(ZELKOR_XVFB_RUN AND ZELKOR_OPENBOX)
    add_test(NAME ${name}
             COMMAND ${ZELKOR_XVFB_RUN} -a -s "-screen 0 1920x1080x24"
                     ${PROJECT_SOURCE_DIR}/tools/on-x-desktop.sh
                     ${PROJECT_SOURCE_DIR}/tools/on-atspi-bus.sh ${ARGN})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK x_server)
  else()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "needs xvfb-run and openbox")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "needs xvfb-run")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
