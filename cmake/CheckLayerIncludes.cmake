# cmake -DLAYER=name -DROOT=dir -DSOURCES=file -DREACHABLE=file -DSTAMP=file -P CheckLayerIncludes.cmake
#
# Fails, naming each offending line, when a source of the layer includes a file below ROOT that
# is not in the reachable list (the layer's own files and those of the layers it links). Includes
# that resolve to no file below ROOT (Qt, the standard library) are not the layering's business.
# SOURCES and REACHABLE hold one path relative to ROOT a line. On success the stamp is touched.

cmake_minimum_required(VERSION 3.25)

foreach(required LAYER ROOT SOURCES REACHABLE STAMP)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckLayerIncludes: ${required} is not set")
  endif()
endforeach()

file(STRINGS ${SOURCES} sources)
file(STRINGS ${REACHABLE} reachable)

set(violations)
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} includeLines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  cmake_path(GET source PARENT_PATH sourceFolder)
  foreach(line IN LISTS includeLines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    # As the compiler looks: beside the including file first, then from the root.
    set(resolved)
    set(candidates "${included}")
    if(sourceFolder)
      list(PREPEND candidates "${sourceFolder}/${included}")
    endif()
    foreach(candidate IN LISTS candidates)
      cmake_path(NORMAL_PATH candidate)
      if(NOT candidate MATCHES "^\\.\\./" AND EXISTS ${ROOT}/${candidate})
        set(resolved ${candidate})
        break()
      endif()
    endforeach()
    if(resolved AND NOT resolved IN_LIST reachable)
      list(APPEND violations "  ${source} includes \"${included}\"")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" text)
  message(FATAL_ERROR "${LAYER} includes files of layers it does not link:\n${text}\n"
                      "Reach a higher layer through an interface or a callback handed down to ${LAYER}.")
endif()
file(TOUCH ${STAMP})
