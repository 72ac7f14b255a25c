# Every target links the same Qt modules so that they can share one precompiled header.
set(WELKARA_QT Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::Charts)

# Measured: with Qt headers this large, a shared precompiled header costs more than it saves.
option(WELKARA_PCH "Share one precompiled header between all targets" OFF)
if(WELKARA_PCH)
  add_library(welkara_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(welkara_pch PUBLIC ${WELKARA_QT})
  target_precompile_headers(welkara_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
endif()

function(welkara_use_pch target)
  if(WELKARA_PCH)
    target_precompile_headers(${target} REUSE_FROM welkara_pch)
  endif()
endfunction()

# welkara_library(<target> <folder> [DEPS ...])
# A folder's sources are picked up by glob, so adding a screen or a layout needs no edit here.
function(welkara_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${WELKARA_QT} ${ARG_DEPS})
  welkara_use_pch(${target})
endfunction()
