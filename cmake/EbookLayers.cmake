# The program's layers: one static library each, linked only to the layers below it. Headers are
# all included as "folder/Header.h" from one root, so include paths cannot keep a layer from
# reaching up; instead each layer's build runs a check that fails when one of its sources
# includes a file of a layer it does not link.

set(EBOOK_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# The files below ROOT that FOLDERS (recursively) and FILES (paths without extension, any of
# .cpp/.h/.qrc) name, less the files and folders that EXCLUDE names the same ways; relative to ROOT.
function(_ebook_layer_files out root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;FILES;EXCLUDE")
  set(files)
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${root}
      ${root}/${folder}/*.cpp ${root}/${folder}/*.h ${root}/${folder}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  foreach(stem IN LISTS arg_FILES)
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${stem}.cpp ${root}/${stem}.h ${root}/${stem}.qrc)
    if(NOT found)
      message(FATAL_ERROR "No file ${stem}.cpp, .h or .qrc under ${root}")
    endif()
    list(APPEND files ${found})
  endforeach()
  foreach(stem IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM files ${stem}.cpp ${stem}.h ${stem}.qrc)
    list(FILTER files EXCLUDE REGEX "^${stem}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Records which files below ROOT a layer owns and which files its sources may include: its own
# and those of every layer it links, directly or through them. A file belongs to one layer only.
function(_ebook_layer_scope name root files links)
  get_property(claimed GLOBAL PROPERTY EBOOK_LAYER_CLAIMED_FILES)
  foreach(file IN LISTS files)
    if(file IN_LIST claimed)
      message(FATAL_ERROR "${root}/${file} is claimed by two layers (the second: ${name})")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY EBOOK_LAYER_CLAIMED_FILES ${files})
  set(reachable ${files})
  foreach(lower IN LISTS links)
    get_property(known GLOBAL PROPERTY EBOOK_LAYER_${lower}_REACHABLE SET)
    if(known)
      get_property(lowerReachable GLOBAL PROPERTY EBOOK_LAYER_${lower}_REACHABLE)
      list(APPEND reachable ${lowerReachable})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES reachable)
  set_property(GLOBAL PROPERTY EBOOK_LAYER_${name}_REACHABLE ${reachable})
endfunction()

# A target made elsewhere (the platform) that layers link: only its files are recorded.
#   ebook_layer_scope(NAME ROOT dir [FOLDERS ...] [FILES ...] [EXCLUDE ...] [LINKS ...])
function(ebook_layer_scope name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FOLDERS;FILES;EXCLUDE;LINKS")
  _ebook_layer_files(files ${arg_ROOT} FOLDERS ${arg_FOLDERS} FILES ${arg_FILES} EXCLUDE ${arg_EXCLUDE})
  _ebook_layer_scope(${name} ${arg_ROOT} "${files}" "${arg_LINKS}")
endfunction()

# A static library of the files that FOLDERS and FILES name below ROOT (see _ebook_layer_files),
# linked publicly to LINKS, with the include check as part of its build.
#   ebook_layer(NAME ROOT dir [FOLDERS ...] [FILES ...] [EXCLUDE ...] [LINKS ...])
function(ebook_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FOLDERS;FILES;EXCLUDE;LINKS")
  _ebook_layer_files(files ${arg_ROOT} FOLDERS ${arg_FOLDERS} FILES ${arg_FILES} EXCLUDE ${arg_EXCLUDE})
  _ebook_layer_scope(${name} ${arg_ROOT} "${files}" "${arg_LINKS}")

  list(TRANSFORM files PREPEND ${arg_ROOT}/ OUTPUT_VARIABLE sources)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})

  # The lists go through files: they are long, and written only when they change, so the check
  # runs again only when a source of the layer or the layering changes.
  set(workDir ${CMAKE_CURRENT_BINARY_DIR}/${name}.layer)
  list(JOIN files "\n" sourceText)
  file(CONFIGURE OUTPUT ${workDir}/sources.txt CONTENT "${sourceText}\n" @ONLY)
  get_property(reachable GLOBAL PROPERTY EBOOK_LAYER_${name}_REACHABLE)
  list(JOIN reachable "\n" reachableText)
  file(CONFIGURE OUTPUT ${workDir}/reachable.txt CONTENT "${reachableText}\n" @ONLY)
  set(stamp ${workDir}/includes-checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DROOT=${arg_ROOT} -DSOURCES=${workDir}/sources.txt
            -DREACHABLE=${workDir}/reachable.txt -DSTAMP=${stamp} -P ${EBOOK_LAYER_CHECK_SCRIPT}
    DEPENDS ${sources} ${workDir}/sources.txt ${workDir}/reachable.txt ${EBOOK_LAYER_CHECK_SCRIPT}
    COMMENT "Checking that ${name} includes only its own layer and the layers it links"
    VERBATIM)
  target_sources(${name} PRIVATE ${stamp})
endfunction()
