# Installs the build into a scratch prefix and checks that a Linux desktop
# finds everything: the programs, the help page where the reader looks for it,
# the manual pages, the launcher with the comic-book types, our own types and
# the icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/vumo-reader bin/vumo-extract share/doc/vumo-reader/VumoReaderHelp.html
          share/doc/vumo-reader/VumoReaderHelp_de.html share/doc/vumo-reader/VumoReaderHelp_zh_CN.html
          share/doc/vumo-reader/copyright share/man/man1/vumo-reader.1.gz
          share/man/man1/vumo-extract.1.gz
          share/applications/vumo-reader.desktop share/mime/packages/vumo-reader.xml
          share/icons/hicolor/scalable/apps/vumo-reader.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

file(READ "${PREFIX}/share/applications/vumo-reader.desktop" desktop)
string(REGEX MATCH "\nMimeType=([^\n]*)" _ "${desktop}")
set(types "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nExec=([^\n]*)" _ "${desktop}")
if(NOT CMAKE_MATCH_1 MATCHES "^vumo-reader %[fF]$")
  message(FATAL_ERROR "launcher does not pass the book: ${CMAKE_MATCH_1}")
endif()
file(READ "${PREFIX}/share/mime/packages/vumo-reader.xml" ours)
# Each type the launcher declares is known: shared-mime-info's own or ours.
foreach(t application/vnd.comicbook+zip application/vnd.comicbook-rar application/x-cb7
          application/x-cbc application/x-vumo-cbv application/x-vumo-ilib application/x-vumo-wes)
  string(FIND "${types}" "${t};" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "launcher misses ${t}")
  endif()
endforeach()
foreach(glob cbc cbv vumo ilib wes)
  string(FIND "${ours}" "<glob pattern=\"*.${glob}\"/>" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no type for *.${glob}")
  endif()
endforeach()
