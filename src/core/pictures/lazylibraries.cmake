# libavif and libjxl are opened by the page decoders only when a page needs
# them (core/pictures/lazylibrary.h): compiled against their headers, never
# linked. vumo_lazy_picture_libraries(TARGET) gives TARGET their include
# folders and the header lazysonames.h with the names they are opened by
# (their sonames, as the linker would have recorded them);
# VUMO_LAZY_PICTURE_PACKAGES holds the Debian
# packages that ship them, for the package's Depends (dpkg-shlibdeps sees
# only what is linked).
find_package(PkgConfig REQUIRED)
pkg_check_modules(LAZY_PICTURE_LIBS REQUIRED libavif libjxl)

function(vumo_soname out name)
  find_library(library NAMES ${name} HINTS ${LAZY_PICTURE_LIBS_LIBRARY_DIRS} NO_CACHE REQUIRED)
  find_program(objdump NAMES objdump NO_CACHE REQUIRED)
  execute_process(COMMAND ${objdump} -p ${library} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dump MATCHES "SONAME +([^\n]+)")
    message(FATAL_ERROR "no soname in ${library}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  # The package that ships it, where dpkg knows.
  file(REAL_PATH ${library} real)
  execute_process(COMMAND dpkg-query -S ${real} OUTPUT_VARIABLE owner ERROR_QUIET
                  RESULT_VARIABLE status)
  if(status EQUAL 0 AND owner MATCHES "^([^:]+):")
    set(${out}_PACKAGE ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

vumo_soname(VUMO_LIBAVIF_SONAME avif)
vumo_soname(VUMO_LIBJXL_SONAME jxl)
set(VUMO_LAZY_PICTURE_PACKAGES ${VUMO_LIBAVIF_SONAME_PACKAGE} ${VUMO_LIBJXL_SONAME_PACKAGE})

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/lazysonames.h CONTENT
"#pragma once
// Made by core/pictures/lazylibraries.cmake from the libraries found.
#define VUMO_LIBAVIF_SONAME \"${VUMO_LIBAVIF_SONAME}\"
#define VUMO_LIBJXL_SONAME \"${VUMO_LIBJXL_SONAME}\"
")

function(vumo_lazy_picture_libraries target)
  target_include_directories(${target} PRIVATE ${LAZY_PICTURE_LIBS_INCLUDE_DIRS})
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
