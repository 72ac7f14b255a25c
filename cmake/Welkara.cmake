# Libraries of the program compile in unity batches: most of a file's compile time goes to the
# Qt and project headers it includes, and a batch parses them once for several files. Batches of
# 48 build most libraries in one and the layouts in three, so that the headers are parsed about
# half as often as in batches of 12; names private to a file must then differ across its
# library. Turn it off (-DWELKARA_UNITY_BUILD=OFF) to see that every file includes what it uses
# on its own.
option(WELKARA_UNITY_BUILD "Compile each library in batches of files" ON)
set(WELKARA_UNITY_BATCH_SIZE 48 CACHE STRING "Files per unity batch")

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
# Headers CMake writes from that table (the lists of schemas and screens), on the include path
# of the code that registers them.
set(WELKARA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# welkara_library(<target> SOURCES <glob>... [QT <module>...] [PRIVATE_QT <module>...] [DEPS <target>...])
# A folder's sources are picked up by glob, so adding a screen or a layout needs no edit here.
# QT names the Qt modules the folder's headers expose; PRIVATE_QT those only its sources use,
# so that a library above cannot include them through it (a model never sees QtWidgets).
# src/CMakeLists.txt calls it for every library of the table of layers.
function(welkara_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;QT;PRIVATE_QT;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  list(SORT sources)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  list(TRANSFORM ARG_QT PREPEND Qt6::)
  list(TRANSFORM ARG_PRIVATE_QT PREPEND Qt6::)
  target_link_libraries(${target} PUBLIC ${ARG_QT} ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_QT})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${WELKARA_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${WELKARA_UNITY_BATCH_SIZE})
  welkara_header_moc(${target} ${sources})
endfunction()

# moc, without AUTOMOC: a file that declares a class for moc (Q_OBJECT, Q_GADGET, Q_NAMESPACE)
# is read by moc alone, without the include path. Following every Qt and project header it
# includes costs about a second of CPU per file and changes nothing in what moc writes (it
# knows the macros it looks for); AUTOMOC would follow them all, and add a CMake step and a
# compile of the moc output per library or program besides.

# welkara_header_moc(<target> <source>...)
# Each header of a library that declares such a class gets its moc output, compiled in the
# library's unity batches. A header's change configures again, so that one that gains a class
# for moc gets its output.
function(welkara_header_moc target)
  foreach(header IN LISTS ARGN)
    if(NOT header MATCHES "\\.h$")
      continue()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(STRINGS ${header} declares REGEX "^[ \t]*Q_(OBJECT|GADGET|NAMESPACE)")
    if(NOT declares)
      continue()
    endif()
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR}/src ${header})
    string(REGEX REPLACE "\\.h$" "" name ${path})
    string(REPLACE "/" "_" name ${name})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc/moc_${name}.cpp)
    add_custom_command(OUTPUT ${output}
      COMMAND Qt6::moc -f${path} -o ${output} ${header}
      DEPENDS ${header} Qt6::moc
      COMMENT "Generating moc_${name}.cpp" VERBATIM)
    target_sources(${target} PRIVATE ${output})
  endforeach()
endfunction()

# Tests and their fixtures compile unoptimised: they run once per build, their time goes to
# the program's libraries and the database, and optimising them costs more than it saves
# (-O1 over -O0 is about a sixth more CPU per test file). The program and its libraries stay
# as the build type says.
function(welkara_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# welkara_program_moc(<target> <source>)
# A test declares its classes for moc in its one source file and includes moc's output at the
# end ("tst_x.moc"); that output is made from the file alone, as for the libraries' headers.
function(welkara_program_moc target source)
  file(STRINGS ${source} moc_includes REGEX "^#include \"[^\"/]+\\.moc\"")
  foreach(line IN LISTS moc_includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" moc_file "${line}")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    add_custom_command(OUTPUT ${dir}/${moc_file}
      COMMAND Qt6::moc -o ${dir}/${moc_file} ${source}
      DEPENDS ${source} Qt6::moc
      COMMENT "Generating ${moc_file}" VERBATIM)
    target_sources(${target} PRIVATE ${dir}/${moc_file})
    target_include_directories(${target} PRIVATE ${dir})
  endforeach()
endfunction()

# welkara_test_links(<target> <source>)
# A test or benchmark links what its includes ask for: the database fixtures on the model
# libraries alone, unless it includes a screen, the shell or the screen fixtures, in which case
# the full fixtures with every screen; and the Qt modules whose headers it names itself.
# Changing a test's file configures again, so that its includes are read anew.
set(WELKARA_SCREEN_INCLUDES
  "^#include \"(support/screen\\.h|support/workstation\\.h|support/allmodules\\.h|${WELKARA_GUI_INCLUDES})")
# Platform headers that show a window (the report preview) need Qt Widgets, not the screens.
set(WELKARA_WINDOW_INCLUDES "^#include \"platform/report/(report|preview)\\.h\"")
function(welkara_test_links target source)
  file(STRINGS ${source} includes REGEX "^#include [<\"]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  set(support welkara_testsupport_db)
  set(qt "")
  foreach(line IN LISTS includes)
    if(line MATCHES "${WELKARA_SCREEN_INCLUDES}")
      set(support welkara_testsupport)
    elseif(line MATCHES "${WELKARA_WINDOW_INCLUDES}")
      list(APPEND qt Qt6::Widgets)
    elseif(line MATCHES "^#include <(Q[A-Za-z]+)>")
      set(header ${CMAKE_MATCH_1})
      foreach(module Gui Widgets PrintSupport Charts)
        get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
        foreach(dir IN LISTS dirs)
          if(dir MATCHES "/Qt${module}$" AND EXISTS ${dir}/${header})
            list(APPEND qt Qt6::${module})
          endif()
        endforeach()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES qt)
  target_link_libraries(${target} PRIVATE ${support} ${qt})
endfunction()
